#pragma once
// The bold face every command button of the program's own dialogs wears,
// so that the start-up form and the library dialogs look of one family.
#include <QFont>

QFont fuenteBotones();
