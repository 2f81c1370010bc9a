// The program's questions answered from the keyboard, under a real X server
// with the real message boxes, as a person answers the desktop's own boxes:
// each button's access key, with Alt or alone, and Esc, which answers No
// where No is the safe answer, Cancel where the box has it, and nothing in
// a question that must be answered with a button.
#include "desktop_fixture.h"

#include "platform/services/messagebox.h"
#include "shared/ModMensajes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace {

class TeclasDeLasCajas : public DesktopFixture {
protected:
    // Asks, and ends with a click a question that the keys left up: that
    // fails the test rather than leaving it waiting.
    int preguntar(const std::function<int()>& pregunta)
    {
        bool sinRespuesta = false;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    sinRespuesta = true;
                    box->buttons().constFirst()->click();
                }
        });
        limite.start(4000);
        const int respuesta = pregunta();
        EXPECT_FALSE(sinRespuesta) << "the keys left the question up: " << cajas().last().toStdString();
        return respuesta;
    }
};

struct Pregunta {
    const char* titulo;
    std::function<int()> preguntar;
    bool conCancelar;
};

} // namespace

TEST_F(TeclasDeLasCajas, EachQuestionAnswersItsAccessKeysAndEscAnswersTheSafeButton)
{
    abrirModulo(QStringLiteral("Contactos"));
    const Pregunta preguntas[] = {
        {"Eliminacion", [] { return int(ConfirmarEliminacion(QStringLiteral("PEREZ; Juan"))); }, false},
        {"Base sin Registros Activos.....", [] { return int(PreguntarBaseVacia(QStringLiteral("PLANIFICADOR"))); }, false},
        {"Actualizacion", [] { return int(ConfirmarActualizacion(QStringLiteral("Aniversario de:PEREZ; Juan"))); },
         true},
        {"Salir", [] { return int(ConfirmarSalida(QStringLiteral("TALVEN"))); }, false},
    };
    const struct {
        const char* teclas;
        int respuesta;
        int conCancelar; // the answer where the box has Cancel
    } teclas[] = {
        {"{s}", platform::vbYes, platform::vbYes},        {"{Alt+s}", platform::vbYes, platform::vbYes},
        {"{n}", platform::vbNo, platform::vbNo},          {"{Alt+n}", platform::vbNo, platform::vbNo},
        {"{Escape}", platform::vbNo, platform::vbCancel}, {"{Return}", platform::vbYes, platform::vbYes},
    };
    for (const Pregunta& p : preguntas)
        for (const auto& t : teclas) {
            SCOPED_TRACE(std::string(p.titulo) + " " + t.teclas);
            const qsizetype antes = cajas().size();
            responder({QLatin1String(t.teclas)});
            EXPECT_EQ(preguntar(p.preguntar), p.conCancelar ? t.conCancelar : t.respuesta);
            ASSERT_EQ(cajas().size(), antes + 1);
            EXPECT_TRUE(cajas().last().endsWith(QLatin1String(" | ") + QString::fromUtf8(p.titulo)))
                << cajas().last().toStdString();
        }
}

// Where No is not the safe answer (it empties a new category), Esc and the
// close box leave the question up: only a button answers it.
TEST_F(TeclasDeLasCajas, EscLeavesUpAQuestionWhoseNoIsNotSafe)
{
    abrirModulo(QStringLiteral("Contactos"));
    const QString texto = QStringLiteral("Elija <No> para eliminar los datos de NUEVA");
    const auto copiar = [&] { return platform::MsgBox(texto, 4 + 32 + platform::MustChoose, QStringLiteral("Copiar")); };
    responder({QStringLiteral("{Escape}{s}")});
    EXPECT_EQ(preguntar(copiar), platform::vbYes);
    responder({QStringLiteral("{Escape}{Alt+n}")});
    EXPECT_EQ(preguntar(copiar), platform::vbNo);
    EXPECT_EQ(cajasCon(texto), 2);
}
