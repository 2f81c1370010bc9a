// An addition or a change in a module form goes on, exactly as the person
// left it, while other windows come and go: the alarm, a sticky note, the
// memo, a helper editor. Nothing is stored until the form's own OK; its
// Cancel leaves the row as it was, and so does closing the form.
#include "keyboard_fixture.h"

#include "frame/MDITalven.h"
#include "frame/module_form.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "platform/widgets/toolbar.h"
#include "reminders/FrmVerActvsAhora.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <functional>

namespace {

struct Modulo {
    const char* nombre;   // as the program names it at start
    const char* caja;     // the box typed into
    const char* tabla;    // where its rows are stored
    const char* campo;    // the field the box shows
    bool categoria;       // the table lives in the category's database
    const char* fin;      // the keys that take the cursor to the end of the box
};

void PrintTo(const Modulo& m, std::ostream* os) { *os << m.nombre; }

const Modulo kModulos[] = {
    {"Contactos", "TxtApellido", "DContactos", "AGE_APELLIDO", true, "{End}"},
    {"Planificador", "TxtActiv", "DActividad", "ACT_ACTIVIDAD", false, "{Ctrl+End}"},
    {"Aniversarios", "TxtAniv", "DAniversario", "ANI_MOTIVO", false, "{Ctrl+End}"},
    {"Administracion", "TxtNroDoc", "DAdmin", "DADM_DOCUM", false, "{End}"},
    {"Catalogador", "TxtTitulo", "DMaterial", "DMAT_TITULO", false, "{End}"},
};

class EditInterrupted : public KeyboardFixture, public ::testing::WithParamInterface<Modulo> {
protected:
    QWidget* caja(platform::Form& f) const
    {
        return qobject_cast<QWidget*>(f.findControl(QLatin1String(GetParam().caja)));
    }
    // How many stored rows hold exactly this text in the box's field.
    int filasCon(const QString& texto) const
    {
        const Modulo& m = GetParam();
        const QString consulta = QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3'")
                                     .arg(QLatin1String(m.tabla), QLatin1String(m.campo), QString(texto).replace('\'', "''"));
        return int((m.categoria ? valoresCategoria(consulta, m.campo) : valoresPrincipal(consulta, m.campo)).size());
    }
    // The module's rows, but for the activities the alarms were given for.
    int filas() const
    {
        const Modulo& m = GetParam();
        const QString consulta = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(m.tabla));
        const int todas = int((m.categoria ? valoresCategoria(consulta, m.campo) : valoresPrincipal(consulta, m.campo)).size());
        return todas - (QLatin1String(m.tabla) == QLatin1String("DActividad") ? alarmas() : 0);
    }

    // The other windows a person meets in the middle of an edit, each
    // opened and closed as the person (or the program) does, after which
    // the main window is the active one again, as the window manager
    // leaves it.
    void otrasVentanas(platform::Form& f)
    {
        struct Ventana {
            const char* nombre;
            std::function<void()> abrirYCerrar;
        };
        auto* acc = platform::control<platform::Toolbar>(f, QStringLiteral("TBarAcc"));
        ASSERT_NE(acc, nullptr);
        QList<Ventana> ventanas = {
            {"sticky note", [&] { cerrarLaNueva([&] { clic(acc->buttonWidget(9)); }); }},
            {"memo", [&] { cerrarLaNueva([&] { clic(acc->buttonWidget(10)); }); }},
            {"alarm", [&] { alarma(); }},
        };
        // The helper editors a module's boxes open.
        const QString modulo = QLatin1String(GetParam().nombre);
        if (modulo == QLatin1String("Contactos")) {
            ventanas.append({"localities", [&] { usarEditor(f, "CmdEditLoc(0)", "CmdSalir"); }});
            ventanas.append({"countries", [&] { usarEditor(f, "CmdEditPais(0)", "CmdSalir"); }});
        } else if (modulo == QLatin1String("Catalogador")) {
            ventanas.append({"picture chooser", [&] { usarEditor(f, "CmdSelImg", "CmdPegar"); }});
        }
        const QString menus = titulosHabilitados();
        for (const Ventana& v : ventanas) {
            SCOPED_TRACE(v.nombre);
            const int modo = GL_ModoEdicion;
            v.abrirYCerrar();
            activar(f);
            EXPECT_EQ(GL_ModoEdicion, modo) << "the edit goes on";
            EXPECT_EQ(titulosHabilitados().toStdString(), menus.toStdString()) << "the main window's menus stay as the edit set them";
            EXPECT_EQ(FormularioRegistrado(), &f) << "the menus still address the module";
        }
    }

    // The main window's menu titles, "1" for one that can be used.
    static QString titulosHabilitados()
    {
        platform::Form& mdi = MDITalven();
        QString estado;
        for (int i = 1; i <= platform::arrayUBound(mdi, QStringLiteral("MnuCabecera")); ++i) {
            QObject* titulo = platform::findControl(mdi, QStringLiteral("MnuCabecera"), i);
            estado += titulo && titulo->property("enabled").toBool() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return estado;
    }

    // Runs what opens a window, then closes the window it opened with its
    // close box.
    void cerrarLaNueva(const std::function<void()>& abrir)
    {
        const QWidget* antes = QApplication::activeWindow();
        abrir();
        QWidget* nueva = nullptr;
        (void)QTest::qWaitFor([&] {
            nueva = QApplication::activeWindow();
            return nueva && nueva != antes;
        }, 2000);
        ASSERT_TRUE(nueva && nueva != antes) << "no window came up";
        nueva->close();
        QCoreApplication::processEvents();
    }

    // A helper editor opened by the form's button and left by its own.
    void usarEditor(platform::Form& f, const char* abre, const char* sale)
    {
        auto* boton = qobject_cast<QWidget*>(f.findControl(QLatin1String(abre)));
        ASSERT_NE(boton, nullptr) << abre;
        const QWidget* antes = QApplication::activeWindow();
        clic(boton);
        QWidget* editor = nullptr;
        (void)QTest::qWaitFor([&] {
            editor = QApplication::activeWindow();
            return editor && editor != antes;
        }, 2000);
        ASSERT_TRUE(editor && editor != antes) << "no editor came up";
        auto* salida = editor->findChild<QAbstractButton*>(QLatin1String(sale));
        ASSERT_NE(salida, nullptr) << sale;
        clic(salida);
        (void)QTest::qWaitFor([&] { return !editor->isVisible(); }, 2000);
    }

    // An activity falls due: the alarm comes up and the person closes it
    // with "Volver".
    void alarma()
    {
        FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
        ASSERT_TRUE(aviso.IsLoaded());
        clic(aviso.CmdSalir);
        (void)QTest::qWaitFor([&] { return !aviso.IsLoaded(); }, 2000);
        EXPECT_FALSE(aviso.IsLoaded());
    }

};

TEST_P(EditInterrupted, AChangeGoesOnUntilItsOwnOkOrCancel)
{
    platform::Form& f = abrirModulo(QLatin1String(GetParam().nombre));
    QWidget* box = caja(f);
    ASSERT_NE(box, nullptr);

    // A change confirmed with OK, after the other windows.
    teclas(QStringLiteral("{F4}"));
    ASSERT_EQ(GL_ModoEdicion, 2);
    const QString original = textoDe(box);
    ASSERT_FALSE(original.isEmpty());
    enfocar(box);
    teclas(QLatin1String(GetParam().fin) + QStringLiteral(" PRUEBA"));
    const QString cambiado = original + QStringLiteral(" PRUEBA");
    otrasVentanas(f);
    EXPECT_EQ(textoDe(box).toStdString(), cambiado.toStdString()) << "the typed text is kept";
    EXPECT_EQ(filasCon(cambiado), 0) << "nothing stored before OK";
    clic(platform::control<QPushButton>(f, QStringLiteral("CmdOK")));
    EXPECT_EQ(GL_ModoEdicion, 0) << cajas().join('\n').toStdString();
    EXPECT_EQ(filasCon(cambiado), 1) << "OK stores what was typed: " << cajas().join('\n').toStdString();

    // A change given up with Cancel, after the other windows.
    teclas(QStringLiteral("{F4}"));
    ASSERT_EQ(GL_ModoEdicion, 2);
    const QString segundo = textoDe(box);
    enfocar(box);
    teclas(QLatin1String(GetParam().fin) + QStringLiteral(" OTRA"));
    otrasVentanas(f);
    clic(platform::control<QPushButton>(f, QStringLiteral("CmdCancel")));
    EXPECT_EQ(GL_ModoEdicion, 0);
    EXPECT_EQ(filasCon(segundo + QStringLiteral(" OTRA")), 0) << "Cancel leaves the row as it was";
    EXPECT_EQ(filasCon(segundo), 1);
}

TEST_P(EditInterrupted, AnAdditionStoresNothingUntilOkAndNothingWhenClosed)
{
    platform::Form& f = abrirModulo(QLatin1String(GetParam().nombre));
    QWidget* box = caja(f);
    ASSERT_NE(box, nullptr);
    const int total = filas();

    teclas(QStringLiteral("{F2}"));
    ASSERT_EQ(GL_ModoEdicion, 1);
    enfocar(box);
    teclas(QLatin1String(GetParam().fin) + QStringLiteral("SIN GUARDAR"));
    otrasVentanas(f);
    EXPECT_EQ(GL_ModoEdicion, 1);
    EXPECT_EQ(filas(), total) << "nothing stored while adding";

    // F2 again (the menus are off while adding) stores nothing by itself.
    teclas(QStringLiteral("{F2}"));
    EXPECT_EQ(filas(), total);

    // The module's own window closed in the middle of the addition asks
    // first; told yes, it gives the addition up, as Cancel does.
    const qsizetype preguntas = fakes.dialogs.messages().size();
    fakes.dialogs.answer(6);
    f.frame()->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(fakes.dialogs.messages().size(), preguntas + 1);
    EXPECT_EQ(fakes.dialogs.messages().last().title, QStringLiteral("Registros sin grabar....."));
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(filas(), total) << "closing the window stores nothing";
    // and the main window's menus are back, as after Cancel: every title
    // it still shows can be used.
    EXPECT_NE(GL_ModoEdicion, 1);
    platform::Form& mdi = MDITalven();
    int mostrados = 0;
    for (int i = 1; i <= platform::arrayUBound(mdi, QStringLiteral("MnuCabecera")); ++i) {
        QObject* titulo = platform::findControl(mdi, QStringLiteral("MnuCabecera"), i);
        ASSERT_NE(titulo, nullptr);
        if (!titulo->property("visible").toBool())
            continue;
        ++mostrados;
        EXPECT_TRUE(titulo->property("enabled").toBool()) << "menu title " << i;
    }
    EXPECT_GT(mostrados, 0);
}

INSTANTIATE_TEST_SUITE_P(Modules, EditInterrupted, ::testing::ValuesIn(kModulos),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace

namespace {

class EmptyTable : public KeyboardFixture {};

// A category without contacts: the first contact is offered once, and the
// contact begun stays unstored while other windows come and go and after
// the person gives it up.
TEST_F(EmptyTable, TheFirstRecordIsOfferedOnceAndStoredOnlyByOk)
{
    {
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
        ASSERT_TRUE(base.isOpen());
        base.execute(QStringLiteral("DELETE FROM DContactos"));
    }
    auto ofertas = [&] {
        int n = 0;
        for (const QString& c : cajas())
            n += c.contains(QStringLiteral("Base sin Registros Activos"));
        return n;
    };
    auto contactos = [&] { return valoresCategoria(QStringLiteral("SELECT * FROM DContactos"), "AGE_IDENT").size(); };
    fakes.dialogs.answer(6);
    platform::Form& f = iniciarEn(QStringLiteral("Contactos"));
    EXPECT_EQ(ofertas(), 1);
    EXPECT_EQ(GL_ModoEdicion, 1);
    activar(f);
    auto* acc = platform::control<platform::Toolbar>(f, QStringLiteral("TBarAcc"));
    ASSERT_NE(acc, nullptr);
    clic(acc->buttonWidget(9));
    ASSERT_NE(QApplication::activeWindow(), f.windowIfLoaded()->window());
    QApplication::activeWindow()->close();
    activar(f);
    EXPECT_EQ(ofertas(), 1) << "the offer is not made again";
    EXPECT_EQ(GL_ModoEdicion, 1);
    EXPECT_EQ(contactos(), 0);
    // Cancel returns to browsing, which offers the first contact again.
    fakes.dialogs.answer(7);
    teclas(QStringLiteral("{Escape}"));
    EXPECT_EQ(ofertas(), 2);
    EXPECT_EQ(contactos(), 0) << "a contact given up is not stored";
}

} // namespace
