// The notice of a workbook that no program of this machine opens
// ("Archivo Grabado....") after a summary's export, under the window
// manager: the movement selection and the monthly accumulation, each with
// the notice told as the export ends (the desktop refuses the file at
// once) and told a while after it (the opener gives up later, as xdg-open
// does after trying its programs). Each time the notice belongs to the
// summary that exported (transient for it, so that the manager keeps it
// above that window however the window is raised), it is the top window
// of the screen and has the keyboard, Enter answers it, and the summary
// takes the keys again.
#include "movement_selection.h"

#include "platform/forms/forms_collection.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/toolbar.h"
#include "support/x_input.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

class AvisoDelLibro : public SeleccionDeMovimientos {
protected:
    void TearDown() override
    {
        desktopDePrueba();
        if (m_pathCambiado)
            qputenv("PATH", m_pathAntes);
        SeleccionDeMovimientos::TearDown();
    }

    // Back to the test's own desktop.
    void desktopDePrueba()
    {
        if (m_desktopAntes)
            platform::setDesktop(m_desktopAntes);
        m_desktopAntes = nullptr;
    }

    // The real desktop, whose opener of files is a stand-in for xdg-open
    // that finds no program for the workbook: it gives up after `ms`.
    void openerQueDesisteTras(int ms)
    {
        ASSERT_TRUE(m_bin.isValid());
        QFile opener(m_bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write(QStringLiteral("#!/bin/sh\nsleep %1\nexit 3\n").arg(ms / 1000.0).toUtf8());
        opener.close();
        opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
        if (!m_pathCambiado) {
            m_pathAntes = qgetenv("PATH");
            m_pathCambiado = true;
        }
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_pathAntes);
        if (!m_desktopAntes)
            m_desktopAntes = platform::setDesktop(&m_sistema);
    }

    // The notice, once the program shows it.
    static QMessageBox* aviso()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caja = qobject_cast<QMessageBox*>(w);
                caja && caja->isVisible() && caja->windowTitle().startsWith(QStringLiteral("Archivo Grabado")))
                return caja;
        return nullptr;
    }

    // The manager's windows from the bottom up, the one each belongs to
    // and the active one, for a failure's message.
    static std::string pantalla()
    {
        std::string s;
        const unsigned long activa = x_input::activeWindow();
        for (unsigned long w : x_input::stackingOrder()) {
            s += "\n  " + std::string(w == activa ? "* " : "  ") + "\"" + x_input::title(w) + "\"";
            if (const unsigned long duenia = x_input::transientFor(w))
                s += " over \"" + x_input::title(duenia) + "\"";
        }
        return s;
    }

private:
    QTemporaryDir m_bin;
    platform::SystemDesktop m_sistema;
    platform::Desktop* m_desktopAntes = nullptr;
    QByteArray m_pathAntes;
    bool m_pathCambiado = false;
};

} // namespace

TEST_F(AvisoDelLibro, ComesUpOverTheSummaryThatExportedWithTheKeyboard)
{
    llenarMovimientos(20);
    platform::Form& adm = abrirModulo(QStringLiteral("Administracion"));
    const struct {
        const char* resumen;
        int boton; // of the administration's toolbar
        int openerMs; // -1: the desktop refuses the workbook at once
    } casos[] = {
        {"FrmAdmXEmp", 11, -1},
        {"FrmAdmXEmp", 11, 300},
        {"FrmAdmXMes", 13, -1},
        {"FrmAdmXMes", 13, 300},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.resumen) + (c.openerMs < 0 ? ", told at once" : ", told by the opener later"));
        if (c.openerMs < 0) {
            desktopDePrueba();
            fakes.desktop.setFailing(true);
        } else {
            openerQueDesisteTras(c.openerMs);
        }

        clic(ctl<platform::Toolbar>(adm, QStringLiteral("TBar"))->buttonWidget(c.boton));
        platform::Form* resumen = platform::Forms.byName(QLatin1String(c.resumen));
        ASSERT_NE(resumen, nullptr);
        ASSERT_TRUE(esperar([&] { return resumen->IsLoaded() && esLaActiva(*resumen)
                                          && tieneElTeclado(resumen->windowIfLoaded()); }))
            << c.resumen << " did not come up with the keyboard";
        QWidget* ventana = resumen->windowIfLoaded();
        if (QLatin1String(c.resumen) == QLatin1String("FrmAdmXEmp")) {
            calcular(*resumen, QStringLiteral("EXPORTADORA"), 20);
        } else {
            clic(ctl(*resumen, QStringLiteral("CmdOK")));
            auto* grilla = ctl<platform::FlexGrid>(*resumen, QStringLiteral("FlxGrd0"));
            ASSERT_TRUE(esperar([&] { return grilla->isVisible() && grilla->Rows() > 1; })) << "nothing accumulated";
        }

        // The question is answered with Enter, the file dialog and the
        // start row too. The notice is looked at where it comes, in the
        // export's own loop when it is told at once, and answered with
        // Enter once it has been looked at.
        responder({QStringLiteral("{Return}"), QStringLiteral("{Shift}")});
        bool visto = false;
        QTimer mirar;
        mirar.setInterval(10);
        QObject::connect(&mirar, &QTimer::timeout, [&] {
            QPointer<QMessageBox> caja = aviso();
            if (!caja)
                return;
            mirar.stop();
            visto = true;
            const unsigned long id = caja->internalWinId();
            const auto alFrente = [&] {
                const std::vector<unsigned long> orden = x_input::stackingOrder();
                return caja && x_input::viewable(id) && !orden.empty() && orden.back() == id && tieneElTeclado(caja);
            };
            EXPECT_TRUE(esperar(alFrente)) << "the notice is not the top window with the keyboard:" << pantalla();
            EXPECT_EQ(x_input::transientFor(id), ventana->internalWinId())
                << "the notice does not belong to the summary that exported:" << pantalla();
            if (caja && tieneElTeclado(caja))
                teclas(QStringLiteral("{Return}"));
            // Answered, it goes once its loop, which this runs in, is over.
            EXPECT_TRUE(esperar([&] { return !caja || !caja->isVisible(); }))
                << "Enter did not answer the notice:" << pantalla();
            if (caja && caja->isVisible())
                caja->reject();
        });
        mirar.start();
        const QStringList sinCerrar = enterEnCadaDialogo([&] { clic(ctl(*resumen, QStringLiteral("CmdExcel"))); },
                                                         [&] { return visto && !aviso(); }, 15000);
        mirar.stop();
        EXPECT_TRUE(sinCerrar.isEmpty()) << sinCerrar.join(QStringLiteral(", ")).toStdString();
        ASSERT_TRUE(visto) << "no notice; boxes: " << cajas().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(esperar([&] { return esLaActiva(*resumen) && tieneElTeclado(ventana); }))
            << "the summary did not take the keys back:" << pantalla();

        clic(ctl(*resumen, QStringLiteral("CmdSalir")));
        ASSERT_TRUE(esperar([&] { return !resumen->IsLoaded() && esLaActiva(adm); })) << c.resumen << " did not close";
    }
}
