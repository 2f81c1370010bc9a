#include "platform/widgets/one_line_text.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace platform {

namespace {

const char* const kAllowBreaks = "AllowLineBreaks";

bool isBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\r':
    case u'\n':
    case u'\t':
    case u'\v':
    case u'\f':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

// A line edit runs its validator on every change, from the user or from
// code, and takes the text the validator hands back before it tells anyone
// that the text changed: so no handler ever sees a line break in the box.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        if (holdsLineBreaks(input)) {
            const qsizetype before = oneLineText(input.left(pos)).size();
            input = oneLineText(input);
            pos = int(std::min(before, input.size()));
        }
        return Acceptable;
    }
};

// Puts every line edit under the rule as it is first polished, which
// happens before it is shown, also for a box that stays hidden in a window
// shown.
class OneLineRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                keepOnOneLine(box);
        return false;
    }
};

} // namespace

bool holdsLineBreaks(const QString& text) { return std::any_of(text.cbegin(), text.cend(), isBreak); }

QString oneLineText(const QString& text)
{
    if (!holdsLineBreaks(text))
        return text;
    QString out;
    out.reserve(text.size());
    bool inRun = false;
    for (const QChar c : text) {
        if (isBreak(c)) {
            if (!inRun)
                out += QLatin1Char(' ');
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out;
}

void keepOnOneLine(QLineEdit* box)
{
    if (!box || box->property(kAllowBreaks).toBool() || box->validator())
        return;
    if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
        return;
    box->setValidator(new OneLineValidator(box));
    // A text put in before the rule was: the box shows it on one line.
    const QString text = box->text();
    if (holdsLineBreaks(text)) {
        const int cursor = int(oneLineText(text.left(box->cursorPosition())).size());
        box->setText(oneLineText(text));
        box->setCursorPosition(cursor);
    }
}

void allowLineBreaks(QLineEdit* box)
{
    if (!box)
        return;
    box->setProperty(kAllowBreaks, true);
    if (const QValidator* v = box->validator(); v && dynamic_cast<const OneLineValidator*>(v)) {
        box->setValidator(nullptr);
        delete v;
    }
}

bool keptOnOneLine(const QLineEdit* box)
{
    return box && box->validator() && dynamic_cast<const OneLineValidator*>(box->validator());
}

void keepAllBoxesOnOneLine()
{
    static QPointer<OneLineRule> rule;
    if (rule || !qApp)
        return;
    rule = new OneLineRule(qApp);
    qApp->installEventFilter(rule);
}

} // namespace platform
