#pragma once
// The main window over a temporary program folder with the fake seams, and
// stand-in forms named like the real ones, registered in the form factory.
#include "frame/MDITalven.h"
#include "frame/frame_hooks.h"
#include "frame/ModForms.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_collection.h"
#include "platform/twips.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"
#include "support/fake_services.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A module form with a handful of commands; it lacks the others (Imprimir,
// Copiar, ...), which is how the "method missing" cases are met.
class ModuloPrueba : public platform::Form {
    Q_OBJECT
public:
    // Makes the form an MDI child with a fixed design size, so the resize test starts from a known
    // width and height.
    explicit ModuloPrueba(const QString& name)
        : platform::Form(name)
    {
        setKind(Kind::MdiChild);
        setDesignSize(11700, 7395);
    }
    // Each invokable appends its own name, and the two that take a code append "Name:code", so a
    // test can compare the whole list in call order.
    QStringList llamadas;
    // Counts Form_Load calls; the Archivo test uses it to show that a second menu pick brings the
    // form forward without loading it again.
    int cargas = 0;

    Q_INVOKABLE void Agregar() { llamadas << "Agregar"; }
    Q_INVOKABLE void Cambiar() { llamadas << "Cambiar"; }
    Q_INVOKABLE void Ver() { llamadas << "Ver"; }
    Q_INVOKABLE void Restaurar() { llamadas << "Restaurar"; }
    Q_INVOKABLE void VerResumenDia() { llamadas << "VerResumenDia"; }
    Q_INVOKABLE void AvisosHoy() { llamadas << "AvisosHoy"; }
    Q_INVOKABLE void CmdBorrar_Click() { llamadas << "CmdBorrar_Click"; }
    Q_INVOKABLE void VerSeleccion(const QString& codigo) { llamadas << "VerSeleccion:" + codigo; }
    Q_INVOKABLE void VerIngresosEgresos(const QString& codigo) { llamadas << "VerIngresosEgresos:" + codigo; }
    Q_INVOKABLE void TamanoForm() { llamadas << "TamanoForm"; }

protected:
    // The toolbar holds three positions: a button at 1, a separator at 2 and a button at 3. The
    // combo's edit text is what the Utilidades dispatch reads as the code.
    void createControls(QWidget* w) override
    {
        auto* layout = new QVBoxLayout(w);
        auto* bar = new platform::Toolbar(w);
        bar->setObjectName("TBar");
        bar->AddButton(platform::tbrDefault, 0, QString(), "Agregar");
        bar->AddButton(platform::tbrSeparator);
        bar->AddButton(platform::tbrDefault, 0, QString(), "Cambiar");
        // Hiding the third position lets the toolbar test check that enabling every button leaves
        // a hidden one hidden.
        bar->setButtonVisible(3, false);
        layout->addWidget(bar);
        auto* combo = new QComboBox(w);
        combo->setObjectName("CmbEmpresa");
        combo->setEditable(true);
        layout->addWidget(combo);
        auto* texto = new QLabel(QStringLiteral("Formulario de prueba ") + Name(), w);
        layout->addWidget(texto, 1);
    }
    void Form_Load() override { ++cargas; }
};

// A form that has none of the module commands.
class ModuloSinComandos : public platform::Form {
    Q_OBJECT
public:
    // Exposes no invokable methods. The exit test shows one as a top-level window to check that
    // leaving closes every form.
    explicit ModuloSinComandos(const QString& name)
        : platform::Form(name)
    {
        setKind(Kind::MdiChild);
    }
};

// The world clock's home-time box, as the tick feeds it.
class RelojPrueba : public platform::Form {
    Q_OBJECT
public:
    // Its only control is the line edit named TxtHoraPais(0), which the world-clock test reads
    // after each tick.
    RelojPrueba()
        : platform::Form("FrmHMundo")
    {
    }

protected:
    void createControls(QWidget* w) override
    {
        auto* caja = new QLineEdit(w);
        caja->setObjectName("TxtHoraPais(0)");
    }
};

class MdiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before any global is touched if the temporary
        // directory could not be made.
        ASSERT_TRUE(dir.isValid());
        // The trailing slash lets CarpetaPrograma() be joined directly with relative names, as the
        // load test does with "Memos/Memo.rtf".
        FijarCarpetaPrograma(dir.path() + "/");
        resetGlobals();
        GL_Usuario = "Pepe";
        // With these offsets, a tick at 10:00:00 gives the five-minute label 10:05:00 and the
        // one-minute label 10:01:00.
        GL_Aviso1 = "5";
        GL_Aviso2 = "1";
    }
    void TearDown() override
    {
        // Unloads from last to first, so forms opened later go before the forms that were opened
        // earlier.
        for (platform::Form* f : platform::Forms.lastToFirst())
            f->Unload();
        // The factory lambdas hold raw pointers into formas, which is destroyed with the fixture.
        // Empty factories stop a later test from reaching a freed form.
        for (const auto& [nombre, form] : formas)
            registerFormFactory(nombre, {});
        // Tests register these procedures with lambdas that capture their locals by reference, so
        // the procedures are emptied before those locals go out of scope.
        for (const QString& h : {"VerificarAvisos", "MarcarTelefono", "AbrirCalculadora", "SoltarBases",
                                 "CopiarImagen", "BasePrincipal"})
            registerFrameProcedure(h, {});
        MDITalven().setLK_Form(nullptr);
        // Runs pending deleteLater requests now, so widgets from this test are gone before the
        // next one starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetGlobals();
    }

    // Registers a stand-in module form under its real name.
    template <class T = ModuloPrueba>
    T& registrar(const QString& nombre)
    {
        auto form = std::make_unique<T>(nombre);
        T& ref = *form;
        formas[nombre] = std::move(form);
        platform::Form* p = &ref;
        registerFormFactory(nombre, [p] { return p; });
        return ref;
    }

    MDITalvenForm& abrirMdi()
    {
        // MDITalven() returns the one main form shared by all tests; Show loads it if needed.
        MDITalvenForm& mdi = MDITalven();
        mdi.Show();
        return mdi;
    }

    QString etiqueta(const char* nombre)
    {
        // Expects the main window to be loaded. A missing label yields "<no label>", so
        // comparisons fail with a readable value instead of a null dereference.
        auto* l = MDITalven().windowIfLoaded()->findChild<QLabel*>(nombre);
        return l ? l->text() : QStringLiteral("<no label>");
    }

    QTemporaryDir dir;
    testing_support::FakeServices fakes;
    std::map<QString, std::unique_ptr<platform::Form>> formas;
};
