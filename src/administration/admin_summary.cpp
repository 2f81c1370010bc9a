#include "administration/admin_summary.h"

#include "administration/FrmAdmAdm.h"
#include "administration/FrmAdmCIG.h"
#include "administration/FrmAdmXEmp.h"
#include "administration/FrmAdmXMes.h"
#include "administration/admin_layout.h"

#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/module_form.h"
#include "platform/classic_error.h"
#include "platform/db/dberror.h"
#include "platform/db/path_resolver.h"
#include "platform/db/recordset.h"
#include "platform/db/text_functions.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/fitting_line_edit.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/data_control.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

using admin_layout::colocar;

namespace {

const char* const kFechas[] = {"Por Fec.Docum.", "Por Fec.Vencimto."};
const char* const kEstados[] = {"Completo",
                                "Solo Cancelado",
                                "Pendientes",
                                "Solo No Cancelados",
                                "Solo Cancelado por Exceso",
                                "SoloCancelado parcial"};

QString nombreIndexado(const char* nombre, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i); }

} // namespace

AdminSummaryForm::AdminSummaryForm(const QString& name) : Form(name)
{
    setKind(Kind::TopLevel);
    setBorder(Border::Fixed);
}

QPushButton* AdminSummaryForm::botonAceptar() const { return CmdOK; }

QPushButton* AdminSummaryForm::botonSalir() const { return CmdSalir; }

void AdminSummaryForm::Form_Deactivate()
{
    // While its export reads it, the window cannot go: it goes once the
    // workbook is done, unless it is the active window again by then.
    if (!Unload() && m_exportando)
        m_cerrarTrasExportar = true;
}

void AdminSummaryForm::prepararCarga()
{
    skipOnError([&] {
        if (platform::Form* mdi = VentanaPrincipal())
            Move(mdi->Left() + 100, mdi->Top() + 600);
    });
    const QDate hoy = platform::today();
    if (!LK_FecDesde.isValid())
        LK_FecDesde = hoy.addDays(-365);
    if (!LK_FecHasta.isValid())
        LK_FecHasta = hoy;
    if (LK_OptFDef < 0 || LK_OptFDef > 1)
        LK_OptFDef = 1;
    if (LK_OptEDef < 0)
        LK_OptEDef = 0;
}

void AdminSummaryForm::abrirBasePrincipal()
{
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    // Described whether it opened or not.
    m_archivoPrincipal = GL_RutaBase;
}

void AdminSummaryForm::abrirDatos(platform::DataControl* dt, std::initializer_list<Tabla> tablas)
{
    abrirBasePrincipal();
    AbrirConsulta(GL_DBPrincipal, GL_RsDAdmin, QStringLiteral("DAdmin"));
    for (const Tabla& t : tablas)
        AbrirConsulta(GL_DBPrincipal, *t.rs, QLatin1String(t.nombre));
    dt->setDatabaseName(GL_RutaBase);
    dt->setPassword(PasswordBases());
    dt->setRecordSource(QStringLiteral("DAdmin"));
}

db::Recordset AdminSummaryForm::movimientosDelPeriodo(platform::DataControl* dt, const char* campoFecha,
                                                     const QDate& desde, const QDate& hasta, int& cantidad)
{
    // A date alone is stored as its ISO day and a date with its time after
    // it, so the day after the last one bounds the period from above.
    const QString campo = QStringLiteral("[%1]").arg(QLatin1String(campoFecha));
    QStringList condiciones;
    if (desde.isValid())
        condiciones << campo + QStringLiteral(" >= ") + FechaSQL(desde);
    if (hasta.isValid() && hasta < QDate(9999, 12, 31))
        condiciones << campo + QStringLiteral(" < ") + FechaSQL(hasta.addDays(1));
    // Only the fields the summaries show and judge: a movement's notes and
    // its record of changes are never read, over a hundred thousand rows.
    QString origen = QStringLiteral("Select DADM_FECVTO, DADM_FECDOC, DADM_FECPAG, DADM_EMPRESA, DADM_TIPOMOV, "
                                    "DADM_TIPO, DADM_TIPDOC, DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_FOPA, "
                                    "DADM_CHEQUE, DADM_BANCO, DADM_MARCA From DAdmin");
    if (!condiciones.isEmpty())
        origen += QStringLiteral(" Where ") + condiciones.join(QStringLiteral(" And "));
    origen += QStringLiteral(" ORDER BY [DADM_FECVTO]");
    dt->setRecordSource(origen);
    dt->Refresh();
    db::Recordset rs = dt->Recordset();
    // To the end and back, so that the count is whole.
    if (rs.RecordCount() > 0) {
        rs.MoveLast();
        rs.MoveFirst();
    }
    cantidad = rs.RecordCount();
    return rs;
}

bool AdminSummaryForm::pasaFiltro(const QString& filtro, const db::Variant& valor)
{
    return filtro.isEmpty() || (!valor.isNull() && db::compareText(filtro, valor.toString()) == 0);
}

void AdminSummaryForm::exigirBaseLegible() const
{
    if (!BaseLegible(db::resolveCaseInsensitive(m_archivoPrincipal)))
        throw db::DbError(db::ErrCannotOpen, QStringLiteral("No se puede leer la base de datos %1").arg(m_archivoPrincipal));
}

qint16 AdminSummaryForm::numeroDe(const std::exception& error)
{
    const auto* clasico = dynamic_cast<const platform::ClassicError*>(&error);
    return clasico ? qint16(clasico->number()) : qint16(-1);
}

void AdminSummaryForm::cerrarPorFalla(qint16 codigo, const QString& texto)
{
    // Named as the administration names it when it opens over the file, so
    // the person learns the same of the file wherever the program meets it.
    AvisarFallaBase(QStringLiteral("ADMINISTRACION"), db::resolveCaseInsensitive(m_archivoPrincipal), codigo, texto);
    Unload();
}

qint32 AdminSummaryForm::cantidadMovimientos(platform::DataControl* dt)
{
    db::Recordset cuenta = dt->Recordset().database().openRecordset(QStringLiteral("Select Count(*) From DAdmin"));
    return qint32(cuenta.Fields(0).Value().toLongLong());
}

void AdminSummaryForm::fijarBotones()
{
    setDefaultButton(CmdOK);
    setCancelButton(CmdSalir);
}

void AdminSummaryForm::CmdSalir_Click() { Unload(); }

void AdminSummaryForm::CmdCalculadora_Click()
{
    skipOnError([] { callFrameProcedure(QStringLiteral("AbrirCalculadora")); });
}

// ---- moves to the other windows ---------------------------------------------------

void AbrirResumen(Resumen resumen, const QString& empresa, const QDate& desde, const QDate& hasta, qint16 optFecha,
                  qint16 optEstado)
{
    AdminSummaryForm* ventana = nullptr;
    switch (resumen) {
    case Resumen::Seleccion: ventana = &FrmAdmXEmp(); break;
    case Resumen::Comparativo: ventana = &FrmAdmCIG(); break;
    case Resumen::Acumulado: ventana = &FrmAdmXMes(); break;
    }
    if (!ventana)
        return;
    // A summary reads what it is asked as it opens (the period and options
    // at its load, the company at its activation): an open one is closed
    // first, so that it shows this request and nothing of the one before.
    // One that cannot close now (its export is reading it) comes forward
    // as it stands.
    if (ventana->IsLoaded() && !ventana->Unload()) {
        ventana->Show();
        return;
    }
    ventana->setProperty(resumen == Resumen::Seleccion ? "LK_Codigo" : "LK_Empresa", empresa);
    ventana->LK_FecDesde = desde;
    ventana->LK_FecHasta = hasta;
    ventana->LK_OptFDef = optFecha;
    ventana->LK_OptEDef = optEstado;
    ventana->Show();
}

void AdminSummaryForm::cruzar(Destino destino, const QString& empresa, const QDate& desde, const QDate& hasta)
{
    AbrirResumen(destino, empresa, desde, hasta, LK_OptFDef, LK_OptEDef);
}

void AdminSummaryForm::irAdministracion(const QString& empresa, const QDate& desde, const QDate& hasta)
{
    FrmAdmAdmForm& adm = FrmAdmAdm();
    // A movement being typed is the person's: the search is not made over
    // it. They are told why before the administration comes forward as it
    // stands, so the company asked for is not lost without a word.
    if (EdicionAbiertaEn(&adm)) {
        platform::MsgBox(QStringLiteral("ATENCION: Hay un movimiento sin grabar en Administracion.\r\n")
                             + QStringLiteral("Grábelo o cancélelo, y luego vuelva a pedir los movimientos de ")
                             + empresa + QStringLiteral("."),
                         0 + 48, QStringLiteral("Registros sin grabar....."));
        // Once the box has given the activation back to this window, so
        // that the administration comes forward last.
        QTimer::singleShot(0, &adm, [&adm] { MostrarSiEditando(&adm); });
        return;
    }
    // Opened afresh with the company and the period: it comes to the front
    // and its activation, which then owns the menus, searches the company.
    skipOnError([&] {
        if (!CerrarParaReabrir(&adm))
            return;
        // A company, searched and proposed: never a contact's link, however
        // it is named.
        MostrarConSolicitud(&adm,
                            {{QStringLiteral("LK_Empresa"), empresa},
                             {QStringLiteral("LK_FecDesde"), desde},
                             {QStringLiteral("LK_FecHasta"), hasta},
                             {QStringLiteral("LK_OptFDef"), 1},
                             {QStringLiteral("LK_OptEDef"), 0}},
                            this);
    });
}

void AdminSummaryForm::verSeleccionDe(const QString& empresa)
{
    AbrirResumen(Resumen::Seleccion, empresa, LK_FecDesde, LK_FecHasta, LK_OptFDef, LK_OptEDef);
}

void AdminSummaryForm::exportarGrilla(platform::FlexGrid* grilla, const QString& titulo)
{
    if (m_exportando)
        return;
    m_exportando = true;
    m_cerrarTrasExportar = false;
    skipOnError([&] {
        if (!callFrameProcedure(QStringLiteral("IniciarExcel")))
            return;
        skipOnError([&] {
            callFrameProcedure(QStringLiteral("PasarGrillaExcel"),
                               {formArgument(this), QVariant::fromValue<QObject*>(grilla), titulo, 0});
        });
        callFrameProcedure(QStringLiteral("LiberarExcel"));
    });
    m_exportando = false;
    if (m_cerrarTrasExportar && QApplication::activeWindow() != windowIfLoaded())
        Unload();
    m_cerrarTrasExportar = false;
}

void AdminSummaryForm::ordenarPorColumna(platform::FlexGrid* g, std::initializer_list<int> columnasFecha)
{
    if (g->Row() != 1)
        return;
    const int col = g->Col();
    const int filas = g->Rows();
    const bool fechas = std::find(columnasFecha.begin(), columnasFecha.end(), col) != columnasFecha.end();
    // Written year first, dates sort in time order across years; they are
    // shown as dates again afterwards.
    auto reescribir = [&](const QString& de, const QString& a) {
        for (int r = 1; r < filas; ++r) {
            const QDate d = QDate::fromString(g->TextMatrix(r, col), de);
            if (d.isValid())
                g->setTextMatrix(r, col, d.toString(a));
        }
    };
    if (fechas)
        reescribir(QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyyMMdd"));
    skipOnError([&] {
        g->setRow(1);
        g->setCol(col);
        g->setRowSel(filas - 1);
        g->setColSel(col);
        g->Sort(platform::flexSortGenericAscending);
    });
    if (fechas)
        reescribir(QStringLiteral("yyyyMMdd"), QStringLiteral("dd/MM/yyyy"));
}

// ---- date basis and status ---------------------------------------------------------

void AdminSummaryForm::OptSelFec_Click(int index)
{
    GL_OptFecha = qint16(index);
    LK_OptFDef = qint16(index);
}

void AdminSummaryForm::OptSelEst_Click(int index)
{
    GL_OptEstado = qint16(index);
    LK_OptEDef = qint16(index);
}

void AdminSummaryForm::crearOpcionesFecha(QWidget* padre, int left, int top)
{
    // The controls are made anew at every load.
    OptSelFec.clear();
    auto* grupo = new QButtonGroup(padre);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(kFechas[i]), padre);
        colocar(o, "", left, top + i * 270, 1875, 255);
        o->setObjectName(nombreIndexado("OptSelFec", i));
        grupo->addButton(o, i);
        connect(o, &QRadioButton::clicked, this, [this, i] { OptSelFec_Click(i); });
        OptSelFec.append(o);
    }
}

void AdminSummaryForm::crearOpcionesEstado(QWidget* padre, int left, int top, std::initializer_list<int> anchos)
{
    OptSelEst.clear();
    const std::vector<int> columnas(anchos);
    const int porFila = int(columnas.size());
    auto* grupo = new QButtonGroup(padre);
    for (int i = 0; i < 6; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(kEstados[i]), padre);
        int x = left;
        for (int c = 0; c < i % porFila; ++c)
            x += columnas[size_t(c)];
        colocar(o, "", x, top + (i / porFila) * 270, columnas[size_t(i % porFila)], 255);
        o->setObjectName(nombreIndexado("OptSelEst", i));
        grupo->addButton(o, i);
        connect(o, &QRadioButton::clicked, this, [this, i] { OptSelEst_Click(i); });
        OptSelEst.append(o);
    }
}

void AdminSummaryForm::seleccionarOpciones()
{
    // Choosing an option at load stores it as a click by the user would.
    const int fecha = LK_OptFDef;
    if (fecha >= 0 && fecha < OptSelFec.size())
        OptSelFec[fecha]->setChecked(true);
    OptSelFec_Click(fecha);
    const int estado = LK_OptEDef;
    if (estado >= 0 && estado < OptSelEst.size())
        OptSelEst[estado]->setChecked(true);
    OptSelEst_Click(estado);
}

// ---- the bottom strip ----------------------------------------------------------------

void AdminSummaryForm::crearPie(QWidget* padre, int top, bool conCancelar)
{
    using summary_ui::botonImagen;
    auto* base = new QFrame(padre);
    colocar(base, "FrameBase", 0, top, 11610, 615);
    CmdCalculadora = botonImagen(base, "CmdCalculadora", QStringLiteral("accessories-calculator"),
                                 QStringLiteral("Calculadora"), 60, 60, 495, 495);
    CmdExcel = botonImagen(base, "CmdExcel", QStringLiteral("x-office-spreadsheet"), QStringLiteral("Genera Excel"),
                           600, 60, 495, 495);
    CmdExcel->setEnabled(false);
    LblInforeg = summary_ui::etiqueta(base, "LblInforeg", QString(), 1200, 90, 6400, 255);
    PBInfoReg = new platform::ProgressBar(base);
    colocar(PBInfoReg, "PBInfoReg", 1200, 375, 6400, 120);
    PBInfoReg->setTextVisible(false);
    auto boton = [&](const char* nombre, const QString& texto, int left) {
        auto* b = new QPushButton(texto, base);
        colocar(b, nombre, left, 120, 975, 375);
        b->setAutoDefault(false);
        return b;
    };
    CmdOK = boton("CmdOK", QStringLiteral("&Aceptar"), 8400);
    if (conCancelar)
        CmdCancel = boton("CmdCancel", QStringLiteral("&Cancelar"), 9420);
    CmdSalir = boton("CmdSalir", QStringLiteral("&Salir"), 10440);
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdExcel, &QPushButton::clicked, this, [this] { CmdExcel_Click(); });
    connect(CmdCalculadora, &QPushButton::clicked, this, [this] { CmdCalculadora_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

// ---- fields of a row -------------------------------------------------------------------

CamposFila::CamposFila(db::Recordset& rs)
{
    for (int i = 0; i < rs.FieldCount(); ++i)
        nombres_.push_back(rs.Fields(i).Name());
}

int CamposFila::indice(const char* campo) const
{
    for (size_t i = 0; i < nombres_.size(); ++i)
        if (nombres_[i].compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

db::Variant CamposFila::valor(const std::vector<db::Variant>& fila, int indice)
{
    return indice >= 0 && size_t(indice) < fila.size() ? fila[size_t(indice)] : db::Variant::null();
}

// ---- the makings -----------------------------------------------------------------------

namespace summary_ui {

QString fechaCorta(const QDate& fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy")); }

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, int l, int t, int w, int h)
{
    auto* e = new QLabel(texto, padre);
    colocar(e, nombre, l, t, w, h);
    return e;
}

QLabel* etiquetaNegra(QWidget* padre, const char* nombre, const QString& texto, int l, int t, int w)
{
    QLabel* e = etiqueta(padre, nombre, texto, l, t, w, 240);
    e->setAutoFillBackground(true);
    e->setStyleSheet(QStringLiteral("QLabel { color: white; background: black; padding-left: 3px; }"));
    return e;
}

QLabel* formula(QWidget* padre, const QString& texto, int l, int t, int w)
{
    QLabel* e = etiqueta(padre, "", texto, l, t, w, 195);
    QFont f = e->font();
    f.setPointSizeF(6.75);
    f.setBold(true);
    e->setFont(f);
    e->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); }"));
    return e;
}

QComboBox* filtro(QWidget* padre, const char* nombre, int l, int t, int w, const QString& ayuda)
{
    auto* c = new QComboBox(padre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Every text filters as typed: no completion may change its case.
    c->setCompleter(nullptr);
    c->setToolTip(ayuda);
    colocar(c, nombre, l, t, w, 315);
    return c;
}

QLineEdit* total(QWidget* padre, const char* nombre, int l, int t, int w, const QColor& fondo, const QColor& letra)
{
    // Totals run to the largest amounts the movements can hold: a box shows
    // its whole amount, in smaller letters when it must.
    auto* e = new platform::FittingLineEdit(QStringLiteral("0"), padre);
    colocar(e, nombre, l, t, w, 330);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    e->setProperty("letra", letra);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; }").arg(fondo.name(), letra.name()));
    return e;
}

void colorearSaldo(QLineEdit* caja, TotalExacto valor, const QColor& fondo)
{
    const QColor letra = caja->property("letra").value<QColor>();
    const QColor color = valor < 0 ? QColor(255, 0, 0) : fondo;
    caja->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; }").arg(color.name(), letra.name()));
    caja->setProperty("fondo", color);
}

QPushButton* botonImagen(QWidget* padre, const char* nombre, const QString& icono, const QString& ayuda, int l, int t,
                         int w, int h)
{
    auto* b = new QPushButton(padre);
    b->setIcon(QIcon::fromTheme(icono));
    b->setIconSize(QSize(platform::tw(w) * 2 / 3, platform::tw(h) * 2 / 3));
    b->setToolTip(ayuda);
    b->setAccessibleName(ayuda);
    b->setAutoDefault(false);
    colocar(b, nombre, l, t, w, h);
    return b;
}

platform::DatePicker* fecha(QWidget* padre, const char* nombre, int l, int t, int w)
{
    auto* d = new platform::DatePicker(padre);
    colocar(d, nombre, l, t, w, 315);
    return d;
}

platform::FlexGrid* grilla(QWidget* padre, const char* nombre, int l, int t, int w, int h)
{
    auto* g = new platform::FlexGrid(padre);
    colocar(g, nombre, l, t, w, h);
    g->setRows(1);
    g->setCols(2);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setBackColorFixed(platform::RGB(0, 128, 128));
    g->setForeColorFixed(platform::RGB(255, 255, 255));
    g->setForeColor(platform::RGB(0, 0, 128));
    g->setBackColorSel(platform::RGB(0, 0, 192));
    g->setForeColorSel(platform::RGB(255, 255, 255));
    g->setGridColor(platform::RGB(192, 192, 192));
    return g;
}

} // namespace summary_ui
