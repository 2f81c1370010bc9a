/*
 * Builds the one window class behind both the locality and the country editors. The Tabla given to
 * the constructor picks the table, the field prefix, the object name and the caption, and campo
 * and consultaOrdenada turn that choice into field names and queries. Form_Load opens the current
 * category and binds the data control, which feeds both the grid and the name box.
 * Datos_Reposition then enables or locks editing row by row. Sorting, searching and deleting all
 * act on that control's recordset, and closing releases its file.
 */
#include "contacts/FrmLocalidades.h"

#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/dialog_buttons.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Every column is locked, so the grid only browses; the format goes to the column's NumberFormat,
// and the name column passes none.
platform::DBGridColumn columna(const char* titulo, const QString& campo, int ancho, const char* formato = "")
{
    platform::DBGridColumn c;
    c.Caption = QString::fromLatin1(titulo);
    c.DataField = campo;
    c.Width = ancho;
    c.NumberFormat = QString::fromLatin1(formato);
    c.Locked = true;
    return c;
}

} // namespace

// Each editor is built on its first call and kept, never deleted, for the rest of the run; the two
// functions never share a window.
FrmLugaresForm& FrmLocalidades()
{
    static auto* f = new FrmLugaresForm(FrmLugaresForm::Localidades);
    return *f;
}

FrmLugaresForm& FrmPaises()
{
    static auto* f = new FrmLugaresForm(FrmLugaresForm::Paises);
    return *f;
}

// tabla_ is const: a window stays tied to one table, and nombreTabla_ must agree with the prefix
// campo derives from the same value.
FrmLugaresForm::FrmLugaresForm(Tabla tabla)
    : Form(tabla == Localidades ? QStringLiteral("FrmLocalidades") : QStringLiteral("FrmPaises"))
    , tabla_(tabla)
    , nombreTabla_(tabla == Localidades ? QStringLiteral("TLocalidades") : QStringLiteral("TPaises"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Fixed);
    setCaption(tabla == Localidades ? QStringLiteral("Tabla de Partidos/Localidades") : QStringLiteral("Tabla de Paises"));
    setDesignSize(5400, 5520);
}

// campo("NOMBRE") gives TLOC_NOMBRE for localities and TPAI_NOMBRE for countries.
QString FrmLugaresForm::campo(const char* sufijo) const
{
    return (tabla_ == Localidades ? QStringLiteral("TLOC_") : QStringLiteral("TPAI_")) + QLatin1String(sufijo);
}

// For countries this is Select * From TPaises ORDER BY TPAI_NOMBRE; a heading click replaces it
// until the next Form_Load sets it back.
QString FrmLugaresForm::consultaOrdenada() const
{
    return QStringLiteral("Select * From ") + nombreTabla_ + QStringLiteral(" ORDER BY ") + campo("NOMBRE");
}

void FrmLugaresForm::createControls(QWidget* w)
{
    using platform::tw;
    LblAplica = new QLabel(w);
    LblAplica->setObjectName(QStringLiteral("LblAplica"));
    LblAplica->setGeometry(tw(120, 120, 5160, 300));
    QFont negrita = LblAplica->font();
    negrita.setBold(true);
    LblAplica->setFont(negrita);

    datos_ = new platform::DataControl(w);
    datos_->setObjectName(tabla_ == Localidades ? QStringLiteral("DtLocalidades") : QStringLiteral("DtPaises"));
    datos_->setGeometry(tw(120, 3960, 3000, 345));
    DBGrid0 = new platform::DBGrid(w);
    DBGrid0->setObjectName(QStringLiteral("DBGrid0"));
    DBGrid0->setGeometry(tw(120, 480, 5160, 2880));
    DBGrid0->setToolTip(QStringLiteral("<F3> Buscar."));
    // The grid refuses adds, deletes and edits, so the bound name box and CmdBorrar are the only
    // ways to change a row, and Datos_Reposition can lock both.
    DBGrid0->setAllowAddNew(false);
    DBGrid0->setAllowDelete(false);
    DBGrid0->setAllowUpdate(false);
    DBGrid0->setRecordSelectors(true);
    DBGrid0->setDataSource(datos_);
    DBGrid0->addColumn(columna("Nombre", campo("NOMBRE"), 2300));
    DBGrid0->addColumn(columna("Con Mapa", campo("MAPA"), 950, "Yes/No"));
    DBGrid0->addColumn(columna("Modificable", campo("CAMBIAR"), 1050, "Yes/No"));

    auto* rotulo = new QLabel(QStringLiteral("Nombre"), w);
    rotulo->setGeometry(tw(120, 3420, 900, 255));
    TxtNombre = new QLineEdit(w);
    TxtNombre->setObjectName(QStringLiteral("TxtNombre"));
    TxtNombre->setGeometry(tw(120, 3660, 3900, 285));
    datos_->bind(TxtNombre, campo("NOMBRE"));
    Image1 = new platform::PictureBox(w);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(tw(4080, 3600, 360, 360));
    Image1->setPicture(QIcon::fromTheme(QStringLiteral("applications-internet")).pixmap(platform::tw(360)));
    Image1->hide();
    CmdBorrar = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-delete")), QString(), w);
    CmdBorrar->setObjectName(QStringLiteral("CmdBorrar"));
    CmdBorrar->setGeometry(tw(4560, 3600, 720, 375));
    CmdBorrar->setToolTip(QStringLiteral("Eliminar de la lista"));

    LblInforeg = new QLabel(w);
    LblInforeg->setObjectName(QStringLiteral("LblInforeg"));
    LblInforeg->setGeometry(tw(3240, 3990, 2040, 285));
    PBInfoReg = new platform::ProgressBar(w);
    PBInfoReg->setObjectName(QStringLiteral("PBInfoReg"));
    PBInfoReg->setGeometry(tw(120, 4380, 5160, 165));
    PBInfoReg->setTextVisible(false);

    CmdSalir = graphicButton(w, QStringLiteral("CmdSalir"), QStringLiteral("&Salir"), QStringLiteral("application-exit"));
    CmdSalir->setGeometry(tw(3780, 4740, 1500, 495));
    setCancelButton(CmdSalir);

    connect(CmdSalir, &QPushButton::clicked, this, [this] { Unload(); });
    connect(CmdBorrar, &QPushButton::clicked, this, [this] { CmdBorrar_Click(); });
    connect(datos_, &platform::DataControl::Reposition, this, [this] { Datos_Reposition(); });
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int c) { DBGrid0_HeadClick(c); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    platform::onGotFocus(TxtNombre, [this] { SeleccionarTexto(TxtNombre); });
}

void FrmLugaresForm::Form_Load()
{
    // Centred across the screen, moved 250 to the right, at a fixed top of 600: with a screen
    // 19200 wide and a window 5400 wide, the left edge falls at 7150.
    skipOnError([&] { Move((platform::Screen.Width() - Width()) / 2 + 250, 600); });
    skipOnError([&] {
        // A handle of its own on the category, so the tables shown are the
        // category's as it is now.
        GL_DBCategoria = db::Database();
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        db::Recordset& rs = tabla_ == Localidades ? GL_RsTLocalidades : GL_RsTPaises;
        AbrirConsulta(GL_DBCategoria, rs, nombreTabla_);
    });
    // The data control reaches the database by path and password rather than through the
    // GL_DBCategoria handle, and it starts sorted by name.
    skipOnError([&] {
        datos_->setPassword(PasswordBases());
        datos_->setDatabaseName(GL_RutaBase);
        datos_->setRecordSource(consultaOrdenada());
        datos_->Refresh();
    });
}

// Closing lets go of the category file the window read: nothing holds it
// open once the window is gone (a category may be deleted afterwards).
void FrmLugaresForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    skipOnError([&] { CerrarBaseControl(datos_.data()); });
}

void FrmLugaresForm::Form_Activate()
{
    // Set on each activation, so the label names the category current now, not the one current at
    // load.
    skipOnError([&] { LblAplica->setText(GL_Categoria); });
    skipOnError([&] { DBGrid0->view()->setFocus(); });
    skipOnError([&] { MostrarPosicion(*this, datos_->Recordset()); });
}

// A locked row can be neither renamed nor deleted.
void FrmLugaresForm::Datos_Reposition()
{
    // Only localities carry a map; for countries the MAPA field is never read and the picture
    // stays hidden.
    skipOnError([&] {
        db::Recordset& rs = datos_->Recordset();
        const bool conMapa = tabla_ == Localidades && rs.Fields(campo("MAPA")).Value().toBool();
        Image1->setVisible(conMapa);
    });
    // CAMBIAR is read again at every cursor move; false disables both the name box and CmdBorrar
    // for that row.
    skipOnError([&] {
        const bool modificable = datos_->Recordset().Fields(campo("CAMBIAR")).Value().toBool();
        TxtNombre->setEnabled(modificable);
        CmdBorrar->setEnabled(modificable);
    });
    skipOnError([&] { MostrarPosicion(*this, datos_->Recordset()); });
}

void FrmLugaresForm::CmdBorrar_Click()
{
    // The Delete key also ends up here, so this check is what keeps the key from deleting a locked
    // row.
    if (!CmdBorrar->isEnabled())
        return;
    skipOnError([&] { datos_->Recordset().Delete(); });
    skipOnError([&] { datos_->Recordset().MoveFirst(); });
    // With no row left, nothing is current to rename or delete.
    skipOnError([&] {
        if (datos_->Recordset().RecordCount() == 0) {
            TxtNombre->setEnabled(false);
            CmdBorrar->setEnabled(false);
        }
    });
}

// The query is rebuilt on the clicked column's field. The second column of the locality editor
// gives Select * From TLocalidades Order by TLOC_MAPA, and the grid's current column is then put
// back on the clicked one.
void FrmLugaresForm::DBGrid0_HeadClick(int col)
{
    skipOnError([&] {
        datos_->setRecordSource(QStringLiteral("Select * From ") + nombreTabla_ + QStringLiteral(" Order by ")
                                + DBGrid0->Columns(col).DataField);
        datos_->Refresh();
        DBGrid0->setCol(col);
    });
}

void FrmLugaresForm::DBGrid0_KeyDown(int keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode == platform::vbKeyDelete) {
        CmdBorrar_Click();
    } else if (keyCode == platform::vbKeyF1 + 2) {
        // A negative current column falls back to the first, so a search always has a field.
        const int col = std::max(0, DBGrid0->Col());
        // The table is sorted by the searched column first, so that FindFirst with >= lands on the
        // first row at or after the typed text in that order. For example, ro typed in the name
        // column becomes RO and finds the first name from RO on.
        DBGrid0_HeadClick(col);
        GL_TextoCelda = platform::InputBox(QStringLiteral("Ingrese el Argumento de Busqueda: "),
                                           QStringLiteral("Busqueda rapida."))
                            .toUpper();
        // The text is quoted, so an apostrophe is searched for like any
        // letter; a find that fails leaves the current row.
        skipOnError([&] {
            datos_->Recordset().FindFirst(DBGrid0->Columns(col).DataField + QStringLiteral(" >= ")
                                          + TextoSQL(GL_TextoCelda));
        });
    }
}
