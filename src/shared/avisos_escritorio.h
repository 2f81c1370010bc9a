#pragma once
// What the user is told when the desktop could not show what the program
// handed to it: a printed list or a workbook that was written but that no
// program of this machine opens, an address no browser shows, a mail with no
// mail program to take it. Without it such output would go nowhere silently.
#include "platform/services/desktop.h"

void AvisarFallaEscritorio(const platform::DesktopFailure& falla);

// The texts, for the message and for whoever checks it.
QString TextoFallaEscritorio(const platform::DesktopFailure& falla);
QString TituloFallaEscritorio(const platform::DesktopFailure& falla);
