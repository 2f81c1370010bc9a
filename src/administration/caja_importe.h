#pragma once
// The amount boxes of a movement. An amount may be wider than its box; the
// box then shows part of it, and a part taken from its end ("0000000000.00$"
// of a trillion) reads as another amount. While the person types, the box
// follows the typing; otherwise it shows the amount from its first digit.
class QLineEdit;

// From now on the box shows its text from the start whenever it is not
// being typed in: once the person leaves it, and whenever the program
// writes into it while the person is elsewhere.
void MostrarImporteDesdeElPrincipio(QLineEdit* caja);
