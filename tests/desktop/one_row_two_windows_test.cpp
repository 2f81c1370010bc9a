// One row written from two windows, each by a person at work in it. The
// window that saves last stores what its person changed there, every field
// that person left alone keeps what the other window stored, no box is
// shown, and one OK (or one move off the row, in a list) ends the edit.
//
// The pairs: the alarm after the planner stored the done mark and the
// hour; the anniversary's editor and its list after the contacts' birthday
// step; a contact and a material edited after their selection grid set a
// flag; the planner's list edited in place after the alarm moved the row.
// Each pair is run twice: the person in the window that saves last changed
// the very box the other person changed (that window's value is stored),
// or another box of the row (the other window's value stays).
//
// And a row deleted elsewhere while a module form changes it: OK says so,
// naming the record, and stores nothing anew.
#include "desktop_fixture.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "planner/activity_fields.h"
#include "platform/db/database.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "platform/widgets/updown.h"
#include "reminders/FrmVerActvsAhora.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

const QString kActividad = QStringLiteral("Aviso y planificador");

// The modules in the order every module-switch bar lists the others.
const char* const kModulos[] = {"Contactos", "Planificador", "Aniversarios", "Administracion", "Catalogador"};

// Which window saves last, after which other one.
enum class Par {
    AlarmaTrasPlanificador,         // the alarm, after the planner's editor
    ListaPlanificadorTrasAlarma,    // the planner's list, edited in place, after the alarm
    AniversarioTrasContactos,       // the anniversary's editor, after the birthday step
    ListaAniversariosTrasContactos, // the anniversaries' list, edited in place, after the birthday step
    ContactoTrasSeleccion,          // the contact's editor, after its selection grid
    MaterialTrasSeleccion,          // the material's editor, after its selection grid
};

struct Caso {
    const char* nombre;
    Par par;
    // In the window that saves last, the person changed the very box the
    // other window's person changed (else another box of the row).
    bool aqui;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

QWidget* entrada(QWidget* caja)
{
    auto* fecha = qobject_cast<platform::DatePicker*>(caja);
    return fecha ? fecha->editor() : caja;
}

class DosVentanas : public DesktopFixture {
protected:
    // ---- the stored rows, as a fresh connection reads them

    db::Variant leer(const QString& archivo, const QString& consulta, const QString& campo) const
    {
        db::Database base = db::Database::open(carpeta() + archivo, PasswordBases());
        db::Recordset rs = base.openRecordset(consulta);
        return rs.Eof() ? db::Variant::null() : rs.Fields(campo).Value();
    }
    db::Variant principal(const QString& consulta, const QString& campo) const
    {
        return leer(QStringLiteral("Dbase/DBTalven15.mdb"), consulta, campo);
    }
    db::Variant categoria(const QString& consulta, const QString& campo) const
    {
        return leer(QStringLiteral("Ids/General.mdb"), consulta, campo);
    }
    void enPrincipal(const QString& sql) const
    {
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(sql);
    }
    void enCategoria(const QString& sql) const
    {
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(sql);
    }
    static QString texto(const db::Variant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }
    static QString hora(const db::Variant& v) { return v.toTime().toString(QStringLiteral("HH:mm:ss")); }

    // ---- windows

    // The module opened from another's module-switch bar, and active.
    platform::Form& abrirDesde(platform::Form& origen, const char* origenModulo, const char* modulo)
    {
        int boton = 0;
        for (const char* m : kModulos) {
            if (QLatin1String(m) == QLatin1String(origenModulo))
                continue;
            ++boton;
            if (QLatin1String(m) == QLatin1String(modulo))
                break;
        }
        clic(ctl<platform::Toolbar>(origen, QStringLiteral("TBarMod"))->buttonWidget(boton));
        platform::Form* f = nullptr;
        EXPECT_TRUE(esperar([&] {
            f = platform::Forms.byName(FormularioDeModulo(QLatin1String(modulo)));
            return f && f->IsLoaded() && esLaActiva(*f) && tieneElTeclado(QApplication::activeWindow());
        })) << modulo << " did not open";
        return *f;
    }

    // Ctrl+Tab to the other window of the main window.
    void volverA(platform::Form& f)
    {
        teclas(QStringLiteral("{Ctrl+Tab}"));
        ASSERT_TRUE(esperar([&] { return esLaActiva(f) && tieneElTeclado(QApplication::activeWindow()); }))
            << f.Name().toStdString() << " did not become the active window";
    }

    static bool editando(platform::Form& f) { return ctl<QPushButton>(f, QStringLiteral("CmdOK"))->isEnabled(); }

    // The change begun with F4 on the record the form shows.
    void cambiar(platform::Form& f)
    {
        teclas(QStringLiteral("{F4}"));
        ASSERT_TRUE(esperar([&] { return editando(f); })) << f.Name().toStdString() << ": F4 began no change";
    }

    // OK, and the form browses again.
    void aceptar(platform::Form& f)
    {
        clic(ctl(f, QStringLiteral("CmdOK")));
        EXPECT_TRUE(esperar([&] { return !editando(f); })) << f.Name().toStdString() << ": the edit stayed open; "
                                                           << cajas().join(QLatin1Char('\n')).toStdString();
    }

    // Text typed over what a box holds.
    void escribirEn(QWidget* caja, const QString& texto)
    {
        clic(entrada(caja));
        teclas(QStringLiteral("{End}{Shift+Home}") + texto);
    }

    // ---- grids

    static QAbstractItemView* vistaDe(QWidget* grilla)
    {
        auto* vista = qobject_cast<QAbstractItemView*>(grilla);
        return vista ? vista : grilla->findChild<QAbstractItemView*>();
    }
    // The first row whose cell in the column holds the text (-1 when none).
    static int filaCon(QWidget* grilla, int columna, const QString& texto)
    {
        QAbstractItemView* vista = vistaDe(grilla);
        for (int fila = 0; fila < vista->model()->rowCount(); ++fila)
            if (vista->model()->index(fila, columna).data().toString().contains(texto))
                return fila;
        return -1;
    }
    static int columnaTitulada(QWidget* grilla, const QString& titulo)
    {
        QAbstractItemView* vista = vistaDe(grilla);
        for (int c = 0; c < vista->model()->columnCount(); ++c)
            if (vista->model()->headerData(c, Qt::Horizontal).toString() == titulo)
                return c;
        return -1;
    }
    // A click on a cell, scrolled into view first as a person scrolls.
    void clicEnCelda(QWidget* grilla, int fila, int columna)
    {
        QAbstractItemView* vista = vistaDe(grilla);
        ASSERT_GE(fila, 0) << "the row is not listed";
        const QModelIndex celda = vista->model()->index(fila, columna);
        vista->scrollTo(celda);
        calma();
        clicEn(vista->viewport()->mapToGlobal(vista->visualRect(celda).center()));
    }
    // Text typed into a cell of a list that edits in place, then Enter.
    void escribirEnCelda(QWidget* grilla, int fila, int columna, const QString& texto)
    {
        clicEnCelda(grilla, fila, columna);
        teclas(texto + QStringLiteral("{Return}"));
    }

    // ---- the alarm

    FrmVerActvsAhoraForm& llegaLaAlarma(const QDateTime& cuando)
    {
        fakes.clock.set(cuando);
        MDITalven().Timer1_Timer();
        FrmVerActvsAhoraForm& aviso = FrmVerActvsAhora();
        EXPECT_TRUE(esperar([&] { return aviso.IsLoaded(); })) << "the alarm did not come";
        // The person drags it to the screen's bottom right corner, off the
        // boxes and lists they go on working in.
        if (QWidget* ventana = aviso.windowIfLoaded()) {
            const QRect pantalla = ventana->screen()->geometry();
            const QPoint destino(pantalla.right() - ventana->frameGeometry().width(),
                                 pantalla.bottom() - ventana->frameGeometry().height());
            ventana->move(destino);
            EXPECT_TRUE(esperar([&] { return ventana->frameGeometry().topLeft() == destino; }))
                << "the alarm stayed in the way";
            calma();
        }
        return aviso;
    }
    // ▲ once (a day later), maybe an hour typed, then Volver.
    void moverUnDia(FrmVerActvsAhoraForm& aviso, const QString& horaTecleada)
    {
        ASSERT_TRUE(aviso.IsLoaded()) << "the alarm closed before the person worked in it";
        QToolButton* arriba = nullptr;
        for (QToolButton* b : aviso.UpDwnDs->findChildren<QToolButton*>())
            if (b->arrowType() == Qt::UpArrow)
                arriba = b;
        ASSERT_NE(arriba, nullptr);
        clic(arriba);
        ASSERT_EQ(aviso.TxtDias->text().toStdString(), "1");
        if (!horaTecleada.isEmpty())
            escribirEn(aviso.CmbHora, horaTecleada);
        clic(aviso.CmdSalir);
        ASSERT_TRUE(esperar([&] { return !aviso.IsLoaded(); })) << cajas().join(QLatin1Char('\n')).toStdString();
    }

    // ---- the rows each pair works on

    // An activity falling due a minute from now, listed by the planner.
    QDateTime actividadPendiente()
    {
        const QDateTime cuando = platform::now().addSecs(60);
        const QDate dia = cuando.date();
        enPrincipal(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, ACT_PRIOR, "
                                   "ACT_NOAVISAR, ACT_IDAPLICA, ACT_FECDES, ACT_FECHAS, ACT_SEM, ACT_DIA, ACT_MES, "
                                   "[ACT_AÑO]) VALUES (#%1#, #%2#, 'TAREA', '%3', '0-Normal', False, 'GENERAL', #%1#, "
                                   "#%1#, %4, %5, %6, %7)")
                        .arg(dia.toString(QStringLiteral("M-d-yyyy")), cuando.time().toString(QStringLiteral("HH:mm:ss")),
                             kActividad)
                        .arg(activityWeek(dia))
                        .arg(dia.day())
                        .arg(dia.month())
                        .arg(dia.year()));
        return cuando;
    }
    QString consultaActividad() const
    {
        return QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD LIKE '") + kActividad + QStringLiteral("*'");
    }
    db::Variant actividad(const char* campo) const { return principal(consultaActividad(), QString::fromUtf8(campo)); }
    void verDiaDeLaActividad(const QDate& dia)
    {
        EXPECT_EQ(actividad("ACT_FECHA").toDate(), dia) << "the day";
        EXPECT_EQ(actividad("ACT_DIA").toInt(), dia.day());
        EXPECT_EQ(actividad("ACT_MES").toInt(), dia.month());
        EXPECT_EQ(actividad("ACT_AÑO").toInt(), dia.year());
        EXPECT_EQ(actividad("ACT_SEM").toInt(), activityWeek(dia));
    }

    // The contact the contacts form opens on, born on 10 March 1980, and its
    // birthday in the anniversaries with a phone and an e-mail of its own:
    // the one anniversary linked to it.
    void cumpleanosVinculado()
    {
        const QString primero = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE");
        m_contacto = categoria(primero, QStringLiteral("AGE_IDENT")).toString();
        enCategoria(QStringLiteral("UPDATE DContactos SET AGE_CUMPLE = #3-10-1980#, AGE_TELEF_PART = '4444-1111', "
                                   "AGE_CELU_PART = '15-3000-1111', AGE_EMAIL_PART = 'contacto@correo.com.ar' "
                                   "WHERE AGE_IDENT = '%1'")
                        .arg(m_contacto));
        m_motivo = QStringLiteral("Cumpleaños de ") + categoria(primero, QStringLiteral("AGE_APELLIDO")).toString().toUpper()
            + QStringLiteral("; ") + categoria(primero, QStringLiteral("AGE_NOMBRE")).toString();
        enPrincipal(QStringLiteral("DELETE FROM DAniversario WHERE ANI_VINCULO = '%1'").arg(m_contacto));
        enPrincipal(QStringLiteral("INSERT INTO DAniversario (ANI_MES, ANI_DIA, [ANI_AÑO], ANI_NOMMES, ANI_MOTIVO, "
                                   "ANI_NOAVISAR, ANI_IDAPLICA, ANI_VINCULO, ANI_TELEFONO, ANI_EMAIL, ANI_FECALT, "
                                   "ANI_FECMOD, ANI_PRIOR, ANI_SEMANA) VALUES (3, 10, 1980, 'Marzo', '%1', False, "
                                   "'GENERAL', '%2', '011-2222', 'aniversario@correo.com.ar', #1-5-2024#, "
                                   "#1-5-2024#, '0-Normal', 11)")
                        .arg(QString(m_motivo).replace(QLatin1Char('\''), QLatin1String("''")), m_contacto));
    }
    QString consultaCumpleanos() const
    {
        return QStringLiteral("Select * From DAniversario Where ANI_VINCULO = '") + m_contacto + QStringLiteral("'");
    }
    db::Variant cumpleanos(const char* campo) const { return principal(consultaCumpleanos(), QString::fromUtf8(campo)); }
    void verFechaDelCumpleanos(const QDate& fecha, const char* mes)
    {
        EXPECT_EQ(cumpleanos("ANI_DIA").toInt(), fecha.day()) << "the day";
        EXPECT_EQ(cumpleanos("ANI_MES").toInt(), fecha.month()) << "the month";
        EXPECT_EQ(cumpleanos("ANI_AÑO").toInt(), fecha.year()) << "the year";
        EXPECT_EQ(texto(cumpleanos("ANI_NOMMES")).toStdString(), mes);
    }

    // The anniversaries' list on the birthday row, and its row and list.
    platform::Form& aniversariosEnElCumpleanos(platform::Form& contactos)
    {
        platform::Form& aniv = abrirDesde(contactos, "Contactos", "Aniversarios");
        m_listaAniv = ctl(aniv, QStringLiteral("DBGrid0"));
        m_filaAniv = filaCon(m_listaAniv, 2, m_motivo);
        clicEnCelda(m_listaAniv, m_filaAniv, 0);
        EXPECT_EQ(ctl<QLineEdit>(aniv, QStringLiteral("TxtTelefono"))->text().toStdString(), "011-2222");
        return aniv;
    }

    // In the contacts, the birth date changed to 20 May 1981 and OK, with
    // Sí to the anniversary's update: the birthday step rewrites the row.
    void cumpleanosDesdeContactos(platform::Form& contactos)
    {
        volverA(contactos);
        ASSERT_EQ(ctl<QLabel>(contactos, QStringLiteral("LblIdent"))->text(), m_contacto);
        cambiar(contactos);
        escribirEn(ctl(contactos, QStringLiteral("CmbCumple")), QStringLiteral("20/05/1981"));
        responder({QStringLiteral("{s}")});
        aceptar(contactos);
        ASSERT_EQ(cajasCon(QStringLiteral("ACTUALIZACION de Aniversario de:")), 1)
            << cajas().join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(cumpleanos("ANI_MES").toInt(), 5) << "the birthday step wrote no row";
        m_cajasAntes = cajas().size();
    }

    // A flag switched with Enter in the selection grid (the module's toolbar
    // button 7), on the row whose cell under `tituloClave` holds the key;
    // then Salir.
    void marcarEnSeleccion(platform::Form& modulo, const QString& tituloClave, const QString& clave,
                           const QString& titulo)
    {
        enDialogo([&] { clic(ctl<platform::Toolbar>(modulo, QStringLiteral("TBar"))->buttonWidget(7)); },
                  [&](QWidget* dialogo) {
                      auto* grilla = dialogo->findChild<platform::DBGrid*>(QStringLiteral("DBGrid0"));
                      ASSERT_NE(grilla, nullptr);
                      const int columna = columnaTitulada(grilla, titulo);
                      ASSERT_GE(columna, 0) << titulo.toStdString() << " is not a column";
                      clicEnCelda(grilla, filaCon(grilla, columnaTitulada(grilla, tituloClave), clave), columna);
                      teclas(QStringLiteral("{Return}"));
                      calma();
                      teclas(QStringLiteral("{Escape}"));
                  });
    }

    // No box shown beyond the ones counted before.
    void sinCajas(qsizetype antes = 0)
    {
        EXPECT_EQ(cajas().size(), antes) << cajas().join(QLatin1Char('\n')).toStdString();
    }

    QString m_contacto;
    QString m_motivo;
    QWidget* m_listaAniv = nullptr;
    int m_filaAniv = -1;
    qsizetype m_cajasAntes = 0;
};

class UnaFilaDosVentanas : public DosVentanas, public ::testing::WithParamInterface<Caso> {};

} // namespace

TEST_P(UnaFilaDosVentanas, WhatEachPersonChangedIsKept)
{
    const Caso& c = GetParam();
    switch (c.par) {
    case Par::AlarmaTrasPlanificador: {
        // The planner stores a done mark and an hour while the alarm of the
        // same activity waits; then ▲ (and an hour typed) and Volver in the
        // alarm. The done mark stays the planner's; the hour is the
        // planner's unless typed in the alarm.
        const QDateTime cuando = actividadPendiente();
        platform::Form& plan = abrirModulo(QStringLiteral("Planificador"));
        QWidget* lista = ctl(plan, QStringLiteral("DBGrid0"));
        const int fila = filaCon(lista, 2, kActividad);
        clicEnCelda(lista, fila, 0);
        FrmVerActvsAhoraForm& aviso = llegaLaAlarma(cuando);
        // The person leaves the alarm and works in the planner.
        clicEnCelda(lista, fila, 0);
        cambiar(plan);
        clic(ctl(plan, QStringLiteral("ChkNoAvisar")));
        escribirEn(ctl(plan, QStringLiteral("CmbHora")), QStringLiteral("1615"));
        aceptar(plan);
        ASSERT_TRUE(actividad("ACT_NOAVISAR").toBool()) << "the planner stored no done mark";
        ASSERT_EQ(hora(actividad("ACT_HORAD")).toStdString(), "16:15:00");

        moverUnDia(aviso, c.aqui ? QStringLiteral("1430") : QString());
        sinCajas();
        EXPECT_TRUE(actividad("ACT_NOAVISAR").toBool()) << "the done mark the planner stored was lost";
        EXPECT_EQ(hora(actividad("ACT_HORAD")).toStdString(), c.aqui ? "14:30:00" : "16:15:00");
        verDiaDeLaActividad(cuando.date().addDays(1));
        EXPECT_EQ(texto(actividad("ACT_ACTIVIDAD")), kActividad);
        break;
    }
    case Par::ListaPlanificadorTrasAlarma: {
        // The planner's list holds a cell typed while the alarm of the same
        // activity waits; ▲, an hour and Volver in the alarm; then the list
        // moves off the row and stores it.
        const QDateTime cuando = actividadPendiente();
        platform::Form& plan = abrirModulo(QStringLiteral("Planificador"));
        QWidget* lista = ctl(plan, QStringLiteral("DBGrid0"));
        const int fila = filaCon(lista, 2, kActividad);
        clicEnCelda(lista, fila, 0);
        FrmVerActvsAhoraForm& aviso = llegaLaAlarma(cuando);
        if (c.aqui)
            escribirEnCelda(lista, fila, 1, QStringLiteral("16:15:00"));
        else
            escribirEnCelda(lista, fila, 2, kActividad + QStringLiteral(" en la lista"));
        moverUnDia(aviso, QStringLiteral("1430"));
        ASSERT_EQ(hora(actividad("ACT_HORAD")).toStdString(), "14:30:00") << "the alarm stored no hour";

        clicEnCelda(lista, fila > 0 ? fila - 1 : fila + 1, 0);
        calma();
        sinCajas();
        EXPECT_EQ(hora(actividad("ACT_HORAD")).toStdString(), c.aqui ? "16:15:00" : "14:30:00");
        EXPECT_EQ(texto(actividad("ACT_ACTIVIDAD")), c.aqui ? kActividad : kActividad + QStringLiteral(" en la lista"));
        verDiaDeLaActividad(cuando.date().addDays(1));
        EXPECT_FALSE(actividad("ACT_NOAVISAR").toBool());
        break;
    }
    case Par::AniversarioTrasContactos: {
        // Aniversarios, F4 on a birthday linked to a contact, a phone typed
        // (or the date changed); the contacts change the birth date and
        // update the birthday; back in Aniversarios, OK.
        cumpleanosVinculado();
        platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
        platform::Form& aniv = aniversariosEnElCumpleanos(contactos);
        cambiar(aniv);
        if (c.aqui)
            escribirEn(ctl(aniv, QStringLiteral("CmbFecha")), QStringLiteral("12/03/1975"));
        else
            escribirEn(ctl(aniv, QStringLiteral("TxtTelefono")), QStringLiteral("4777-0000"));
        cumpleanosDesdeContactos(contactos);

        volverA(aniv);
        aceptar(aniv);
        sinCajas(m_cajasAntes);
        if (c.aqui)
            verFechaDelCumpleanos(QDate(1975, 3, 12), "Marzo");
        else
            verFechaDelCumpleanos(QDate(1981, 5, 20), "Mayo");
        // Each phone by who changed it: typed here, or else the contact's.
        EXPECT_EQ(texto(cumpleanos("ANI_TELEFONO")).toStdString(), c.aqui ? "4444-1111" : "4777-0000");
        EXPECT_EQ(texto(cumpleanos("ANI_EMAIL")).toStdString(), "contacto@correo.com.ar");
        EXPECT_EQ(texto(cumpleanos("ANI_MOTIVO")), m_motivo);
        EXPECT_EQ(texto(cumpleanos("ANI_VINCULO")), m_contacto);
        EXPECT_EQ(valoresPrincipal(consultaCumpleanos(), QStringLiteral("ANI_MOTIVO")).size(), 1);
        break;
    }
    case Par::ListaAniversariosTrasContactos: {
        // The anniversaries' list, a cell of the birthday typed in place (its
        // day, or its reason); the contacts update the birthday; back in the
        // list, a move to another row stores the typing.
        cumpleanosVinculado();
        platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
        platform::Form& aniv = aniversariosEnElCumpleanos(contactos);
        if (c.aqui)
            escribirEnCelda(m_listaAniv, m_filaAniv, 1, QStringLiteral("12"));
        else
            escribirEnCelda(m_listaAniv, m_filaAniv, 2, QStringLiteral("Festejo de la familia"));
        cumpleanosDesdeContactos(contactos);

        volverA(aniv);
        clicEnCelda(m_listaAniv, m_filaAniv > 0 ? m_filaAniv - 1 : m_filaAniv + 1, 0);
        calma();
        sinCajas(m_cajasAntes);
        // The day typed in its cell goes with the month and year the
        // contacts stored; a reason typed goes with the whole new date.
        verFechaDelCumpleanos(QDate(1981, 5, c.aqui ? 12 : 20), "Mayo");
        EXPECT_EQ(texto(cumpleanos("ANI_MOTIVO")), c.aqui ? m_motivo : QStringLiteral("Festejo de la familia"));
        EXPECT_EQ(texto(cumpleanos("ANI_TELEFONO")).toStdString(), "4444-1111");
        EXPECT_EQ(valoresPrincipal(consultaCumpleanos(), QStringLiteral("ANI_MOTIVO")).size(), 1)
            << "the birthday was stored anew";
        break;
    }
    case Par::ContactoTrasSeleccion: {
        // Contactos, toolbar button 7, Enter on the contact's Sel.Mail,
        // Salir; then F4 on that contact, a web address typed (and the
        // mark taken off again), OK.
        const QString primero = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE");
        const QString ident = categoria(primero, QStringLiteral("AGE_IDENT")).toString();
        enCategoria(QStringLiteral("UPDATE DContactos SET AGE_CHKMAIL = False, AGE_WWW_PART = Null, "
                                   "AGE_EMAIL_PART = 'contacto@correo.com.ar' WHERE AGE_IDENT = '%1'")
                        .arg(ident));
        const QString consulta = QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(ident);
        platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
        ASSERT_EQ(ctl<QLabel>(contactos, QStringLiteral("LblIdent"))->text(), ident);
        marcarEnSeleccion(contactos, QStringLiteral("E-mail"), QStringLiteral("contacto@correo.com.ar"),
                          QStringLiteral("Sel.Mail"));
        ASSERT_TRUE(categoria(consulta, QStringLiteral("AGE_CHKMAIL")).toBool()) << "Enter set no Sel.Mail";

        cambiar(contactos);
        auto* marca = ctl<QCheckBox>(contactos, QStringLiteral("ChkMail"));
        EXPECT_TRUE(marca->isChecked()) << "the change does not show the mark as stored";
        escribirEn(ctl(contactos, QStringLiteral("TxtWeb(0)")), QStringLiteral("www.ejemplo.com.ar"));
        if (c.aqui)
            clic(marca);
        aceptar(contactos);
        sinCajas();
        EXPECT_EQ(categoria(consulta, QStringLiteral("AGE_CHKMAIL")).toBool(), !c.aqui);
        EXPECT_EQ(texto(categoria(consulta, QStringLiteral("AGE_WWW_PART"))).toStdString(), "www.ejemplo.com.ar");
        EXPECT_EQ(texto(categoria(consulta, QStringLiteral("AGE_EMAIL_PART"))).toStdString(), "contacto@correo.com.ar");
        break;
    }
    case Par::MaterialTrasSeleccion: {
        // The catalogue, toolbar button 7, Enter on the material's
        // Sel.Impre., Salir; then F4 on it, the title changed (and the mark
        // taken off again), OK.
        enPrincipal(QStringLiteral("UPDATE DMaterial SET DMAT_TITULO = 'Rayuela', DMAT_ISBN = '978-0-00-000001', "
                                   "DMAT_SELIMP = False, DMAT_CANTIDAD = 2 WHERE DMAT_CODMAT = '%1'")
                        .arg(principal(QStringLiteral("Select * From DMaterial"), QStringLiteral("DMAT_CODMAT")).toString()));
        const QString consulta = QStringLiteral("Select * From DMaterial Where DMAT_ISBN = '978-0-00-000001'");
        platform::Form& catalogo = abrirModulo(QStringLiteral("Catalogador"));
        ASSERT_EQ(ctl<QLineEdit>(catalogo, QStringLiteral("TxtTitulo"))->text().toStdString(), "Rayuela");
        marcarEnSeleccion(catalogo, QStringLiteral("Titulo"), QStringLiteral("Rayuela"), QStringLiteral("Sel.Impre."));
        ASSERT_TRUE(principal(consulta, QStringLiteral("DMAT_SELIMP")).toBool()) << "Enter set no Sel.Impre.";

        cambiar(catalogo);
        auto* marca = ctl<QCheckBox>(catalogo, QStringLiteral("ChkSelImp"));
        EXPECT_TRUE(marca->isChecked()) << "the change does not show the mark as stored";
        clic(ctl(catalogo, QStringLiteral("TxtTitulo")));
        teclas(QStringLiteral("{End} II"));
        if (c.aqui)
            clic(marca);
        aceptar(catalogo);
        sinCajas();
        EXPECT_EQ(principal(consulta, QStringLiteral("DMAT_SELIMP")).toBool(), !c.aqui);
        EXPECT_EQ(texto(principal(consulta, QStringLiteral("DMAT_TITULO"))).toStdString(), "Rayuela II");
        EXPECT_EQ(principal(consulta, QStringLiteral("DMAT_CANTIDAD")).toInt(), 2);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pares, UnaFilaDosVentanas,
    ::testing::Values(Caso{"AlarmAfterThePlannerLeftAlone", Par::AlarmaTrasPlanificador, false},
                      Caso{"AlarmAfterThePlannerHourTypedThere", Par::AlarmaTrasPlanificador, true},
                      Caso{"PlannerListAfterTheAlarmDescriptionTyped", Par::ListaPlanificadorTrasAlarma, false},
                      Caso{"PlannerListAfterTheAlarmHourTyped", Par::ListaPlanificadorTrasAlarma, true},
                      Caso{"AnniversaryAfterTheContactsPhoneTyped", Par::AniversarioTrasContactos, false},
                      Caso{"AnniversaryAfterTheContactsDateChanged", Par::AniversarioTrasContactos, true},
                      Caso{"AnniversaryListAfterTheContactsReasonTyped", Par::ListaAniversariosTrasContactos, false},
                      Caso{"AnniversaryListAfterTheContactsDayTyped", Par::ListaAniversariosTrasContactos, true},
                      Caso{"ContactAfterItsSelectionGridMarkLeftAlone", Par::ContactoTrasSeleccion, false},
                      Caso{"ContactAfterItsSelectionGridMarkTakenOff", Par::ContactoTrasSeleccion, true},
                      Caso{"MaterialAfterItsSelectionGridMarkLeftAlone", Par::MaterialTrasSeleccion, false},
                      Caso{"MaterialAfterItsSelectionGridMarkTakenOff", Par::MaterialTrasSeleccion, true}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// ---- the planner's list after the alarm has written ---------------------------------

// The planner lists the activity; its alarm comes, the person ticks
// "OK-Cumplido", types another hour and leaves with Volver. The list and
// the boxes beside it show what is stored at once: the new hour, "Sí", the
// done mark, on the same activity.
TEST_F(DosVentanas, ThePlannersListShowsWhatTheAlarmStored)
{
    const QDateTime cuando = actividadPendiente();
    platform::Form& plan = abrirModulo(QStringLiteral("Planificador"));
    QWidget* lista = ctl(plan, QStringLiteral("DBGrid0"));
    clicEnCelda(lista, filaCon(lista, 2, kActividad), 0);
    calma();
    FrmVerActvsAhoraForm& aviso = llegaLaAlarma(cuando);
    clic(aviso.ChkAvisar);
    escribirEn(aviso.CmbHora, QStringLiteral("1430"));
    clic(aviso.CmdSalir);
    ASSERT_TRUE(esperar([&] { return !aviso.IsLoaded(); })) << cajas().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(hora(actividad("ACT_HORAD")).toStdString(), "14:30:00") << "the alarm stored no hour";
    ASSERT_TRUE(actividad("ACT_NOAVISAR").toBool()) << "the alarm stored no done mark";
    calma();

    const auto mostrado = [&] {
        const int fila = filaCon(lista, 2, kActividad);
        QAbstractItemModel* m = vistaDe(lista)->model();
        return QStringLiteral("row %1: %2 %3 | boxes: %4 %5 %6")
            .arg(fila)
            .arg(fila < 0 ? QString() : m->index(fila, 1).data().toString(),
                 fila < 0 ? QString() : m->index(fila, 3).data().toString(),
                 textoDe(ctl(plan, QStringLiteral("CmbHora"))),
                 ctl<QCheckBox>(plan, QStringLiteral("ChkNoAvisar"))->isChecked() ? QStringLiteral("done")
                                                                                    : QStringLiteral("pending"),
                 textoDe(ctl(plan, QStringLiteral("TxtActiv"))))
            .toStdString();
    };
    const int fila = filaCon(lista, 2, kActividad);
    EXPECT_EQ(mostrado(), QStringLiteral("row %1: 14:30:00 Sí | boxes: 14:30:00 done %2").arg(fila).arg(kActividad).toStdString());
    sinCajas();
    // Nothing the list holds is written again by moving off the row.
    clicEnCelda(lista, fila > 0 ? fila - 1 : fila + 1, 0);
    calma();
    EXPECT_EQ(hora(actividad("ACT_HORAD")).toStdString(), "14:30:00");
    EXPECT_TRUE(actividad("ACT_NOAVISAR").toBool());
    sinCajas();
}

// ---- a row deleted while another window edits it ------------------------------------

namespace {

class FilaBorradaEn : public DosVentanas, public ::testing::WithParamInterface<const char*> {};

} // namespace

// The record being changed is deleted elsewhere before OK: by another copy
// of the program on the same folder or, for a contact, by its move to
// another category. OK says so, naming the record as the form names it;
// nothing is stored anew, and the edit stays open with what was typed for
// Cancelar to end it.
TEST_P(FilaBorradaEn, OkTellsTheRecordIsGoneAndCancelEndsTheEdit)
{
    const QString modulo = QLatin1String(GetParam());
    const QString telefono = QStringLiteral("4777-0000");
    platform::Form* f = nullptr;
    // The box typed into; the deletion; what finds the record stored anew,
    // by one of its fields; the record as the box names it.
    QString caja, borrar, guardadoAnew, campo, registro;
    if (modulo == QLatin1String("Aniversarios")) {
        cumpleanosVinculado();
        platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
        f = &aniversariosEnElCumpleanos(contactos);
        caja = QStringLiteral("TxtTelefono");
        borrar = QStringLiteral("DELETE FROM DAniversario WHERE ANI_VINCULO = '%1'").arg(m_contacto);
        guardadoAnew = QStringLiteral("Select * From DAniversario Where ANI_TELEFONO = '%1'").arg(telefono);
        campo = QStringLiteral("ANI_MOTIVO");
        registro = QStringLiteral(" El 10/3/1980");
    } else if (modulo == QLatin1String("Planificador")) {
        const QDateTime cuando = actividadPendiente();
        f = &abrirModulo(modulo);
        QWidget* lista = ctl(*f, QStringLiteral("DBGrid0"));
        clicEnCelda(lista, filaCon(lista, 2, kActividad), 0);
        caja = QStringLiteral("TxtTelefono");
        borrar = QStringLiteral("DELETE FROM DActividad WHERE ACT_ACTIVIDAD = '%1'").arg(kActividad);
        guardadoAnew = QStringLiteral("Select * From DActividad Where ACT_TELEFONO = '%1'").arg(telefono);
        campo = QStringLiteral("ACT_ACTIVIDAD");
        registro = QStringLiteral("<") + kActividad + QStringLiteral("....> del ")
            + cuando.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("; a las ")
            + cuando.time().toString(QStringLiteral("HH:mm:ss"));
    } else {
        f = &abrirModulo(modulo);
        const QString ident = ctl<QLabel>(*f, QStringLiteral("LblIdent"))->text();
        caja = QStringLiteral("TxtTelef(0)");
        borrar = QStringLiteral("DELETE FROM DContactos WHERE AGE_IDENT = '%1'").arg(ident);
        guardadoAnew = QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(ident);
        campo = QStringLiteral("AGE_IDENT");
        registro = ctl<QLineEdit>(*f, QStringLiteral("TxtApellido"))->text().toUpper() + QStringLiteral("; ")
            + ctl<QLineEdit>(*f, QStringLiteral("TxtNombre"))->text();
    }
    ASSERT_FALSE(HasFatalFailure());
    const bool deCategoria = modulo == QLatin1String("Contactos");
    const auto guardados = [&] {
        return deCategoria ? valoresCategoria(guardadoAnew, campo) : valoresPrincipal(guardadoAnew, campo);
    };
    cambiar(*f);
    escribirEn(ctl(*f, caja), telefono);
    if (deCategoria)
        enCategoria(borrar);
    else
        enPrincipal(borrar);

    clic(ctl(*f, QStringLiteral("CmdOK")));
    calma();
    EXPECT_EQ(cajas(), QStringList{QStringLiteral("ERROR: El registro de ") + registro
                                   + QStringLiteral(" ya no existe en la Base: \nfue eliminado desde otra ventana. | "
                                                    "Error al Modificar la Base....")})
        << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(editando(*f)) << "the edit ended with the typing lost";
    EXPECT_EQ(textoDe(ctl(*f, caja)).toStdString(), telefono.toStdString());
    EXPECT_TRUE(guardados().isEmpty()) << "the deleted record was stored anew";

    clic(ctl(*f, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return !editando(*f); })) << "Cancelar did not end the edit";
    calma();
    EXPECT_EQ(cajas().size(), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(GL_ModoEdicion, 0);
    EXPECT_TRUE(guardados().isEmpty()) << "the deleted record was stored anew";
}

INSTANTIATE_TEST_SUITE_P(Borrados, FilaBorradaEn, ::testing::Values("Aniversarios", "Planificador", "Contactos"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// ---- a row added where a deleted one was --------------------------------------------

// The alarm's activity is deleted in the planner and another is added
// there at once, the last row of the table, in the file's place the deleted
// one had; then ▲ and Volver in the alarm. The activity added stays as the
// person typed it, and the alarm tells that its own is gone.
TEST_F(DosVentanas, TheAlarmOfADeletedActivityLeavesTheOneAddedAfterIt)
{
    const QDateTime cuando = actividadPendiente();
    platform::Form& plan = abrirModulo(QStringLiteral("Planificador"));
    QWidget* lista = ctl(plan, QStringLiteral("DBGrid0"));
    clicEnCelda(lista, filaCon(lista, 2, kActividad), 0);
    FrmVerActvsAhoraForm& aviso = llegaLaAlarma(cuando);

    // The person leaves the alarm, deletes its activity in the planner and
    // adds a call for tonight.
    clicEnCelda(lista, filaCon(lista, 2, kActividad), 0);
    responder({QStringLiteral("{s}")});
    clic(ctl<platform::Toolbar>(plan, QStringLiteral("TBar"))->buttonWidget(5));
    ASSERT_TRUE(esperar([&] { return actividad("ACT_FECHA").isNull(); }))
        << "the planner did not delete the activity; " << cajas().join(QLatin1Char('\n')).toStdString();
    const qsizetype cajasAntes = cajas().size();
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }));
    teclas(QStringLiteral("LLAMAR"));
    escribirEn(ctl(plan, QStringLiteral("CmbHora")), QStringLiteral("2350"));
    escribirEn(ctl(plan, QStringLiteral("TxtActiv")), QStringLiteral("Nueva tras el aviso"));
    clic(ctl(plan, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    const QString nueva = QStringLiteral("SELECT * FROM DActividad WHERE ACT_HORAD = #23:50:00#");
    ASSERT_EQ(valoresPrincipal(nueva, QStringLiteral("ACT_FECHA")).size(), 1) << "the call was not stored";
    const QDate hoy = principal(nueva, QStringLiteral("ACT_FECHA")).toDate();
    const QString descripcion = texto(principal(nueva, QStringLiteral("ACT_ACTIVIDAD")));

    moverUnDia(aviso, QString());
    // One box: the alarm's activity is gone, named as the alarm showed it.
    ASSERT_EQ(cajas().size(), cajasAntes + 1) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajas().last().toStdString(),
              (QStringLiteral("ERROR: El registro de <") + kActividad.left(20) + QStringLiteral("....> del ")
               + cuando.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("; a las ")
               + cuando.time().toString(QStringLiteral("HH:mm:ss"))
               + QStringLiteral(" ya no existe en la Base: \nfue eliminado desde otra ventana. | "
                                "Error al Modificar la Base...."))
                  .toStdString());
    // Nothing of the alarm's went into the call: its day, hour and text
    // are as the person stored them, and nothing is stored anew.
    EXPECT_EQ(principal(nueva, QStringLiteral("ACT_FECHA")).toDate().toString(Qt::ISODate).toStdString(),
              hoy.toString(Qt::ISODate).toStdString())
        << "the call was moved a day";
    EXPECT_EQ(principal(nueva, QStringLiteral("ACT_DIA")).toInt(), hoy.day());
    EXPECT_EQ(principal(nueva, QStringLiteral("ACT_SEM")).toInt(), activityWeek(hoy));
    EXPECT_EQ(texto(principal(nueva, QStringLiteral("ACT_ACTIVIDAD"))), descripcion);
    EXPECT_EQ(valoresPrincipal(nueva, QStringLiteral("ACT_FECHA")).size(), 1);
    EXPECT_TRUE(actividad("ACT_FECHA").isNull()) << "the deleted activity was stored anew";
}
