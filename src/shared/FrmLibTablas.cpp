#include "shared/FrmLibTablas.h"

#include "platform/db/dberror.h"
#include "platform/twips.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

using db::FieldType;

namespace {

constexpr int kAnchoMinimo = 4100;
constexpr int kAltoMinimo = 6700;

// Runs one step; a failing step is skipped and the caller goes on with the next.
template <class F>
void paso(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}

QPushButton* botonGrafico(QWidget* padre, const QString& nombre, const QString& texto, const QString& icono)
{
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    QFont letra(QStringLiteral("Comic Sans MS"));
    letra.setPointSizeF(9.75);
    letra.setBold(true);
    boton->setFont(letra);
    boton->setIcon(QIcon::fromTheme(icono));
    return boton;
}

} // namespace

FrmLibTablas::FrmLibTablas() : Form(QStringLiteral("FrmLibTablas"))
{
    setBorder(Border::Sizable);
    setDesignSize(3975, 6300);
}

FrmLibTablas::~FrmLibTablas() = default;

void FrmLibTablas::createControls(QWidget* w)
{
    using platform::tw;
    setCaption(QStringLiteral("Tablas Especiales."));
    w->setAutoFillBackground(true);
    QPalette fondo = w->palette();
    fondo.setColor(QPalette::Window, QColor(224, 224, 224));
    w->setPalette(fondo);

    DBGrid0 = new platform::DBGrid(w);
    DBGrid0->setObjectName(QStringLiteral("DBGrid0"));
    DBGrid0->setGeometry(tw(0, 0, 4000, 5055));

    Frame1 = new QFrame(w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setAutoFillBackground(true);
    QPalette blanco = Frame1->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    Frame1->setPalette(blanco);
    Frame1->setGeometry(tw(0, frameTop_, frameAncho_, 1215));

    CmdCancel = botonGrafico(Frame1, QStringLiteral("CmdCancel"), QStringLiteral("&Cancelar"),
                             QStringLiteral("edit-undo"));
    CmdCancel->setGeometry(tw(120, 240, 1335, 375));
    CmdAceptar = botonGrafico(Frame1, QStringLiteral("CmdAceptar"), QStringLiteral("&Aceptar"),
                              QStringLiteral("dialog-ok"));
    CmdAceptar->setGeometry(tw(aceptarLeft_, 240, 1335, 375));

    DtTabla = new platform::DataControl(Frame1);
    DtTabla->setObjectName(QStringLiteral("DtTabla"));
    DtTabla->setGeometry(tw(120, 720, 3780, 375));

    DBGrid0->setDataSource(DtTabla);
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int c) { DBGrid0_HeadClick(c); });
    connect(DtTabla, &platform::DataControl::Reposition, this, [this] { MostrarPosicionTabla(); });
    connect(DtTabla, &platform::DataControl::Error, this, [this](int numero, const QString&) { MostrarRechazo(numero); });
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    setCancelButton(CmdAceptar);
}

void FrmLibTablas::Form_Load()
{
    paso([&] { Move(0, 600); });
    paso([&] { setCaption(Caption() + LK_TitFrm); });
    paso([&] { DBGrid0->setCaption(LK_Titulo); });
    paso([&] {
        DtTabla->setPassword(PasswordBases());
        DtTabla->setDatabaseName(GL_RutaBase);
        DtTabla->setRecordSource(LK_Tabla);
        DtTabla->Refresh();
    });
    FormatearGrilla();
    MostrarPosicionTabla();
    anchoAnterior_ = Width();
    altoAnterior_ = Height();
    setDefaultButton(CmdAceptar);
}

void FrmLibTablas::Form_Activate()
{
    DBGrid0->setFocus();
}

void FrmLibTablas::FormatearGrilla()
{
    paso([&] {
        DBGrid0->setEnabled(true);
        DBGrid0->setAllowAddNew(true);
        DBGrid0->setAllowDelete(true);
    });
    paso([&] {
        QTableView* vista = DBGrid0->view();
        vista->setFrameShape(QFrame::NoFrame);
        QPalette colores = vista->palette();
        colores.setColor(QPalette::Base, QColor(236, 236, 236));
        colores.setColor(QPalette::Text, QColor(25, 45, 133));
        vista->setPalette(colores);
    });
    paso([&] {
        DtTabla->Recordset().MoveLast();
        DtTabla->Recordset().MoveFirst();
    });
    int campos = 0;
    paso([&] { campos = DtTabla->Recordset().FieldCount(); });
    const double anchoCero = platform::toTwips(window()->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    for (GL_Indice2 = 0; GL_Indice2 < campos; ++GL_Indice2) {
        const int i = GL_Indice2;
        paso([&] {
            if (i < LK_TitCols.size())
                DBGrid0->setColumnCaption(i, LK_TitCols.at(i));
        });
        paso([&] { DBGrid0->setColumnDividerStyle(i, 3); });
        paso([&] {
            const db::Field& campo = DtTabla->Recordset().Fields(i);
            const FieldType tipo = campo.Type();
            const bool numerico = tipo == FieldType::Integer || tipo == FieldType::Long || tipo == FieldType::Double;
            const double ancho = campo.Size() * (numerico ? anchoCero : 150.0);
            DBGrid0->setColumnWidth(i, int(LimitarAnchoColumna(float(ancho))));
        });
    }
}

void FrmLibTablas::DBGrid0_HeadClick(int colIndex)
{
    // Sorting runs the query again: what is being typed goes into the row
    // first, so it is written (or refused) rather than lost.
    TerminarEdicionCelda(true);
    paso([&] {
        DtTabla->setRecordSource(QStringLiteral("Select * From ") + LK_Tabla + QStringLiteral(" Order by ")
                                 + DBGrid0->Columns(colIndex).DataField);
    });
    paso([&] { DtTabla->Refresh(); });
    FormatearGrilla();
}

void FrmLibTablas::MostrarPosicionTabla()
{
    int posicion = -1;
    int total = 0;
    try {
        if (DtTabla->Recordset()) {
            posicion = DtTabla->Recordset().AbsolutePosition();
            total = DtTabla->Recordset().RecordCount();
        }
    } catch (const db::DbError&) {
    }
    DtTabla->setCaption(QStringLiteral("<%1> DE <%2> Registros.").arg(posicion + 1).arg(total));
}

void FrmLibTablas::MostrarRechazo(int numero)
{
    MostrarErrorBase(qint16(numero), QStringLiteral("el Registro de ") + LK_Titulo);
}

void FrmLibTablas::TerminarEdicionCelda(bool guardar)
{
    QTableView* vista = DBGrid0->view();
    QWidget* editor = vista->indexWidget(vista->currentIndex());
    if (!editor)
        return;
    QAbstractItemDelegate* delegado = vista->itemDelegateForIndex(vista->currentIndex());
    if (!delegado)
        return;
    if (guardar)
        emit delegado->commitData(editor);
    emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void FrmLibTablas::CmdAceptar_Click()
{
    TerminarEdicionCelda(true);
    // The unload writes the row being edited; a row the table refuses has
    // been reported and keeps the window open.
    Unload();
}

void FrmLibTablas::CmdCancel_Click()
{
    TerminarEdicionCelda(false);
    paso([&] {
        if (DtTabla->EditMode() != db::Recordset::EditNone)
            DtTabla->Recordset().CancelUpdate();
    });
    DtTabla->setRowDirty(false);
    DBGrid0->setFocus();
}

void FrmLibTablas::Form_Resize()
{
    if (WindowState() == platform::vbMinimized || ajustando_ || !DBGrid0)
        return;
    ajustando_ = true;
    int ancho = Width();
    int alto = Height();
    if (ancho < kAnchoMinimo || alto < kAltoMinimo) {
        ancho = std::max(ancho, kAnchoMinimo);
        alto = std::max(alto, kAltoMinimo);
        Move(Left(), Top(), ancho, alto);
    }
    const int dAncho = ancho - anchoAnterior_;
    const int dAlto = alto - altoAnterior_;
    DBGrid0->setGeometry(platform::tw(0, 0, ancho - 100, alto - 1700));
    frameAncho_ += dAncho;
    frameTop_ += dAlto;
    aceptarLeft_ += dAncho;
    Frame1->setGeometry(platform::tw(0, frameTop_, frameAncho_, 1215));
    CmdAceptar->setGeometry(platform::tw(aceptarLeft_, 240, 1335, 375));
    // The navigator widens with the panel.
    DtTabla->setGeometry(platform::tw(120, 720, std::max(1000, frameAncho_ - 220), 375));
    anchoAnterior_ = ancho;
    altoAnterior_ = alto;
    ajustando_ = false;
}

void FrmLibTablas::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    paso([&] { CerrarBaseControl(DtTabla); });
}
