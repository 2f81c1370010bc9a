/*
 * Reads the inbox into LstVwMail and answers messages. VerMsgEntrantes logs on, fetches, adds one
 * row per message keyed "a" plus its position, and shows the last message. LstVwMail_ItemClick
 * turns the key back into a position for MostrarMensaje, which fills the subject, attachment path
 * and body from mapiMsg_. Both reply paths log on, send the on-screen subject, body and attachment
 * with WS_TipoEnvio, log off and call Activar; what they answer is the message mapiMsg_ currently
 * points at.
 */
#include "communications/FrmSysMail.h"

#include "communications/ModMail.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/listview.h"
#include "platform/widgets/richtextbox.h"
#include "shared/skip_on_error.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Icons of ImgLstMail by the message's read flag and attachment.
int iconoMensaje(bool leido, bool conAdjunto)
{
    // The numbers follow the order of ImgLstMail's Adds; for example, an unread message with an
    // attachment gets 4.
    if (conAdjunto)
        return leido ? 3 : 4; // "Abierto2", "Cerrado2"
    return leido ? 1 : 2;     // "Abierto", "Cerrado"
}

} // namespace

void FrmSysMailForm::VerMsgEntrantes()
{
    estado(QStringLiteral("Viendo Correo Entrante....."));
    // With this set, later Activar calls keep buttons 9, 11 and 12 enabled.
    WS_BandejaVista = true;
    for (int b : {9, 11, 12})
        habilitarBoton(b, true);
    FlxGrd0->hide();
    Label1->hide();
    LblDest0->hide();
    LstVwMail->show();
    skipOnError([&] {
        LstVwMail->ClearItems();
        LstVwMail->ClearColumns();
        LstVwMail->AddColumn(QString(), 280);
        LstVwMail->AddColumn(QStringLiteral("Asunto"), 1800);
        LstVwMail->AddColumn(QStringLiteral("de"), 1800);
        LstVwMail->AddColumn(QStringLiteral("Recibido"), 1200);
    });
    skipOnError([&] { IniciarSesionMail(this, true); });
    // Events are processed after logon and between rows, so the window keeps repainting while a
    // large inbox is listed.
    QCoreApplication::processEvents();
    skipOnError([&] { mapiMsg_.Fetch(); });
    const int cantidad = mapiMsg_.MsgCount();
    estado(QStringLiteral("Bandeja de Entrada: Hay %1 Mensajes. ").arg(cantidad));
    for (int i = 0; i < cantidad; ++i) {
        QCoreApplication::processEvents();
        skipOnError([&] {
            // The fields are read even when an attachment cannot be saved.
            try {
                mapiMsg_.setMsgIndex(i);
            } catch (...) {
                // A rethrow leaves the lambda before AddItem, so the message gets no row.
                if (mapiMsg_.MsgIndex != i)
                    throw;
            }
            // The key carries the position; message 7 is keyed "a7".
            const int item = LstVwMail->AddItem(QString(), QStringLiteral("a%1").arg(i),
                                                iconoMensaje(mapiMsg_.MsgRead, !mapiMsg_.AttachmentName.isEmpty()));
            LstVwMail->setSubItem(item, 1, mapiMsg_.MsgSubject);
            LstVwMail->setSubItem(item, 2, mapiMsg_.MsgOrigAddress);
            LstVwMail->setSubItem(item, 3, mapiMsg_.MsgDateReceived);
        });
    }
    // An empty inbox leaves the boxes as they are.
    if (cantidad > 0)
        MostrarMensaje(cantidad - 1);
}

void FrmSysMailForm::MostrarMensaje(int posicion)
{
    skipOnError([&] {
        try {
            mapiMsg_.setMsgIndex(posicion);
        } catch (...) {
            if (mapiMsg_.MsgIndex != posicion)
                throw;
        }
        TxtSubject->setText(mapiMsg_.MsgSubject);
        TxtAttach->setText(mapiMsg_.AttachmentPathName);
        RTFMail->setText(mapiMsg_.MsgNoteText + QStringLiteral("\r\n"));
    });
}

void FrmSysMailForm::LstVwMail_ItemClick(int index)
{
    bool ok = false;
    // mid(1) drops the "a", so "a7" gives 7. A key that does not parse shows nothing.
    const int posicion = LstVwMail->ItemKey(index).mid(1).toInt(&ok);
    if (ok)
        MostrarMensaje(posicion);
}

void FrmSysMailForm::VerListaMensajes()
{
    FlxGrd0->hide();
    Label1->hide();
    LblDest0->hide();
    LstVwMail->show();
}

void FrmSysMailForm::ResponderCorreo()
{
    estado(QStringLiteral("Conectando..... Espere....."));
    skipOnError([&] { IniciarSesionMail(this, false); });
    skipOnError([&] {
        // The reply goes to the sender followed by the text of TxtDesti, joined with ';': sender
        // "A" and TxtDesti "B" give "A;B".
        EnviarMail(this, TxtSubject->text(), mapiMsg_.MsgOrigAddress + QLatin1Char(';') + TxtDesti->toPlainText(),
                   qint16(WS_TipoEnvio), true, RTFMail->Text(), TxtAttach->text());
    });
    skipOnError([&] { CerrarSesionMail(this); });
    // After the send, Salir becomes the default button and Activar resets the window for a new
    // mailing.
    setDefaultButton(CmdSalir.data());
    Activar();
}

// Same steps as ResponderCorreo, but addressed to the sender alone, without TxtDesti.
void FrmSysMailForm::ResponderRemitente()
{
    estado(QStringLiteral("Conectando..... Espere....."));
    skipOnError([&] { IniciarSesionMail(this, false); });
    skipOnError([&] {
        EnviarMail(this, TxtSubject->text(), mapiMsg_.MsgOrigAddress, qint16(WS_TipoEnvio), true, RTFMail->Text(),
                   TxtAttach->text());
    });
    skipOnError([&] { CerrarSesionMail(this); });
    setDefaultButton(CmdSalir.data());
    Activar();
}
