#pragma once
// Printing and spreadsheet export over a fresh program folder: the fake
// seams, the export and print procedures registered, and stand-ins for the
// module and report forms under their real names, each with the controls
// the exports and the print dialog read by name (the category label, the
// bound data source over the real table, the totals), so that a test
// writes real rows, runs the export or the print and reads back the real
// .xlsx (openpyxl) or the real PDF (pdftotext).
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/form.h"
#include "platform/services/workbook.h"
#include "platform/widgets/data_control.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>

namespace platform {
class FlexGrid;
}

// A module form standing in under its real name: the category label
// LblAplica, a data control over the module's table and a grid DBGrid0.
class ModuloSuplente : public platform::Form {
    Q_OBJECT
public:
    ModuloSuplente(const QString& nombre, const QString& datos, const QString& base, const QString& origen);
    platform::DataControl* datos() const { return m_datos; }

protected:
    void createControls(QWidget* window) override;

private:
    QString m_nombreDatos;
    QString m_base;
    QString m_origen;
    QPointer<platform::DataControl> m_datos;
};

class OutputFixture : public ProgramFolderFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database principal();
    db::Database categoria();
    // Adds one row to a table: fields by name, values as QVariant (texts,
    // numbers, QDate, QTime, bool).
    void agregar(db::Database base, const QString& tabla, const QMap<QString, QVariant>& campos);

    // A stand-in module form, loaded, its data source open on origen (a
    // table or a query), its category label reading GENERAL.
    ModuloSuplente& modulo(const QString& nombre, const QString& origen = QString());
    // A stand-in report form with a grid FlxGrd0.
    platform::Form& informe(const QString& nombre);
    template <class T>
    T* agregarControl(platform::Form& form, const QString& nombre, const QString& texto = QString());

    // The cells of the first sheet of a workbook: coordinate -> {value,
    // type, bold, h, v, color}.
    static QJsonObject leerLibro(const QString& ruta);
    // The same cells ({value, type}) with their texts as a spreadsheet
    // program reads them: the format's escapes ("_xHHHH_") decoded, as
    // openpyxl's plain loading does not.
    static QJsonObject leerTextos(const QString& ruta);
    // The workbook the desktop was asked to open last ("" when none).
    QString libroAbierto() const;
    // The text of a PDF, laid out (pdftotext -layout), one entry a page.
    static QStringList paginasPdf(const QString& ruta);
    QString pdfAbierto() const;

    // Message boxes shown, as "text | title".
    QStringList cajas() const;

    testing_support::FakeServices fakes;
    // Workbooks are written as real .xlsx files, for openpyxl to read.
    platform::XlsxWorkbookWriter libros;
    std::map<QString, std::unique_ptr<platform::Form>> suplentes;
};

template <class T>
T* OutputFixture::agregarControl(platform::Form& form, const QString& nombre, const QString& texto)
{
    auto* c = new T(form.window());
    c->setObjectName(nombre);
    if constexpr (requires { c->setText(texto); })
        c->setText(texto);
    return c;
}
