// The controls of the income and expense comparison, placed in twips on its
// fixed 11610 x 7095 window: the parameter strip, the grid, the nine totals
// and the bottom strip.
#include "administration/FrmAdmCIG.h"
#include "administration/admin_layout.h"

#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/flexgrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using admin_layout::colocar;
using namespace summary_ui;

// The parameters, the grid and the totals are built before the bottom strip. The two cross buttons
// are then made in the parent of LblInforeg, so crearPie must already have created it.
void FrmAdmCIGForm::createControls(QWidget* w)
{
    setCaption(QStringLiteral("Administracion. Cuadro Comparativo de Ingresos Vs. Egresos (Por Periodo)."));
    platform::fillBackground(w, QColor(224, 224, 224));
    QFont letra = w->font();
    letra.setPointSizeF(8);
    w->setFont(letra);
    crearParametros(w);
    FlxGrd0 = grilla(w, "FlxGrd0", 0, 1380, 11610, 3660);
    crearTotales(w);
    crearPie(w, 6480, true);
    // The two cross buttons sit beside the calculator and Excel.
    CmdSEmp = botonImagen(LblInforeg->parentWidget(), "CmdSEmp", QStringLiteral("edit-find"),
                          QStringLiteral("Ver Seleccion por Empresas"), 1140, 60, 495, 495);
    CmdSMes = botonImagen(LblInforeg->parentWidget(), "CmdSMes", QStringLiteral("x-office-calendar"),
                          QStringLiteral("Ver Acumulado mensual"), 1680, 60, 495, 495);
    // The record label and its progress bar start at 2280, just past the second button, which ends
    // at 1680 + 495 = 2175.
    colocar(LblInforeg, "LblInforeg", 2280, 90, 5940, 255);
    colocar(PBInfoReg, "PBInfoReg", 2280, 375, 5940, 120);

    // The data control is never shown; it only supplies the movements and their count.
    DTAdmin = new platform::DataControl(w);
    DTAdmin->setObjectName(QStringLiteral("DTAdmin"));
    DTAdmin->hide();

    connect(FlxGrd0, &platform::FlexGrid::Click, this, [this] { FlxGrd0_Click(); });
    connect(FlxGrd0, &platform::FlexGrid::DblClick, this, [this] { FlxGrd0_DblClick(); });
    // Each key press in the company box checks again whether the Adm button can be used.
    connect(CmbEmpresa, &QComboBox::editTextChanged, this, [this] { CmbEmpresa_Change(); });
    connect(CmdIrAdm, &QPushButton::clicked, this, [this] { CmdIrAdm_Click(); });
    connect(CmdSEmp, &QPushButton::clicked, this, [this] { CmdSEmp_Click(); });
    connect(CmdSMes, &QPushButton::clicked, this, [this] { CmdSMes_Click(); });
    connect(CmbFDesde, &platform::DatePicker::LostFocus, this, [this] { CmbFDesde_LostFocus(); });
    connect(CmbFHasta, &platform::DatePicker::LostFocus, this, [this] { CmbFHasta_LostFocus(); });
}

void FrmAdmCIGForm::crearParametros(QWidget* w)
{
    // The date basis options sit at the top left, beside the Desde and Hasta boxes at 2640.
    crearOpcionesFecha(w, 120, 120);
    etiqueta(w, "Label1", QStringLiteral("Desde:"), 2040, 150, 600);
    CmbFDesde = fecha(w, "CmbFDesde", 2640, 120, 1650);
    etiqueta(w, "Label2", QStringLiteral("Hasta:"), 2040, 480, 600);
    CmbFHasta = fecha(w, "CmbFHasta", 2640, 450, 1650);

    etiquetaNegra(w, "Label3", QStringLiteral("Empresa"), 120, 750, 3960);
    CmbEmpresa = filtro(w, "CmbEmpresa", 120, 990, 3960, QStringLiteral("Filtro por Empresa"));
    CmbEmpresa->setStyleSheet(QStringLiteral("QComboBox { color: white; background: black; font-weight: bold; }"));
    CmdIrAdm = new QPushButton(QStringLiteral("Adm"), w);
    colocar(CmdIrAdm, "CmdIrAdm", 4140, 960, 660, 375);
    CmdIrAdm->setAutoDefault(false);
    CmdIrAdm->setToolTip(QStringLiteral("Ver los Movimientos de la Empresa en Administracion"));
    // Adm starts disabled and opens through CmbEmpresa_Change once a company is written.
    CmdIrAdm->setEnabled(false);
    etiqueta(w, "Label4", QStringLiteral("Tipo"), 4920, 750, 700);
    CmbTipo = new QComboBox(w);
    colocar(CmbTipo, "CmbTipo", 4920, 990, 700, 315);
    CmbTipo->addItems({QStringLiteral("F"), QStringLiteral("V")});
    // Index -1 leaves the type box with F and V listed but neither chosen.
    CmbTipo->setCurrentIndex(-1);
    CmbTipo->setToolTip(QStringLiteral("Filtro por MOvimientos Fijos o Variables"));
    QFont negrita = CmbTipo->font();
    negrita.setBold(true);
    CmbTipo->setFont(negrita);

    auto* estados = new QGroupBox(w);
    // The status group fills the right side of the strip, from 5880 to 11490.
    colocar(estados, "Frame2", 5880, 60, 5610, 1215);
    crearOpcionesEstado(estados, 120, 150, {2700, 2700});
}

void FrmAdmCIGForm::crearTotales(QWidget* w)
{
    FrameTotales = new QGroupBox(QStringLiteral("Totales"), w);
    colocar(FrameTotales, "Frame1", 0, 5070, 11610, 1395);
    QGroupBox* f = FrameTotales;
    LblTotMov = etiqueta(f, "LblTotMov", QStringLiteral("Mov.Consult.:"), 60, 420, 1260);
    LblTotMov->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); font-weight: bold; }"));
    // The count box shows the number of movements listed, centred, apart from the amount totals.
    TxtTotMov = total(f, "TxtTotMov", 60, 660, 1020, QColor(192, 255, 192), QColor(128, 0, 0));
    TxtTotMov->setAlignment(Qt::AlignCenter);

    struct Caja {
        const char* titulo;
        const char* numero;
        QColor letra;
    };
    // Income on green, expense on dark red: amount, settled, pending.
    const Caja filas[2][3] = {
        {{"Importe (Ing)", "1", QColor(255, 255, 128)}, {"Total Canc.(Ing)", "2", QColor(255, 255, 0)},
         {"Saldo Pend.(Ing)", "3=1-2", QColor(255, 255, 0)}},
        {{"Importe (Egr)", "4", QColor(255, 255, 128)}, {"Total Canc.(Egr)", "5", QColor(255, 255, 0)},
         {"Saldo Pend.(Egr)", "6=4-5", Qt::white}},
    };
    const QColor fondos[2] = {QColor(0, 128, 0), QColor(128, 0, 0)};
    const char* const nombres[2][3] = {{"TxtTotPer(0)", "TxtTotal1(0)", "TxtTotal2(0)"},
                                       {"TxtTotPer(1)", "TxtTotal1(1)", "TxtTotal2(1)"}};
    QPointer<QLineEdit>* cajas[2][3] = {{&TxtTotPer[0], &TxtTotal1[0], &TxtTotal2[0]},
                                        {&TxtTotPer[1], &TxtTotal1[1], &TxtTotal2[1]}};
    for (int fila = 0; fila < 2; ++fila) {
        // The income row sits at 210 and the expense row 570 twips below, at 780.
        const int top = 210 + fila * 570;
        QLabel* rotulo = etiqueta(f, "", fila == 0 ? QStringLiteral("Ingresos") : QStringLiteral("Egresos"), 1365,
                                  top + 270, 810);
        rotulo->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); font-weight: bold; }"));
        // Boxes wide enough for totals of nine digits (a larger one shows in
        // smaller letters), and room beside each for its formula; the
        // captions of the count keep clear of them.
        for (int k = 0; k < 3; ++k) {
            // Each column is 2025 twips: a 1560 box and its 465 formula. The columns start at
            // 2190, 4215 and 6240, and the last ends at 8265, where the balance captions begin.
            const int left = 2190 + k * 2025;
            const Caja& c = filas[fila][k];
            QLabel* titulo = etiqueta(f, "", QString::fromLatin1(c.titulo), left, top, 1560, 225);
            titulo->setAlignment(Qt::AlignCenter);
            titulo->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); }"));
            *cajas[fila][k] = total(f, nombres[fila][k], left, top + 225, 1560, fondos[fila], c.letra);
            formula(f, QString::fromLatin1(c.numero), left + 1560, top + 300, 465);
        }
    }

    const char* const saldos[3][3] = {{"Sdo.Ing.- Egr.", "7=1-4", "TxtTotFin(0)"},
                                      {"Sdo.Cancel.", "8=2-5", "TxtTotFin(1)"},
                                      {"Sdo Pendnte.", "9=3-6", "TxtTotFin(2)"}};
    for (int k = 0; k < 3; ++k) {
        // The three balances stack at 240, 615 and 990, each 375 below the last, right of the six
        // boxes.
        const int top = 240 + k * 375;
        QLabel* titulo = etiqueta(f, "", QString::fromLatin1(saldos[k][0]), 8265, top + 45, 1170);
        titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        titulo->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); font-weight: bold; font-size: 7.5pt; }"));
        // Each balance box runs from 9450 to 11010, and its formula from 11025 to 11580, inside
        // the 11610 window.
        TxtTotFin[k] = total(f, saldos[k][2], 9450, top, 1560, QColor(0, 128, 0), Qt::white);
        formula(f, QString::fromLatin1(saldos[k][1]), 11025, top + 60, 555);
    }
    // This font is set after every box has been made, so it is the one the nine totals show, over
    // any that total() gave them.
    for (QPointer<QLineEdit>* c : {&TxtTotPer[0], &TxtTotPer[1], &TxtTotal1[0], &TxtTotal1[1], &TxtTotal2[0],
                                   &TxtTotal2[1], &TxtTotFin[0], &TxtTotFin[1], &TxtTotFin[2]}) {
        QFont letra(QStringLiteral("Verdana"));
        letra.setPointSizeF(8.25);
        letra.setBold(true);
        (*c)->setFont(letra);
    }
}
