/*
 * The link picker's behaviour. Opening remembers the current category, fills the category list and
 * leaves the grid hidden. A click on a category file makes it current, reopens its database and
 * shows its contacts in surname order. The grid getting focus enables the link button only when a
 * contact is current and the category name fits a link. Linking then looks up the opening form's
 * name in a fixed table, writes into that form's current record and unloads. Closing puts back the
 * category current at opening.
 */
#include "contacts/FrmVincular.h"

#include "contacts/ModCategorias.h"
#include "frame/ModForms.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/keys.h"
#include "platform/twips.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/one_line_text.h"
#include "shared/ModOpen.h"
#include "shared/dialog_buttons.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Where each form keeps the record a link is written into: its data
// source, the prefix of its fields, and whether the contact's surname,
// phones and e-mail are copied along.
struct Destino {
    // The name the opening form reports through Name(); only these six forms receive a link.
    const char* formulario;
    // Object name of the DataControl on that form whose current record is written.
    const char* datos;
    // Field prefix: "ACT" with "_VINCULO" names the field ACT_VINCULO.
    const char* prefijo;
    // True only for activities and anniversaries, whose records also keep the contact's surname,
    // phones and e-mail.
    bool copiaDatos;
};

constexpr Destino kDestinos[] = {
    {"FrmAdmActiv", "DtActividad", "ACT", true}, {"FrmAdmAniv", "DtAniversario", "ANI", true},
    {"FrmAdmCnt", "DtAgenda", "AGE", false},     {"FrmAdmAdm", "DTAdmin", "DADM", false},
    {"FrmAdmMat", "DtMaterial", "DMAT", false},  {"FrmLLamados", "DtLLamados", "MRC", false},
};

// Linear search over the table; a form not listed gives null, and EscribirVinculo then writes
// nothing.
const Destino* destinoDe(const QString& formulario)
{
    for (const Destino& d : kDestinos)
        if (formulario == QLatin1String(d.formulario))
            return &d;
    return nullptr;
}

QString campo(const Destino& d, const char* sufijo)
{
    return QLatin1String(d.prefijo) + QLatin1String(sufijo);
}

} // namespace

FrmVincularForm::FrmVincularForm() : Form(QStringLiteral("FrmVincular"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Vinculaciones con contactos"));
    setDesignSize(8040, 6000);
}

void FrmVincularForm::createControls(QWidget* w)
{
    using platform::tw;
    // The title, list and path box are built by ModCategorias, shared with the category dialog.
    const ListaCategorias lista = CrearListaCategorias(w, QStringLiteral("Seleccione una Categoría"));
    LblAplica = lista.titulo;
    File1 = lista.lista;
    TxtPath = lista.ruta;

    Label5 = new QLabel(w);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(tw(3000, 660, 4920, 480));
    Label5->setWordWrap(true);
    DtAgendaO = new platform::DataControl(w);
    DtAgendaO->setObjectName(QStringLiteral("DtAgendaO"));
    DtAgendaO->hide();
    DBGrid0 = CrearGrillaContactos(w, DtAgendaO, QStringLiteral("Id"));
    DBGrid0->setGeometry(tw(3000, 1200, 4920, 3480));
    // The view is kept in a QPointer, so the filter below compares against null once the view is
    // gone instead of a dangling address.
    vistaGrilla_ = DBGrid0->view();
    vistaGrilla_->installEventFilter(this);


    CmdVincular = graphicButton(w, QStringLiteral("CmdVincular"), QStringLiteral("&Vincular con "), QStringLiteral("insert-link"));
    CmdVincular->setGeometry(tw(120, 5280, 4200, 495));
    CmdSalir = graphicButton(w, QStringLiteral("CmdSalir"), QStringLiteral("&Salir"), QStringLiteral("application-exit"));
    CmdSalir->setGeometry(tw(6420, 5280, 1500, 495));
    setCancelButton(CmdSalir);

    connect(CmdVincular, &QPushButton::clicked, this, [this] { CmdVincular_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    // The FileName check skips selection changes that leave nothing selected; ListarCategorias
    // also blocks signals while it reloads.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        if (File1 && !File1->FileName().isEmpty())
            File1_Click();
    });
    // A double click links at once, the same as the button.
    connect(DBGrid0, &platform::DBGrid::DblClick, this, [this] { CmdVincular_Click(); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int col) { OrdenarContactos(DtAgendaO, DBGrid0, col); });
}

bool FrmVincularForm::eventFilter(QObject* watched, QEvent* event)
{
    // Focus arriving on the grid's view runs the handler that may enable the link button. The
    // event is always passed on.
    if (vistaGrilla_ && watched == vistaGrilla_.data() && event->type() == QEvent::FocusIn)
        DBGrid0_GotFocus();
    return Form::eventFilter(watched, event);
}

void FrmVincularForm::Form_Load()
{
    // Saved before anything changes GL_Categoria, so Form_Unload can restore it.
    categoriaAlAbrir_ = GL_Categoria;
    skipOnError([&] { Move(0, 600); });
    PrepararListaCategorias({LblAplica, File1, TxtPath}, DtAgendaO);
    // Called explicitly so the controls start in their reset state right after loading.
    Form_Activate();
}

void FrmVincularForm::Form_Activate()
{
    // Avoids touching controls of a form that is not loaded.
    if (!IsLoaded())
        return;
    skipOnError([&] { ListarCategorias(File1); });
    // The caption names the calling module, so the button reads "&Vincular con " followed by that
    // module's label text.
    CmdVincular->setText(QStringLiteral("&Vincular con ") + moduloLlamador());
    // Until a category is clicked and the grid takes focus, nothing can be linked.
    CmdVincular->setEnabled(false);
    GL_CategoriaAnterior = GL_Categoria;
    DBGrid0->setEnabled(false);
    DBGrid0->hide();
    Label5->setText(instruccion());
    Label5->hide();
    File1->setFocus();
}

// Closing, linked or not: the picker's hold on the category database is
// let go and the category current at opening is current again.
void FrmVincularForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    skipOnError([&] { CerrarBaseControl(DtAgendaO.data()); });
    CerrarBase(GL_DBCategoria);
    LiberarConsulta(GL_RsDContactos);
    GL_Categoria = categoriaAlAbrir_;
    GL_CategoriaAnterior = categoriaAlAbrir_;
}

QString FrmVincularForm::moduloLlamador() const
{
    // The caller's LblModulo label text, or "" when there is no caller form or it has no such
    // label.
    auto* llamador = qobject_cast<platform::Form*>(LK_Form.data());
    if (!llamador)
        return QString();
    auto* modulo = platform::control<QLabel>(*llamador, QStringLiteral("LblModulo"));
    return modulo ? modulo->text() : QString();
}

QString FrmVincularForm::instruccion() const
{
    return QStringLiteral("Seleccione un Contacto de ") + GL_Categoria + QStringLiteral(" para vincularlo con ")
        + moduloLlamador();
}

bool FrmVincularForm::hayContacto()
{
    try {
        db::Recordset& rs = DtAgendaO->Recordset();
        // Holds only when a current row exists. Any error, such as no recordset yet, counts as no
        // contact.
        return rs.RecordCount() > 0 && !rs.Eof() && !rs.Bof();
    } catch (...) {
        return false;
    }
}

// ---- choosing ---------------------------------------------------------------------------

void FrmVincularForm::File1_Click()
{
    Label5->show();
    DBGrid0->show();
    const QString archivo = File1->FileName();
    if (!archivo.isEmpty()) {
        // For example "Amigos.mdb" makes GL_Categoria "AMIGOS".
        GL_Categoria = NombreCategoria(archivo);
        LblAplica->setText(GL_Categoria);
        Label5->setText(instruccion());
    }
    TxtPath->setText(File1->Path() + QStringLiteral("/") + archivo);
    // On failure the grid is emptied, so the previous category's contacts are not shown under the
    // new name.
    if (!ReabrirCategoria()) {
        SinContactos(DtAgendaO);
        CmdVincular->setEnabled(false);
        AvisarCategoriaNoEncontrada(GL_Categoria);
        return;
    }
    skipOnError([&] {
        MostrarContactos(DtAgendaO, QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE;"));
    });
    DBGrid0->setEnabled(true);
    // A category without contacts offers nobody to link to, and one whose
    // name a link cannot hold says so where the instruction stands.
    if (!hayContacto() || !CategoriaCabeEnVinculo(GL_Categoria))
        CmdVincular->setEnabled(false);
    // The length warning takes the place of the instruction line.
    if (const QString aviso = AvisoCategoriaLarga(GL_Categoria); !aviso.isEmpty())
        Label5->setText(aviso);
}

void FrmVincularForm::DBGrid0_GotFocus()
{
    // This only enables the button; disabling is left to File1_Click and Form_Activate.
    if (hayContacto() && CategoriaCabeEnVinculo(GL_Categoria))
        CmdVincular->setEnabled(true);
}

void FrmVincularForm::DBGrid0_KeyDown(int keyCode, int shift)
{
    Q_UNUSED(shift);
    // vbKeyF1 + 2 is F3, the quick search key.
    if (keyCode == platform::vbKeyReturn)
        CmdVincular_Click();
    else if (keyCode == platform::vbKeyF1 + 2)
        BusquedaRapidaContactos(DtAgendaO, DBGrid0);
}

// ---- linking -------------------------------------------------------------------------------

void FrmVincularForm::CmdVincular_Click()
{
    // With no file selected, GL_Categoria keeps its current value.
    const QString archivo = File1 ? File1->FileName() : QString();
    if (!archivo.isEmpty())
        GL_Categoria = NombreCategoria(archivo);
    // The record would not take the category: told, and another chosen.
    if (!CategoriaCabeEnVinculo(GL_Categoria)) {
        AvisarCategoriaLarga(GL_Categoria);
        return;
    }
    // The write runs under skipOnError, then the picker unloads.
    skipOnError([&] { EscribirVinculo(); });
    Unload();
}

// The caller's record gets the whole link or keeps what it had: a write
// the engine refuses is given up rather than left half-made. A module form
// adding or changing a record gets nothing: writing the link would end
// that edit and store the row without what the person typed.
void FrmVincularForm::EscribirVinculo()
{
    auto* llamador = qobject_cast<platform::Form*>(LK_Form.data());
    // The destination is chosen by the caller's form name.
    const Destino* destino = llamador ? destinoDe(llamador->Name()) : nullptr;
    if (!destino || !hayContacto() || EdicionAbiertaEn(llamador))
        return;
    auto* datos = platform::control<platform::DataControl>(*llamador, QLatin1String(destino->datos));
    if (!datos)
        return;
    db::Recordset& contacto = DtAgendaO->Recordset();
    db::Recordset& rs = datos->Recordset();
    // The copied fields are one-line fields: an old contact whose surname
    // or phone holds a line break hands them over on one line.
    auto delContacto = [&contacto](const char* nombre) {
        const db::Variant v = contacto.Fields(QLatin1String(nombre)).Value();
        // A null stays null in the destination rather than becoming an empty text.
        return v.isNull() ? v : db::Variant(platform::oneLineText(v.toString()));
    };
    // Edit comes before the try: if it fails, there is nothing to cancel.
    rs.Edit();
    try {
        rs.Fields(campo(*destino, "_IDAPLICA")).setValue(GL_Categoria);
        rs.Fields(campo(*destino, "_VINCULO")).setValue(contacto.Fields(QStringLiteral("AGE_IDENT")).Value());
        if (destino->copiaDatos) {
            rs.Fields(campo(*destino, "_APELLI")).setValue(delContacto("AGE_APELLIDO"));
            rs.Fields(campo(*destino, "_TELEFONO")).setValue(delContacto("AGE_TELEF_PART"));
            rs.Fields(campo(*destino, "_CELULAR")).setValue(delContacto("AGE_CELU_PART"));
            rs.Fields(campo(*destino, "_EMAIL")).setValue(delContacto("AGE_EMAIL_PART"));
        }
        rs.Update();
    } catch (...) {
        // The cancel runs under skipOnError, so the error rethrown is the original write error.
        skipOnError([&] { rs.CancelUpdate(); });
        throw;
    }
}

void FrmVincularForm::CmdSalir_Click() { Unload(); }
