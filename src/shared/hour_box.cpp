#include "shared/hour_box.h"

#include "platform/forms/control_keys.h"
#include "platform/forms/focus.h"
#include "platform/forms/handler_errors.h"
#include "platform/forms/keys.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/giving_up.h"
#include "shared/ModFuncion.h"
#include "shared/ModProced.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

namespace {

constexpr int kCritico = 16;

bool isHourSeparator(QChar c)
{
    return c == QLatin1Char(':') || c == QLatin1Char('.') || c == QLatin1Char('h') || c == QLatin1Char('H');
}

// 9:5, 14.30, 14h30, 8:30:15: each number is its own part, so 14:5 is five
// past two in the afternoon, not 01:45 read from its digits.
QString fromParts(const QString& text)
{
    QStringList parts{QString()};
    for (QChar c : text) {
        if (isHourSeparator(c))
            parts << QString();
        else if (c.isDigit() && c.unicode() < 128)
            parts.last() += c;
        else
            return text;
    }
    if (parts.last().isEmpty())
        parts.removeLast(); // "14:" or "14h"
    if (parts.isEmpty() || parts.size() > 3)
        return text;
    QString out;
    for (int i = 0; i < 3; ++i) {
        const QString p = i < parts.size() ? parts.at(i) : QStringLiteral("0");
        if (p.isEmpty() || p.size() > 2)
            return text;
        if (i > 0)
            out += QLatin1Char(':');
        out += p.rightJustified(2, QLatin1Char('0'));
    }
    return out;
}

} // namespace

QString normalizeTypedTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    bool digitsOnly = true;
    for (QChar c : trimmed)
        digitsOnly = digitsOnly && c.isDigit() && c.unicode() < 128;
    if (digitsOnly)
        return FormatearHoraHMS(trimmed);
    return fromParts(trimmed);
}

QTime typedTime(const QString& text) { return QTime::fromString(text, QStringLiteral("HH:mm:ss")); }

void showBadHourMessage(QComboBox* box)
{
    platform::MsgBox(QStringLiteral("ERROR: ") + box->currentText() + QStringLiteral(" no es una Hora valida.\r\n")
                         + QStringLiteral("Ingrese la hora sin necesidad de separadores. ej: 1430"),
                     kCritico, QStringLiteral("Error de Datos.."));
    box->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* edit = box->lineEdit())
        edit->selectAll();
}

namespace {

using RefusalTeller = std::function<void(const std::function<void()>&)>;

// Judges the box's text: false when it was refused.
bool judgeHour(QComboBox* box, const RefusalTeller& tell)
{
    if (!box || !box->isEnabled() || !box->isVisible() || !box->window()->isVisible())
        return true;
    const QString texto = box->currentText();
    if (texto.trimmed().isEmpty() || typedTime(normalizeTypedTime(texto)).isValid())
        return true;
    if (tell)
        tell([box] { showBadHourMessage(box); });
    else
        showBadHourMessage(box);
    return false;
}

// The hour box's own watch on the focus leaving it: the form's handler,
// then the judgement, which needs to know why the focus left (a press on
// the window's cancel button gives the edit up).
class HourBoxLeave : public QObject {
public:
    HourBoxLeave(QComboBox* box, std::function<void()> lostFocus, RefusalTeller tell)
        : QObject(box), m_box(box), m_lostFocus(std::move(lostFocus)), m_tell(std::move(tell))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        platform::runHandler(m_box, m_lostFocus);
        if (m_box)
            platform::judgeLeaving(m_box, reason, [box = m_box, tell = m_tell] { return judgeHour(box, tell); }, {});
        return false;
    }

private:
    QPointer<QComboBox> m_box;
    std::function<void()> m_lostFocus;
    RefusalTeller m_tell;
};

} // namespace

void followHourBoxRules(QComboBox* box, std::function<void()> lostFocus, RefusalTeller tellRefusal)
{
    platform::onGotFocus(box, [box] { SeleccionarTexto(box); });
    // Enter reaches the window's default button before the box sees it:
    // the hour is judged first, and a refused one keeps the key.
    platform::onKeyDown(box, [box, lostFocus, tellRefusal](int& keyCode, int) {
        if (keyCode != platform::vbKeyReturn)
            return;
        if (lostFocus)
            lostFocus();
        if (!judgeHour(box, tellRefusal))
            keyCode = 0;
    });
    platform::judgeBeforeCommands(box, [box = QPointer<QComboBox>(box), tellRefusal] {
        return judgeHour(box, tellRefusal);
    });
    new HourBoxLeave(box, std::move(lostFocus), std::move(tellRefusal));
}
