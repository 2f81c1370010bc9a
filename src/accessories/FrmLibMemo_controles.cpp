// The memo editor's controls: the top bar with the toolbar and the
// formatting bar, the memo and the path line.
#include "accessories/FrmLibMemo.h"

#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using platform::tw;

namespace {

// Builds a flat tool button placed in twips. It uses the theme's icon, and when the theme has
// none, a generated one made from the tooltip's first letter and a hash of the object name. Only
// when alternable is true does the button stay pressed between clicks, as bold, italic and the
// alignments need.
QToolButton* botonGrafico(QWidget* padre, const char* nombre, const char* icono, const QString& ayuda, int izquierda,
                          int arriba, int ancho, int alto, bool alternable = false)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    QIcon i = QIcon::fromTheme(QLatin1String(icono));
    // The hash gives each button without a theme icon its own generated icon instead of a shared
    // one.
    if (i.isNull())
        i = platform::ImageList::fallbackIcon(ayuda.left(1), int(qHash(QLatin1String(nombre))), 16);
    b->setIcon(i);
    b->setToolTip(ayuda);
    b->setCheckable(alternable);
    b->setAutoRaise(false);
    // tw converts the whole rectangle from twips to pixels.
    b->setGeometry(tw(izquierda, arriba, ancho, alto));
    return b;
}

} // namespace

// Lays out the window at its design size in twips. The top frame is 735 high, the memo starts at
// 720 so that it overlaps the frame by 15, and the path line sits at 6720. Form_Resize later
// recomputes these from the frame and path line heights.
void FrmLibMemoForm::createControls(QWidget* w)
{
    Frame1 = new QFrame(w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setGeometry(tw(0, 0, 11655, 735));
    crearBarra(Frame1);
    crearFormato(Frame1);

    RTFMemo = new platform::RichTextBox(w);
    RTFMemo->setObjectName(QStringLiteral("RTFMemo"));
    RTFMemo->setGeometry(tw(0, 720, 11655, 6015));
    RTFMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo takes the palette's base colour, so it follows the desktop theme.
    RTFMemo->setBackColor(QApplication::palette().color(QPalette::Base));

    TxtPathMemo = new QLineEdit(w);
    TxtPathMemo->setObjectName(QStringLiteral("TxtPathMemo"));
    TxtPathMemo->setGeometry(tw(0, 6720, 11655, 285));
    TxtPathMemo->setAlignment(Qt::AlignCenter);
    TxtPathMemo->setStyleSheet(QStringLiteral("QLineEdit { background-color: #E0E0E0; }"));
    // Connects last, since every control it wires must already exist.
    conectar();
}

// The images are added in the order of the list below.
void FrmLibMemoForm::crearBarra(QWidget* marco)
{
    ImgList = new platform::ImageList(marco);
    // In this order: open, save, clear, print, mail, exit, find, find next,
    // revert.
    for (const char* nombre : {"document-open", "document-save", "edit-clear", "document-print", "mail-send",
                               "application-exit", "edit-find", "go-down-search", "edit-undo"})
        ImgList->Add(QLatin1String(nombre));

    TBar = new platform::Toolbar(marco);
    TBar->setObjectName(QStringLiteral("TBar"));
    TBar->setImageList(ImgList);
    TBar->setGeometry(tw(120, 240, 3315, 330));
    TBar->setIconSize(QSize(16, 16));
    // Eight buttons and three separators in the width the bar has: no room
    // for the style's padding.
    TBar->setContentsMargins(0, 0, 0, 0);
    TBar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: none; }"
                                       "QToolButton { padding: 1px; margin: 0px; }"));
    // The number picks the image, counting from 1 in ImgList's order. The button's own number,
    // which TBar_ButtonClick and kBotonBuscar use, is its position with the separators counted. So
    // Salir shows image 6 but is button 11, and Buscar is button 8 with image 7 or 8.
    TBar->AddButton(platform::tbrDefault, 1, QString(), QStringLiteral("Abrir"));
    TBar->AddButton(platform::tbrDefault, 2, QString(), QStringLiteral("Guardar"));
    TBar->AddButton(platform::tbrDefault, 3, QString(), QStringLiteral("Limpiar Memo"));
    TBar->AddButton(platform::tbrSeparator);
    TBar->AddButton(platform::tbrDefault, 4, QString(), QStringLiteral("Imprimir"));
    TBar->AddButton(platform::tbrDefault, 5, QString(), QStringLiteral("Enviar eMail"));
    TBar->AddButton(platform::tbrSeparator);
    TBar->AddButton(platform::tbrDefault, 7, QString(), QStringLiteral("Buscar Texto"));
    TBar->AddButton(platform::tbrDefault, 9, QString(), QStringLiteral("Deshacer "));
    TBar->AddButton(platform::tbrSeparator);
    TBar->AddButton(platform::tbrDefault, 6, QString(), QStringLiteral("Salir"));
}

// The formatting bar runs left to right: the colour sample over its chooser, the font, the size,
// bold, italic and underline, the three alignments, and the paste-as-note button.
void FrmLibMemoForm::crearFormato(QWidget* marco)
{
    LblFColor = new QLabel(marco);
    LblFColor->setObjectName(QStringLiteral("LblFColor"));
    // A left-button release on this sample goes through eventFilter to LblFColor_Click.
    LblFColor->setGeometry(tw(3480, 240, 360, 120));
    LblFColor->setFrameShape(QFrame::Box);
    LblFColor->setAutoFillBackground(true);
    LblFColor->setToolTip(QStringLiteral("Aplicar el Color de la Fuente"));
    LblFColor->installEventFilter(this);
    CmdFColor = botonGrafico(marco, "CmdFColor", "format-text-color", QStringLiteral("Seleccion del Color de la Fuente"),
                             3480, 360, 375, 195);
    CmdFont = botonGrafico(marco, "CmdFont", "preferences-desktop-font", QStringLiteral("Seleccion de la Fuente"),
                           3960, 240, 375, 315);

    TxtFontName = new QLineEdit(marco);
    TxtFontName->setObjectName(QStringLiteral("TxtFontName"));
    TxtFontName->setReadOnly(true);
    TxtFontName->setGeometry(tw(4380, 240, 2115, 315));
    Label1 = new QLabel(QStringLiteral("Tamaño"), marco);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(tw(6540, 270, 840, 255));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CmbSize = new QComboBox(marco);
    CmbSize->setObjectName(QStringLiteral("CmbSize"));
    // Editable, so a size can be typed, while NoInsert keeps typed sizes out of the list.
    CmbSize->setEditable(true);
    CmbSize->setInsertPolicy(QComboBox::NoInsert);
    CmbSize->setToolTip(QStringLiteral("Tamaño de la fuente"));
    CmbSize->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "42", "72"});
    CmbSize->setGeometry(tw(7440, 240, 855, 315));

    // The style buttons are checkable, so their pressed state can show the selection's format.
    ChkBold = botonGrafico(marco, "ChkBold", "format-text-bold", QStringLiteral("Negrita"), 8400, 195, 375, 375, true);
    ChkItalic = botonGrafico(marco, "ChkItalic", "format-text-italic", QStringLiteral("Italica"), 8760, 195, 375, 375, true);
    ChkUnderline = botonGrafico(marco, "ChkUnderline", "format-text-underline", QStringLiteral("Subrayado"), 9120, 195,
                                375, 375, true);
    ChkLeft = botonGrafico(marco, "ChkLeft", "format-justify-left", QStringLiteral("Alinear a la Izquierda"), 9600, 195,
                           375, 375, true);
    ChkCenter = botonGrafico(marco, "ChkCenter", "format-justify-center", QStringLiteral("Centrar"), 9960, 195, 375, 375,
                             true);
    ChkRight = botonGrafico(marco, "ChkRight", "format-justify-right", QStringLiteral("Alinear a la derecha"), 10320,
                            195, 375, 375, true);
    // The three alignments are one choice: pressing one releases the others.
    auto* grupo = new QButtonGroup(marco);
    // The group allows one alignment pressed at a time. The bold, italic and underline buttons
    // stay independent.
    grupo->setExclusive(true);
    for (QToolButton* b : {ChkLeft.data(), ChkCenter.data(), ChkRight.data()})
        grupo->addButton(b);
    CmdPegar = botonGrafico(marco, "CmdPegar", "knotes", QStringLiteral("Pegar Como Recordatorio"), 11040, 195, 495,
                            375);
    // The pointer over the toolbar and the paste button: the program's own
    // (the hand).
    platform::setMousePointer(TBar, platform::vbCustom);
    // Only the toolbar and the paste button get the custom pointer.
    platform::setMousePointer(CmdPegar, platform::vbCustom);
}

// Each control is wired to its handler through a lambda, which drops the signal's own arguments
// except the toolbar's button number.
void FrmLibMemoForm::conectar()
{
    connect(TBar, &platform::Toolbar::ButtonClick, this, [this](int b) { TBar_ButtonClick(b); });
    connect(CmdPegar, &QToolButton::clicked, this, [this] { CmdPegar_Click(); });
    connect(CmdFColor, &QToolButton::clicked, this, [this] { CmdFColor_Click(); });
    connect(CmdFont, &QToolButton::clicked, this, [this] { CmdFont_Click(); });
    // Choosing from the list calls CmbSize_Click, and editing the text calls CmbSize_Change.
    connect(CmbSize, &QComboBox::activated, this, [this] { CmbSize_Click(); });
    connect(CmbSize, &QComboBox::editTextChanged, this, [this] { CmbSize_Change(); });
    // Leaving the size box returns focus to the memo, when the memo is enabled.
    platform::onLostFocus(CmbSize, [this] { volverAlTexto(); });
    connect(ChkBold, &QToolButton::clicked, this, [this] { ChkBold_Click(); });
    connect(ChkItalic, &QToolButton::clicked, this, [this] { ChkItalic_Click(); });
    connect(ChkUnderline, &QToolButton::clicked, this, [this] { ChkUnderline_Click(); });
    // Each alignment button passes its own RichTextBox alignment constant to one shared handler.
    connect(ChkLeft, &QToolButton::clicked, this, [this] { ChkAlineacion_Click(platform::RichTextBox::rtfLeft); });
    connect(ChkCenter, &QToolButton::clicked, this, [this] { ChkAlineacion_Click(platform::RichTextBox::rtfCenter); });
    connect(ChkRight, &QToolButton::clicked, this, [this] { ChkAlineacion_Click(platform::RichTextBox::rtfRight); });
    // Every change reaches RTFMemo_Change, which sets the modified mark only when the plain text
    // differs.
    connect(RTFMemo, &platform::RichTextBox::Change, this, [this] { RTFMemo_Change(); });
    connect(RTFMemo, &platform::RichTextBox::Click, this, [this] { RTFMemo_Click(); });
}
