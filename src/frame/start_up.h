#pragma once
// What every run sets up in the application before its first window.
class QApplication;

// The program's name, the system's locale, Qt's own texts in Spanish (the
// standard buttons and dialogs), the icon theme and the program's icon.
void prepareApplication(QApplication& app);
