#pragma once
// The accessories over a fresh program folder: their forms and procedures
// registered, the fake desktop, boxes and printer, and the mail procedures
// recorded in the order they were called.
#include "accessories/FrmLibMemo.h"
#include "accessories/accessories_wiring.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/form.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QVariantList>
#include <initializer_list>

struct LlamadaRegistrada {
    QString nombre;
    QVariantList args;
};

class AccesoriosFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        clearFrameProcedures();
        registerAccessoriesProcedures();
        for (const char* nombre : {"IniciarSesionMail", "EnviarMail", "CerrarSesionMail", "CrearRecordatorio"}) {
            const QString n = QString::fromLatin1(nombre);
            registerFrameProcedure(n, [this, n](const QVariantList& args) {
                llamadas.push_back({n, args});
                return QVariant();
            });
        }
    }
    void TearDown() override
    {
        // A memo left with changes would offer its save dialog on the way out.
        if (FrmLibMemo().IsLoaded() && FrmLibMemo().modificado())
            fakes.dialogs.cancelNextDialog();
        for (const char* nombre : {"FrmLibMemo", "FrmHelp", "FrmCalc1", "FrmZUVSys"})
            if (platform::Form* f = formByName(QString::fromLatin1(nombre)); f && f->IsLoaded())
                f->Unload();
        clearFrameProcedures();
        ProgramFolderFixture::TearDown();
    }

    QStringList nombresLlamados() const
    {
        QStringList n;
        for (const LlamadaRegistrada& l : llamadas)
            n << l.nombre;
        return n;
    }
    QVariantList argumentosDe(const QString& nombre) const
    {
        for (const LlamadaRegistrada& l : llamadas)
            if (l.nombre == nombre)
                return l.args;
        return {};
    }
    static void escribir(const QString& ruta, const QByteArray& contenido)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
        f.write(contenido);
    }
    static QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Shows the form and waits until it is the active window, so that its
    // activation has run.
    static void mostrarActivo(platform::Form& f)
    {
        f.Show();
        QWidget* w = f.window();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    testing_support::FakeServices fakes;
    QList<LlamadaRegistrada> llamadas;
};
