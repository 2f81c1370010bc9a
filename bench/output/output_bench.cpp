// Speed of the exports and printouts over a category of 10,000 contacts:
// the contacts form's "Exportar a Excel" to a real .xlsx file, and the
// print dialog's list of the first 1,000 contacts to a real PDF. Each
// figure is printed beside a bare SQLCipher baseline reading the same rows
// in the same order in the same run.
#include "contacts/FrmAdmCnt.h"
#include "contacts/contacts_wiring.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_wiring.h"
#include "frame/program_folder.h"
#include "output/FrmImprimir.h"
#include "output/output_wiring.h"
#include "platform/c_numbers.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/messagebox.h"
#include "platform/services/printer.h"
#include "platform/services/services.h"
#include "platform/services/workbook.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/bench_timing.h"
#include "support/demo/demo_data.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sqlcipher/sqlite3.h>
#include <cstdio>

namespace {

// Size of the category that is filled, exported and printed in its count line.
constexpr int kContactos = 10000;
// The last contact code of the printed range; the dialog's upper bound is built from it.
constexpr int kImpresos = 1000;

// Baseline read: opens a bare connection on each call, so the timing pays the open as well as the
// read, then fetches every column of every row as text and closes.
void leerBare(const QString& ruta, const char* sql)
{
    sqlite3* h = bench_support::abrirBare(ruta);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            (void)sqlite3_column_text(s, c);
    sqlite3_finalize(s);
    sqlite3_close(h);
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless the caller chose a platform, so the forms can be shown without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::useCNumbersInFiles(); // as the program does once its application is made
    // Information boxes are accepted and dialog answers are queued, so the export and the print
    // never wait for a user.
    testing_support::FakeServices fakes;
    fakes.dialogs.acceptInformationBoxes(true);
    // A real workbook writer and print service, registered before any form uses them, so the
    // figures include writing the actual files.
    platform::XlsxWorkbookWriter xlsx;
    platform::setWorkbookWriter(&xlsx);
    platform::SystemPrintService impresoras;
    platform::setPrintService(&impresoras);

    QTemporaryDir dir;
    const QString carpeta = dir.path() + QStringLiteral("/");
    QString error;
    if (!programfolder::prepare(carpeta, &error)) {
        std::printf("program folder: %s\n", qPrintable(error));
        return 1;
    }
    // Set after the folder is prepared and before it is filled, so the filling and the forms work
    // in this folder.
    FijarCarpetaPrograma(carpeta);
    demo::fillContactos(carpeta, QStringLiteral("General"), kContactos, 2026);
    const QString ruta = carpeta + QStringLiteral("Ids/General.mdb");
    {
        // Every contact selected, so that the list prints the whole range.
        db::Database categoria = db::Database::open(ruta, PasswordBases());
        categoria.execute(QStringLiteral("UPDATE DContactos SET AGE_SELIMP = True"));
        categoria.close();
    }
    // Procedures are registered before the main window and the contacts module are shown.
    registerFrameProcedures();
    registerContactsProcedures();
    registerOutputProcedures();
    GL_Categoria = QStringLiteral("GENERAL");
    MDITalven().Show();
    MostrarModulo(QStringLiteral("Contactos"), &MDITalven());
    QCoreApplication::processEvents();
    FrmAdmCntForm& contactos = FrmAdmCnt();

    // The first callback runs untimed before each of the five runs and queues the dialog answers
    // that one export consumes: OK, the file name, then the typed "10".
    const double exportar = bench_support::medianMs(
        [&] {
            fakes.dialogs.answer(platform::vbOK);
            fakes.dialogs.chooseFile(carpeta + QStringLiteral("Prototipos_XLS/Contactos.xls"));
            fakes.dialogs.type(QStringLiteral("10"));
            contactos.Activar();
        },
        [&] { contactos.PasarExcel(); }, 5);
    const double exportarBare =
        bench_support::medianMs([] {}, [&] { leerBare(ruta, "SELECT * FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE"); }, 5);
    // The workbook's path is the first argument of the last desktop call; it stays empty if none
    // was made.
    const QString libro = fakes.desktop.calls().isEmpty() ? QString() : fakes.desktop.calls().last().args.value(0);

    // The list by code up to the thousandth contact, to a PDF.
    platform::printer().setPrintToFile(true);
    // The handler runs each time the print dialog goes modal and drives it like a user would.
    fakes.dialogs.onModal(QStringLiteral("FrmImprimir"), [](platform::Form& f) {
        // The ranges are ready once the dialog's activation has run.
        (void)QTest::qWaitFor([&] { return platform::control<QPushButton>(f, QStringLiteral("CmdOK"))->isEnabled(); }, 5000);
        // kImpresos of 1000, padded to five digits with zeros, gives "ID01000" as the last code of
        // the range.
        platform::control<QComboBox>(f, QStringLiteral("CmbHasta"))->setCurrentText(QStringLiteral("ID%1").arg(kImpresos, 5, 10, QLatin1Char('0')));
        platform::control<QPushButton>(f, QStringLiteral("CmdOK"))->click();
    });
    const double imprimir = bench_support::medianMs([] {},
                                     [&] {
                                         contactos.Imprimir();
                                     },
                                     5);
    // The baseline reads the same thousand rows in code order that the list covers.
    const double imprimirBare = bench_support::medianMs(
        [] {}, [&] { leerBare(ruta, "SELECT * FROM DContactos ORDER BY AGE_IDENT LIMIT 1000"); }, 5);
    // Taken from the last desktop call after printing, so it names the PDF rather than the
    // workbook.
    const QString pdf = fakes.desktop.calls().isEmpty() ? QString() : fakes.desktop.calls().last().args.value(0);

    std::printf("\ncontacts: %d; workbook %s; list printed: %d rows to %s\n", kContactos, qPrintable(libro),
                int(GL_CantImpresos), qPrintable(pdf));
    bench_support::printFigures("output ms", {
                                                 {"export 10,000 contacts to a workbook", exportar, exportarBare, 2000},
                                                 {"print 1,000 contacts as a list (PDF)", imprimir, imprimirBare, 2000},
                                             });
    // Forms are unloaded before the services are unregistered, and both happen before the local
    // writer and print service are destroyed.
    for (platform::Form* form : platform::Forms.lastToFirst())
        form->Unload();
    platform::setPrintService(nullptr);
    platform::setWorkbookWriter(nullptr);
    return 0;
}
