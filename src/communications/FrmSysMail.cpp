/*
 * Loads, activates, cancels and closes the mail window, and routes its toolbar. AbrirCorreo fills
 * the window's properties by name and shows it. Form_Load opens the window's own database handle
 * and query on the current category, and keeps the starting body in RTFMail's tag. Activar runs on
 * every activation, after Cancelar and after a reply; it resets the screen and loads candidates
 * according to LK_Modo. Cancelar restores the body from that tag, Salir compares the body with it
 * to decide whether to save first, and Form_Unload closes the mail session and the handles
 * Form_Load opened.
 */
#include "communications/FrmSysMail.h"

#include "communications/ModMail.h"
#include "frame/ModCerrar.h"
#include "frame/ModMenus.h"
#include "frame/ModTBarMail.h"
#include "frame/frame_hooks.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/listview.h"
#include "platform/widgets/richtextbox.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModGrilla.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// A null mail window does nothing. Each value goes through setProperty, so each name must match a
// Q_PROPERTY of the window; under Qt, a name the window lacks only adds a dynamic property and
// leaves the member as it was.
void AbrirCorreo(platform::Form* formOrigen, platform::Form* formMail, int LK_Modo, const QString& LK_Aplica,
                 const QString& LK_Codigo, const QString& LK_Subject, const QString& LK_TextoBase,
                 const db::Database& LK_DB, const db::Recordset& LK_RS, const QString& LK_Tabla, int LK_NTabla,
                 int LK_CpoClave, int LK_CpoNom0, int LK_CpoNom1, int LK_CpoMail, int LK_CpoCMai, int LK_CpoNMai,
                 int LK_Col0, int LK_Col1, int LK_Col2)
{
    if (!formMail)
        return;
    // LK_DB and LK_RS are wrapped with QVariant::fromValue, which the window's WRITE accessors
    // unpack with value<>(). LK_Catalog is not in this table and keeps whatever value it had.
    const std::pair<const char*, QVariant> miembros[] = {
        {"LK_Form", QVariant::fromValue<QObject*>(formOrigen)},
        {"LK_Modo", LK_Modo},
        {"LK_Aplica", LK_Aplica},
        {"LK_Codigo", LK_Codigo},
        {"LK_Subject", LK_Subject},
        {"LK_TextoBase", LK_TextoBase},
        {"LK_DB", QVariant::fromValue(LK_DB)},
        {"LK_RS", QVariant::fromValue(LK_RS)},
        {"LK_Tabla", LK_Tabla},
        {"LK_NTabla", LK_NTabla},
        {"LK_CpoClave", LK_CpoClave},
        {"LK_CpoNom0", LK_CpoNom0},
        {"LK_CpoNom1", LK_CpoNom1},
        {"LK_CpoMail", LK_CpoMail},
        {"LK_CpoCMai", LK_CpoCMai},
        {"LK_CpoNMai", LK_CpoNMai},
        {"LK_Col0", LK_Col0},
        {"LK_Col1", LK_Col1},
        {"LK_Col2", LK_Col2},
    };
    for (const auto& [nombre, valor] : miembros)
        formMail->setProperty(nombre, valor);
    formMail->Show();
}

// The design size of 11700 by 7380 twips is the status bar's right edge and its bottom (7125 +
// 255) as crearCabecera places it.
FrmSysMailForm::FrmSysMailForm() : Form(QStringLiteral("FrmSysMail"))
{
    setKind(Kind::MdiChild);
    setBorder(Border::None);
    setDesignSize(11700, 7380);
}

FrmSysMailForm::~FrmSysMailForm() = default;

// Status text goes to panel 1 of StBar, and the write is wrapped in skipOnError like the other
// control calls of this window.
void FrmSysMailForm::estado(const QString& texto)
{
    skipOnError([&] { StBar->setPanelText(1, texto); });
}

void FrmSysMailForm::habilitarBoton(int index, bool on)
{
    skipOnError([&] { TBMail->setButtonEnabled(index, on); });
}

void FrmSysMailForm::Form_Load()
{
    skipOnError([&] { setLeft(0); });
    // The common dialog starts in the program's folder for opening and saving bodies.
    comDial_.InitDir = CarpetaPrograma();
    skipOnError([&] {
        CuerpoSinFormato(LK_TextoBase);
        RTFMail->setTag(RTFMail->Text());
    });
    modificado_ = false;
    skipOnError([&] { LblAplica->setText(LK_Aplica); });
    skipOnError([&] { ArmarTBMail(*this); });
    LimpiarGrillasCorreo();
    // The window always works on the current category, with its own handle.
    LK_DB = db::Database();
    LK_RS = db::Recordset();
    // Any database or recordset handed in through the properties has just been replaced, so the
    // query opened here on the current category is the one the window uses and closes.
    AbrirBase(LK_DB, GL_Categoria, QStringLiteral("Ids"));
    AbrirConsulta(LK_DB, LK_RS, LK_Tabla);
    // DtTabla reads the whole of LK_Tabla; for example, LK_Tabla "Clientes" gives "Select * From
    // Clientes".
    skipOnError([&] {
        DtTabla->setPassword(PasswordBases());
        DtTabla->setDatabaseName(GL_RutaBase);
        DtTabla->setRecordSource(QStringLiteral("Select * From ") + LK_Tabla);
    });
    // The candidates stay hidden during load; Activar shows them again.
    mostrarListaCandidatos(false);
    LstVwMail->show();
    // Option 0 is checked together with WS_TipoEnvio 1, the pair the window starts with.
    OptEnvio0->setChecked(true);
    WS_TipoEnvio = 1;
    // While the inbox has not been seen, Activar keeps toolbar buttons 9, 11 and 12 (reply,
    // message list, address list) disabled.
    WS_BandejaVista = false;
    skipOnError([] { OcultarMnuEdicion(); });
    skipOnError([] { OcultarMnuUtilidades(); });
    skipOnError([] { OcultarMnuHerramientas(); });
}

void FrmSysMailForm::Form_Activate() { Activar(); }

// The body is disabled while recipients load and is enabled and focused only at the end.
// WS_ArchivoCuerpo is cleared first and set to "Correo" last, the name toolbar button 4 saves
// under.
void FrmSysMailForm::Activar()
{
    estado(QStringLiteral("Acceso a C.Electronico....."));
    GL_ColorFila = ColorRGB{240, 255, 255};
    WS_ArchivoCuerpo.clear();
    skipOnError([&] { TxtSubject->setText(LK_Subject); });
    skipOnError([&] { LblMsg->clear(); });
    mostrarListaCandidatos(true);
    // The list was just shown; it is hidden again when it has no items.
    if (LstVwMail->ListCount() == 0)
        LstVwMail->hide();
    RTFMail->show();
    RTFMail->setEnabled(false);
    ImgAttach->hide();
    TxtAttach->hide();
    skipOnError([&] {
        // Every button is inhibited first, then open, save, print and inbox (1, 3, 4, 5) are
        // enabled. Buttons 9, 11 and 12 follow WS_BandejaVista, which VerMsgEntrantes sets to
        // true.
        InhibirTBMail(*this);
        for (int b : {1, 3, 4, 5})
            habilitarBoton(b, true);
        for (int b : {9, 11, 12})
            habilitarBoton(b, WS_BandejaVista);
    });
    skipOnError([&] { FlxGrd0->setRows(1); });
    // LK_Modo 0 loads every record of the table that may receive mail, 1 loads the record
    // LK_Codigo, and 2 loads the opener's grid; any other value loads nothing.
    switch (LK_Modo) {
    case 0: CargarDestinatariosTabla(); break;
    case 1: CargarDestinatarioUnico(); break;
    case 2: CargarDestinatariosConsulta(); break;
    default: break;
    }
    WS_ArchivoCuerpo = QStringLiteral("Correo");
    RTFMail->setEnabled(true);
    RTFMail->setFocus();
}

void FrmSysMailForm::TBMail_ButtonClick(int index)
{
    // Indexes not listed here do nothing. Buttons 14 to 18 are run as frame procedures by name.
    switch (index) {
    case 1: VerMsgEntrantes(); break;
    case 3: AbrirCuerpo(); break;
    case 4: GrabarCuerpo(WS_ArchivoCuerpo); break;
    case 5: ImprimirCuerpo(); break;
    case 7: AgregarAdjuntos(); break;
    case 8: EnviarCorreo(); break;
    case 9: ResponderCorreo(); break;
    case 11: VerListaMensajes(); break;
    case 12: VerListaDirecciones(); break;
    case 14: callFrameProcedureContained(QStringLiteral("AbrirProgramaMail")); break;
    case 15: callFrameProcedureContained(QStringLiteral("AbrirNavegador")); break;
    case 17:
        callFrameProcedureContained(QStringLiteral("VerAcercaDe"),
                                    {QStringLiteral("TALVEN"), QStringLiteral("Ver 1.5 - Enero de 2004")});
        break;
    case 18: callFrameProcedureContained(QStringLiteral("AbrirAyuda")); break;
    default: break;
    }
}

void FrmSysMailForm::CuerpoSinFormato(const QString& texto)
{
    // Emptied first, so that no bold or colour of the text there now is
    // taken up by the text put back.
    RTFMail->setText(QString());
    RTFMail->setSelColor(Qt::black);
    RTFMail->setSelFontName(QStringLiteral("Verdana"));
    RTFMail->setSelBold(false);
    RTFMail->setSelItalic(false);
    RTFMail->setSelUnderline(false);
    RTFMail->setSelFontSize(10);
    RTFMail->setSelAlignment(0);
    RTFMail->setText(texto);
    CmbSize->setCurrentText(QStringLiteral("10"));
    TxtFontName->setText(QStringLiteral("Verdana"));
    LblFColor->setStyleSheet(QStringLiteral("background: black"));
}

// The body is restored from the tag that Form_Load filled. Recipients, the attachment and the
// selected count (LblDest1) are cleared before Activar reloads the candidates.
void FrmSysMailForm::CmdCancel_Click()
{
    skipOnError([&] { CuerpoSinFormato(RTFMail->Tag()); });
    TxtDesti->clear();
    TxtAttach->clear();
    LimpiarGrillasCorreo();
    LblDest1->setText(QStringLiteral("0"));
    Activar();
}

void FrmSysMailForm::CmdSalir_Click()
{
    // modificado_ is only ever set here, never cleared, so an earlier click in the body also leads
    // to the save.
    if (RTFMail->Text() != RTFMail->Tag())
        modificado_ = true;
    if (modificado_) {
        // A body that could not be written stays on screen with its text;
        // only a save done, or one the user cancelled, lets the window go.
        if (!GrabarCuerpoAlSalir())
            return;
    }
    Unload();
}

// cancel is left untouched, so the unload always goes ahead. The mail session is closed before the
// handles are released.
void FrmSysMailForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    skipOnError([] { OcultarMnuEdicion(); });
    skipOnError([] { OcultarMnuUtilidades(); });
    skipOnError([] { OcultarMnuHerramientas(); });
    skipOnError([&] { CerrarSesionMail(this); });
    CerrarBase(LK_DB);
    LiberarConsulta(LK_RS);
    skipOnError([&] { CerrarBaseControl(DtTabla.data()); });
    CerrarBaseCategoria();
}
