#pragma once
// The communications over a fresh program folder: the dialler, the mail
// procedures, the call log and the useful numbers registered with the
// frame's procedures and the sticky notes, the fake seams (a scripted modem
// on fake serial ports), and calls written straight into the category's
// call log and read back from there.
#include "accessories/accessories_wiring.h"
#include "communications/FrmLLamados.h"
#include "communications/FrmNrosUtiles.h"
#include "communications/ModMarcar.h"
#include "communications/communications_wiring.h"
#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/messagebox.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// One call as the tests write it.
struct Llamada {
    QString tipo;
    QString nombre;
    QString telefono;
    QDate fecha;
    QTime hora;
    QString motivo;
    QString accion;
    QString atiende;
    QString derivado;
    QString idAplica = QStringLiteral("GENERAL");
    QString vinculo;
};

// Runs the program's clock for a dial that must end at a set number of
// seconds: a second a tick up to one second short of the limit, held there
// while the dialler looks at it several times (noting whether the dial
// still waited then), then the last second, held too while the dial winds
// up; only then a second a tick again, so a dial that outlasts its limit
// ends late instead of never. Start it before the dial and stop it after;
// the seconds the dial lasted are read from the clock.
class RelojAlLimite {
public:
    RelojAlLimite(testing_support::FakeClock& reloj, int limite, std::function<bool()> esperando)
        : m_reloj(reloj), m_inicio(reloj.now())
    {
        QObject::connect(&m_tic, &QTimer::timeout, [this, limite, esperando = std::move(esperando)] {
            const qint64 pasados = m_inicio.secsTo(m_reloj.now());
            if (pasados == limite - 1 && m_ticsAlBorde < 10) {
                if (++m_ticsAlBorde < 10)
                    return;
                m_esperabaAlBorde = esperando();
            } else if (pasados == limite && ++m_ticsAlLimite < 40) {
                return;
            }
            m_reloj.advance(1);
        });
        m_tic.start(5);
    }
    void parar() { m_tic.stop(); }
    bool esperabaAlBorde() const { return m_esperabaAlBorde; }
    qint64 segundos() const { return m_inicio.secsTo(m_reloj.now()); }

private:
    testing_support::FakeClock& m_reloj;
    const QDateTime m_inicio;
    QTimer m_tic;
    int m_ticsAlBorde = 0;
    int m_ticsAlLimite = 0;
    bool m_esperabaAlBorde = false;
};

class CommTest : public ProgramFolderFixture {
protected:
    static QDate hoy() { return QDate(2024, 3, 15); }

    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        clearFrameProcedures();
        registerFrameProcedures();
        registerCommunicationsProcedures();
        registerAccessoriesProcedures();
        setProgramEndHandler([] {});
        fakes.clock.set(hoy(), QTime(10, 30, 15));
        GL_Usuario = QStringLiteral("Pepe");
        GL_Categoria = QStringLiteral("GENERAL");
        GL_PortModem = 2;
        GL_Velocidad = 9600;
        GL_Modo = QStringLiteral("DT");
        GL_Prefijo = QStringLiteral("0");
    }

    void TearDown() override
    {
        for (platform::Form* f : platform::Forms.lastToFirst())
            f->Unload();
        FrmSysLogin().Comm1().setPortOpen(false);
        clearFrameProcedures();
        for (const char* nombre : {"FrmLLamados", "FrmNrosUtiles"})
            registerFormFactory(QLatin1String(nombre), {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setProgramEndHandler({});
        ProgramFolderFixture::TearDown();
    }

    db::Database base()
    {
        return db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
    }

    static QString texto(const QString& s)
    {
        QString t = s;
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + t + QLatin1Char('\'');
    }

    void insertar(const QList<Llamada>& llamadas)
    {
        db::Database db = base();
        for (const Llamada& l : llamadas)
            db.execute(QStringLiteral("INSERT INTO TLLamados (MRC_TIPO, MRC_NOMBRE, MRC_TELEFONO, MRC_FECHA, MRC_HORA, "
                                      "MRC_MOTIVO, MRC_ACCION, MRC_ATIENDE, MRC_DERIVADO, MRC_IDAPLICA, MRC_VINCULO) "
                                      "VALUES (%1, %2, %3, #%4#, #%5#, %6, %7, %8, %9, %10, %11)")
                           .arg(texto(l.tipo), texto(l.nombre), texto(l.telefono),
                                l.fecha.toString(QStringLiteral("M-d-yyyy")), l.hora.toString(QStringLiteral("HH:mm:ss")),
                                texto(l.motivo), texto(l.accion), texto(l.atiende), texto(l.derivado))
                           .arg(texto(l.idAplica), texto(l.vinculo)));
        db.close();
    }

    // Every call, each as its fields joined by "|", newest first.
    QStringList llamadas()
    {
        db::Database db = base();
        db::Recordset rs =
            db.openRecordset(QStringLiteral("Select * From TLLamados ORDER BY MRC_FECHA DESC, MRC_HORA DESC"));
        QStringList filas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campos;
            for (const char* c : {"MRC_TIPO", "MRC_NOMBRE", "MRC_TELEFONO", "MRC_FECHA", "MRC_HORA", "MRC_MOTIVO",
                                  "MRC_ACCION", "MRC_ATIENDE", "MRC_DERIVADO", "MRC_IDAPLICA", "MRC_VINCULO"}) {
                const db::Variant v = rs.Fields(QLatin1String(c)).Value();
                campos << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            filas << campos.join(QLatin1Char('|'));
        }
        rs.Close();
        db.close();
        return filas;
    }

    QStringList textos() const
    {
        QStringList t;
        for (const auto& m : fakes.dialogs.messages())
            t << m.text;
        return t;
    }

    testing_support::FakeServices fakes;
};
