// Tab through each module form's editor with real keys: the boxes that
// take typing come as they stand on the screen, every one shown is
// reached, none hidden behind a frame is, and Tab goes round the window
// and back to where it started (no box or grid keeps it).
#include "module_editors.h"

#include "shared/globales.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

struct Recorrido {
    const char* modulo;
    const char* comenzar; // keys that open the editor
    const char* desde;    // the box the round starts from
    const char* escribir; // typed there first
    QStringList cajas;    // the boxes taking typing, in the order Tab reaches them
};

const Recorrido kRecorridos[] = {
    {"Contactos", "{F4}", "TxtApellido", "",
     {"TxtApellido", "TxtNombre", "TxtCalle(0)", "TxtAltura(0)", "TxtPiso(0)", "TxtDpto(0)", "TxtCodPos(0)",
      "CmbPartido(0)", "CmbProv(0)", "CmbPais(0)", "TxtTelef(0)", "TxtExtens(0)", "TxtTelef(3)", "TxtCelu",
      "TxtEmail(0)", "TxtWeb(0)", "TxtNotas(0)", "CmbCumple"}},
    {"Planificador", "{F2}", "CmbTipoAct", "",
     {"CmbTipoAct", "CmbFecha", "CmbHora", "TxtActiv", "TxtTelefono", "TxtCelular", "TxteMail", "CmbFechaD",
      "CmbFechaH"}},
    {"Aniversarios", "{F2}", "CmbFecha", "", {"CmbFecha", "TxtAniv", "TxtTelefono", "TxtCelular", "TxteMail"}},
    // Paid in cash: the cheque's number and bank stay closed, and Tab
    // reaches the due date and the settled amount beside the form of
    // payment. (A cheque's Tab goes on to its number: cheque_focus_test.)
    {"Administracion", "{F2}", "CmbFOPA", "{Ctrl+A}EFECTIVO",
     {"CmbFOPA", "CmbFecVto", "TxtImpoCanc", "TxtNotas", "CmbTipMov", "CmbEmpresa", "CmbTipo", "CmbTipDoc",
      "TxtNroDoc", "CmbFecDoc", "TxtImpoaPagar"}},
};

// The control a widget belongs to: itself, or the named control it is part
// of (the box of a date picker).
QString control(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QStringLiteral("nothing");
}

// A box a person types into or chooses in; a locked one only shows.
bool tomaTexto(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    return qobject_cast<const QComboBox*>(w);
}

// The boxes a person sees and can type into: shown, enabled, and some part
// of them on the screen (nothing in front covers them whole).
QStringList cajasALaVista(QWidget* ventana)
{
    QStringList cajas;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (tomaTexto(w) && !w->focusProxy() && w->isVisible() && w->isEnabled() && !w->visibleRegion().isEmpty()
            && w->window() == ventana->window())
            cajas << control(w);
    cajas.sort();
    return cajas;
}

class TabEnPantalla : public ConEditores {};

} // namespace

TEST_F(TabEnPantalla, TabGoesThroughEachEditorsBoxesAsTheyStandOnTheScreen)
{
    const char* anterior = nullptr;
    for (const Recorrido& r : kRecorridos) {
        SCOPED_TRACE(r.modulo);
        platform::Form& f = anterior ? abrirDesde(*formulario(anterior), anterior, r.modulo)
                                     : abrirModulo(QLatin1String(r.modulo));
        anterior = r.modulo;
        teclas(QLatin1String(r.comenzar));
        QWidget* inicio = ctl(f, QLatin1String(r.desde));
        ASSERT_NE(inicio, nullptr);
        clic(inicio);
        ASSERT_TRUE(esperar([&] { return control(foco()) == QLatin1String(r.desde); }, 3000))
            << "the focus is in " << control(foco()).toStdString();
        teclas(QLatin1String(r.escribir));

        // Round the window once with Tab, back to where it started.
        QStringList vuelta{control(foco())};
        QStringList tomadas{control(foco())};
        for (int i = 0; i < 90; ++i) {
            teclas(QStringLiteral("{Tab}"));
            calma();
            if (tomaTexto(foco()) && control(foco()) != tomadas.last())
                tomadas << control(foco());
            vuelta << control(foco());
            if (control(foco()) == QLatin1String(r.desde))
                break;
        }
        if (vuelta.last() == QLatin1String(r.desde))
            tomadas.removeLast();
        else
            ADD_FAILURE() << "Tab never came back: " << vuelta.join(", ").toStdString();
        EXPECT_EQ(tomadas.join(", ").toStdString(), r.cajas.join(", ").toStdString()) << vuelta.join(", ").toStdString();
        QStringList vistas = cajasALaVista(f.windowIfLoaded());
        QStringList esperadas = r.cajas;
        esperadas.sort();
        EXPECT_EQ(vistas.join(", ").toStdString(), esperadas.join(", ").toStdString()) << "every box shown, and only those";

        clic(ctl(f, QStringLiteral("CmdCancel")));
        EXPECT_TRUE(esperar([] { return GL_ModoEdicion == 0; }, 3000)) << cajas().join(QLatin1Char('\n')).toStdString();
    }
}
