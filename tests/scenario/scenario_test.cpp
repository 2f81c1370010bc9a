// One evening of a user, from the start-up dialog to a restore: a contact
// added to a category chosen at start, an activity for a quarter past
// midnight linked to it and announced at its two warnings and its start as
// the clock crosses midnight, an expense settled in part and seen in the
// monthly accumulation, the contacts exported and printed, both databases
// copied away, lost, and brought back. Each step is checked where the user
// sees it and in the database files.
#include "escenario_fixture.h"

#include "administration/FrmAdmAdm.h"
#include "administration/FrmAdmXMes.h"
#include "contacts/FrmAdmCnt.h"
#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/module_form.h"
#include "planner/FrmAdmActiv.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/flexgrid.h"
#include "reminders/FrmVerActvsAhora.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace {

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// The next day is a Tuesday, and the alarm window's day label below expects "martes".
const QDate kHoy(2024, 5, 20); // a Monday
const QDate kManana = kHoy.addDays(1);
// Indexed by the option number 0 to 2, the same index as the grids FlxGrd0 to FlxGrd2 that the
// loop checks.
const char* const kTotales[] = {"TxtTotPer", "TxtTotPerC", "TxtTotPerD"};

template <class T>
T* ctl(platform::Form& form, const char* nombre)
{
    return platform::control<T>(form, QString::fromLatin1(nombre));
}

// A box's whole text replaced by what is typed, as after selecting it.
void reemplazar(QLineEdit* caja, const QString& texto)
{
    caja->setFocus(Qt::MouseFocusReason);
    caja->selectAll();
    QTest::keyClicks(caja, texto);
}

// A double click on a listed file, as the user picks it: QTest's double
// click alone does not make the item current, the first click of the pair does.
void dobleClic(platform::FileList* lista, const QString& archivo)
{
    // Qt::MatchFixedString matches the whole text without regard to case. Exactly one item must
    // match.
    const auto items = lista->findItems(archivo, Qt::MatchFixedString);
    ASSERT_EQ(items.size(), 1) << archivo.toStdString();
    const QPoint centro = lista->visualItemRect(items.first()).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
}

// A single click that makes the file current, as the linking window needs before its grid fills.
void clic(platform::FileList* lista, const QString& archivo)
{
    const auto items = lista->findItems(archivo, Qt::MatchFixedString);
    ASSERT_EQ(items.size(), 1) << archivo.toStdString();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(items.first()).center());
}

QByteArray suma(const QString& ruta)
{
    QFile f(ruta);
    // SHA-256 of the whole file. A file that cannot be opened gives an empty array.
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

QStringList fila(platform::FlexGrid* g, int r)
{
    QStringList out;
    for (int c = 0; c < g->Cols(); ++c)
        out << g->TextMatrix(r, c);
    return out;
}

// What the alarm window showed when it opened.
struct Anuncio {
    QTime reloj;
    int codigo;
    QString hora, actividad, vinculo, telefono, dia;
};

// The steps run in the order the test lists. Each one relies on what the ones before it left: the
// FAMILIA category, the contact ID00001, the clock's time and which form is in front.
class Escenario : public EscenarioFixture {
public:
    void arrancarEligiendoCategoria();
    void agregarContacto();
    void agendarActividadVinculada();
    void oirLaAlarmaPasadaLaMedianoche();
    void saldarUnGastoYVerloEnElAcumulado();
    void exportarLosContactos();
    void imprimirLosContactos();
    void copiarAmbasBases();
    void perderLosDatos();
    void recuperarAmbasBases();
    void encontrarTodo();

    QString archivoCategoria() const { return carpeta() + QStringLiteral("Ids/FAMILIA.mdb"); }
    QString archivoPrincipal() const { return carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"); }
    // The copies go to the other disk under the same file names as the live files.
    QString copiaCategoria() const { return afuera.filePath(QStringLiteral("FAMILIA.mdb")); }
    QString copiaPrincipal() const { return afuera.filePath(QStringLiteral("DBTalven15.mdb")); }

    QString deContacto(const char* campo)
    {
        // Reads through a fresh connection to FAMILIA, from the row of the first contact that
        // agregarContacto creates.
        return valor(categoria(QStringLiteral("FAMILIA")),
                     QStringLiteral("Select * From DContactos Where AGE_IDENT = 'ID00001'"), QLatin1String(campo));
    }
    QString deActividad(const char* campo)
    {
        // The whole table's first row. Only one activity is ever added, so that row is it.
        return valor(principal(), QStringLiteral("Select * From DActividad"), QLatin1String(campo));
    }
    QString deMovimiento(const char* campo)
    {
        // Likewise, the one movement that saldarUnGastoYVerloEnElAcumulado adds.
        return valor(principal(), QStringLiteral("Select * From DAdmin"), QLatin1String(campo));
    }
};

void Escenario::arrancarEligiendoCategoria()
{
    // The user's settings: the contacts at start, warnings 10 and 5 minutes
    // before an activity; a second category made on an earlier day.
    escribirConfig({"Usuario=Familia Gómez", "Id.Inicio=GENERAL", "PortModem=1", "Velocidad=9600", "Prefijo=",
                    "Modo=DT", "Id.Usuario=", "Aviso1=10", "Aviso2=5", "Ds.Actv.=7", "Ds.Aniv.=7", "Ds.Vto.A=5",
                    "Ds.Vto.S=7", "Inicio=1", "M.Graf=0"});
    // FAMILIA.mdb is General.mdb copied under another name. That gives the second category the
    // start-up dialog lists, and it is empty.
    ASSERT_TRUE(QFile::copy(carpeta() + QStringLiteral("Ids/General.mdb"), archivoCategoria()));
    // 23:40, so the activity planned for 00:05 of the next day comes up within the alarm step's
    // window, which crosses midnight.
    fakes.clock.set(kHoy, QTime(23, 40, 0));

    FrmSysLogin().Show();
    ASSERT_TRUE(activa(FrmSysLogin()));
    EXPECT_EQ(FrmSysLogin().Caption(), "Bienvenidos a TALVEN / V.1.5");
    EXPECT_EQ(ctl<QLineEdit>(FrmSysLogin(), "TxtIdIni")->text(), "GENERAL");
    EXPECT_EQ(ctl<QLabel>(FrmSysLogin(), "lblCompanyProduct")->text(), "Familia Gómez");
    auto* lista = ctl<platform::FileList>(FrmSysLogin(), "File1");
    ASSERT_NE(lista, nullptr);
    // The two category files: General.mdb and the copied FAMILIA.mdb.
    EXPECT_EQ(lista->ListCount(), 2);

    // The new category is empty: its first contact is offered at once.
    fakes.dialogs.answer(vbYes);
    dobleClic(lista, QStringLiteral("FAMILIA.mdb"));
    ASSERT_TRUE(QTest::qWaitFor([] { return FrmAdmCnt().Visible() && GL_ModoEdicion == ModoAgregar; }, 3000))
        << cajas().join('\n').toStdString();
    EXPECT_EQ(GL_Categoria, "FAMILIA");
    EXPECT_FALSE(FrmSysLogin().Visible());
    EXPECT_TRUE(MDITalven().Visible());
    EXPECT_EQ(ctl<QLabel>(FrmAdmCnt(), "LblAplica")->text(), "FAMILIA");
    // The question answered above is the only box so far.
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
}

void Escenario::agregarContacto()
{
    // Expected result: the surname typed in lower case is stored in upper case ("núñez" becomes
    // "NÚÑEZ"), and the first name gets only its first letter raised ("ana maría" becomes "Ana
    // maría").
    FrmAdmCntForm& c = FrmAdmCnt();
    EXPECT_EQ(ctl<QLineEdit>(c, "TxtIdent")->text(), "ID00001");
    // Accented lower-case letters cannot be typed key by key offscreen.
    ctl<QLineEdit>(c, "TxtApellido")->setText(QStringLiteral("núñez"));
    ctl<QLineEdit>(c, "TxtNombre")->setText(QStringLiteral("ana maría"));
    teclear(ctl<QLineEdit>(c, "TxtTelef(0)"), QStringLiteral("4555-1234"));
    teclear(ctl<QLineEdit>(c, "TxtCelu"), QStringLiteral("15-6000-7000"));
    teclear(ctl<QLineEdit>(c, "TxtEmail(0)"), QStringLiteral("ana@example.org"));
    ctl<QPushButton>(c, "CmdOK")->click();
    QCoreApplication::processEvents();

    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(ctl<QLabel>(c, "LblApellido")->text(), "NÚÑEZ");
    EXPECT_EQ(deContacto("AGE_APELLIDO"), "NÚÑEZ");
    EXPECT_EQ(deContacto("AGE_NOMBRE"), "Ana maría");
    EXPECT_EQ(deContacto("AGE_EMAIL_PART"), "ana@example.org");
    EXPECT_EQ(deContacto("AGE_CHKMAIL"), "True"); // reachable by mail
    EXPECT_EQ(deContacto("AGE_SELIMP"), "True"); // to be printed
    // The contact went into the category chosen at start. General still has no contacts.
    EXPECT_EQ(filas(categoria(QStringLiteral("General")), QStringLiteral("DContactos")), 0);
}

void Escenario::agendarActividadVinculada()
{
    // Nothing planned from today on: the planner offers the first activity.
    fakes.dialogs.answer(vbYes);
    pulsar(FrmAdmCnt(), "TBarMod", 1);
    FrmAdmActivForm& p = FrmAdmActiv();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FormularioRegistrado() == &p && GL_ModoEdicion == ModoAgregar; }, 3000))
        << cajas().join('\n').toStdString();

    // A call: a type without a frame of details to fill.
    teclear(p.CmbTipoAct->lineEdit(), QStringLiteral("LLAMAR"));
    // Tomorrow in the day picker, then on to the hour: leaving the picker
    // keeps the day.
    p.CmbFecha->editor()->setFocus(Qt::MouseFocusReason);
    // Setting the value does not run the form's handler for a change, so the Change signal is
    // emitted by hand after it, as the user's pick would.
    p.CmbFecha->setValue(kManana);
    emit p.CmbFecha->Change();
    // "0005" is read as 00:05 and stored as "00:05:00".
    teclear(p.CmbHora->lineEdit(), QStringLiteral("0005"));
    p.TxtActiv->setPlainText(QStringLiteral("Llamar a Ana por su cumpleaños"));
    ASSERT_TRUE(p.CmdOK->isEnabled());
    p.CmdOK->click();
    QCoreApplication::processEvents();

    ASSERT_EQ(GL_ModoEdicion, ModoNavegar) << cajas().join('\n').toStdString();
    db::Database base = principal();
    ASSERT_EQ(filas(base, QStringLiteral("DActividad")), 1);
    EXPECT_EQ(deActividad("ACT_FECHA"), "21/05/2024");
    EXPECT_EQ(deActividad("ACT_HORAD"), "00:05:00");
    EXPECT_EQ(deActividad("ACT_NOAVISAR"), "False"); // to be announced
    EXPECT_EQ(deActividad("ACT_IDAPLICA"), "FAMILIA");

    // Edicion > Vincular (F7): the contact picked in the picker.
    fakes.dialogs.onModal(QStringLiteral("FrmVincular"), [](platform::Form& f) {
        ASSERT_TRUE(activa(f));
        clic(ctl<platform::FileList>(f, "File1"), QStringLiteral("FAMILIA.mdb"));
        auto* grilla = ctl<platform::DBGrid>(f, "DBGrid0");
        ASSERT_TRUE(QTest::qWaitFor([&] { return grilla->isVisible(); }, 2000));
        grilla->view()->setFocus(Qt::MouseFocusReason);
        auto* vincular = ctl<QPushButton>(f, "CmdVincular");
        ASSERT_TRUE(QTest::qWaitFor([&] { return vincular->isEnabled(); }, 2000));
        EXPECT_EQ(vincular->text(), "&Vincular con PLANIFICADOR");
        vincular->click();
    });
    tecla(Qt::Key_F7);
    // Exactly one modal form has been shown so far.
    EXPECT_EQ(fakes.dialogs.modalForms(), QStringList{"FrmVincular"});
    ASSERT_TRUE(activa(p));
    EXPECT_EQ(GL_Categoria, "FAMILIA");
    // Linking copies the contact's identifier, surname, phone, mobile and mail into the activity
    // row.
    EXPECT_EQ(deActividad("ACT_VINCULO"), "ID00001");
    EXPECT_EQ(deActividad("ACT_APELLI"), "NÚÑEZ");
    EXPECT_EQ(deActividad("ACT_TELEFONO"), "4555-1234");
    EXPECT_EQ(deActividad("ACT_CELULAR"), "15-6000-7000");
    EXPECT_EQ(deActividad("ACT_EMAIL"), "ana@example.org");
    EXPECT_EQ(p.LblIdCnt->text(), "ID00001");
    EXPECT_EQ(p.LblApelli->text(), "NÚÑEZ");
}

void Escenario::oirLaAlarmaPasadaLaMedianoche()
{
    // The main window's tick at every second from before the first warning
    // to after the start; the user closes the alarm window each time.
    QList<Anuncio> anuncios;
    // From 23:54:55 to 00:05:05 is 611 ticks, one per second. With warnings set at 10 and 5
    // minutes before the 00:05 start, the window must open at 23:55, at 00:00 and at 00:05. The
    // five seconds on each side would catch an early or late opening.
    const QDateTime desde(kHoy, QTime(23, 54, 55));
    const QDateTime hasta(kManana, QTime(0, 5, 5));
    for (QDateTime t = desde; t <= hasta; t = t.addSecs(1)) {
        fakes.clock.set(t);
        // The tick handler is called directly with the clock just set, instead of waiting for a
        // real timer.
        MDITalven().Timer1_Timer();
        FrmVerActvsAhoraForm& a = FrmVerActvsAhora();
        // Seconds without an announcement leave the window unloaded.
        if (!a.IsLoaded())
            continue;
        anuncios.push_back({t.time(), a.LK_Avisar, a.FlxGrd0->TextMatrix(1, 2), a.FlxGrd0->TextMatrix(1, 3),
                            a.LblIdCnt->isVisibleTo(a.window()) ? a.LblIdCnt->text() : QString(),
                            a.TxtTelefono->text(), a.LblFechaHoy->text()});
        a.CmdSalir->click();
        ASSERT_FALSE(a.IsLoaded());
        // The planner under it is the active window again before the next
        // second, as it is for the user.
        ASSERT_TRUE(activa(FrmAdmActiv()));
    }
    // Exactly three openings: any repeated opening within a matching minute would make more.
    ASSERT_EQ(anuncios.size(), 3);
    const struct {
        QTime reloj;
        int codigo;
    } esperados[] = {{QTime(23, 55), AvisoPrimero}, {QTime(0, 0), AvisoSegundo}, {QTime(0, 5), AvisoAhora}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anuncios[i].reloj, esperados[i].reloj);
        EXPECT_EQ(anuncios[i].codigo, esperados[i].codigo);
        EXPECT_EQ(anuncios[i].hora, "00:05:00");
        EXPECT_EQ(anuncios[i].actividad, "Llamar a Ana por su cumpleaños");
        EXPECT_EQ(anuncios[i].vinculo, "ID00001");
        EXPECT_EQ(anuncios[i].telefono, "4555-1234");
        // The label names the activity's day, the Tuesday, even for the first warning given on the
        // Monday.
        EXPECT_EQ(anuncios[i].dia, "Aviso de Actividades del dia martes, 21 may 2024");
    }
}

void Escenario::saldarUnGastoYVerloEnElAcumulado()
{
    // An empty administration offers its first movement.
    fakes.dialogs.answer(vbYes);
    // From the planner, button 3 of TBarMod opens the administration. The yes queued above answers
    // its question about having no movement.
    pulsar(FrmAdmActiv(), "TBarMod", 3);
    FrmAdmAdmForm& a = FrmAdmAdm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FormularioRegistrado() == &a && GL_ModoEdicion == ModoAgregar; }, 3000))
        << cajas().join('\n').toStdString();
    ctl<QComboBox>(a, "CmbTipMov")->setCurrentText(QStringLiteral("S"));
    teclear(ctl<QComboBox>(a, "CmbEmpresa")->lineEdit(), QStringLiteral("gas del sur"));
    // Result: the company typed in lower case is shown in upper case, the new movement is marked
    // "NC", and its due date is the clock's day, the Tuesday the alarm step left it on.
    reemplazar(ctl<QLineEdit>(a, "TxtImpoaPagar"), QStringLiteral("150"));
    ctl<QPushButton>(a, "CmdOK")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(GL_ModoEdicion, ModoNavegar) << cajas().join('\n').toStdString();
    EXPECT_EQ(ctl<QComboBox>(a, "CmbEmpresa")->currentText(), "GAS DEL SUR");
    EXPECT_EQ(ctl<QLabel>(a, "LblMarca")->text(), "NC");
    EXPECT_EQ(deMovimiento("DADM_FECVTO"), "21/05/2024");
    EXPECT_EQ(deMovimiento("DADM_IMPAPAG"), "150");
    EXPECT_EQ(deMovimiento("DADM_MARCA"), "NC");

    // Settled in part: 100 of the 150.
    ASSERT_TRUE(ctl<QPushButton>(a, "CmdPagar")->isEnabled());
    ctl<QPushButton>(a, "CmdPagar")->click();
    // Paying proposes the whole 150 in the Spanish money format. It is replaced with 100, which
    // leaves the movement marked "CP" with a balance of -50,00$.
    EXPECT_EQ(ctl<QLineEdit>(a, "TxtImpoCanc")->text(), "150,00$");
    reemplazar(ctl<QLineEdit>(a, "TxtImpoCanc"), QStringLiteral("100"));
    ctl<QPushButton>(a, "CmdOK")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(GL_ModoEdicion, ModoNavegar) << cajas().join('\n').toStdString();
    EXPECT_EQ(ctl<QLabel>(a, "LblMarca")->text(), "CP");
    EXPECT_EQ(ctl<QLineEdit>(a, "TxtSaldo")->text(), "-50,00$");
    EXPECT_TRUE(ctl<QPushButton>(a, "CmdPagar")->isEnabled()); // still pending
    EXPECT_EQ(deMovimiento("DADM_IMPPAGADO"), "100");
    EXPECT_EQ(deMovimiento("DADM_MARCA"), "CP");
    EXPECT_EQ(deMovimiento("DADM_FOPA"), "EFECTIVO");
    EXPECT_EQ(deMovimiento("DADM_FECPAG"), "21/05/2024");

    // The monthly accumulation of the last twelve months, May the last.
    pulsar(a, "TBar", 13);
    FrmAdmXMesForm& m = FrmAdmXMes();
    ASSERT_TRUE(m.Visible());
    ctl<QPushButton>(m, "CmdOK")->click();
    const QString total = QStringLiteral("Total Mensual.....-->");
    const struct {
        int opcion;
        QString mayo;
    } grillas[] = {{0, "-150,00$"}, {1, "-100,00$"}, {2, "-50,00$"}};
    for (const auto& g : grillas) {
        SCOPED_TRACE(g.opcion);
        platform::control<QRadioButton>(m, QStringLiteral("Opcion"), g.opcion)->click();
        platform::FlexGrid* grilla = platform::control<platform::FlexGrid>(m, QStringLiteral("FlxGrd%1").arg(g.opcion));
        ASSERT_TRUE(grilla->isVisibleTo(m.window()));
        // Three rows: the month headers, the one company, and the monthly total.
        ASSERT_EQ(grilla->Rows(), 3);
        // Column 0 is the company and columns 1 to 12 run from June to May, the clock's month
        // last. Column 13 repeats the row's total, so for a single movement it equals May.
        EXPECT_EQ(grilla->TextMatrix(0, 12), "Mayo");
        EXPECT_EQ(grilla->TextMatrix(0, 1), "Junio");
        const QStringList empresa = fila(grilla, 1);
        EXPECT_EQ(empresa.value(0), "GAS DEL SUR");
        EXPECT_EQ(empresa.value(12), g.mayo);
        EXPECT_EQ(empresa.value(13), g.mayo);
        EXPECT_EQ(empresa.mid(1, 11), QStringList(11, QStringLiteral("0")));
        EXPECT_EQ(grilla->TextMatrix(2, 0), total);
        EXPECT_EQ(grilla->TextMatrix(2, 12), g.mayo);
        EXPECT_EQ(ctl<QLineEdit>(m, kTotales[g.opcion])->text(), g.mayo);
    }
    EXPECT_EQ(ctl<QLineEdit>(m, "TxtTotMov")->text(), "1");
    ctl<QPushButton>(m, "CmdSalir")->click();
    EXPECT_FALSE(m.IsLoaded());
    // The user clicks back into the main window.
    MDITalven().windowIfLoaded()->activateWindow();
    ASSERT_TRUE(activa(a));
}

void Escenario::exportarLosContactos()
{
    // From the administration, button 1 of TBarMod brings back the contacts.
    pulsar(FrmAdmAdm(), "TBarMod", 1);
    FrmAdmCntForm& c = FrmAdmCnt();
    ASSERT_TRUE(activa(c));
    ASSERT_EQ(FormularioRegistrado(), &c);
    const int antes = int(fakes.dialogs.messages().size());
    fakes.dialogs.answer(vbOK);
    // The script is queued in the order the export asks: the OK box, the template file chosen,
    // then "1" typed.
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/Contactos.xls"));
    fakes.dialogs.type(QStringLiteral("1"));
    pulsar(c, "TBarCons", 11);
    EXPECT_EQ(fakes.dialogs.messages().size(), antes + 1) << cajas().join('\n').toStdString();
    // The template is an .xls file, but the workbook shown is the .xlsx the writer produced.
    const QString libro = abierto(QStringLiteral(".xlsx"));
    ASSERT_FALSE(libro.isEmpty()) << "no workbook was shown";
    const QJsonObject celdas = leerLibro(libro);
    const struct {
        const char* celda;
        QString valor;
    } esperadas[] = {
        {"B1", "Contactos"},         {"B2", "FAMILIA"},           {"A4", "Sec."},
        {"B4", "Apellido y Nombre"}, {"A5", "ID00001"},           {"B5", "NÚÑEZ; Ana maría"},
        {"D5", "4555-1234"},         {"F5", "15-6000-7000"},      {"H5", "ana@example.org"},
        {"B7", "Total de Registros en FAMILIA: 1"},
    };
    for (const auto& e : esperadas)
        EXPECT_EQ(celdas.value(QLatin1String(e.celda)).toString(), e.valor) << e.celda;
    // G1 holds the clock's day, written year first.
    EXPECT_TRUE(celdas.value(QStringLiteral("G1")).toString().startsWith(QStringLiteral("2024-05-21")))
        << celdas.value(QStringLiteral("G1")).toString().toStdString();
    // The single contact fills row 5, the total is in row 7, and row 6 stays empty.
    EXPECT_FALSE(celdas.contains(QStringLiteral("A6")));
}

void Escenario::imprimirLosContactos()
{
    FrmAdmCntForm& c = FrmAdmCnt();
    // The print window's script: wait for CmdOK, check that the list option is the default, print,
    // and unload the window if printing left it open.
    fakes.dialogs.onModal(QStringLiteral("FrmImprimir"), [](platform::Form& f) {
        auto* imprimir = ctl<QPushButton>(f, "CmdOK");
        ASSERT_TRUE(QTest::qWaitFor([&] { return imprimir->isEnabled(); }, 3000));
        EXPECT_TRUE(ctl<QRadioButton>(f, "OpcImpre(0)")->isChecked()); // a list
        imprimir->click();
        if (f.IsLoaded())
            f.Unload();
    });
    // Button 8 of TBar on the contacts form prints. The PDF lands in the folder's Temp directory
    // under the list's name.
    pulsar(c, "TBar", 8);
    ASSERT_TRUE(activa(c));
    const QString pdf = abierto(QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.endsWith(QStringLiteral("/Temp/Listado de Contactos.pdf"))) << pdf.toStdString();
    const QStringList paginas = paginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas.first();
    EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("LISTA DE CONTACTOS DE: FAMILIA")))) << p.toStdString();
    // The layout spaces the fields apart, so the pattern allows for runs of spaces between them.
    EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("NÚÑEZ +Ana maría .*4555-1234 +15-6000-7000 *ana@example\\.org"))))
        << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("Cantidad de Registros Impresos: 1")));
}

void Escenario::copiarAmbasBases()
{
    // The copy window's button gets the category's name once the window is ready. Then each copy
    // asks a question and a target file, first for the category and then for the main database,
    // and all four answers are queued before the click.
    fakes.dialogs.onModal(QStringLiteral("FrmCopiaBase"), [this](platform::Form& f) {
        platform::Form& copia = f;
        ASSERT_TRUE(QTest::qWaitFor([&] { return ctl<QPushButton>(copia, "CmdCopiar")->text() != "&Copiar"; }, 3000));
        EXPECT_EQ(ctl<QPushButton>(copia, "CmdCopiar")->text(), "Copiar FAMILIA a Otro Disco o PC");
        fakes.dialogs.answer(vbYes);
        fakes.dialogs.chooseFile(copiaCategoria());
        fakes.dialogs.answer(vbYes);
        fakes.dialogs.chooseFile(copiaPrincipal());
        ctl<QPushButton>(copia, "CmdCopiar")->click();
        EXPECT_EQ(ctl<QLabel>(copia, "LblPrgrBar")->text(), "Finalizada la Copia........");
        ctl<QPushButton>(copia, "CmdSalir")->click();
    });
    // Button 12 of TBarCons on the contacts form opens the copy window.
    pulsar(FrmAdmCnt(), "TBarCons", 12);
    EXPECT_EQ(fakes.dialogs.modalForms().count(QStringLiteral("FrmCopiaBase")), 1);
    // The copies are the live files, byte for byte, and open as databases.
    EXPECT_EQ(suma(copiaCategoria()), suma(archivoCategoria()));
    EXPECT_EQ(suma(copiaPrincipal()), suma(archivoPrincipal()));
    // The copy opens with the program's password, and its first contact reads back.
    EXPECT_EQ(valor(db::Database::open(copiaCategoria(), PasswordBases()), QStringLiteral("DContactos"),
                    QStringLiteral("AGE_APELLIDO")),
              "NÚÑEZ");
    // The contacts window comes back on the current category.
    ASSERT_TRUE(QTest::qWaitFor([] { return FrmAdmCnt().Visible() && FormularioRegistrado() == &FrmAdmCnt(); }, 3000));
    EXPECT_EQ(ctl<QLabel>(FrmAdmCnt(), "LblAplica")->text(), "FAMILIA");
    EXPECT_EQ(ctl<QLabel>(FrmAdmCnt(), "LblApellido")->text(), "NÚÑEZ");
}

void Escenario::perderLosDatos()
{
    // The contact deleted; the empty category offers a new first one: no.
    fakes.dialogs.answer(vbYes);
    fakes.dialogs.answer(vbNo);
    // Button 5 of TBar on the contacts form deletes the current contact.
    pulsar(FrmAdmCnt(), "TBar", 5);
    EXPECT_EQ(filas(categoria(QStringLiteral("FAMILIA")), QStringLiteral("DContactos")), 0);

    // The movement deleted too.
    pulsar(FrmAdmCnt(), "TBarMod", 3);
    FrmAdmAdmForm& a = FrmAdmAdm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FormularioRegistrado() == &a; }, 3000));
    EXPECT_EQ(ctl<QComboBox>(a, "CmbEmpresa")->currentText(), "GAS DEL SUR");
    fakes.dialogs.answer(vbYes);
    fakes.dialogs.answer(vbNo);
    // Button 6 of TBar on the administration form deletes the movement, with the same pair of
    // answers.
    pulsar(a, "TBar", 6);
    EXPECT_EQ(filas(principal(), QStringLiteral("DAdmin")), 0);
}

void Escenario::recuperarAmbasBases()
{
    // The same copy window, opened from the administration, restores from the two copies in the
    // same order: category first, then the main database.
    fakes.dialogs.onModal(QStringLiteral("FrmCopiaBase"), [this](platform::Form& f) {
        platform::Form& copia = f;
        ASSERT_TRUE(QTest::qWaitFor([&] { return ctl<QPushButton>(copia, "CmdRecuperar")->text() != "&Recuperar"; }, 3000));
        EXPECT_EQ(ctl<QPushButton>(copia, "CmdRecuperar")->text(), "Recuperar FAMILIA desde Otro Disco o PC");
        fakes.dialogs.answer(vbYes);
        fakes.dialogs.chooseFile(copiaCategoria());
        fakes.dialogs.answer(vbYes);
        fakes.dialogs.chooseFile(copiaPrincipal());
        ctl<QPushButton>(copia, "CmdRecuperar")->click();
        EXPECT_EQ(ctl<QLabel>(copia, "LblPrgrBar")->text(), "Finalizada la Recuperación........");
        ctl<QPushButton>(copia, "CmdSalir")->click();
    });
    pulsar(FrmAdmAdm(), "TBarCons", 12);
    // The count is for the whole evening: the copy and the restore.
    EXPECT_EQ(fakes.dialogs.modalForms().count(QStringLiteral("FrmCopiaBase")), 2);
    EXPECT_EQ(suma(archivoCategoria()), suma(copiaCategoria()));
    EXPECT_EQ(suma(archivoPrincipal()), suma(copiaPrincipal()));
}

void Escenario::encontrarTodo()
{
    // In the files.
    EXPECT_EQ(integridad(categoria(QStringLiteral("FAMILIA"))), "ok");
    // A sound file answers with the single row "ok".
    EXPECT_EQ(integridad(principal()), "ok");
    EXPECT_EQ(deContacto("AGE_APELLIDO"), "NÚÑEZ");
    EXPECT_EQ(deActividad("ACT_VINCULO"), "ID00001");
    EXPECT_EQ(deActividad("ACT_IDAPLICA"), "FAMILIA");
    // The restored main database has the movement back, still paid in part.
    EXPECT_EQ(deMovimiento("DADM_MARCA"), "CP");

    // In the windows: the administration came back on the movement ...
    FrmAdmAdmForm& a = FrmAdmAdm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.Visible() && FormularioRegistrado() == &a; }, 3000));
    EXPECT_EQ(ctl<QComboBox>(a, "CmbEmpresa")->currentText(), "GAS DEL SUR");
    EXPECT_EQ(ctl<QLabel>(a, "LblMarca")->text(), "CP");
    // ... the contacts show the contact ...
    pulsar(a, "TBarMod", 1);
    FrmAdmCntForm& c = FrmAdmCnt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FormularioRegistrado() == &c; }, 3000));
    EXPECT_EQ(ctl<QLabel>(c, "LblAplica")->text(), "FAMILIA");
    EXPECT_EQ(ctl<QLabel>(c, "LblApellido")->text(), "NÚÑEZ");
    // ... and the planner today's activity with its link.
    pulsar(c, "TBarMod", 1);
    FrmAdmActivForm& p = FrmAdmActiv();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FormularioRegistrado() == &p; }, 3000));
    EXPECT_EQ(p.TxtActiv->toPlainText(), "Llamar a Ana por su cumpleaños");
    EXPECT_EQ(p.LblIdCnt->text(), "ID00001");
    // Nothing asked the program to end at any point of the evening.
    EXPECT_EQ(finesDePrograma, 0);
}

TEST_F(Escenario, AnEveningFromTheStartToARestore)
{
    const struct {
        const char* paso;
        void (Escenario::*hacer)();
    } pasos[] = {
        {"start and choose a category", &Escenario::arrancarEligiendoCategoria},
        {"add a contact", &Escenario::agregarContacto},
        {"plan an activity linked to it", &Escenario::agendarActividadVinculada},
        {"hear the alarm across midnight", &Escenario::oirLaAlarmaPasadaLaMedianoche},
        {"settle an expense and see it in the month", &Escenario::saldarUnGastoYVerloEnElAcumulado},
        {"export the contacts", &Escenario::exportarLosContactos},
        {"print the contacts", &Escenario::imprimirLosContactos},
        {"copy both databases", &Escenario::copiarAmbasBases},
        {"lose the data", &Escenario::perderLosDatos},
        {"restore both databases", &Escenario::recuperarAmbasBases},
        {"find everything", &Escenario::encontrarTodo},
    };
    // Each step adds its name to any failure. A fatal failure inside a step's helper only leaves
    // that helper, and HasFatalFailure catches it here. Later steps would act on a state that
    // never came about, so the test stops.
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.paso);
        (this->*p.hacer)();
        if (HasFatalFailure())
            return;
    }
    // Every queued answer was taken, so no question the script expected failed to come up.
    EXPECT_EQ(fakes.dialogs.unusedAnswers(), 0);
    // The only boxes of the evening were the questions the user answered:
    // no error or notice came up on the way.
    QStringList titulos;
    for (const auto& m : fakes.dialogs.messages())
        titulos << m.title;
    const QString vacia = QStringLiteral("Base sin Registros Activos.....");
    const QStringList preguntas = {
        vacia,                                     // the first contact
        vacia,                                     // the first activity
        vacia,                                     // the first movement
        QStringLiteral("Abrir libro de Excel...."), // the export
        QStringLiteral("Copiar Contactos"),
        QStringLiteral("Copiar Base de Administracion"),
        QStringLiteral("Eliminacion"),             // the contact
        vacia,
        QStringLiteral("Eliminacion"),             // the movement
        vacia,
        QStringLiteral("Recuperar Contactos"),
        QStringLiteral("Recuperar Base de Administración"),
    };
    // The titles are compared as one joined text, so a failure shows both lists in full, in order.
    EXPECT_EQ(titulos.join(QLatin1Char('\n')).toStdString(), preguntas.join(QLatin1Char('\n')).toStdString());
}

} // namespace
