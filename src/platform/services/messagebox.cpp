#include "platform/services/messagebox.h"

#include "platform/forms/activation.h"
#include "platform/forms/form.h"
#include "platform/services/dialog_service.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QKeyEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace platform {
namespace {

QString normaliseLineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

struct ButtonSpec {
    QString caption;
    int answer;
    QMessageBox::ButtonRole role;
};

// The answers to a question answer their access keys, with Alt or alone, as
// the desktop's own boxes do; Aceptar and Cancelar are Enter and Esc, and
// take no letter, so that a notice that comes up while the person types is
// not answered unread by the next letter.
QList<ButtonSpec> buttonsFor(int kind)
{
    switch (kind) {
    case 1: return {{"Aceptar", vbOK, QMessageBox::AcceptRole}, {"Cancelar", vbCancel, QMessageBox::RejectRole}};
    case 2: return {{"&Anular", vbAbort, QMessageBox::RejectRole}, {"&Reintentar", vbRetry, QMessageBox::AcceptRole},
                    {"&Omitir", vbIgnore, QMessageBox::AcceptRole}};
    case 3: return {{"&Sí", vbYes, QMessageBox::YesRole}, {"&No", vbNo, QMessageBox::NoRole},
                    {"Cancelar", vbCancel, QMessageBox::RejectRole}};
    case 4: return {{"&Sí", vbYes, QMessageBox::YesRole}, {"&No", vbNo, QMessageBox::NoRole}};
    case 5: return {{"&Reintentar", vbRetry, QMessageBox::AcceptRole}, {"Cancelar", vbCancel, QMessageBox::RejectRole}};
    default: return {{"Aceptar", vbOK, QMessageBox::AcceptRole}};
    }
}

// What Esc and the window's close box answer: Cancel where the box has it,
// the only button of a notice, and No in a yes-or-no question unless the
// caller says that No is not the safe answer there. Any other box must be
// answered with a button (-1).
int escapeIndex(const QList<ButtonSpec>& choices, int style)
{
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].answer == vbCancel)
            return i;
    if (choices.size() == 1)
        return 0;
    if (!(style & MustChoose))
        for (int i = 0; i < choices.size(); ++i)
            if (choices[i].answer == vbNo)
                return i;
    return -1;
}

// A box that must be answered with a button: Esc and the close button do
// nothing. (Qt would otherwise take "No" or "Anular" as the answer to Esc.)
class NoDismissal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
        return false;
    }
};

// A box at least as wide as its title needs: window managers cut a title
// longer than the bar, and a box's title often says what it is about.
void roomForTitle(QDialog& box)
{
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    // Besides the title, the bar holds the window's icon and its buttons.
    constexpr int kAdornos = 100;
    const int ancho = QFontMetrics(f).horizontalAdvance(box.windowTitle()) + kAdornos;
    // The boxes size themselves from their layouts, so the room is an item
    // of the layout rather than a minimum width that the layout overrides.
    auto* espacio = new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(espacio, grid->rowCount(), 0, 1, std::max(grid->columnCount(), 1));
    else if (auto* lineas = qobject_cast<QBoxLayout*>(box.layout()))
        lineas->addSpacerItem(espacio);
    else
        delete espacio;
}

} // namespace

int QtDialogService::messageBox(const QString& prompt, int style, const QString& title)
{
    QWidget* parent = detail::boxParent();
    // Held by pointer: should its window go while it runs, the box goes
    // with it and is not destroyed twice; it then answers as Esc would.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box->setText(normaliseLineBreaks(prompt));
    switch (style & 0x70) {
    case 16: box->setIcon(QMessageBox::Critical); break;
    case 32: box->setIcon(QMessageBox::Question); break;
    case 48: box->setIcon(QMessageBox::Warning); break;
    case 64: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    const QList<ButtonSpec> choices = buttonsFor(style & 0x0F);
    QList<QPushButton*> buttons;
    for (const ButtonSpec& choice : choices)
        buttons << box->addButton(choice.caption, choice.role);
    const int defaultIndex = std::min<int>((style & 0x300) >> 8, buttons.size() - 1);
    box->setDefaultButton(buttons.at(defaultIndex));
    const int escape = escapeIndex(choices, style);
    if (escape >= 0)
        box->setEscapeButton(buttons[escape]);
    roomForTitle(*box);
    NoDismissal noDismissal;
    if (escape < 0)
        box->installEventFilter(&noDismissal);
    keepInFrontOfOnTopWindows(box);
    int answer = escape >= 0 ? choices[escape].answer : vbCancel;
    {
        const ModalScope scope(nullptr, parent);
        box->exec();
    }
    if (!box)
        return answer;
    for (int i = 0; i < buttons.size(); ++i)
        if (box->clickedButton() == buttons[i])
            answer = choices[i].answer;
    delete box.data();
    return answer;
}

bool QtDialogService::inputBox(const QString& prompt, const QString& title, QString& text)
{
    QWidget* parent = detail::boxParent();
    QPointer<QInputDialog> dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    dialog->setLabelText(normaliseLineBreaks(prompt));
    dialog->setTextValue(text);
    dialog->setOkButtonText("Aceptar");
    dialog->setCancelButtonText("Cancelar");
    roomForTitle(*dialog);
    keepInFrontOfOnTopWindows(dialog);
    int result = QDialog::Rejected;
    {
        const ModalScope scope(nullptr, parent);
        result = dialog->exec();
    }
    if (!dialog)
        return false;
    const bool accepted = result == QDialog::Accepted;
    if (accepted)
        text = dialog->textValue();
    delete dialog.data();
    return accepted;
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return dialogs().messageBox(prompt, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    QString text = defaultText;
    return dialogs().inputBox(prompt, title, text) ? text : QString();
}

std::optional<QString> InputBoxOrCancel(const QString& prompt, const QString& title, const QString& defaultText)
{
    QString text = defaultText;
    if (!dialogs().inputBox(prompt, title, text))
        return std::nullopt;
    return text;
}

} // namespace platform
