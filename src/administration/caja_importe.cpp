#include "administration/caja_importe.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

class DesdeElPrincipio : public QObject {
public:
    explicit DesdeElPrincipio(QLineEdit* caja) : QObject(caja), caja_(caja) { caja->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Leaving the window, or opening a menu over the box, is no leaving
        // the box: the person comes back to the typing where it was.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                caja_->setCursorPosition(0);
        }
        return false;
    }

private:
    QLineEdit* caja_; // the parent: never outlived
};

} // namespace

void MostrarImporteDesdeElPrincipio(QLineEdit* caja)
{
    if (!caja)
        return;
    new DesdeElPrincipio(caja);
    // Writing a text, even the one the box already holds, puts the cursor
    // after it; the box follows the cursor.
    QObject::connect(caja, &QLineEdit::cursorPositionChanged, caja, [caja](int, int ahora) {
        if (ahora != 0 && !caja->hasFocus())
            caja->setCursorPosition(0);
    });
}
