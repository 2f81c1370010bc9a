#pragma once
// Placing the administration form's controls in twips and moving them when
// the form grows: each control remembers where the design put it, and the
// layout puts it there again plus the growth its rule says.
#include <QString>

class QWidget;

namespace admin_layout {

// Names the control and places it at its design place (twips, relative to
// its parent).
void colocar(QWidget* control, const char* nombre, int left, int top, int width, int height);

// How a control follows the form's growth dx, dy (twips): each of its left,
// top, width and height adds 0, the whole or half of the growth.
enum Sigue { Fijo = 0, Todo = 1, Mitad = 2 };
struct Regla {
    const char* nombre;
    Sigue left, top, width, height;
};

// The control back at its design place grown by the rule.
void aplicar(QWidget* control, const Regla& regla, int dx, int dy);

// A disabled panel keeps showing its values as plainly as an enabled one:
// browsing disables the editing panel, and its fields must stay readable.
void legibleSinHabilitar(QWidget* panel);

} // namespace admin_layout
