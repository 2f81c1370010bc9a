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

QList<ButtonSpec> buttonsFor(int kind)
{
    switch (kind) {
    case 1: return {{"Aceptar", vbOK, QMessageBox::AcceptRole}, {"Cancelar", vbCancel, QMessageBox::RejectRole}};
    case 2: return {{"Anular", vbAbort, QMessageBox::RejectRole}, {"Reintentar", vbRetry, QMessageBox::AcceptRole},
                    {"Omitir", vbIgnore, QMessageBox::AcceptRole}};
    case 3: return {{"Sí", vbYes, QMessageBox::YesRole}, {"No", vbNo, QMessageBox::NoRole},
                    {"Cancelar", vbCancel, QMessageBox::RejectRole}};
    case 4: return {{"Sí", vbYes, QMessageBox::YesRole}, {"No", vbNo, QMessageBox::NoRole}};
    case 5: return {{"Reintentar", vbRetry, QMessageBox::AcceptRole}, {"Cancelar", vbCancel, QMessageBox::RejectRole}};
    default: return {{"Aceptar", vbOK, QMessageBox::AcceptRole}};
    }
}

// A box without a Cancel button and with more than one answer cannot be
// dismissed: Esc and the close button do nothing, as the user must choose.
// (Qt would otherwise take "No" or "Anular" as the answer to Esc.)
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
    QMessageBox box(detail::lastActiveWindow());
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(normaliseLineBreaks(prompt));
    switch (style & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const QList<ButtonSpec> choices = buttonsFor(style & 0x0F);
    QList<QPushButton*> buttons;
    for (const ButtonSpec& choice : choices)
        buttons << box.addButton(choice.caption, choice.role);
    const int defaultIndex = std::min<int>((style & 0x300) >> 8, buttons.size() - 1);
    box.setDefaultButton(buttons.at(defaultIndex));
    // Esc answers Cancel when there is one, else the only button.
    bool dismissable = false;
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].answer == vbCancel || choices.size() == 1) {
            box.setEscapeButton(buttons[i]);
            dismissable = true;
        }
    roomForTitle(box);
    NoDismissal noDismissal;
    if (!dismissable)
        box.installEventFilter(&noDismissal);
    keepInFrontOfOnTopWindows(&box);
    const ModalScope scope;
    box.exec();
    for (int i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return choices[i].answer;
    return choices.size() == 1 ? vbOK : vbCancel;
}

bool QtDialogService::inputBox(const QString& prompt, const QString& title, QString& text)
{
    QInputDialog dialog(detail::lastActiveWindow());
    dialog.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    dialog.setLabelText(normaliseLineBreaks(prompt));
    dialog.setTextValue(text);
    dialog.setOkButtonText("Aceptar");
    dialog.setCancelButtonText("Cancelar");
    roomForTitle(dialog);
    keepInFrontOfOnTopWindows(&dialog);
    const ModalScope scope;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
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
