#pragma once
// The pictures the reminder windows show beside an activity: its priority,
// the kind of warning, its type, the contact link, the pointer over the
// boxes that dial or mail, and the program's logo. Drawn from the desktop's
// icon theme, with a lettered square where the theme lacks a picture.
#include <QPixmap>
#include <QString>

// Priority level 0 (normal), 1 (media) or 2 (alta); a null picture for any
// other level.
QPixmap priorityPicture(int level, int size);
// The first character of a priority text ("2-Alta") as its level; -1 when
// it is no level.
int priorityLevel(const QString& prioridad);

// Kind of warning: 0 starts now, 1 first warning, 2 second warning.
QPixmap warningPicture(int kind, int size);

// Activity types have ten pictures: "CUMPLEAÑOS" 0, "ENTREVISTA" 1,
// "EVENTO" 2, "PGM-TV" 3, "REUNION" 4, "TAREA" 5, any other type 6,
// "LLAMAR" 7, "ENVIAR CORREO" 8, "CURSO/EXAMEN" 9.
int typePictureIndex(const QString& tipo);
QPixmap typePicture(int index, int size);

QPixmap linkPicture(int size);
QPixmap pointerPicture(int size);
// The program's name drawn as a small banner.
QPixmap logoPicture(int width, int height);

// State of an activity in the list windows: still ahead today (a list with
// a red clock), any other pending one (the same in blue), done (a
// clipboard with a tick).
QPixmap aheadPicture(int size);
QPixmap pendingPicture(int size);
QPixmap donePicture(int size);

// Marks of an anniversary row: 0 the day shown (a cocktail glass), 1
// tomorrow (a beer mug), 2 any other day (a steaming cup).
QPixmap anniversaryPicture(int kind, int size);

// The title band of the list windows: teal fading to white along its
// middle.
QPixmap bandPicture(int width, int height);
