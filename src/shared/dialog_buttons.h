#pragma once
// The command buttons of the program's own dialogs: one bold face and a
// theme icon, so that the start-up form and the library dialogs look of one
// family.
#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

QFont buttonFont();

// A push button in that face, named for the code that finds it by name.
QPushButton* graphicButton(QWidget* padre, const QString& nombre, const QString& texto, const QString& icono);
