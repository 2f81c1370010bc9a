// Date and hour boxes as a person types into them. A date typed whole
// (14/12/1990, 14-12-1990, 14.12.1990, one-digit day and month), part by
// part with Right between the parts, or mended with Home, Left,
// Backspace, Delete and typing over a selection, reaches the record as
// typed; a date that does not exist, a missing part or a year the field
// cannot hold is refused with a message and the focus stays in the box,
// and nothing is stored. The same for the hours, whose text is selected
// as the box is entered, so that the hour typed replaces it. Each row is read back
// through a fresh connection. Giving the edit up (Cancelar clicked, the
// close box) judges nothing typed.
#include "keyboard_fixture.h"

#include "frame/ModForms.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/datepicker.h"
#include "shared/globales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

struct Fila {
    const char* teclas;   // after a click into the box
    const char* pegado;   // pasted before the keys, when not null
    const char* guardado; // what the record holds; null: refused, nothing stored
};

const Fila kFechas[] = {
    {"14{Right}12{Right}1990{Tab}", nullptr, "14/12/1990"},
    {"14/12/1990{Tab}", nullptr, "14/12/1990"},
    {"14-12-1990{Return}", nullptr, "14/12/1990"},
    {"14.12.1990{Tab}", nullptr, "14/12/1990"},
    {"1/2/1990{Tab}", nullptr, "01/02/1990"},
    {"1{Right}2{Right}1990{Tab}", nullptr, "01/02/1990"},
    {"14121990{Return}", nullptr, "14/12/1990"},
    {"15/03/80{Return}", nullptr, "15/03/1980"},
    {"14/12/1990{Home}25{Return}", nullptr, "25/12/1990"},
    {"14/12/1990{Left}06{Return}", nullptr, "14/06/1990"},
    {"14/12/1990{Backspace}{Backspace}85{Return}", nullptr, "14/12/1985"},
    {"14/12/1990{Home}{Delete}3{Return}", nullptr, "03/12/1990"},
    {"14/12/1990{Home}{Shift+End}15/03/1980{Return}", nullptr, "15/03/1980"},
    {"{Return}", "29/02/2024\n", "29/02/2024"},
    {"31/02/2026{Tab}", nullptr, nullptr},
    {"29/02/2023{Return}", nullptr, nullptr},
    {"14/12/0050{Tab}", nullptr, nullptr},
    {"14/12{Tab}", nullptr, nullptr},
    {"45/12/1990{Return}", nullptr, nullptr},
};

const Fila kHoras[] = {
    {"1430", nullptr, "14:30:00"},
    {"9", nullptr, "09:00:00"},
    {"930", nullptr, "09:30:00"},
    {"14:37", nullptr, "14:37:00"},
    {"9:5", nullptr, "09:05:00"},
    {"16.45", nullptr, "16:45:00"},
    {"173015", nullptr, "17:30:15"},
    {"1830{Backspace}5", nullptr, "18:35:00"},
    {"0730{Home}{Delete}", nullptr, "07:30:00"},
    {"11{Home}{Shift+End}2215", nullptr, "22:15:00"},
    {"2460", nullptr, nullptr},
    {"14:75", nullptr, nullptr},
    {"25", nullptr, nullptr},
};

// A module's editor with a box of one kind: how to start a record in it,
// fill what its save needs besides the box (a marker that finds the row),
// and read back what was stored.
struct Editor {
    const char* modulo;
    const char* caja;
    std::function<void(platform::Form&, const QString& marca, int fila)> completar;
    std::function<QString(const QString& marca)> leer;
    bool preguntaCumple = false; // a contact's birthday asks whether to add it to the anniversaries
};

class Cajas : public KeyboardFixture {
protected:
    template <typename T = QWidget>
    static T* ctl(platform::Form& f, const QString& nombre)
    {
        return platform::control<T>(f, nombre);
    }
    // A date's box is typed into through its editor.
    static QWidget* entrada(QWidget* caja)
    {
        auto* fecha = qobject_cast<platform::DatePicker*>(caja);
        return fecha ? fecha->editor() : caja;
    }
    static bool esHora(QWidget* caja)
    {
        return qobject_cast<QComboBox*>(caja) && !qobject_cast<platform::DatePicker*>(caja->parentWidget());
    }
    // What its box refuses: a date or an hour that does not exist.
    static QString textoMalo(QWidget* caja)
    {
        return esHora(caja) ? QStringLiteral("2460") : QStringLiteral("31/02/2026");
    }
    void escribirEn(platform::Form& f, const char* caja, const QString& guion)
    {
        clic(entrada(ctl(f, QLatin1String(caja))));
        teclas(guion);
    }
    QString diagnostico() const { return cajas().join(QLatin1Char('\n')); }
    // A click on the close box of a window of the main window's workspace.
    static void cerrarConLaCaja(platform::Form& f)
    {
        QMdiSubWindow* marco = f.subWindow();
        ASSERT_NE(marco, nullptr) << f.Name().toStdString();
        const QRect cierre = cajaDeCierre(marco);
        ASSERT_FALSE(cierre.isEmpty());
        // The mouse comes over the box (the window marks a box as the mouse
        // moves over it), then clicks it.
        QTest::mouseMove(marco, cierre.center() - QPoint(1, 1));
        QCoreApplication::processEvents();
        QTest::mouseMove(marco, cierre.center());
        QCoreApplication::processEvents();
        QTest::mousePress(marco, Qt::LeftButton, {}, cierre.center());
        QCoreApplication::processEvents();
        QTest::mouseRelease(marco, Qt::LeftButton, {}, cierre.center());
        QCoreApplication::processEvents();
    }
    qsizetype rechazos(const char* que) const
    {
        return cajas().filter(QLatin1String(que)).size();
    }

    // A new record begun in the editor's module (the program started afresh
    // for each but the first), marked with `marca`, and a click into the
    // editor's box: the module form and the box typed into.
    std::pair<platform::Form*, QWidget*> altaEnLaCaja(const Editor& e, const QString& marca, bool& primero)
    {
        if (!primero) {
            TearDown();
            SetUp();
        }
        primero = false;
        platform::Form& f = abrirModulo(QLatin1String(e.modulo));
        teclas(QStringLiteral("{F2}"));
        e.completar(f, marca, 0);
        QWidget* caja = entrada(ctl(f, QLatin1String(e.caja)));
        clic(caja);
        return {&f, caja};
    }

    Editor contactos()
    {
        return {"Contactos", "CmbCumple",
                [this](platform::Form& f, const QString& marca, int) {
                    escribirEn(f, "TxtApellido", marca);
                    clic(ctl<platform::DatePicker>(f, QStringLiteral("CmbCumple"))->checkWidget());
                },
                [this](const QString& marca) {
                    return valorCategoria(QStringLiteral("SELECT * FROM DContactos WHERE AGE_APELLIDO = '%1'").arg(marca),
                                          QStringLiteral("AGE_CUMPLE"));
                },
                true};
    }
    Editor planificador(const char* caja)
    {
        return {"Planificador", caja,
                [this, caja](platform::Form& f, const QString& marca, int fila) {
                    if (qstrcmp(caja, "CmbHora") != 0)
                        escribirEn(f, "CmbHora", QStringLiteral("{End}{Shift+Home}06%1").arg(fila, 2, 10, QLatin1Char('0')));
                    else
                        escribirEn(f, "CmbFecha", QStringLiteral("%1/01/2031{Tab}").arg(fila + 1));
                    escribirEn(f, "TxteMail", marca.toLower() + QStringLiteral("@correo.ar"));
                },
                [this](const QString& marca) {
                    const QString donde = QStringLiteral("SELECT * FROM DActividad WHERE ACT_EMAIL = '%1@correo.ar'")
                                              .arg(marca.toLower());
                    return valorPrincipal(donde, QStringLiteral("ACT_FECHA")) == QLatin1String("<none>")
                               ? QStringLiteral("<none>")
                               : valorPrincipal(donde, QStringLiteral("ACT_FECHA")) + QLatin1Char(' ')
                                     + valorPrincipal(donde, QStringLiteral("ACT_HORAD"));
                }};
    }
    Editor aniversarios()
    {
        return {"Aniversarios", "CmbFecha",
                [this](platform::Form& f, const QString& marca, int) { escribirEn(f, "TxtAniv", marca); },
                [this](const QString& marca) {
                    const QString donde =
                        QStringLiteral("SELECT * FROM DAniversario WHERE ANI_MOTIVO LIKE '%1*'").arg(marca);
                    const QString dia = valorPrincipal(donde, QStringLiteral("ANI_DIA"));
                    if (dia == QLatin1String("<none>"))
                        return dia;
                    return QStringLiteral("%1/%2/%3")
                        .arg(dia.toInt(), 2, 10, QLatin1Char('0'))
                        .arg(valorPrincipal(donde, QStringLiteral("ANI_MES")).toInt(), 2, 10, QLatin1Char('0'))
                        .arg(valorPrincipal(donde, QString::fromUtf8("ANI_AÑO")));
                }};
    }
    Editor administracion()
    {
        return {"Administracion", "CmbFecVto",
                [this](platform::Form& f, const QString& marca, int) {
                    enfocar(ctl(f, QStringLiteral("TxtImpoaPagar")));
                    teclas(QStringLiteral("{Home}{Shift+End}75"));
                    escribirEn(f, "TxtNroDoc", marca);
                },
                [this](const QString& marca) {
                    return valorPrincipal(QStringLiteral("SELECT * FROM DAdmin WHERE DADM_DOCUM = '%1'").arg(marca),
                                          QStringLiteral("DADM_FECVTO"));
                }};
    }
    Editor catalogo()
    {
        return {"Catalogador", "CmbFecEdi",
                [this](platform::Form& f, const QString& marca, int) { escribirEn(f, "TxtTitulo", marca); },
                [this](const QString& marca) {
                    return valorPrincipal(QStringLiteral("SELECT * FROM DMaterial WHERE DMAT_TITULO = '%1'").arg(marca),
                                          QStringLiteral("DMAT_FECEDI"));
                }};
    }

    // Every row of the table typed into the editor's box, one new record
    // each; `esperado` gives what the reading of row i must show.
    void recorrer(const Editor& e, const Fila* filas, size_t n, const char* rechazo,
                  const std::function<QString(size_t)>& esperado)
    {
        platform::Form& f = abrirModulo(QLatin1String(e.modulo));
        for (size_t i = 0; i < n; ++i) {
            const Fila& fila = filas[i];
            SCOPED_TRACE(std::string(e.modulo) + " " + e.caja + " " + fila.teclas);
            const QString marca = QStringLiteral("CAJA%1").arg(i);
            teclas(QStringLiteral("{F2}"));
            e.completar(f, marca, int(i));
            QWidget* caja = entrada(ctl(f, QLatin1String(e.caja)));
            ASSERT_NE(caja, nullptr);
            clic(caja);
            if (e.preguntaCumple && fila.guardado)
                fakes.dialogs.answer(platform::vbNo);
            const qsizetype antes = rechazos(rechazo);
            if (fila.pegado)
                pegar(QString::fromUtf8(fila.pegado));
            teclas(QString::fromUtf8(fila.teclas));
            if (esHora(caja))
                teclas(QStringLiteral("{Tab}"));
            if (!fila.guardado) {
                EXPECT_EQ(rechazos(rechazo), antes + 1) << diagnostico().toStdString();
                EXPECT_EQ(foco(), caja) << "the focus stays in the box";
                teclas(QStringLiteral("{Escape}"));
            } else if (auto* ok = ctl<QPushButton>(f, QStringLiteral("CmdOK")); ok->isEnabled()) {
                clic(ok);
            }
            EXPECT_EQ(e.leer(marca), fila.guardado ? esperado(i) : QStringLiteral("<none>"))
                << diagnostico().toStdString();
            EXPECT_EQ(rechazos(rechazo), antes + (fila.guardado ? 0 : 1)) << diagnostico().toStdString();
        }
    }
};

// ---- dates --------------------------------------------------------------------------------------

TEST_F(Cajas, DatesReachTheRecordAsTypedInEveryEditor)
{
    const char* rechazo = " no es una Fecha valida";
    const auto n = std::size(kFechas);
    const auto tal = [](size_t i) { return QString::fromUtf8(kFechas[i].guardado); };
    // Each module as the program starts with it.
    bool primero = true;
    for (const Editor& e : {aniversarios(), contactos(), administracion(), catalogo()}) {
        if (!primero) {
            TearDown();
            SetUp();
        }
        primero = false;
        recorrer(e, kFechas, n, rechazo, tal);
    }
}

TEST_F(Cajas, ThePlannerDayReachesTheActivityAsTyped)
{
    // Each row at its own hour (06:00, 06:01 ...): two activities may
    // share a day, not a day and an hour.
    recorrer(planificador("CmbFecha"), kFechas, std::size(kFechas), " no es una Fecha valida", [](size_t i) {
        return QString::fromUtf8(kFechas[i].guardado) + QStringLiteral(" 06:%1:00").arg(int(i), 2, 10, QLatin1Char('0'));
    });
}

TEST_F(Cajas, AClickAwayFromARefusedDateStaysInTheBoxAndSavesNothing)
{
    platform::Form& f = abrirModulo(QStringLiteral("Aniversarios"));
    teclas(QStringLiteral("{F2}"));
    escribirEn(f, "TxtAniv", QStringLiteral("CLIC"));
    QWidget* fecha = entrada(ctl(f, QStringLiteral("CmbFecha")));
    clic(fecha);
    teclas(QStringLiteral("31/02/2026"));
    clic(ctl(f, QStringLiteral("TxtAniv")));
    EXPECT_EQ(rechazos(" no es una Fecha valida"), 1) << diagnostico().toStdString();
    EXPECT_EQ(foco(), fecha);
    // The click on Aceptar is the one that takes the focus away: it saves nothing.
    clic(ctl(f, QStringLiteral("CmdOK")));
    EXPECT_EQ(rechazos(" no es una Fecha valida"), 2) << diagnostico().toStdString();
    EXPECT_EQ(foco(), fecha);
    EXPECT_EQ(aniversarios().leer(QStringLiteral("CLIC")), QStringLiteral("<none>"));
    // Mended, the next click saves it.
    teclas(QStringLiteral("28/02/2026"));
    clic(ctl(f, QStringLiteral("CmdOK")));
    EXPECT_EQ(aniversarios().leer(QStringLiteral("CLIC")), QStringLiteral("28/02/2026")) << diagnostico().toStdString();
}

TEST_F(Cajas, AnEmptiedDateBoxStoresNoDate)
{
    // The birth date behind its check box, and a box without one.
    bool primero = true;
    for (const Editor& e : {contactos(), catalogo()}) {
        SCOPED_TRACE(e.modulo);
        const auto [f, caja] = altaEnLaCaja(e, QStringLiteral("VACIA"), primero);
        auto* fecha = ctl<platform::DatePicker>(*f, QLatin1String(e.caja));
        ASSERT_EQ(caja, fecha->editor());
        teclas(QStringLiteral("{Delete}{Return}"));
        EXPECT_TRUE(fecha->isNull());
        EXPECT_EQ(e.leer(QStringLiteral("VACIA")), QStringLiteral("<null>")) << diagnostico().toStdString();
        EXPECT_EQ(rechazos(" no es una Fecha valida"), 0);
    }
}

// ---- hours --------------------------------------------------------------------------------------

TEST_F(Cajas, ThePlannerHourReachesTheActivityAsTyped)
{
    // Each row on its own day of January 2031.
    recorrer(planificador("CmbHora"), kHoras, std::size(kHoras), " no es una Hora valida", [](size_t i) {
        return QStringLiteral("%1/01/2031 ").arg(int(i) + 1, 2, 10, QLatin1Char('0')) + QString::fromUtf8(kHoras[i].guardado);
    });
}

TEST_F(Cajas, TheQuickReminderStoresTheHourAsTyped)
{
    platform::Form& modulo = abrirModulo(QStringLiteral("Catalogador"));
    for (size_t i = 0; i < std::size(kHoras); ++i) {
        const Fila& fila = kHoras[i];
        SCOPED_TRACE(fila.teclas);
        activar(modulo);
        teclas(QStringLiteral("{F12}"));
        platform::Form* aviso = formByName(QStringLiteral("FrmAvisarHoy"));
        ASSERT_TRUE(aviso && aviso->Visible());
        auto* hora = ctl<QComboBox>(*aviso, QStringLiteral("CmbHora"));
        ASSERT_EQ(foco(), hora);
        const QString marca = QStringLiteral("aviso %1").arg(i);
        const qsizetype antes = rechazos(" no es una Hora valida");
        // The hour shown is selected: what is typed replaces it.
        teclas(QString::fromUtf8(fila.teclas) + QStringLiteral("{Tab}"));
        if (fila.guardado) {
            teclas(marca + QStringLiteral("{Return}"));
        } else {
            EXPECT_EQ(rechazos(" no es una Hora valida"), antes + 1) << diagnostico().toStdString();
            EXPECT_EQ(foco(), hora) << "the focus stays in the box";
            teclas(QStringLiteral("{Escape}"));
        }
        const QString consulta =
            QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD LIKE 'HACER HOY: %1*'").arg(marca);
        EXPECT_EQ(valorPrincipal(consulta, QStringLiteral("ACT_HORAD")),
                  fila.guardado ? QString::fromUtf8(fila.guardado) : QStringLiteral("<none>"))
            << diagnostico().toStdString();
    }
}

// ---- giving the edit up -------------------------------------------------------------------------

// A text that is no date or hour is judged when the box is left for
// another box or the record is accepted; giving the edit up judges
// nothing, Cancelar clicked with the mouse or the window's close box (once
// the person has said yes to giving the record up), and stores nothing of
// the record.
TEST_F(Cajas, GivingTheEditUpJudgesNothingTypedAndStoresNothing)
{
    const struct {
        const char* como;
        bool cierra; // the window's close box, else Cancelar
    } maneras[] = {{"Cancelar", false}, {"close box", true}};
    bool primero = true;
    for (const auto& m : maneras) {
        for (const Editor& e : {contactos(), planificador("CmbFecha"), planificador("CmbHora"), aniversarios(),
                                administracion(), catalogo()}) {
            SCOPED_TRACE(std::string(m.como) + " " + e.modulo + " " + e.caja);
            const auto [f, caja] = altaEnLaCaja(e, QStringLiteral("DEJADO"), primero);
            const qsizetype antes = cajas().size();
            teclas(textoMalo(caja));
            if (m.cierra) {
                fakes.dialogs.answer(6);
                cerrarConLaCaja(*f);
            } else {
                clic(ctl(*f, QStringLiteral("CmdCancel")));
            }
            ASSERT_EQ(cajas().size(), antes + (m.cierra ? 1 : 0)) << diagnostico().toStdString();
            if (m.cierra)
                EXPECT_TRUE(cajas().last().endsWith(QStringLiteral("| Registros sin grabar.....")))
                    << diagnostico().toStdString();
            EXPECT_EQ(f->IsLoaded(), !m.cierra);
            EXPECT_EQ(GL_ModoEdicion, 0);
            EXPECT_EQ(e.leer(QStringLiteral("DEJADO")), QStringLiteral("<none>"));
        }
    }
}

TEST_F(Cajas, APressOnCancelarReleasedOffItStillJudgesWhatWasTyped)
{
    bool primero = true;
    for (const Editor& e : {aniversarios(), planificador("CmbHora")}) {
        SCOPED_TRACE(std::string(e.modulo) + " " + e.caja);
        const auto [form, caja] = altaEnLaCaja(e, QStringLiteral("SOLTADO"), primero);
        platform::Form& f = *form;
        const bool hora = esHora(caja);
        const char* rechazo = hora ? " no es una Hora valida" : " no es una Fecha valida";
        const qsizetype antes = rechazos(rechazo);
        teclas(textoMalo(caja));
        // Pressed on Cancelar, the mouse is taken off it before it is
        // released: nothing is judged while the person may be cancelling;
        // nothing is cancelled either, and the text is judged at the release.
        auto* cancelar = ctl(f, QStringLiteral("CmdCancel"));
        QTest::mousePress(cancelar, Qt::LeftButton, {}, cancelar->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(rechazos(rechazo), antes) << diagnostico().toStdString();
        QTest::mouseRelease(cancelar, Qt::LeftButton, {}, QPoint(cancelar->width() + 60, cancelar->height() / 2));
        QCoreApplication::processEvents();
        EXPECT_EQ(rechazos(rechazo), antes + 1) << diagnostico().toStdString();
        EXPECT_EQ(foco(), caja);
        EXPECT_NE(GL_ModoEdicion, 0);
        // So Aceptar never takes it unjudged.
        clic(ctl(f, QStringLiteral("CmdOK")));
        EXPECT_EQ(rechazos(rechazo), antes + 2) << diagnostico().toStdString();
        EXPECT_EQ(e.leer(QStringLiteral("SOLTADO")), QStringLiteral("<none>"));
        teclas(QStringLiteral("{Escape}"));
        EXPECT_EQ(GL_ModoEdicion, 0);
        EXPECT_EQ(rechazos(rechazo), antes + 2) << diagnostico().toStdString();
        EXPECT_EQ(e.leer(QStringLiteral("SOLTADO")), QStringLiteral("<none>"));
    }
}

} // namespace
