// The controls of the movement selection, placed in twips on its fixed
// 11610 x 7095 window: the filter band, the grid, the totals and the
// bottom strip.
#include "administration/FrmAdmXEmp.h"
#include "administration/admin_layout.h"

#include "platform/forms/focus.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/flexgrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace summary_ui;

namespace {

const QColor kNavy(0, 0, 128);

} // namespace

// Controls are made before the signals are joined, since every connected pointer (CmbEmpresa,
// CmdIrAdm, CmdSMes, CmdCIG, FlxGrd0) is set by the builders above. The vertical bands follow each
// other: the grid runs from 1860 to 5475, the totals frame starts at 5490, and the bottom strip at
// 6480 clears the frame's end at 6465.
void FrmAdmXEmpForm::createControls(QWidget* w)
{
    setCaption(QStringLiteral("Administracion.Seleccion de Movimientos de Ingresos y Egresos."));
    platform::fillBackground(w, QColor(224, 224, 224));
    QFont letra = w->font();
    // The window's 8-point font reaches every child that does not set its own font.
    letra.setPointSizeF(8);
    w->setFont(letra);
    crearFiltros(w);
    crearBandaEstado(w);
    FlxGrd0 = grilla(w, "FlxGrd0", 0, 1860, 11610, 3615);
    crearTotales(w);
    crearPie(w, 6480, false);

    // The scans read through this hidden control: Form_Load opens it, the period's rows and the
    // balance brought forward are read from its recordset and database, and Form_Unload closes it.
    DTAdmin = new platform::DataControl(w);
    DTAdmin->setObjectName(QStringLiteral("DTAdmin"));
    DTAdmin->hide();

    connect(FlxGrd0, &platform::FlexGrid::Click, this, [this] { FlxGrd0_Click(); });
    connect(FlxGrd0, &platform::FlexGrid::DblClick, this, [this] { FlxGrd0_DblClick(); });
    // Typing and picking from the list both re-evaluate whether the company can go on to
    // administration.
    connect(CmbEmpresa, &QComboBox::editTextChanged, this, [this] { CmbEmpresa_Change(); });
    connect(CmbEmpresa, &QComboBox::activated, this, [this] { CmbEmpresa_Change(); });
    connect(CmdIrAdm, &QPushButton::clicked, this, [this] { CmdIrAdm_Click(); });
    connect(CmdSMes, &QPushButton::clicked, this, [this] { CmdSMes_Click(); });
    connect(CmdCIG, &QPushButton::clicked, this, [this] { CmdCIG_Click(); });
}

void FrmAdmXEmpForm::crearFiltros(QWidget* w)
{
    etiquetaNegra(w, "Label1", QStringLiteral("Empresa"), 120, 60, 4800);
    CmbEmpresa = filtro(w, "CmbEmpresa", 120, 300, 4800, QStringLiteral("Filtro por Empresa."));
    CmbEmpresa->setStyleSheet(QStringLiteral("QComboBox { color: white; background: black; font-weight: bold; }"));
    CmdIrAdm = new QPushButton(QStringLiteral("Adm"), w);
    admin_layout::colocar(CmdIrAdm, "CmdIrAdm", 4980, 270, 660, 375);
    CmdIrAdm->setAutoDefault(false);
    CmdIrAdm->setToolTip(QStringLiteral("Ver los Movimientos de la Empresa en Administracion"));
    // Only CmbEmpresa_Change turns this on, and only once the company text is longer than one
    // character.
    CmdIrAdm->setEnabled(false);

    etiqueta(w, "Label2", QStringLiteral("Concepto"), 120, 690, 2700);
    CmbConcepto = filtro(w, "CmbConcepto", 120, 930, 2700, QStringLiteral("Filtro por Nro.Doc./Concepto u Operacion."));
    etiqueta(w, "Label3", QStringLiteral("Tip.Doc./Ope"), 2940, 690, 1100);
    CmbTipDoc = filtro(w, "CmbTipDoc", 2940, 930, 1100, QStringLiteral("Filtro por T.de Docum..u Operacion"));
    etiqueta(w, "Label4", QStringLiteral("Tipo"), 4140, 690, 855);
    CmbTipo = filtro(w, "CmbTipo", 4140, 930, 855, QStringLiteral("Filtro por Movimientos Fijos o Variables,"));
    // The edit text is cleared after the items are added, so the box starts blank; an empty filter
    // leaves the movements unfiltered.
    CmbTipo->addItems({QStringLiteral("F"), QStringLiteral("V")});
    CmbTipo->setEditText(QString());

    crearOpcionesFecha(w, 5880, 300);
    etiqueta(w, "Label5", QStringLiteral("Desde:"), 7860, 330, 660);
    // Form_Load sets both dates from LK_FecDesde and LK_FecHasta. An invalid "Desde" removes the
    // period's lower bound and skips the balance brought forward.
    CmbFDesde = fecha(w, "CmbFDesde", 8520, 300, 1650);
    etiqueta(w, "Label6", QStringLiteral("Hasta:"), 7860, 960, 660);
    CmbFHasta = fecha(w, "CmbFHasta", 8520, 930, 1650);
}

void FrmAdmXEmpForm::crearBandaEstado(QWidget* w)
{
    // The options and filters are wider than their design places, for the
    // captions to show whole; the filters keep to the window's right edge.
    crearOpcionesEstado(w, 120, 1290, {2070, 2670, 2220});
    etiqueta(w, "Label7", QStringLiteral("Tip.Mov."), 7095, 1290, 690);
    CmbTipMov = filtro(w, "CmbTipMov", 7095, 1530, 690, QStringLiteral("Filtro por Movimientos de Entrada p Salida."));
    // Only "E" adds a movement's open part to the balance brought forward and "S" subtracts it; a
    // box holding a single blank is emptied before the scan.
    CmbTipMov->addItems({QStringLiteral("E"), QStringLiteral("S")});
    CmbTipMov->setEditText(QString());
    etiqueta(w, "Label8", QStringLiteral("Forma de Pago/Cobro"), 7845, 1290, 1770);
    CmbFOPA = filtro(w, "CmbFOPA", 7845, 1530, 1770, QStringLiteral("Filtro por la Forma o Instrumento de Pago/Cobro."));
    etiqueta(w, "Label9", QStringLiteral("Cheque"), 9645, 1290, 975);
    // Form_Activate fills this box with every movement's cheque, repeats included.
    CmbCheque = filtro(w, "CmbCheque", 9645, 1530, 975, QStringLiteral("Filtro por un Nro.de Cheque."));
    // This is the rightmost filter: 10650 + 945 = 11595, within the 11610-twip window.
    etiqueta(w, "Label10", QStringLiteral("Bco."), 10650, 1290, 945);
    CmbBanco = filtro(w, "CmbBanco", 10650, 1530, 945, QStringLiteral("Filtro por el Banco"));
}

void FrmAdmXEmpForm::crearTotales(QWidget* w)
{
    FrameTotales = new QGroupBox(QStringLiteral("Totales"), w);
    admin_layout::colocar(FrameTotales, "Frame1", 0, 5490, 11610, 975);
    QGroupBox* f = FrameTotales;
    // Every caption sits 210 twips down the frame, centred, in navy bold.
    auto rotulo = [&](const char* nombre, const QString& texto, int left, int width) {
        QLabel* e = etiqueta(f, nombre, texto, left, 210, width);
        e->setAlignment(Qt::AlignCenter);
        e->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); font-weight: bold; }"));
        return e;
    };
    // Each caption centred over its box, clear of its neighbour's.
    LblTotMov = rotulo("LblTotMov", QStringLiteral("Mov.Consult.:"), 0, 1260);
    // The count box is inset 120 twips on each side of its 1260-wide caption (120 + 1020 + 120).
    TxtTotMov = total(f, "TxtTotMov", 120, 450, 1020, QColor(192, 255, 192), QColor(128, 0, 0));
    TxtTotMov->setAlignment(Qt::AlignCenter);

    struct Caja {
        const char* etiqueta;
        const char* texto;
        const char* caja;
        const char* formula;
        QColor fondo, letra;
    };
    const QColor verde(0, 128, 0);
    // The formula captions match TotalizarSeleccion: for example, 100 brought forward and 50 for
    // the period make 150 to cancel, and 30 cancelled leaves 120 pending.
    const Caja cajas[] = {
        {"LblTotIni", "Sdo.Pend.Ant.", "TxtTotIni", "1", QColor(0, 64, 0), Qt::white},
        {"LblTotPer", "Total Periodo", "TxtTotPer", "2", QColor(0, 0, 64), QColor(255, 255, 128)},
        {"LblTotal1", "Total a Cancelar", "TxtTotal1", "3=1+2", verde, Qt::white},
        {"LblTotal2", "Total Cancelado", "TxtTotal2", "4", QColor(0, 0, 64), QColor(255, 255, 0)},
        {"LblTotFin", "Saldo Pendiente", "TxtTotFin", "5=3-4", verde, Qt::white},
    };
    // These two arrays must stay in the same order as cajas, because the loop stores each built
    // caption and box into the member at the same index.
    QPointer<QLabel>* etiquetas[] = {&LblTotIni, &LblTotPer, &LblTotal1, &LblTotal2, &LblTotFin};
    QPointer<QLineEdit>* totales[] = {&TxtTotIni, &TxtTotPer, &TxtTotal1, &TxtTotal2, &TxtTotFin};
    for (int i = 0; i < 5; ++i) {
        // Columns step 1710 twips for 1650-wide boxes, leaving a 60-twip gap. The fifth box starts
        // at 8100 and ends at 9750, clear of CmdSMes at 9870.
        const int left = 1260 + i * 1710;
        const Caja& c = cajas[i];
        *etiquetas[i] = rotulo(c.etiqueta, QString::fromLatin1(c.texto), left, 1650);
        *totales[i] = total(f, c.caja, left, 450, 1650, c.fondo, c.letra);
        formula(f, QString::fromLatin1(c.formula), left, 780, 1650)->setAlignment(Qt::AlignCenter);
    }
    // The totals take 8.25 points, slightly larger than the window's 8.
    for (QLineEdit* e : {TxtTotIni.data(), TxtTotPer.data(), TxtTotal1.data(), TxtTotal2.data(), TxtTotFin.data()}) {
        QFont letra = e->font();
        letra.setPointSizeF(8.25);
        e->setFont(letra);
    }

    // Both image buttons sit inside the frame, ending at 10605 and 11445. Their clicks pass the
    // company and period on to the monthly accumulation and the income and expense comparison.
    CmdSMes = botonImagen(f, "CmdSMes", QStringLiteral("x-office-calendar"), QStringLiteral("Ver Acumulado Mensual"),
                          9870, 330, 735, 555);
    CmdCIG = botonImagen(f, "CmdCIG", QStringLiteral("view-statistics"),
                         QStringLiteral("Ver Comparativo Ingresos y Egresos"), 10710, 330, 735, 555);
}
