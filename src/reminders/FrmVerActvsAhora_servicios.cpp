// What the alarm window hands to other parts of the program: dialling a
// phone, writing a mail, pasting the activity as a sticky note. The dialler,
// the mail session and the notes are reached by name and skipped while they
// are missing.
#include "reminders/FrmVerActvsAhora.h"

#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/focus.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/classickeys.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// The hidden start-up form hosts the modem and mail controls.
QObject* anfitrion()
{
    if (platform::Form* f = platform::Forms.byName(QStringLiteral("FrmSysLogin")))
        return f;
    return formByName(QStringLiteral("FrmSysLogin"));
}

} // namespace

void FrmVerActvsAhoraForm::Telefono_Click(QLineEdit* caja)
{
    GL_NumeroMarcar = caja->text();
    GL_NombreMarcar.clear();
    if (GL_NumeroMarcar.size() < 2)
        return;
    QVariant puerto;
    const bool hecho = callFrameProcedureContained(
        QStringLiteral("MarcarTelefono"),
        {QVariant::fromValue(anfitrion()), GL_NumeroMarcar, GL_NombreMarcar, QString(), GL_PortModem, GL_Modo,
         GL_Prefijo, true},
        &puerto);
    // The dialler hands back the port it found when none was configured.
    if (hecho && puerto.isValid())
        GL_PortModem = static_cast<qint16>(puerto.toInt());
}

void FrmVerActvsAhoraForm::TxteMail_Click()
{
    const QString direccion = TxteMail->text();
    if (direccion.size() < 2)
        return;
    // Out of the way of the mail program's window, and kept open though
    // another window takes the activation meanwhile.
    m_enCorreo = true;
    skipOnError([&] { Hide(); });
    const QVariant host = QVariant::fromValue(anfitrion());
    callFrameProcedureContained(QStringLiteral("IniciarSesionMail"), {host, false});
    callFrameProcedureContained(QStringLiteral("EnviarMail"),
                                {host, QStringLiteral("Hola !!!"), direccion, 1, true, QString(), QString()});
    callFrameProcedureContained(QStringLiteral("CerrarSesionMail"), {host});
    if (IsLoaded())
        skipOnError([&] { Show(); });
    m_enCorreo = false;
}

void FrmVerActvsAhoraForm::FlxGrd0_MouseUp(int button)
{
    if (button != platform::MouseRight)
        return;
    const int fila = FlxGrd0->Row();
    const QString texto = QStringLiteral("( HOY )\r\n") + FlxGrd0->TextMatrix(fila, 2) + QStringLiteral("\r\n")
        + FlxGrd0->TextMatrix(fila, 3);
    callFrameProcedureContained(QStringLiteral("CrearRecordatorio"), {texto});
    cerrarConSuHora(true);
}

void FrmVerActvsAhoraForm::mostrarPuntero(QLineEdit* caja, bool dentro)
{
    caja->setToolTip(QString());
    if (!dentro || caja->text().size() <= 1) {
        platform::setMousePointer(caja, platform::vbDefault);
        return;
    }
    platform::setMousePointer(caja, platform::vbCustom, Image4->Picture());
    caja->setToolTip(caja == TxteMail ? QStringLiteral("<Click> Envia Correo.") : QStringLiteral("<Click> Marca el Numero."));
}

bool FrmVerActvsAhoraForm::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress)
        m_tocada = true;
    else if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab)
            m_tocada = true;
    }
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja && (caja == TxtTelefono || caja == TxtCelular || caja == TxteMail)) {
        switch (evento->type()) {
        case QEvent::Enter:
            mostrarPuntero(caja, true);
            break;
        case QEvent::Leave:
            mostrarPuntero(caja, false);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
                if (caja == TxteMail)
                    TxteMail_Click();
                else
                    Telefono_Click(caja);
            }
            break;
        default:
            break;
        }
    }
    return platform::Form::eventFilter(objeto, evento);
}
