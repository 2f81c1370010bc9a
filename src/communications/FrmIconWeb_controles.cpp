/*
 * Builds the window's widgets in twips converted by tw. These are a grid of twelve tiles, the
 * picture-path line under it, the editing buttons to its right, and a lower panel holding the
 * table editor button, the address combo and the connect button. Pictures, address boxes and icons
 * take this form as their event filter, so their clicks reach eventFilter instead of signals.
 * Address and path changes are connected to TxtURL_Change and TxtImgPath_Change; the buttons are
 * connected to their click handlers.
 */
#include "communications/FrmIconWeb.h"

#include "platform/forms/control_keys.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::tw;

namespace {

// Four rows of three tiles; each cell holds the picture and, under it, the
// address box with the go icon beside it.
constexpr int kLeftMosaicos = 120;
constexpr int kTopMosaicos = 120;
// Three columns of 2280 span 6840 twips and four rows of 1500 span 6000, from 120 to 6120; the
// button column starts at 7080, to the right of the grid.
constexpr int kAnchoCelda = 2280;
constexpr int kAltoCelda = 1500;
constexpr int kLeftBotones = 7080;
constexpr int kAnchoBoton = 1800;
// The panel's top at 6600 lies below the path line, which ends at 6180 + 315 = 6495.
constexpr int kTopPanel = 6600;

// Every button shares the column at kLeftBotones, 1800 wide and 450 high; only the top differs.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, int top)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    b->setGeometry(tw(kLeftBotones, top, kAnchoBoton, 450));
    return b;
}

QLabel* icono(QWidget* padre, const QString& nombre, const char* tema, const QString& ayuda, const QRect& lugar)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    // The theme icon is drawn two units smaller than the shorter side of lugar so it fits inside
    // the label. Without a theme icon of that name, the label shows no picture.
    l->setPixmap(QIcon::fromTheme(QLatin1String(tema)).pixmap(qMin(lugar.width(), lugar.height()) - 2));
    l->setToolTip(ayuda);
    l->setGeometry(lugar);
    return l;
}

} // namespace

void FrmIconWebForm::createControls(QWidget* w)
{
    // Tiles are numbered from 1, matching the arrays of kMosaicos + 1 slots whose slot 0 stays
    // null.
    for (int n = 1; n <= kMosaicos; ++n)
        crearMosaico(w, n);

    TxtImgPath = new QLineEdit(w);
    TxtImgPath->setObjectName(QStringLiteral("TxtImgPath"));
    TxtImgPath->setReadOnly(true);
    // The path line spans the grid's width just under its fourth row, at top 120 + 4 × 1500 + 60 =
    // 6180.
    TxtImgPath->setGeometry(tw(kLeftMosaicos + 60, kTopMosaicos + 4 * kAltoCelda + 60, 3 * kAnchoCelda - 60, 315));
    // Each change of the path reloads the selected tile's picture and makes its address writable.
    connect(TxtImgPath, &QLineEdit::textChanged, this, [this] { TxtImgPath_Change(); });

    crearBotones(w);
    crearPanelInferior(w);
}

void FrmIconWebForm::crearMosaico(QWidget* w, int n)
{
    // Tile n sits in column (n-1)%3 and row (n-1)/3. Tile 5 is column 1, row 1, so x = 120 + 2280
    // + 60 = 2460 and y = 120 + 1500 = 1620.
    const int x = kLeftMosaicos + ((n - 1) % 3) * kAnchoCelda + 60;
    const int y = kTopMosaicos + ((n - 1) / 3) * kAltoCelda;

    ImgWeb[n] = new platform::PictureBox(w);
    ImgWeb[n]->setObjectName(QStringLiteral("ImgWeb(%1)").arg(n));
    ImgWeb[n]->setStretch(true);
    ImgWeb[n]->setFrameShape(QFrame::Box);
    ImgWeb[n]->setToolTip(QStringLiteral("<Click> Para permitir Agregar o quitar; <DblClick> Ingresa al sitio"));
    // The picture is 1080 high, which leaves room under it for the address box at y + 1110.
    ImgWeb[n]->setGeometry(tw(x, y, kAnchoCelda - 120, 1080));
    platform::setMousePointer(ImgWeb[n], platform::vbHand);
    // Its mouse events go to eventFilter, which dispatches them to ImgWeb_Click and
    // ImgWeb_DblClick.
    ImgWeb[n]->installEventFilter(this);

    TxtURL[n] = new QLineEdit(w);
    TxtURL[n]->setObjectName(QStringLiteral("TxtURL(%1)").arg(n));
    // The box stays read-only until its tile is selected; ImgWeb_Click makes it writable.
    TxtURL[n]->setReadOnly(true);
    TxtURL[n]->setGeometry(tw(x, y + 1110, kAnchoCelda - 480, 315));
    TxtURL[n]->installEventFilter(this);
    // n is captured by value so each box reports its own tile. setText and clear emit textChanged
    // as well, which is why Reiniciar disables Fijar only after the tiles are refilled.
    connect(TxtURL[n], &QLineEdit::textChanged, this, [this, n] { TxtURL_Change(n); });

    ImgIra[n] = icono(w, QStringLiteral("ImgIra(%1)").arg(n), "go-jump", QStringLiteral("Ingresar al sitio"),
                      tw(x + kAnchoCelda - 450, y + 1110, 315, 315));
    ImgIra[n]->installEventFilter(this);
}

void FrmIconWebForm::crearBotones(QWidget* w)
{
    auto* rotulo = new QLabel(QStringLiteral("Icono Nro.:"), w);
    rotulo->setObjectName(QStringLiteral("Label1"));
    rotulo->setGeometry(tw(kLeftBotones, 165, 1080, 285));
    TxtIndice = new QLineEdit(w);
    TxtIndice->setObjectName(QStringLiteral("TxtIndice"));
    TxtIndice->setReadOnly(true);
    TxtIndice->setAlignment(Qt::AlignCenter);
    TxtIndice->setGeometry(tw(kLeftBotones + 1140, 120, 660, 315));

    CmdSelecc = boton(w, "CmdSelecc", QStringLiteral("S&eleccionar Icono"), 720);
    CmdQuitar = boton(w, "CmdQuitar", QStringLiteral("&Quitar Icono"), 1260);
    CmdFijar = boton(w, "CmdFijar", QStringLiteral("Fijar Nvo.Icono"), 1800);
    CmdCancel = boton(w, "CmdCancel", QStringLiteral("&Cancelar"), 2340);
    // Salir's bottom lines up with the grid's: 120 + 6000 - 450 = 5670.
    CmdSalir = boton(w, "CmdSalir", QStringLiteral("&Salir"), kTopMosaicos + 4 * kAltoCelda - 450);
    connect(CmdSelecc, &QPushButton::clicked, this, [this] { CmdSelecc_Click(); });
    connect(CmdQuitar, &QPushButton::clicked, this, [this] { CmdQuitar_Click(); });
    connect(CmdFijar, &QPushButton::clicked, this, [this] { CmdFijar_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

void FrmIconWebForm::crearPanelInferior(QWidget* w)
{
    auto* panel = new QFrame(w);
    panel->setObjectName(QStringLiteral("Frame1"));
    panel->setFrameShape(QFrame::StyledPanel);
    // The panel runs from the grid's left edge to the buttons' right edge, a width of 7080 + 1800
    // - 120 = 8760.
    panel->setGeometry(tw(kLeftMosaicos, kTopPanel, kLeftBotones + kAnchoBoton - kLeftMosaicos, 600));

    CmdFavoritos = new QPushButton(QStringLiteral("Editar Favoritos"), panel);
    CmdFavoritos->setObjectName(QStringLiteral("CmdFavoritos"));
    CmdFavoritos->setGeometry(tw(60, 75, 1800, 450));
    platform::setMousePointer(CmdFavoritos, platform::vbHand);
    connect(CmdFavoritos, &QPushButton::clicked, this, [this] { CmdFavoritos_Click(); });

    ImgTFavoritos = icono(panel, QStringLiteral("ImgTFavoritos"), "x-office-spreadsheet",
                          QStringLiteral("Actualizar Favoritos"), tw(1920, 105, 390, 390));
    platform::setMousePointer(ImgTFavoritos, platform::vbHand);
    ImgTFavoritos->installEventFilter(this);

    CmbFavoritos = new QComboBox(panel);
    CmbFavoritos->setObjectName(QStringLiteral("CmbFavoritos"));
    CmbFavoritos->setEditable(true);
    // Typed addresses are never added to the list; its items come only from the table.
    CmbFavoritos->setInsertPolicy(QComboBox::NoInsert);
    CmbFavoritos->setGeometry(tw(2400, 120, 5520, 345));
    // Enter in the address connects; the tiles' default button never sees it.
    platform::onKeyDown(CmbFavoritos, [this](int& tecla, int) {
        if (tecla != platform::vbKeyReturn)
            return;
        tecla = 0;
        CmdCnx_Click();
    });

    CmdCnx = new QPushButton(panel);
    CmdCnx->setObjectName(QStringLiteral("CmdCnx"));
    CmdCnx->setIcon(QIcon::fromTheme(QStringLiteral("internet-web-browser")));
    CmdCnx->setIconSize(QSize(24, 24));
    CmdCnx->setToolTip(QStringLiteral("Conectar el Sitio"));
    CmdCnx->setGeometry(tw(8040, 60, 660, 480));
    connect(CmdCnx, &QPushButton::clicked, this, [this] { CmdCnx_Click(); });
}
