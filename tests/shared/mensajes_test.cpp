/*
 * Checks every message helper against the exact text, style number and title of the box it shows.
 * The fixture's MessageRecorder member replaces the dialog service for each test: it records every
 * box and answers from a queue, or with OK. Each case calls one helper and then calls
 * boxes.only(), which fails unless exactly one box appeared and clears the record, so cases cannot
 * leak into each other. The tests also pin how GL_Respuesta is handled: question helpers and
 * MostrarErrorBase leave it alone, while MostrarErrorDatos stores the box's answer.
 */
#include "message_recorder.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"

#include <functional>

namespace {

// Multi-line messages are joined with \r\n, not \n, so the expectations must be built with this.
const QString CRLF = QStringLiteral("\r\n");

// name labels the failing case, show calls exactly one helper, and the other fields hold the exact
// box expected.
struct MessageCase {
    const char* name;
    std::function<void()> show;
    QString text;
    int style;
    QString title;
};

class Mensajes : public ::testing::Test {
protected:
    // Resetting globals before each test lets cases rely on starting values, such as those read by
    // MostrarErrorBase and MostrarErrorDatos.
    void SetUp() override { resetGlobals(); }
    // Built with the fixture, it installs itself as the dialog service until the test ends and
    // then restores the previous one.
    MessageRecorder boxes;
};

TEST_F(Mensajes, EachMessageShowsItsExactTextStyleAndTitle)
{
    // This text is captured by reference in two lambdas; its trailing space stays in the message
    // just as the caller passed it.
    const QString actividad = QStringLiteral("esta Actividad ");
    const QList<MessageCase> cases = {
        {"PreguntarBaseVacia", [] { PreguntarBaseVacia("PLANIFICADOR"); },
         "ATENCION: No Hay Registros de PLANIFICADOR en la Base." + CRLF
             + "Elija '<Si>' Si desea Ingresar registros ahora...." + CRLF
             + "Elija '<No>' Si lo desea hacer en otro momento...",
         68, "Base sin Registros Activos....."},
        {"ConfirmarLibroExcel", [] { ConfirmarLibroExcel("Contactos"); },
         "ATENCION: Esta por abrir un nuevo libro para Contactos de Excel." + CRLF
             + "Elija <Aceptar> para generar esta Informacion en Excel; o, " + CRLF
             + "Elija <Cancelar> para No generar un informe en Excel.",
         65, "Abrir libro de Excel...."},
        {"ConfirmarActualizacion", [] { ConfirmarActualizacion("este Contacto "); },
         QStringLiteral("¿Confirma la ACTUALIZACION de este Contacto ?"), 35, "Actualizacion"},
        // The plain deletion adds no question mark of its own...
        {"ConfirmarEliminacion", [&] { ConfirmarEliminacion(actividad); },
         QStringLiteral("¿Confirma la ELIMINACION de esta Actividad "), 36, "Eliminacion"},
        // ...the cancelable one does, and makes No the default button.
        {"ConfirmarEliminacionCancelable", [&] { ConfirmarEliminacionCancelable(actividad); },
         QStringLiteral("¿Confirma la ELIMINACION de esta Actividad ?"), 291, "Eliminacion"},
        {"ConfirmarDesconexion", [] { ConfirmarDesconexion("Internet"); },
         QStringLiteral("¿Desea desconectarse ahora? Internet?"), 36, "Desconectar"},
        {"ConfirmarSalida", [] { ConfirmarSalida("Talven"); }, QStringLiteral("¿Realmente desea Salir de Talven?"), 36,
         "Salir"},
        {"AvisarPrimerRegistro", [] { AvisarPrimerRegistro(); }, "ATENCION: Primer Registro...", 64,
         "Inicio de Archivo"},
        {"AvisarFinArchivo", [] { AvisarFinArchivo(); }, "ATENCION: Fin de Archivo...", 64, "Fin de Archivo"},
        {"AvisarArchivoVacio", [] { AvisarArchivoVacio(); }, "ATENCION: Archivo Vacio....", 64, "Fin de Archivo"},
        {"AvisarDatoRepetido", [] { AvisarDatoRepetido("PEREZ JUAN"); },
         "ATENCION: PEREZ JUAN Ya se ecuentra en la base, Verifique", 64, "Datos Repetidos"},
        // An empty text leaves two blanks between the colon and "Ya".
        {"AvisarDatoRepetido empty", [] { AvisarDatoRepetido(""); },
         "ATENCION:  Ya se ecuentra en la base, Verifique", 64, "Datos Repetidos"},
        {"MostrarErrorExcel", [] { MostrarErrorExcel(); },
         "ATENCION: Hubo un error al enviar datos a Excel." + CRLF
             + "Verifique que exista un libro activo en Excel; de lo contrario reinicie " + CRLF
             + "el analisis, y vuelva a generar Excel; se recomienda No cerrar " + CRLF
             + "ningun libro de Excel mientras exista un vuelco de informacion.",
         64, "Error de Seleccion....."},
        {"MostrarErrorInterno", [] { MostrarErrorInterno(); }, "ERROR INTERNO: Sin Formulario para Procesar..", 16,
         "Error Interno"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each helper must show its box right away, because the checks that follow read it at
        // once.
        c.show();
        // only() fails the case when zero or several boxes appeared and leaves the record empty
        // for the next case.
        const ShownBox box = boxes.only();
        EXPECT_EQ(box.text, c.text);
        // The style is compared as the raw integer passed to the box.
        EXPECT_EQ(box.style, c.style);
        EXPECT_EQ(box.title, c.title);
    }
}

TEST_F(Mensajes, QuestionsReturnTheAnswerUnchangedAndLeaveGlRespuestaAlone)
{
    GL_Respuesta = 42;
    // The four queued answers go to the next four boxes in order, and each helper must return its
    // box's answer as it is.
    boxes.answers = {platform::vbNo, platform::vbCancel, platform::vbYes, platform::vbCancel};
    EXPECT_EQ(ConfirmarEliminacion("x"), platform::vbNo);
    EXPECT_EQ(ConfirmarEliminacionCancelable("x"), platform::vbCancel);
    EXPECT_EQ(PreguntarBaseVacia("x"), platform::vbYes);
    EXPECT_EQ(ConfirmarLibroExcel("x"), platform::vbCancel);
    // None of these questions may store the answer in GL_Respuesta.
    EXPECT_EQ(GL_Respuesta, 42);
}

struct ErrorCase {
    qint16 codigo;
    QString text;
    QString title;
};

TEST_F(Mensajes, MostrarErrorBasePicksTheTextByNumber)
{
    // The trailing space of the caller's text shows up as a double space in several messages, for
    // example "esta Actividad  ingresado".
    const QString t = QStringLiteral("esta Actividad ");
    const QString ver = QStringLiteral("Error al Ver Registros..");
    const QString modificar = QStringLiteral("Error al Modificar la Base....");
    const QString general = "ERROR GENERAL: Se produjeron errores al actualizar esta Actividad " + CRLF
                            + "Vea por ejemplo: Nombres, Fechas, Horas, Numeros, etc., o repita la operacion en otro momento.";
    // Codes with no entry of their own, including 0 and negative numbers, fall to the general text
    // with its own title.
    const QList<ErrorCase> cases = {
        {10, "ERROR: La Referencia Seleccionada No Existe en la Base de esta Actividad .", ver},
        {20, "ATENCION: No es posible realizar esta Operacion, pues esta Actividad .", ver},
        {30, "ATENCION: No Existen registros con esta Actividad .", ver},
        {53, "ATENCION: Hay operaciones no terminadas sobre esta Actividad . Por favor intente mas tarde", ver},
        {3021, "ERROR: No es posible ver Registros de esta Actividad ." + CRLF
                   + "porque no hay ninguno cargado, o no hay ninguno seleccionado ......",
         ver},
        // 3022 and 30229 share the first line and differ in the second.
        {3022, "ERROR: esta Actividad  ingresado ya existe en la Base." + CRLF + "Verifique los Datos Ingresados.",
         modificar},
        {30229, "ERROR: esta Actividad  ingresado ya existe en la Base." + CRLF
                    + QStringLiteral("Deberá eliminarlo primero para proceder a su Actualizacion."),
         modificar},
        {3200, "ERROR: No se puede Anular o Eliminar el Registro de esta Actividad ." + CRLF
                   + "Existen Movimientos generados para el mismo.",
         modificar},
        {3201, "ERROR: No se pueden Modificar datos de esta Actividad ." + CRLF
                   + "Existen Movimientos generados para el mismo.",
         modificar},
        // The line break comes before the caller's text here.
        {3260, "ATENCION: Existen operaciones de Actualizacion desde otra terminal para " + CRLF
                   + "esta Actividad  Por favor, Espere a que concluyan estas operaciones....",
         "Error al Actualizar el Registro...."},
        {9999, "ERROR: Ha intentado Actualizar esta Actividad  que no estan permitidos." + CRLF
                   + "Verifique los Datos Ingresados.",
         modificar},
        // Numbers the table does not name, the engine's own included.
        {3075, general, "Error al Actualilzar la Base...."},
        {0, general, "Error al Actualilzar la Base...."},
        {-1, general, "Error al Actualilzar la Base...."},
    };
    // Set to −1 before the loop and checked after it, to show that MostrarErrorBase does not store
    // the box's answer.
    GL_Respuesta = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codigo);
        MostrarErrorBase(c.codigo, t);
        const ShownBox box = boxes.only();
        EXPECT_EQ(box.text, c.text);
        // Every database error uses the same style, whatever the code.
        EXPECT_EQ(box.style, 16);
        EXPECT_EQ(box.title, c.title);
    }
    EXPECT_EQ(GL_Respuesta, -1);
}

TEST_F(Mensajes, MostrarErrorDatosPicksTheTextByCodeAndStoresTheAnswer)
{
    // The code picks both text and title. Code 18 puts the caller's text on a line of its own, and
    // code 41 ignores it.
    const QList<ErrorCase> cases = {
        {10, "ERROR: El Importe a pagar o cobrar no puede ser Negativo o Cero....", "Error de Datos.."},
        // The caller's text stands alone on the second line.
        {18, "ERROR: No es un formato valido para copiar. " + CRLF + "El Importe a pagar o cobrar",
         "Error al copiar al Portapapeles.."},
        // The caller's text is not used.
        {41, "ERROR:  Este envio no tiene asunto..", "Error de Datos.."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codigo);
        // Reset before each case, so the check below proves that this call stored the recorder's
        // default OK.
        GL_Respuesta = -1;
        MostrarErrorDatos(c.codigo, "El Importe a pagar o cobrar");
        const ShownBox box = boxes.only();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.style, 16);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(GL_Respuesta, platform::vbOK);
    }
}

// The pattern every record form's validation follows with these messages.
bool validarImporte(double importe)
{
    // Minus one means no check has failed yet.
    GL_Respuesta = -1;
    if (importe <= 0) {
        MostrarErrorDatos(10, "El Importe a pagar o cobrar");
        // Overwrites the OK that MostrarErrorDatos stored, so the rejection is what the caller
        // reads.
        GL_Respuesta = 0;
    }
    // True only when no check replaced the −1.
    return GL_Respuesta == -1;
}

TEST_F(Mensajes, ValidationLeavesMinusOneWhenPassedAndZeroWhenRejected)
{
    // A positive amount passes without any box.
    EXPECT_TRUE(validarImporte(10));
    EXPECT_EQ(GL_Respuesta, -1);
    EXPECT_TRUE(boxes.shown.isEmpty());

    // Zero is rejected because the rule is "less than or equal to zero", and exactly one data
    // error box is shown.
    EXPECT_FALSE(validarImporte(0));
    EXPECT_EQ(GL_Respuesta, 0);
    EXPECT_EQ(boxes.only().title, "Error de Datos..");
}

} // namespace
