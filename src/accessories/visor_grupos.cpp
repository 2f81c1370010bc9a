/*
 * Places thumbnails left to right and wraps to a new row when the next one would pass anchoArea.
 * It stops with lleno set when that new row would pass altoArea.
 */
#include "accessories/visor_grupos.h"

GrupoVisor CalcularGrupo(int anchoArea, int altoArea, int total, int primero)
{
    GrupoVisor g;
    g.primero = primero;
    int left = 50, top = 50;
    for (int i = primero; i < total; ++i) {
        g.lugares << QPoint(left, top);
        left += kAnchoMiniatura + 50;
        if (left + kAnchoMiniatura > anchoArea) {
            left = 50;
            top += kAltoMiniatura + 410;
            if (top + kAltoMiniatura > altoArea) {
                g.lleno = true;
                break;
            }
        }
    }
    return g;
}
