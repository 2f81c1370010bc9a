/*
 * Asks the user whether to search, then probes the ports after startPort, up to port 16, one at a
 * time: each is opened, sent "ATZ" and given waitMs to put any bytes in its input buffer. The
 * first port that answers ends the search. Progress goes to the window's label and bar when it has
 * them. LongOperation wraps the whole probe, and breathe() keeps the window painting between
 * steps.
 */
#include "frame/modem_port_search.h"

#include "platform/forms/controls.h"
#include "platform/long_operation.h"
#include "platform/services/comm_control.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/bars.h"
#include "shared/globales.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

qint16 searchModemPort(platform::CommControl& comm, qint16 startPort, platform::Form* window, int waitMs)
{
    // The answer is kept in the global GL_Respuesta; 1 + 64 asks for OK and Cancel buttons.
    GL_Respuesta = static_cast<qint16>(
        platform::MsgBox(QStringLiteral("Buscando Puerto......"), 1 + 64, QStringLiteral("Buscar Puerto")));
    if (GL_Respuesta == platform::vbCancel)
        return 0;
    QLabel* lbl = window ? platform::control<QLabel>(*window, QStringLiteral("LblBuscar")) : nullptr;
    auto* bar = window ? platform::control<platform::ProgressBar>(*window, QStringLiteral("PrgrBar")) : nullptr;
    if (lbl) {
        lbl->setText(QStringLiteral("Buscando Puerto..."));
        lbl->show();
    }
    if (bar) {
        bar->setMin(0);
        // The bar's maximum is the last port probed, so its value can simply be the port number.
        bar->setMax(16);
        bar->setValue(0);
        bar->show();
    }
    qint16 encontrado = 0;
    {
        // The keys typed during the search are not the found port's notice's.
        platform::LongOperation busqueda;
        // With startPort 0 this probes ports 1 to 16; with startPort 3, ports 4 to 16. A startPort
        // of 16 or more probes nothing and returns 0.
        for (qint16 puerto = qint16(startPort + 1); puerto <= 16 && !encontrado; ++puerto) {
            busqueda.breathe();
            if (lbl)
                lbl->setText(QStringLiteral("Buscando Puerto... (%1)").arg(puerto));
            if (bar)
                bar->setValue(puerto);
            if (comm.PortOpen())
                comm.setPortOpen(false);
            comm.clearErr();
            // A port that is missing or busy is passed over.
            if (!comm.setCommPort(puerto) || !comm.setPortOpen(true))
                continue;
            // Emptying the buffers keeps bytes left from an earlier port from counting as an
            // answer.
            comm.setInBufferCount(0);
            comm.setOutBufferCount(0);
            if (!comm.Output(QStringLiteral("ATZ\r")))
                continue;
            // A modem needs a moment to answer; the window keeps painting.
            QElapsedTimer espera;
            espera.start();
            // Any byte at all counts as an answer; its content is not checked.
            bool respondio = comm.InBufferCount() > 0;
            while (!respondio && espera.elapsed() < waitMs) {
                busqueda.breathe(20);
                QThread::msleep(10);
                respondio = comm.InBufferCount() > 0;
            }
            if (respondio)
                encontrado = puerto;
        }
    }
    if (encontrado)
        platform::MsgBox(QStringLiteral("Se ha encontrado COM%1, como puerto para el modem..").arg(encontrado), 48,
                         QStringLiteral("Buscar Puerto"));
    // The line is closed only when no port answered; the port found stays open for the caller.
    if (!encontrado && comm.PortOpen())
        comm.setPortOpen(false);
    if (lbl)
        lbl->hide();
    if (bar)
        bar->hide();
    return encontrado;
}
