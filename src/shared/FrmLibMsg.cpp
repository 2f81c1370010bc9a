#include "shared/FrmLibMsg.h"

#include "platform/forms/controls.h"
#include "platform/widgets/colors.h"
#include "platform/twips.h"

#include <QPalette>
#include <QPlainTextEdit>

namespace {

QPlainTextEdit* texto(platform::Form& form)
{
    return platform::control<QPlainTextEdit>(form, QStringLiteral("TxtMensaje"));
}

void fondo(QWidget* w, int color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, platform::toQColor(color));
    p.setColor(QPalette::Base, platform::toQColor(color));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

FrmLibMsgForm::FrmLibMsgForm() : Form(QStringLiteral("FrmLibMsg"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Sizable);
    setDesignSize(4680, 1020);
    setCaption(QStringLiteral("Mensajes"));
}

void FrmLibMsgForm::createControls(QWidget* window)
{
    fondo(window, platform::RGB(224, 224, 224));
    auto* txt = new QPlainTextEdit(window);
    txt->setObjectName(QStringLiteral("TxtMensaje"));
    // Locked: the text can be selected, copied and scrolled, not changed.
    txt->setReadOnly(true);
    txt->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setToolTip(QStringLiteral("<Dbl.Click> Cierra el Detalle"));
    txt->setGeometry(0, 0, platform::twipsToPixels(4695, window), platform::twipsToPixels(1035, window));
}

void FrmLibMsgForm::recordarTamano()
{
    m_ancho = Width();
    m_alto = Height();
}

void FrmLibMsgForm::Form_Load() { recordarTamano(); }

void FrmLibMsgForm::Form_Activate()
{
    setLeft(LK_Left);
    setTop(LK_Top);
    setCaption(LK_Titulo);
    if (QPlainTextEdit* txt = texto(*this)) {
        // Lines parted by CR LF show without a stray mark at each break.
        QString mensaje = LK_Mensaje;
        mensaje.remove(QLatin1Char('\r'));
        txt->setPlainText(mensaje);
        fondo(txt, platform::RGB(216, 235, 212));
    }
    recordarTamano();
}

void FrmLibMsgForm::Form_Resize()
{
    if (WindowState() == platform::vbMinimized || m_ajustando)
        return;
    // Never smaller than a line or two of text.
    m_ajustando = true;
    if (Height() < 1000)
        setHeight(1000);
    if (Width() < 3000)
        setWidth(3000);
    m_ajustando = false;
    // The box follows the window's change of size exactly: it fills the
    // window, as it did at the designed size.
    if (QPlainTextEdit* txt = texto(*this))
        txt->setGeometry(txt->parentWidget()->rect());
    recordarTamano();
}
