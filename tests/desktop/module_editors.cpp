/*
 * Finds a module's editor and form, finds a module's button on another module's switch bar, and
 * drives the forms as a person does. abrirDesde clicks the button botonDe numbers and waits for
 * the opened form to be active with the keyboard. comenzar then begins a record and types kTexto
 * into the editor's box, and guardados reads back the rows holding that text.
 */
#include "module_editors.h"

#include "frame/ModForms.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"

#include <QApplication>
#include <QToolButton>

// Linear search over the five editors by module name; a name matching none gives kNinguno.
const Editor& editorDe(const char* modulo)
{
    for (const Editor* e : {&kContactos, &kPlanificador, &kAniversarios, &kAdministracion, &kCatalogo})
        if (QLatin1String(e->modulo) == QLatin1String(modulo))
            return *e;
    return kNinguno;
}

platform::Form* formulario(const char* modulo) { return platform::Forms.byName(FormularioDeModulo(QLatin1String(modulo))); }

// The bar lists every module but the origin, in kModulos order, numbered from 1. From
// "Planificador" to "Aniversarios": Contactos is 1, Planificador is skipped, Aniversarios is 2. A
// destination equal to the origin or not listed gives 0.
int botonDe(const char* origen, const char* destino)
{
    int i = 0;
    for (const char* m : kModulos) {
        if (QLatin1String(m) == QLatin1String(origen))
            continue;
        ++i;
        if (QLatin1String(m) == QLatin1String(destino))
            return i;
    }
    return 0;
}

platform::Form& ConEditores::abrirDesde(platform::Form& origen, const char* origenModulo, const char* modulo)
{
    auto* barra = ctl<platform::Toolbar>(origen, QStringLiteral("TBarMod"));
    EXPECT_NE(barra, nullptr);
    if (barra)
        clic(barra->buttonWidget(botonDe(origenModulo, modulo)));
    platform::Form* f = nullptr;
    // Loaded and active is not enough: keys sent before its window has the keyboard would land
    // elsewhere.
    EXPECT_TRUE(esperar([&] {
        f = formulario(modulo);
        return f && f->IsLoaded() && esLaActiva(*f) && tieneElTeclado(QApplication::activeWindow());
    })) << modulo << " did not open: " << cajas().join(QLatin1Char('\n')).toStdString();
    return *formulario(modulo);
}

QPointer<QWidget> ConEditores::comenzar(platform::Form& f, const Editor& e, bool conTecla)
{
    if (conTecla)
        teclas(QLatin1String(e.tecla));
    QWidget* caja = ctl(f, QLatin1String(e.caja));
    EXPECT_NE(caja, nullptr);
    if (!caja)
        return nullptr;
    clic(caja);
    teclas(QStringLiteral("{Ctrl+A}") + kTexto);
    // F4 (Contactos) gives mode 2, F2 gives 1; with no key, a record already begun is expected in
    // mode 1.
    EXPECT_EQ(GL_ModoEdicion, conTecla ? e.modo() : 1);
    return caja;
}

void ConEditores::volverA(platform::Form& f)
{
    // At most three Ctrl+Tab presses, each followed by calma, before waiting.
    for (int i = 0; i < 3 && !esLaActiva(f); ++i) {
        teclas(QStringLiteral("{Ctrl+Tab}"));
        calma();
    }
    EXPECT_TRUE(esperar([&] { return esLaActiva(f) && tieneElTeclado(QApplication::activeWindow()); }))
        << f.Name().toStdString() << " did not become the active window";
}

QStringList ConEditores::guardados(const Editor& e) const
{
    const QString consulta =
        QStringLiteral("Select * From %1 Where %2 = '%3'").arg(QLatin1String(e.tabla), QLatin1String(e.campo), kTexto);
    // Contactos keeps its rows in a category's database; the other modules use the main one.
    return e.categoria() ? valoresCategoria(consulta, QLatin1String(e.campo))
                         : valoresPrincipal(consulta, QLatin1String(e.campo));
}
