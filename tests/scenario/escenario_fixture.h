#pragma once
// The whole program as a user meets it: a program folder made as a first
// start makes it, every subsystem registered as main() registers them, the
// start-up dialog shown, and the seams a headless run needs: boxes and file
// dialogs answered from a script, a clock the test moves, workbooks written
// as real .xlsx files and prints going to real PDF files. The readers of
// those files are tools we did not write (openpyxl, pdftotext).
#include "platform/db/database.h"
#include "platform/forms/form.h"
#include "platform/services/print_service.h"
#include "platform/services/workbook.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QDate>
#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

class QWidget;

namespace platform {
class Toolbar;
}

class EscenarioFixture : public ProgramFolderFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The Config as the user left it, in the program's own CR LF lines.
    void escribirConfig(const QStringList& lineas);

    // A fresh connection to a database of the program folder, as the
    // program keys it.
    db::Database categoria(const QString& nombre);
    db::Database principal();
    // The value of one field of the first row a query finds, as text; "<none>"
    // when it finds no row, "<null>" for an empty field.
    static QString valor(db::Database base, const QString& consulta, const QString& campo);
    static int filas(db::Database base, const QString& consulta);
    static QString integridad(db::Database base);

    // A click on a button of a form's toolbar, as the user clicks it.
    static void pulsar(platform::Form& form, const char* barra, int boton);
    // Keys typed into a box, the focus put there first as a click does.
    static void teclear(QWidget* caja, const QString& texto);
    // A key on the main window, where its menus' keys are heard.
    static void tecla(Qt::Key key);
    // The form, once its window is the active one.
    static bool activa(platform::Form& form);

    // The cells of a workbook's first sheet: coordinate -> value.
    static QJsonObject leerLibro(const QString& ruta);
    // The text of a PDF laid out, one entry a page.
    static QStringList paginasPdf(const QString& ruta);
    // The last file of that extension the desktop was asked to open.
    QString abierto(const QString& extension) const;
    // Boxes shown since the start, as "text | title".
    QStringList cajas() const;

    testing_support::FakeServices fakes;
    platform::XlsxWorkbookWriter libros;
    platform::SystemPrintService impresora;
    QTemporaryDir afuera; // the user's other disk, for the copies
    int finesDePrograma = 0;

private:
    QLocale localeAnterior_;
    platform::PrintService* impresoraAnterior_ = nullptr;
};
