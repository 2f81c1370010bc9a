// A record open in a module form (an addition, a change) stays the
// person's until the form's own OK or Cancel ends it. The commands of the
// other windows that would close that form or open it afresh (the module
// switch, the day's lists and the card's icons of the contacts, the links
// box, a record's "linked to" link, the call log, the movement selection's
// "Adm") bring it to the front as it stands; a command that closes every
// window asks first. The contacts reached through a link come with their
// menus and keys, and the current category is always the one they show.
#include "module_editors.h"

#include "accessories/FrmCopiaBase.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "platform/db/database.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

// How the other window's command is given.
enum class Via {
    Barra,             // its module-switch bar's button for the module
    ListaDia,          // a double-click on a row of one of the contacts' day lists
    IconoFicha,        // an icon of the contacts' card
    CuadroVinculos,    // a button of the contacts' links box
    Vinculado,         // the record's "linked to" link
    CuadernoActividad, // the call log's "Crear como Actividad"
    CuadernoContacto,  // the call log's link to the contact
    ResumenAdm,        // "Adm" of the movement selection reached from the due dates' grid
};

struct Comando {
    const char* nombre;
    const char* origen; // the module whose window gives the command
    Via via;
    const char* control = nullptr;
    const char* aviso = nullptr; // the box that says why the command was not carried out
};

struct Caso {
    Comando comando;
    Editor editor;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.comando.nombre << "/" << c.editor.modulo; }

class OtrasVentanas : public ConEditores {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The contact the contacts form opens on has a birth date, and every
        // record of the other modules is linked to it; one call of the call
        // log is linked to another contact.
        m_contacto = valorCategoria(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"),
                                    QStringLiteral("AGE_IDENT"));
        m_otro = valorCategoria(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO DESC, AGE_NOMBRE DESC"),
                                QStringLiteral("AGE_IDENT"));
        ASSERT_NE(m_contacto, m_otro);
        {
            db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
            ASSERT_TRUE(base.isSet());
            for (const char* prefijo : {"ACT", "ANI", "DADM", "DMAT"}) {
                const QString tabla = QLatin1String(prefijo) == QLatin1String("ACT")    ? QStringLiteral("DActividad")
                                      : QLatin1String(prefijo) == QLatin1String("ANI")  ? QStringLiteral("DAniversario")
                                      : QLatin1String(prefijo) == QLatin1String("DADM") ? QStringLiteral("DAdmin")
                                                                                        : QStringLiteral("DMaterial");
                base.execute(QStringLiteral("UPDATE %1 SET %2_VINCULO = '%3', %2_IDAPLICA = 'GENERAL'")
                                 .arg(tabla, QLatin1String(prefijo), m_contacto));
            }
        }
        {
            db::Database base = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
            ASSERT_TRUE(base.isSet());
            base.execute(QStringLiteral("UPDATE DContactos SET AGE_CUMPLE = #5-20-1980# WHERE AGE_IDENT = '%1'").arg(m_contacto));
            base.execute(QStringLiteral("INSERT INTO TLLamados (MRC_TIPO, MRC_NOMBRE, MRC_TELEFONO, MRC_FECHA, MRC_HORA, "
                                        "MRC_MOTIVO, MRC_IDAPLICA, MRC_VINCULO) VALUES ('S', 'Ruiz', '4444-5555', "
                                        "#3-14-2024#, #11:30:00#, 'Presupuesto', 'GENERAL', '%1')")
                             .arg(m_otro));
        }
    }

    // A click on a row of a grid's view.
    void clicEnFila(QWidget* grilla, bool doble)
    {
        auto* vista = qobject_cast<QAbstractItemView*>(grilla);
        if (!vista && grilla)
            vista = grilla->findChild<QAbstractItemView*>();
        ASSERT_NE(vista, nullptr);
        ASSERT_GT(vista->model()->rowCount(), 0) << "the list is empty";
        const QPoint fila = vista->viewport()->mapToGlobal(vista->visualRect(vista->model()->index(0, 1)).center());
        clicEn(fila, doble ? Qt::LeftButton : Qt::RightButton);
        if (doble)
            clicEn(fila);
    }

    void abrirCuaderno(platform::Form& origen)
    {
        auto* consultas = ctl<platform::Toolbar>(origen, QStringLiteral("TBarCons"));
        ASSERT_NE(consultas, nullptr);
        clic(consultas->buttonWidget(8));
        platform::Form* cuaderno = nullptr;
        ASSERT_TRUE(esperar([&] {
            cuaderno = platform::Forms.byName(QStringLiteral("FrmLLamados"));
            return cuaderno && esLaActiva(*cuaderno) && tieneElTeclado(QApplication::activeWindow());
        })) << "the call log did not open";
    }

    // The movement selection as the due dates reach it: the six-day grid of
    // the consultations bar, its list, the list's magnifier; then a company
    // typed and "Adm".
    void admDesdeLaSeleccion(platform::Form& origen, const QString& empresa)
    {
        const auto abierta = [](const char* nombre) {
            platform::Form* f = platform::Forms.byName(QLatin1String(nombre));
            return f && f->IsLoaded() && esLaActiva(*f) && tieneElTeclado(QApplication::activeWindow()) ? f : nullptr;
        };
        clic(ctl<platform::Toolbar>(origen, QStringLiteral("TBarCons"))->buttonWidget(3));
        platform::Form* ventana = nullptr;
        ASSERT_TRUE(esperar([&] { return (ventana = abierta("FrmVerVtosGri")); })) << "the due dates' grid did not open";
        clic(ctl(*ventana, QStringLiteral("CmdVer")));
        ASSERT_TRUE(esperar([&] { return (ventana = abierta("FrmVerVtosSig")); })) << "the due dates' list did not open";
        clic(ctl(*ventana, QStringLiteral("CmdVer")));
        ASSERT_TRUE(esperar([&] { return (ventana = abierta("FrmAdmXEmp")); })) << "the selection did not open";
        clic(ctl(*ventana, QStringLiteral("CmbEmpresa")));
        teclas(QStringLiteral("{Ctrl+A}") + empresa);
        QWidget* adm = ctl(*ventana, QStringLiteral("CmdIrAdm"));
        ASSERT_TRUE(adm && adm->isEnabled()) << "Adm is not offered";
        clic(adm);
    }

    void ejecutar(platform::Form& origen, const Caso& c)
    {
        const Comando& k = c.comando;
        switch (k.via) {
        case Via::Barra:
            clic(ctl<platform::Toolbar>(origen, QStringLiteral("TBarMod"))->buttonWidget(botonDe(k.origen, c.editor.modulo)));
            break;
        case Via::ListaDia: {
            QWidget* lista = ctl(origen, QLatin1String(k.control));
            ASSERT_NE(lista, nullptr);
            // The due payments share their place with the activities.
            if (!lista->isVisible())
                clic(ctl(origen, QStringLiteral("CmdSwap")));
            ASSERT_TRUE(esperar([&] { return lista->isVisible(); }, 2000));
            clicEnFila(lista, true);
            break;
        }
        case Via::IconoFicha:
            clic(ctl(origen, QLatin1String(k.control)));
            break;
        case Via::CuadroVinculos: {
            clic(ctl(origen, QStringLiteral("LblIdent")));
            QWidget* boton = ctl(origen, QLatin1String(k.control));
            ASSERT_TRUE(boton && esperar([&] { return boton->isVisible() && boton->isEnabled(); }, 3000))
                << k.control << " is not offered";
            clic(boton);
            break;
        }
        case Via::Vinculado: {
            auto* enlace = ctl<QLabel>(origen, QStringLiteral("LblIdCnt"));
            ASSERT_TRUE(enlace && enlace->text().size() >= 2) << "the record shown is not linked";
            clic(enlace);
            break;
        }
        case Via::CuadernoActividad: {
            abrirCuaderno(origen);
            platform::Form& cuaderno = *platform::Forms.byName(QStringLiteral("FrmLLamados"));
            clicEnFila(ctl(cuaderno, QStringLiteral("DBGrid0")), false);
            ASSERT_NO_FATAL_FAILURE(elegirEnMenu(QStringLiteral("Crear como Actividad")));
            break;
        }
        case Via::CuadernoContacto: {
            abrirCuaderno(origen);
            platform::Form& cuaderno = *platform::Forms.byName(QStringLiteral("FrmLLamados"));
            auto* enlace = ctl<QLabel>(cuaderno, QStringLiteral("LblIdCnt"));
            ASSERT_TRUE(enlace && esperar([&] { return enlace->text() == m_otro; }, 3000)) << "the call is not linked";
            clic(enlace);
            break;
        }
        case Via::ResumenAdm:
            admDesdeLaSeleccion(origen, QStringLiteral("EMPRESA"));
            break;
        }
    }

    QString m_contacto; // the contact the contacts form opens on
    QString m_otro;     // the contact the call is linked to
};

class OtraVentana : public OtrasVentanas, public ::testing::WithParamInterface<Caso> {};

} // namespace

TEST_P(OtraVentana, TheFormHoldingTheRecordComesForwardAsItStands)
{
    const Caso& c = GetParam();
    const Editor& e = c.editor;
    platform::Form& origen = abrirModulo(QLatin1String(c.comando.origen));
    platform::Form& editor = abrirDesde(origen, c.comando.origen, e.modulo);
    const QPointer<QWidget> caja = comenzar(editor, e);
    ASSERT_TRUE(caja);
    ASSERT_EQ(GL_ModoEdicion, e.modo());
    const QString identificador = e.categoria() ? ctl<QLabel>(editor, QStringLiteral("LblIdent"))->text() : QString();
    volverA(origen);

    ejecutar(origen, c);
    ASSERT_FALSE(HasFatalFailure());
    esperar([&] { return esLaActiva(editor) && tieneElTeclado(QApplication::activeWindow()); });
    calma();

    ASSERT_TRUE(caja && editor.IsLoaded()) << "the form holding the record was closed";
    EXPECT_TRUE(esLaActiva(editor)) << e.modulo << " is not in front";
    if (c.comando.aviso)
        EXPECT_EQ(cajasCon(QString::fromUtf8(c.comando.aviso)), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(GL_ModoEdicion, e.modo()) << "the record is no longer open";
    auto* ok = ctl<QPushButton>(editor, QStringLiteral("CmdOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isEnabled()) << "OK is off";
    EXPECT_EQ(textoDe(caja).trimmed().toStdString(), kTexto.toStdString());
    EXPECT_TRUE(guardados(e).isEmpty()) << "stored before OK";
    EXPECT_EQ(foco(), caja.data()) << "the focus is not back in the box";
    teclas(QStringLiteral("{End}s"));
    EXPECT_EQ(textoDe(caja).trimmed().toStdString(), (kTexto + QLatin1Char('s')).toStdString());
    teclas(QStringLiteral("{Backspace}"));

    clic(ctl(editor, QLatin1String(e.guarda ? "CmdOK" : "CmdCancel")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(guardados(e).size(), e.guarda ? 1 : 0) << cajas().join(QLatin1Char('\n')).toStdString();
    // The form goes on with the record it had, never one a command meant
    // to open it on.
    if (e.categoria())
        EXPECT_EQ(ctl<QLabel>(editor, QStringLiteral("LblIdent"))->text().toStdString(), identificador.toStdString());
}

namespace {

std::vector<Caso> casos()
{
    std::vector<Caso> v;
    for (const Editor& e : {kPlanificador, kAniversarios, kAdministracion, kCatalogo})
        v.push_back({{"Barra", "Contactos", Via::Barra}, e});
    v.push_back({{"ListaActividades", "Contactos", Via::ListaDia, "DBGrid1"}, kPlanificador});
    v.push_back({{"ListaVencimientos", "Contactos", Via::ListaDia, "DBGrid2"}, kAdministracion});
    v.push_back({{"IconoPlan", "Contactos", Via::IconoFicha, "Image4(0)"}, kPlanificador});
    v.push_back({{"IconoIngresos", "Contactos", Via::IconoFicha, "Image4(1)"}, kAdministracion});
    v.push_back({{"VinculadasActividades", "Contactos", Via::CuadroVinculos, "CmdVincActiv"}, kPlanificador});
    v.push_back({{"VinculadosAniversarios", "Contactos", Via::CuadroVinculos, "CmdVincAniv"}, kAniversarios});
    v.push_back({{"VinculadosMovimientos", "Contactos", Via::CuadroVinculos, "CmdVincAdm"}, kAdministracion});
    v.push_back({{"VinculadosMateriales", "Contactos", Via::CuadroVinculos, "CmdVincMat"}, kCatalogo});
    for (const char* origen : {"Planificador", "Aniversarios", "Administracion", "Catalogador"})
        v.push_back({{"Vinculado", origen, Via::Vinculado}, kContactos});
    v.push_back({{"CuadernoActividad", "Contactos", Via::CuadernoActividad}, kPlanificador});
    v.push_back({{"CuadernoContacto", "Planificador", Via::CuadernoContacto}, kContactos});
    v.push_back({{"ResumenAdm", "Contactos", Via::ResumenAdm, nullptr,
                  "ATENCION: Hay un movimiento sin grabar en Administracion.\nGrábelo o cancélelo, y luego vuelva a "
                  "pedir los movimientos de EMPRESA. | Registros sin grabar....."},
                 kAdministracion});
    return v;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Comandos, OtraVentana, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             return std::string(i.param.comando.nombre) + "_" + i.param.comando.origen + "_"
                                 + i.param.editor.modulo;
                         });

// "Adm" of the movement selection while the administration browses behind
// the contacts: it comes to the front on the company's movements, and the
// menus are its own.
TEST_F(OtrasVentanas, TheSelectionsAdmBringsTheAdministrationForwardOnTheCompany)
{
    const QString empresa = valorPrincipal(QStringLiteral("Select * From DAdmin Order by DADM_EMPRESA"),
                                           QStringLiteral("DADM_EMPRESA"));
    ASSERT_GE(empresa.size(), 2);
    platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
    platform::Form& adm = abrirDesde(contactos, "Contactos", "Administracion");
    volverA(contactos);

    const qsizetype antes = cajas().size();
    admDesdeLaSeleccion(contactos, empresa);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(esperar([&] {
        return adm.IsLoaded() && esLaActiva(adm) && tieneElTeclado(QApplication::activeWindow());
    })) << "the administration is not in front";
    calma();
    EXPECT_EQ(FormularioRegistrado(), &adm) << "the menus address another window";
    EXPECT_TRUE(algunMenuActivo()) << "the menus are off";
    // The movements listed are those of the search for the company.
    EXPECT_EQ(textoDe(ctl(adm, QStringLiteral("CmbBusca"))).toStdString(), empresa.toStdString());
    auto* datos = ctl<platform::DataControl>(adm, QStringLiteral("DTAdmin"));
    ASSERT_NE(datos, nullptr);
    EXPECT_TRUE(datos->RecordSource().contains(empresa)) << datos->RecordSource().toStdString();
    EXPECT_GT(datos->Recordset().RecordCount(), 0);
    EXPECT_EQ(cajas().size(), antes) << cajas().join(QLatin1Char('\n')).toStdString();
}

// ---- the commands that close every window ---------------------------------------

namespace {

struct Respuesta {
    const char* nombre;
    const char* teclas;
    bool descarta;
    Editor editor;
    const char* origen;
};

void PrintTo(const Respuesta& r, std::ostream* os) { *os << r.nombre << "/" << r.editor.modulo; }

class CerrarTodo : public OtrasVentanas, public ::testing::WithParamInterface<Respuesta> {};

} // namespace

// Copiar/Recuperar Bases closes every other window: with a record open in
// one, a question names its module. Sí gives the record up (nothing of it
// stored) and the backup window opens; No opens nothing and leaves the
// record as it was, in front, with the focus in its box.
TEST_P(CerrarTodo, TheBackupAsksOnceForTheOpenRecord)
{
    const Respuesta& r = GetParam();
    const Editor& e = r.editor;
    platform::Form& origen = abrirModulo(QLatin1String(r.origen));
    platform::Form& editor = abrirDesde(origen, r.origen, e.modulo);
    const QPointer<QWidget> caja = comenzar(editor, e);
    ASSERT_TRUE(caja);
    // The contact being changed, as it is stored.
    const QString consulta = QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(m_contacto);
    const QString apellido = valorCategoria(consulta, QStringLiteral("AGE_APELLIDO"));
    volverA(origen);

    responder({QLatin1String(r.teclas)});
    const QString pregunta = QStringLiteral("ATENCION: Hay un registro sin grabar en ") + QLatin1String(e.modulo)
        + QStringLiteral(".\nSi continúa, lo ingresado se descartará.\n¿Desea descartarlo y continuar? | Registros sin grabar.....");
    const auto copiarBases = [&] { clic(ctl<platform::Toolbar>(origen, QStringLiteral("TBarCons"))->buttonWidget(12)); };
    bool vista = false;
    if (r.descarta) {
        vista = enVentana(FrmCopiaBase(), copiarBases, [] { teclas(QStringLiteral("{Escape}")); });
    } else {
        // Once the question is answered the command is over: a window that
        // has not come up by then never will.
        copiarBases();
        esperar([&] { return cajasCon(pregunta) > 0 && !QApplication::activeModalWidget(); });
        calma();
        vista = FrmCopiaBase().IsLoaded();
        if (vista)
            FrmCopiaBase().Unload();
    }
    calma();
    EXPECT_EQ(cajasCon(pregunta), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(vista, r.descarta) << "the backup window " << (vista ? "opened" : "did not open");
    EXPECT_TRUE(guardados(e).isEmpty()) << "the record was stored";
    if (r.descarta) {
        EXPECT_FALSE(editor.IsLoaded()) << "the form holding the record stayed open";
        EXPECT_EQ(valorCategoria(consulta, QStringLiteral("AGE_APELLIDO")), apellido);
        EXPECT_TRUE(esperar([&] { return origen.IsLoaded() && esLaActiva(origen); })) << "the caller did not come back";
        return;
    }
    ASSERT_TRUE(caja && editor.IsLoaded()) << "the form holding the record was closed";
    EXPECT_TRUE(esperar([&] { return esLaActiva(editor) && tieneElTeclado(QApplication::activeWindow()); }))
        << e.modulo << " is not in front";
    EXPECT_TRUE(origen.IsLoaded()) << "the caller was closed";
    EXPECT_EQ(GL_ModoEdicion, e.modo());
    EXPECT_EQ(textoDe(caja).trimmed().toStdString(), kTexto.toStdString());
    EXPECT_EQ(foco(), caja.data()) << "the focus is not back in the box";
    clic(ctl(editor, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }));
    EXPECT_TRUE(guardados(e).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Respuestas, CerrarTodo,
                         ::testing::Values(Respuesta{"Si", "{s}", true, kPlanificador, "Contactos"},
                                           Respuesta{"No", "{Escape}", false, kPlanificador, "Contactos"},
                                           Respuesta{"Si", "{s}", true, kContactos, "Planificador"},
                                           Respuesta{"No", "{n}", false, kContactos, "Planificador"}),
                         [](const ::testing::TestParamInfo<Respuesta>& i) {
                             return std::string(i.param.nombre) + "_" + i.param.editor.modulo;
                         });

// ---- the contacts reached through a link ----------------------------------------------

namespace {

class ContactosPorVinculo : public OtrasVentanas, public ::testing::WithParamInterface<const char*> {};

// Whether a title of the main window's menu bar is shown and on.
bool tituloActivo(int indice)
{
    auto* a = qobject_cast<QAction*>(platform::findControl(MDITalven(), QStringLiteral("MnuCabecera"), indice));
    return a && a->isVisible() && a->isEnabled();
}

} // namespace

// The contacts opened on the linked contact from another module (which then
// closes) have their Edicion, Utilidades and Herramientas menus, and F2 adds.
TEST_P(ContactosPorVinculo, TheContactsHaveTheirMenusAndKeys)
{
    const char* modulo = GetParam();
    platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
    platform::Form& origen = abrirDesde(contactos, "Contactos", modulo);
    auto* enlace = ctl<QLabel>(origen, QStringLiteral("LblIdCnt"));
    ASSERT_TRUE(enlace && enlace->text().size() >= 2) << "the record shown is not linked";
    clic(enlace);
    ASSERT_TRUE(esperar([&] {
        return !origen.IsLoaded() && contactos.IsLoaded() && esLaActiva(contactos)
            && tieneElTeclado(QApplication::activeWindow());
    })) << "the contacts did not come forward alone";
    calma();
    EXPECT_EQ(ctl<QLabel>(contactos, QStringLiteral("LblIdent"))->text().toStdString(), m_contacto.toStdString());
    for (int titulo : {2, 3, 4})
        EXPECT_TRUE(tituloActivo(titulo)) << "menu title " << titulo << " is missing";

    clic(ctl(contactos, QStringLiteral("DBGrid0")));
    teclas(QStringLiteral("{F2}"));
    EXPECT_EQ(GL_ModoEdicion, 1) << "F2 added nothing";
    EXPECT_TRUE(ctl(contactos, QStringLiteral("CmdOK"))->isEnabled());
    clic(ctl(contactos, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Desde, ContactosPorVinculo,
                         ::testing::Values("Planificador", "Aniversarios", "Administracion", "Catalogador"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// Two records open in two modules: one question names both, and Sí gives
// both up before the backup window opens.
TEST_F(OtrasVentanas, TheBackupAsksOnceForEveryOpenRecord)
{
    platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
    for (const Editor& e : {kPlanificador, kAdministracion}) {
        platform::Form& editor = abrirDesde(contactos, "Contactos", e.modulo);
        ASSERT_TRUE(comenzar(editor, e));
        for (int i = 0; i < 3 && !esLaActiva(contactos); ++i)
            teclas(QStringLiteral("{Ctrl+Tab}"));
        ASSERT_TRUE(esperar([&] { return esLaActiva(contactos) && tieneElTeclado(QApplication::activeWindow()); }));
    }

    responder({QStringLiteral("{s}")});
    const bool vista = enVentana(
        FrmCopiaBase(), [&] { clic(ctl<platform::Toolbar>(contactos, QStringLiteral("TBarCons"))->buttonWidget(12)); },
        [] { teclas(QStringLiteral("{Escape}")); });
    calma();
    EXPECT_TRUE(vista) << "the backup window did not open";
    EXPECT_EQ(cajas().size(), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajasCon(QStringLiteral("ATENCION: Hay registros sin grabar en Planificador y Administracion.\nSi continúa, "
                                      "lo ingresado se descartará.\n¿Desea descartarlos y continuar? | Registros sin grabar.....")),
              1)
        << cajas().join(QLatin1Char('\n')).toStdString();
    for (const Editor& e : {kPlanificador, kAdministracion}) {
        EXPECT_FALSE(formulario(e.modulo) && formulario(e.modulo)->IsLoaded()) << e.modulo << " stayed open";
        EXPECT_TRUE(guardados(e).isEmpty()) << e.modulo << " stored the record";
    }
    EXPECT_TRUE(esperar([&] { return contactos.IsLoaded() && esLaActiva(contactos); })) << "the caller did not come back";
}

// ---- a link into another category ---------------------------------------------------

namespace {

struct Seguimiento {
    const char* nombre;
    bool cuaderno;  // the call log's link, else the planner's link label
    bool editando;  // the contacts hold a change of the contact shown
};

void PrintTo(const Seguimiento& s, std::ostream* os) { *os << s.nombre; }

// Every activity and one call, the newest, are linked to a contact of
// Trabajo; the contacts show General.
class VinculoAOtraCategoria : public OtrasVentanas, public ::testing::WithParamInterface<Seguimiento> {
protected:
    void SetUp() override
    {
        OtrasVentanas::SetUp();
        if (HasFatalFailure())
            return;
        m_deTrabajo = valorCategoria(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"),
                                     QStringLiteral("AGE_IDENT"), QStringLiteral("Trabajo"));
        ASSERT_TRUE(m_deTrabajo.startsWith(QLatin1String("ID"))) << m_deTrabajo.toStdString();
        {
            db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
            ASSERT_TRUE(base.isSet());
            base.execute(QStringLiteral("UPDATE DActividad SET ACT_IDAPLICA = 'TRABAJO', ACT_VINCULO = '%1', "
                                        "ACT_APELLI = 'DE TRABAJO'")
                             .arg(m_deTrabajo));
        }
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(QStringLiteral("INSERT INTO TLLamados (MRC_TIPO, MRC_NOMBRE, MRC_TELEFONO, MRC_FECHA, MRC_HORA, "
                                    "MRC_MOTIVO, MRC_IDAPLICA, MRC_VINCULO) VALUES ('S', 'Torres', '4444-6666', "
                                    "#3-14-2024#, #12:00:00#, 'Pedido', 'TRABAJO', '%1')")
                         .arg(m_deTrabajo));
        // The call the log shows first.
        m_otro = m_deTrabajo;
    }

    // What the contacts form shows of its category, and the one current
    // for the whole program.
    static QString categorias(platform::Form& f)
    {
        const QString archivo = QFileInfo(ctl<platform::DataControl>(f, QStringLiteral("DtAgenda"))->DatabaseName()).baseName();
        return QStringLiteral("banner %1, status %2, list %3, current %4")
            .arg(ctl<QLabel>(f, QStringLiteral("LblAplica"))->text(),
                 ctl<platform::StatusBar>(f, QStringLiteral("StBar"))->PanelText(1), archivo.toUpper(), GL_Categoria);
    }

    QString m_deTrabajo; // the contact of Trabajo everything is linked to
};

} // namespace

// Following the link while the contacts hold an open change brings them
// forward as they stand and leaves the current category alone: after their
// Cancel the banner, the status bar and the list all name General. Followed
// while they browse, they open on Trabajo's contact, all of them naming
// Trabajo. Either way an activity begun from the contact's card afterwards
// pairs the contact with the category it belongs to.
TEST_P(VinculoAOtraCategoria, TheCurrentCategoryIsAlwaysTheOneTheContactsShow)
{
    const Seguimiento& s = GetParam();
    platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
    platform::Form& planificador = abrirDesde(contactos, "Contactos", "Planificador");
    QPointer<QWidget> caja;
    if (s.editando) {
        volverA(contactos);
        caja = comenzar(contactos, kContactos);
        ASSERT_TRUE(caja);
        volverA(planificador);
    }
    if (s.cuaderno) {
        ejecutar(planificador, {{"", "Planificador", Via::CuadernoContacto}, kContactos});
    } else {
        auto* enlace = ctl<QLabel>(planificador, QStringLiteral("LblIdCnt"));
        ASSERT_TRUE(enlace && enlace->text() == m_deTrabajo) << "the activity shown is not linked";
        clic(enlace);
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(esperar([&] {
        return contactos.IsLoaded() && esLaActiva(contactos) && tieneElTeclado(QApplication::activeWindow());
    })) << "the contacts did not come forward";
    calma();

    const QString categoria = QLatin1String(s.editando ? "GENERAL" : "TRABAJO");
    if (s.editando) {
        ASSERT_TRUE(caja) << "the contacts were opened afresh";
        EXPECT_EQ(GL_ModoEdicion, kContactos.modo());
        EXPECT_EQ(GL_Categoria.toStdString(), "GENERAL") << "the category changed under the open change";
        clic(ctl(contactos, QStringLiteral("CmdCancel")));
        ASSERT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }));
        calma();
    } else {
        EXPECT_EQ(ctl<QLabel>(contactos, QStringLiteral("LblIdent"))->text().toStdString(), m_deTrabajo.toStdString());
    }
    EXPECT_EQ(categorias(contactos).toStdString(),
              QStringLiteral("banner %1, status Navegando en %1, list %1, current %1").arg(categoria).toStdString());

    // An activity begun from the card of the contact shown.
    const QString identificador = ctl<QLabel>(contactos, QStringLiteral("LblIdent"))->text();
    const QString apellido = ctl<QLabel>(contactos, QStringLiteral("LblApellido"))->text();
    clic(ctl(contactos, QStringLiteral("Image4(0)")));
    ASSERT_TRUE(esperar([&] {
        return planificador.IsLoaded() && esLaActiva(planificador) && tieneElTeclado(QApplication::activeWindow());
    })) << "the planner did not open from the card";
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }));
    // A type without details to fill, and a start.
    teclas(QStringLiteral("LLAMAR"));
    clic(ctl(planificador, QStringLiteral("CmbHora")));
    teclas(QStringLiteral("{Ctrl+A}0930"));
    clic(ctl(planificador, QStringLiteral("CmdOK")));
    EXPECT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    const QString guardada = QStringLiteral("Select * From DActividad Where ACT_APELLI = '%1'").arg(apellido);
    EXPECT_EQ(valoresPrincipal(guardada, QStringLiteral("ACT_IDAPLICA")).join(QLatin1Char(',')).toStdString(),
              categoria.toStdString());
    EXPECT_EQ(valoresPrincipal(guardada, QStringLiteral("ACT_VINCULO")).join(QLatin1Char(',')).toStdString(),
              identificador.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Seguimientos, VinculoAOtraCategoria,
                         ::testing::Values(Seguimiento{"EtiquetaDelPlan_ContactosEditando", false, true},
                                           Seguimiento{"Cuaderno_ContactosEditando", true, true},
                                           Seguimiento{"EtiquetaDelPlan_ContactosNavegando", false, false}),
                         [](const ::testing::TestParamInfo<Seguimiento>& i) { return std::string(i.param.nombre); });
