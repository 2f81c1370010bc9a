#include "planner/activity_types.h"

#include <iterator>

namespace {

struct Tipo {
    const char* nombre; // UTF-8
    int marco;
    int imagen;
};

// Meetings, tasks, events and TV programmes share their pictures with the
// lookup-table buttons of the tables that feed their frames.
constexpr Tipo kTipos[] = {
    {"REUNION", 0, 2},   {"ENTREVISTA", 1, 8},          {"PGM-TV", 2, 5},
    {"EVENTO", 3, 4},    {"TAREA", 4, 3},               {"CUMPLEAÑOS", 5, 9},
    {"CURSO/EXAMEN", 6, 12}, {"LLAMAR", -1, 10},        {"ENVIAR CORREO", -1, 11},
};
constexpr int kImagenGenerica = 7;

const Tipo* buscar(const QString& tipo)
{
    const QString nombre = tipo.toUpper();
    for (const Tipo& t : kTipos)
        if (nombre == QString::fromUtf8(t.nombre))
            return &t;
    return nullptr;
}

} // namespace

int activityTypeFrame(const QString& tipo)
{
    const Tipo* t = buscar(tipo);
    return t ? t->marco : -1;
}

int activityTypePicture(const QString& tipo)
{
    const Tipo* t = buscar(tipo);
    return t ? t->imagen : kImagenGenerica;
}
