#pragma once
// The program's own icon: the application's, which every window shows in
// its title bar and the task bar, where the toolkit would show its own.
#include <QIcon>

QIcon programIcon();
