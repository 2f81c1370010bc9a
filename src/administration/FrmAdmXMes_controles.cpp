// The controls of the monthly accumulation, placed in twips on its fixed
// 11610 x 7095 window: the months and the grid chosen, the three grids in
// one place, the totals and the bottom strip.
#include "administration/FrmAdmXMes.h"
#include "administration/admin_layout.h"

#include "platform/forms/focus.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/updown.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using admin_layout::colocar;
using namespace summary_ui;

// Builds the window top to bottom in twips: the parameters in the first 1200, the grids down to
// 5400, the totals frame from 5460 to 6465, and the bottom strip from 6480 to 7095. The signal
// connections come last, once every control they name exists.
void FrmAdmXMesForm::createControls(QWidget* w)
{
    setCaption(QStringLiteral("Administracion. Acumulado mensual de Ingresos y Egresos."));
    platform::fillBackground(w, QColor(224, 224, 224));
    QFont letra = w->font();
    letra.setPointSizeF(8);
    w->setFont(letra);
    crearParametros(w);
    // All three grids are made on one rectangle and start hidden; nothing in this method shows any
    // of them.
    for (int i = 0; i < 3; ++i) {
        // The name goes through Latin-1 bytes because grilla takes a plain C string; those
        // temporary bytes live until this statement ends, and by then colocar has set them as the
        // object name.
        FlxGrd[i] = summary_ui::grilla(w, QStringLiteral("FlxGrd%1").arg(i).toLatin1().constData(), 0, 1200, 11610,
                                       4200);
        QFont negrita = FlxGrd[i]->font();
        negrita.setBold(true);
        FlxGrd[i]->setFont(negrita);
        FlxGrd[i]->hide();
    }
    crearTotales(w);
    // The strip is 615 twips high, so placed at 6480 it ends at 7095, the window's full height;
    // true adds the Cancel button.
    crearPie(w, 6480, true);

    // Only the first grid gets a double-click handler; the other two take no double click here.
    connect(FlxGrd[0], &platform::FlexGrid::DblClick, this, [this] { FlxGrd0_DblClick(); });
    // textChanged fires for text set by code as well as for typed text, so every change to the
    // months box reaches TxtMeses_Change.
    connect(TxtMeses, &QLineEdit::textChanged, this, [this] { TxtMeses_Change(); });
    platform::onGotFocus(TxtMeses, [this] { TxtMeses_GotFocus(); });
    connect(CmdCIG, &QPushButton::clicked, this, [this] { CmdCIG_Click(); });
    connect(CmdSEmp, &QPushButton::clicked, this, [this] { CmdSEmp_Click(); });
}

void FrmAdmXMesForm::crearParametros(QWidget* w)
{
    etiqueta(w, "Label1", QStringLiteral("Mostrar los Ultimos"), 120, 195, 1680);
    TxtMeses = new QLineEdit(w);
    colocar(TxtMeses, "TxtMeses", 1800, 120, 600, 375);
    TxtMeses->setAlignment(Qt::AlignCenter);
    TxtMeses->setToolTip(QStringLiteral("Seleccion de la Cantidad de Meses a agrupar."));
    TxtMeses->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: black; }"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9.75);
    verdana.setBold(true);
    TxtMeses->setFont(verdana);
    UpDown1 = new platform::UpDown(w);
    colocar(UpDown1, "UpDown1", 2400, 120, 255, 375);
    // The range 1 to 12 is the span of months the accumulation offers.
    UpDown1->setMin(1);
    UpDown1->setMax(12);
    UpDown1->setBuddy(TxtMeses);
    etiqueta(w, "Label2", QStringLiteral("Meses"), 2730, 195, 600);
    Label4 = etiqueta(w, "Label4", QStringLiteral("( Segun Fecha de Vencimiento )"), 120, 630, 3120);
    Label4->setStyleSheet(QStringLiteral("QLabel { color: rgb(128, 128, 128); }"));

    auto* opciones = new QGroupBox(w);
    colocar(opciones, "Frame2", 3420, 30, 2460, 1080);
    auto* grupo = new QButtonGroup(opciones);
    const char* const textos[] = {"Imp.a Pagar/Cobrar", "Imp.Cancelados", "Saldos Pendientes"};
    for (int i = 0; i < 3; ++i) {
        Opcion[i] = new QRadioButton(QString::fromLatin1(textos[i]), opciones);
        // Tops step by 315 twips (90, 405 and 720), so the last button ends at 1005, inside the
        // 1080-high frame. The empty name given to colocar is replaced on the next line by
        // Opcion(0) to Opcion(2).
        colocar(Opcion[i], "", 120, 90 + i * 315, 2220, 285);
        Opcion[i]->setObjectName(QStringLiteral("Opcion(%1)").arg(i));
        // The button group keeps the three choices exclusive; each lambda holds its own copy of i,
        // so a click passes that button's index to Opcion_Click.
        grupo->addButton(Opcion[i], i);
        connect(Opcion[i], &QRadioButton::clicked, this, [this, i] { Opcion_Click(i); });
    }

    LblMesAct = etiqueta(w, "LblMesAct", QString(), 5940, 240, 2280, 480);
    LblMesAct->setAlignment(Qt::AlignCenter);
    QFont grande(QStringLiteral("Verdana"));
    grande.setPointSizeF(14.25);
    grande.setBold(true);
    LblMesAct->setFont(grande);
    LblMesAct->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 128, 128); }"));

    etiqueta(w, "Label3", QStringLiteral("Muestra Movim. desde F.de Vencimiento:"), 8190, 195, 3390);
    TxtFDesde = new QLineEdit(w);
    colocar(TxtFDesde, "TxtFDesde", 8250, 480, 1800, 345);
    // Read-only and never focused, so the date it shows is never typed into.
    TxtFDesde->setReadOnly(true);
    TxtFDesde->setFocusPolicy(Qt::NoFocus);
    TxtFDesde->setAlignment(Qt::AlignCenter);
    TxtFDesde->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: black; font-weight: bold; }"));
}

void FrmAdmXMesForm::crearTotales(QWidget* w)
{
    FrameTotales = new QGroupBox(QStringLiteral("Totales"), w);
    colocar(FrameTotales, "Frame1", 0, 5460, 11610, 1005);
    QGroupBox* f = FrameTotales;
    LblTotMov = etiqueta(f, "LblTotMov", QStringLiteral("Items Considerados:"), 120, 420, 2040);
    LblTotMov->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); font-weight: bold; }"));
    TxtTotMov = total(f, "TxtTotMov", 2220, 360, 1020, QColor(192, 255, 192), QColor(128, 0, 0));
    TxtTotMov->setAlignment(Qt::AlignCenter);
    QLabel* periodo = etiqueta(f, "LblTotPer", QStringLiteral("Total del Periodo:"), 4500, 420, 1680);
    periodo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    periodo->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); font-weight: bold; }"));
    const char* const nombres[] = {"TxtTotPer", "TxtTotPerC", "TxtTotPerD"};
    const QColor fondos[] = {QColor(64, 64, 0), QColor(64, 64, 0), Qt::black};
    // Like the grids, the three period totals share one place (left 6300, top 360, 2100 wide) and
    // start hidden; the third has a black background instead of the darker one the first two use.
    for (int i = 0; i < 3; ++i) {
        TxtTotales[i] = total(f, nombres[i], 6300, 360, 2100, fondos[i], QColor(255, 255, 0));
        QFont letra = TxtTotales[i]->font();
        letra.setPointSizeF(9.75);
        TxtTotales[i]->setFont(letra);
        TxtTotales[i]->hide();
    }
    // The two cross buttons sit at 9870 and 10710, each 735 wide, so they end at 10605 and 11445,
    // inside the frame's 11610 width.
    CmdCIG = botonImagen(f, "CmdCIG", QStringLiteral("view-statistics"),
                         QStringLiteral("Ver Comparativo Ingresos y Egresos"), 9870, 300, 735, 555);
    CmdSEmp = botonImagen(f, "CmdSEmp", QStringLiteral("edit-find"), QStringLiteral("Ver Seleccion por Empresas"),
                          10710, 300, 735, 555);
}
