#pragma once
// Where the thumbnails of one group go in the viewer's thumbnail area, in
// twips: rows of 975 + 50 from the left edge at 50, rows 855 + 410 apart
// from the top at 50; a group ends with the row after which the next row
// would not fit, or with the folder's last picture.
#include <QPoint>
#include <QVector>

struct GrupoVisor {
    int primero = 0;        // index of the group's first picture
    QVector<QPoint> lugares; // one per picture, from primero on
    bool lleno = false;      // ended because the area was full
    int ultimo() const { return primero + lugares.size() - 1; }
};

constexpr int kAnchoMiniatura = 975;
constexpr int kAltoMiniatura = 855;

GrupoVisor CalcularGrupo(int anchoArea, int altoArea, int total, int primero);
