#pragma once
// What the parts of the working-day benchmark share.
#include <QString>
#include <functional>

namespace soak {

// One look at the process: what a leak, a cache and the allocator's kept
// blocks each move.
struct Muestra {
    double residente = 0; // VmRSS as found, MB
    double asentado = 0;  // VmRSS once the allocator has handed its free pages back, MB
    double mapeado = 0;   // of that, pages of mapped files (code, fonts), MB
    double monton = 0;    // heap in use (mallinfo2: arena blocks and mapped blocks), MB
    double libre = 0;     // heap free but kept by the allocator, MB
    double paginas = 0;   // decrypted pages of every connection together, MB
    double sqlite = 0;    // all SQLite holds: pages, schemas, statements, MB
    double dibujos = 0;   // the pixmap cache (the style's drawn controls, icons), MB
    int ventanas = 0;     // top-level widgets
    int objetos = 0;      // QObjects under the loaded forms and the top-level widgets
    int conexiones = 0;   // connections open through the engine
    int guardadas = 0;    // connections kept closed for reuse
};

// Taken after the deferred deletes and the queued releases have run; it
// ends with the heap's free pages handed back to the system, as the
// program itself does from time to time, so the next cycle starts from a
// heap without kept pages.
Muestra medir();

// The pixmap cache in use and its limit, MB (soak_pixmaps.cpp).
double cacheDibujosMb();
double limiteDibujosMb();

// The steps of a day, each as a user takes it (soak_cycle.cpp). Each one
// ends with the windows it opened closed again, but the module forms.
struct Dia {
    QString carpeta;     // the program folder (ends in "/")
    QString paginaLocal; // a small page for the web window
    // After every step, to follow the largest total of page caches.
    std::function<void()> despuesDePaso;
};

// The five module forms opened one after the other, as at the start of a
// day; false when one does not open.
bool abrirModulos();
// One cycle of ordinary use (see soak_cycle.cpp).
void ciclo(const Dia& dia, int numero);
// The movement selection over a year opened, computed and closed; the
// heap while it was open goes to *abierto.
void resumenSeleccion(double* abierto);
// The web window opened on the local page and closed.
void ventanaWeb(const Dia& dia);

// Resident megabytes of the web engine's libraries and the OpenGL stack
// it brings in.
double motorWebMb();

// Processes events until listo() holds, at most ms.
bool esperar(const std::function<bool()>& listo, int ms = 5000);
// Events, deferred deletes and the releases they queue, until calm.
void asentar();

} // namespace soak
