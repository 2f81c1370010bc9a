#pragma once
// The mail window: group mail to the records of a table that may receive
// mail. The candidates are listed, the user picks recipients from them,
// writes a subject and a rich-text body and sends one message to all of
// them through the user's mail program, as primary recipients or blind
// copies; in catalog mode the mailing is marked on each recipient's record.
// The same window reads the inbox and answers a message, and opens, saves
// and prints the body.
//
// Files: FrmSysMail.cpp (members, AbrirCorreo, load, activation, cancel,
// exit, unload, toolbar), FrmSysMail_controles.cpp (the controls),
// FrmSysMail_destinatarios.cpp (candidates, picking, search, sending,
// marking), FrmSysMail_bandeja.cpp (inbox and reply), FrmSysMail_cuerpo.cpp
// (body files, printing and the formatting bar).
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/services/common_dialog.h"
#include "platform/services/mail_controls.h"
#include "shared/edit_mode.h"

#include <QPointer>
#include <QString>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class DataControl;
class FlexGrid;
class ImageList;
class ListView;
class RichTextBox;
class StatusBar;
class Toolbar;
}

class FrmSysMailForm : public platform::Form, public platform::MailHost {
    Q_OBJECT
    Q_PROPERTY(bool LK_Catalog MEMBER LK_Catalog)
    Q_PROPERTY(QString LK_Aplica MEMBER LK_Aplica)
    Q_PROPERTY(QObject* LK_Form MEMBER LK_Form)
    Q_PROPERTY(QString LK_Codigo MEMBER LK_Codigo)
    Q_PROPERTY(int LK_Modo MEMBER LK_Modo)
    Q_PROPERTY(QVariant LK_DB READ propiedadDB WRITE fijarPropiedadDB)
    Q_PROPERTY(QVariant LK_RS READ propiedadRS WRITE fijarPropiedadRS)
    Q_PROPERTY(int LK_CpoClave MEMBER LK_CpoClave)
    Q_PROPERTY(int LK_CpoNom0 MEMBER LK_CpoNom0)
    Q_PROPERTY(int LK_CpoNom1 MEMBER LK_CpoNom1)
    Q_PROPERTY(int LK_CpoMail MEMBER LK_CpoMail)
    Q_PROPERTY(int LK_CpoCMai MEMBER LK_CpoCMai)
    Q_PROPERTY(int LK_CpoNMai MEMBER LK_CpoNMai)
    Q_PROPERTY(QString LK_Tabla MEMBER LK_Tabla)
    Q_PROPERTY(int LK_NTabla MEMBER LK_NTabla)
    Q_PROPERTY(QString LK_Subject MEMBER LK_Subject)
    Q_PROPERTY(QString LK_TextoBase MEMBER LK_TextoBase)
    Q_PROPERTY(int LK_Col0 MEMBER LK_Col0)
    Q_PROPERTY(int LK_Col1 MEMBER LK_Col1)
    Q_PROPERTY(int LK_Col2 MEMBER LK_Col2)

public:
    FrmSysMailForm();
    ~FrmSysMailForm() override;

    // Set by the opener before the window loads (AbrirCorreo sets all but
    // LK_Catalog).
    bool LK_Catalog = false;
    QString LK_Aplica;
    QPointer<QObject> LK_Form;
    QString LK_Codigo;
    int LK_Modo = 0; // 0 every record that may receive mail, 1 the record LK_Codigo, 2 the opener's grid
    db::Database LK_DB;
    db::Recordset LK_RS;
    int LK_CpoClave = 0;
    int LK_CpoNom0 = 0;
    int LK_CpoNom1 = 0;
    int LK_CpoMail = 0;
    int LK_CpoCMai = 0;
    int LK_CpoNMai = 0;
    QString LK_Tabla;
    int LK_NTabla = 0;
    QString LK_Subject;
    QString LK_TextoBase;
    int LK_Col0 = 0;
    int LK_Col1 = 0;
    int LK_Col2 = 0;

    platform::MailSessionControl& MAPISes() override { return mapiSes_; }
    platform::MailMessageControl& MAPIMsg() override { return mapiMsg_; }
    platform::CommonDialog& ComDial() { return comDial_; }

public slots:
    void VerMsgEntrantes();

public:
    // The user's actions, public so the window can be driven as a user does.
    void TBMail_ButtonClick(int index);
    void CmdCancel_Click();
    void CmdSalir_Click();
    void OptEnvio_Click(int index);
    void FlxGrd0_DblClick();
    void FlxGrd0_KeyDown(int keyCode);
    void FlxGrd0_MouseDown(int button);
    void FlxGrd0_Click();
    void LstVwMail_ItemClick(int index);
    void RTFMail_Click();
    void EnviarCorreo();
    void ResponderCorreo();
    void AbrirCuerpo();
    void GrabarCuerpo(const QString& nombre);
    void ImprimirCuerpo();
    void AgregarAdjuntos();

    int tipoEnvio() const { return WS_TipoEnvio; }
    bool bandejaVista() const { return WS_BandejaVista; }
    QString archivoCuerpo() const { return WS_ArchivoCuerpo; }

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void crearCabecera(QWidget* w);
    void crearListas(QWidget* w);
    void crearEnvio(QWidget* w);
    void crearCuerpo(QWidget* w);
    void crearFormato(QWidget* w);
    void conectar();
    void Activar();
    void estado(const QString& texto);
    void habilitarBoton(int index, bool on);

    // Recipients and sending.
    void LimpiarGrillasCorreo();
    void CargarDestinatariosTabla();
    void CargarDestinatarioUnico();
    void CargarDestinatariosConsulta();
    void SeleccionarDestinatario();
    void VerListaDirecciones();
    void ValidarAsunto();
    void MarcarEnvios();
    void MarcarEnvio();
    void BuscarCandidato();
    void mostrarListaCandidatos(bool on);

    // Inbox.
    void VerListaMensajes();
    void MostrarMensaje(int posicion);
    void ResponderRemitente();

    // Body and the formatting bar.
    void prepararDialogoCuerpo(const QString& carpeta);
    // The body as the window opens it: this text in black Verdana 10, left
    // aligned, nothing bold, italic or underlined, and the formatting bar
    // showing the same.
    void CuerpoSinFormato(const QString& texto);
    void sincronizarFormato();
    void CmdFont_Click();
    void CmdFColor_Click();

    QVariant propiedadDB() const { return QVariant::fromValue(LK_DB); }
    void fijarPropiedadDB(const QVariant& v) { LK_DB = v.value<db::Database>(); }
    QVariant propiedadRS() const { return QVariant::fromValue(LK_RS); }
    void fijarPropiedadRS(const QVariant& v) { LK_RS = v.value<db::Recordset>(); }

    // Saves the body at exit; false when it could not be written.
    bool GrabarCuerpoAlSalir();

    // The body may have changed since it was loaded or saved: a click in it
    // is enough, as the exit cannot tell a click from a change.
    bool modificado_ = false;
    int WS_TipoEnvio = 1;
    bool WS_BandejaVista = false;
    QString WS_ArchivoCuerpo;

    // The program's edit mode while the window adds attachments or opens a
    // body.
    EditMode modo_;
    platform::MailSessionControl mapiSes_;
    platform::MailMessageControl mapiMsg_;
    platform::CommonDialog comDial_;

    QPointer<platform::Toolbar> TBMail;
    QPointer<platform::ImageList> ImgList;
    QPointer<platform::ImageList> ImgLstMail;
    QPointer<QLabel> LblAplica;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> LblDest0;
    QPointer<QLabel> LblDest1;
    QPointer<platform::FlexGrid> FlxGrd0;
    QPointer<platform::FlexGrid> FlxGrd1;
    QPointer<platform::ListView> LstVwMail;
    QPointer<QLabel> LblMsg;
    QPointer<QPlainTextEdit> TxtDesti;
    QPointer<QLineEdit> TxtSubject;
    QPointer<QLineEdit> TxtAttach;
    QPointer<QLabel> ImgAttach;
    QPointer<QRadioButton> OptEnvio0;
    QPointer<QRadioButton> OptEnvio1;
    QPointer<QPushButton> CmdCancel;
    QPointer<QPushButton> CmdSalir;
    QPointer<QLineEdit> TxtNumMai;
    QPointer<platform::RichTextBox> RTFMail;
    QPointer<QGroupBox> Frame5;
    QPointer<QLabel> LblFColor;
    QPointer<QLineEdit> TxtFontName;
    QPointer<QComboBox> CmbSize;
    QPointer<QCheckBox> ChkBold;
    QPointer<QCheckBox> ChkItalic;
    QPointer<QCheckBox> ChkUnderline;
    QPointer<platform::StatusBar> StBar;
    QPointer<platform::DataControl> DtTabla;
};

TALVEN_DEFAULT_FORM(FrmSysMail, FrmSysMailForm)

// Opens the mail window: sets its members by name (LK_Form to formOrigen,
// every other to the argument of the same name) and shows it.
void AbrirCorreo(platform::Form* formOrigen, platform::Form* formMail, int LK_Modo, const QString& LK_Aplica,
                 const QString& LK_Codigo, const QString& LK_Subject, const QString& LK_TextoBase,
                 const db::Database& LK_DB = db::Database(), const db::Recordset& LK_RS = db::Recordset(),
                 const QString& LK_Tabla = QString(), int LK_NTabla = 0, int LK_CpoClave = 0, int LK_CpoNom0 = 0,
                 int LK_CpoNom1 = 0, int LK_CpoMail = 0, int LK_CpoCMai = 0, int LK_CpoNMai = 0, int LK_Col0 = 0,
                 int LK_Col1 = 0, int LK_Col2 = 0);
