#include "output/output_fixture.h"

#include "frame/FrmSysLogin.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "output/output_wiring.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/printer.h"
#include "platform/services/services.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/external_tool.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>

ModuloSuplente::ModuloSuplente(const QString& nombre, const QString& datos, const QString& base, const QString& origen)
    : platform::Form(nombre), m_nombreDatos(datos), m_base(base), m_origen(origen)
{
    setDesignSize(6000, 4000);
}

void ModuloSuplente::createControls(QWidget* w)
{
    // The label reads GENERAL, the same value SetUp gives GL_Categoria.
    auto* etiqueta = new QLabel(QStringLiteral("GENERAL"), w);
    etiqueta->setObjectName(QStringLiteral("LblAplica"));
    auto* grilla = new QLabel(w);
    grilla->setObjectName(QStringLiteral("DBGrid0"));
    // m_datos is a QPointer, so datos() returns null once the window has destroyed this control.
    m_datos = new platform::DataControl(w);
    m_datos->setObjectName(m_nombreDatos);
    m_datos->setPassword(PasswordBases());
    m_datos->setDatabaseName(m_base);
    m_datos->setRecordSource(m_origen);
    m_datos->hide();
}

namespace {

// categoria picks Ids/General.mdb over Dbase/DBTalven15.mdb as the database, and tabla is the
// record source used when modulo() gets an empty origen.
struct Modulo {
    const char* nombre;
    const char* datos;
    bool categoria;
    const char* tabla;
};
const Modulo kModulos[] = {
    {"FrmAdmCnt", "DtAgenda", true, "DContactos"},     {"FrmAdmActiv", "DtActividad", false, "DActividad"},
    {"FrmAdmAniv", "DtAniversario", false, "DAniversario"}, {"FrmAdmAdm", "DTAdmin", false, "DAdmin"},
    {"FrmAdmMat", "DtMaterial", false, "DMaterial"},
};

} // namespace

void OutputFixture::SetUp()
{
    ProgramFolderFixture::SetUp();
    clearFrameProcedures();
    registerFrameProcedures();
    registerOutputProcedures();
    GL_Categoria = QStringLiteral("GENERAL");
    GL_Usuario = QStringLiteral("Prueba");
    // The notices are checked through cajas().
    fakes.dialogs.acceptInformationBoxes(true);
    // Workbooks stay real files until TearDown puts the fake writer back.
    platform::setWorkbookWriter(&libros);
}

void OutputFixture::TearDown()
{
    platform::setWorkbookWriter(&fakes.workbooks);
    // Forms are unloaded newest first.
    for (platform::Form* f : platform::Forms.lastToFirst())
        f->Unload();
    for (const auto& [nombre, form] : suplentes)
        registerFormFactory(nombre, {});
    suplentes.clear();
    registerFormFactory(QStringLiteral("FrmImprimir"), {});
    clearFrameProcedures();
    platform::printer().reset();
    // Flushes objects queued with deleteLater before the program folder is removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolderFixture::TearDown();
}

db::Database OutputFixture::principal()
{
    return db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
}

db::Database OutputFixture::categoria()
{
    return db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
}

void OutputFixture::agregar(db::Database base, const QString& tabla, const QMap<QString, QVariant>& campos)
{
    db::Recordset rs = base.openRecordset(tabla);
    rs.AddNew();
    for (auto it = campos.begin(); it != campos.end(); ++it)
        rs.Fields(it.key()).setValue(db::Variant::fromQVariant(it.value()));
    rs.Update();
}

ModuloSuplente& OutputFixture::modulo(const QString& nombre, const QString& origen)
{
    // A linear search over kModulos; the name must appear there. For example, modulo("FrmAdmCnt")
    // opens DContactos in Ids/General.mdb.
    const Modulo* m = nullptr;
    for (const Modulo& candidato : kModulos)
        if (nombre == QLatin1String(candidato.nombre))
            m = &candidato;
    EXPECT_NE(m, nullptr) << nombre.toStdString();
    const QString base = carpeta() + (m->categoria ? QStringLiteral("Ids/General.mdb") : QStringLiteral("Dbase/DBTalven15.mdb"));
    auto form = std::make_unique<ModuloSuplente>(nombre, QLatin1String(m->datos), base,
                                                 origen.isEmpty() ? QLatin1String(m->tabla) : origen);
    ModuloSuplente& ref = *form;
    suplentes[nombre] = std::move(form);
    platform::Form* p = &ref;
    // The factory hands out the form that suplentes owns, so a lookup by name finds this same
    // instance.
    registerFormFactory(nombre, [p] { return p; });
    ref.Load();
    // Refreshing after Load makes the data source read the rows the test has already added.
    ref.datos()->Refresh();
    return ref;
}

platform::Form& OutputFixture::informe(const QString& nombre)
{
    auto form = std::make_unique<platform::Form>(nombre);
    platform::Form& ref = *form;
    suplentes[nombre] = std::move(form);
    ref.Load();
    // The grid is created after Load, on the loaded window, which then owns it.
    auto* grilla = new platform::FlexGrid(ref.window());
    grilla->setObjectName(QStringLiteral("FlxGrd0"));
    return ref;
}

QJsonObject OutputFixture::leerLibro(const QString& ruta) { return testing_support::workbookCells(ruta); }

QJsonObject OutputFixture::leerTextos(const QString& ruta) { return testing_support::workbookTexts(ruta); }

QString OutputFixture::libroAbierto() const
{
    // Walks the calls newest first, so the most recently opened .xlsx wins, and the result is
    // empty when none was opened.
    for (auto it = fakes.desktop.calls().crbegin(); it != fakes.desktop.calls().crend(); ++it)
        if (it->args.value(0).endsWith(QStringLiteral(".xlsx")))
            return it->args.value(0);
    return QString();
}

QString OutputFixture::pdfAbierto() const
{
    for (auto it = fakes.desktop.calls().crbegin(); it != fakes.desktop.calls().crend(); ++it)
        if (it->args.value(0).endsWith(QStringLiteral(".pdf")))
            return it->args.value(0);
    return QString();
}

QStringList OutputFixture::paginasPdf(const QString& ruta) { return testing_support::pdfPages(ruta); }

QStringList OutputFixture::cajas() const
{
    QStringList out;
    // The messages keep the order in which they were shown.
    for (const auto& m : fakes.dialogs.messages())
        out << m.text + QStringLiteral(" | ") + m.title;
    return out;
}
