#pragma once
// A record begun in each of the five module forms as a person begins one,
// and the ways between the modules' windows, for the desktop tests that
// hold a record open while something else happens.
#include "desktop_fixture.h"

#include <QPointer>
#include <QString>
#include <QStringList>

// The text every such test types into the editor's box.
inline const QString kTexto = QStringLiteral("Quirquincho");

// The modules in the order every module-switch bar lists the others.
inline const char* const kModulos[] = {"Contactos", "Planificador", "Aniversarios", "Administracion", "Catalogador"};

struct Editor {
    const char* modulo;
    const char* tecla; // "{F2}" adds a record, "{F4}" changes the one shown
    const char* caja;  // the box typed into
    const char* tabla; // where that box is stored
    const char* campo;
    bool guarda; // OK stores a record made of the box alone (else Cancel ends it)
    bool categoria() const { return QLatin1String(modulo) == QLatin1String("Contactos"); }
    int modo() const { return QLatin1String(tecla) == QLatin1String("{F4}") ? 2 : 1; }
    // Another module opened beside it.
    const char* otro() const { return categoria() ? "Planificador" : "Contactos"; }
};

inline const Editor kContactos{"Contactos", "{F4}", "TxtApellido", "DContactos", "AGE_APELLIDO", true};
inline const Editor kPlanificador{"Planificador", "{F2}", "TxtActiv", "DActividad", "ACT_ACTIVIDAD", false};
inline const Editor kAniversarios{"Aniversarios", "{F2}", "TxtAniv", "DAniversario", "ANI_MOTIVO", true};
inline const Editor kAdministracion{"Administracion", "{F2}", "TxtNroDoc", "DAdmin", "DADM_DOCUM", false};
inline const Editor kCatalogo{"Catalogador", "{F2}", "TxtTitulo", "DMaterial", "DMAT_TITULO", true};
// No editor: no record begun.
inline const Editor kNinguno{nullptr, nullptr, nullptr, nullptr, nullptr, false};

// The editor of a module, by its name (kNinguno for none).
const Editor& editorDe(const char* modulo);
// A module's form, loaded or not.
platform::Form* formulario(const char* modulo);
// The index of a module's button on the module-switch bar of another.
int botonDe(const char* origen, const char* destino);

class ConEditores : public DesktopFixture {
protected:
    // The module opened from another's module-switch bar, and active.
    platform::Form& abrirDesde(platform::Form& origen, const char* origenModulo, const char* modulo);
    // The record begun with the editor's key (or already begun), and the
    // text typed into its box.
    QPointer<QWidget> comenzar(platform::Form& f, const Editor& e, bool conTecla = true);
    // Ctrl+Tab until the form is the active window.
    void volverA(platform::Form& f);
    // What the editor's box stored: the rows holding the typed text.
    QStringList guardados(const Editor& e) const;
};
