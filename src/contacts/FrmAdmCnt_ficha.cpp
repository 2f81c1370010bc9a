// The card of the current contact: read-only labels bound to the contacts
// data source, the small action icons beside the fields, the A-Z index down
// its right edge and the (hidden) box of linked records.
#include "contacts/FrmAdmCnt.h"

#include "contacts/FrmAdmCnt_medidas.h"
#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/picturebox.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

using namespace medidas;

namespace {

// One line of the card holds this much: a row's labels sit 240 twips apart.
constexpr int kFila = 240;
// Left edge of the captions (the icon column is before it).
constexpr int kTexto = 360;

// Theme icon names for Image4, where index i names the icon of Image4[i], so this order must match
// the indices passed to crearBloqueFicha in crearFichaDatos: 0 and 1 are the surname line, 2 to 5
// and 10 and 12 the personal phone, mobile, mail, web, second phone and street, and 6 to 9, 11 and
// 13 the same for the work block, with the printer icon (7) on the fax.
const char* const kIconos[14] = {
    "view-calendar",        "wallet-open",      "call-start",       "smartphone",
    "mail-send",            "internet-web-browser", "call-start",   "printer",
    "mail-send",            "internet-web-browser", "call-start",   "call-start",
    "mark-location",        "mark-location",
};

QFont negrita(const QWidget* w, double puntos)
{
    // Starts from the widget's own font, so the family is kept and only the weight and point size
    // change.
    QFont f = w->font();
    f.setBold(true);
    f.setPointSizeF(puntos);
    return f;
}

// A section title with a line under it.
void seccion(QWidget* ficha, const QString& titulo, int top)
{
    auto* l = new QLabel(titulo, ficha);
    l->setFont(negrita(ficha, 8.25));
    l->setGeometry(platform::tw(60, top, 2600, 240));
    auto* linea = new QFrame(ficha);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    // The rule sits 225 twips under the title and runs to 480 twips short of the card's width.
    linea->setGeometry(platform::tw(60, top + 225, kFichaAncho - 480, 30));
}

} // namespace

void FrmAdmCntForm::crearFicha(QWidget* w)
{
    PicDatos = new QFrame(w);
    PicDatos->setObjectName(QStringLiteral("PicDatos"));
    PicDatos->setFrameShape(QFrame::StyledPanel);
    QPalette p = PicDatos->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 246));
    PicDatos->setPalette(p);
    PicDatos->setAutoFillBackground(true);
    ubicar(PicDatos, kFichaIzq, kArriba, kFichaAncho, kFichaAlto, MueveX);

    // Both vectors are sized before any block is built, because crearBloqueFicha places Image4
    // entries and fills etiquetaIcono_ by index; the 14 here, the 14 icons and the loop bound must
    // agree.
    Image4.resize(14);
    etiquetaIcono_.resize(14);
    for (int i = 0; i < 14; ++i) {
        auto* icono = new platform::PictureBox(PicDatos);
        icono->setObjectName(QStringLiteral("Image4(%1)").arg(i));
        icono->setPicture(QIcon::fromTheme(QString::fromLatin1(kIconos[i])).pixmap(16, 16));
        icono->setAlignment(Qt::AlignCenter);
        platform::setMousePointer(icono, platform::vbCustom);
        Image4[i] = icono;
    }

    LblIdent = campo(PicDatos, "LblIdent", 600, 45, 900);
    LblIdent->setFont(negrita(PicDatos, 8.25));
    LblIdent->setToolTip(QStringLiteral("<Click> Abre/Cierra el Cuadro de  Vinculaciones."));
    rotulo(PicDatos, QStringLiteral("Ident.:"), 60, 45, 540);
    ImgVerVinculos = new platform::PictureBox(PicDatos);
    ImgVerVinculos->setObjectName(QStringLiteral("ImgVerVinculos"));
    ImgVerVinculos->setPicture(QIcon::fromTheme(QStringLiteral("insert-link")).pixmap(16, 16));
    // The link icon copies the identifier's tooltip, so both advertise the same click.
    ImgVerVinculos->setToolTip(LblIdent->toolTip());
    ubicar(ImgVerVinculos, 1530, 45, 240, 240);
    rotulo(PicDatos, QStringLiteral("Alta:"), 1920, 45, 420);
    LblFecAlta = campo(PicDatos, "LblFecAlta", 2340, 45, 1005);
    rotulo(PicDatos, QStringLiteral("Modif.:"), 3435, 45, 540);
    LblFecMod = campo(PicDatos, "LblFecMod", 3975, 45, 1005);

    // Only the two surname icons are placed here; the rest are placed by crearBloqueFicha, and
    // their labels are paired in crearFichaDatos.
    ubicar(Image4[0], 60, 345, 240, 240);
    ubicar(Image4[1], 330, 345, 240, 240);
    LblApellido = campo(PicDatos, "LblApellido", 630, 330, 4560);
    LblApellido->setFont(negrita(PicDatos, 10));
    // The bold 10-point surname gets a 300-twip line instead of the usual row.
    LblApellido->setFixedHeight(platform::tw(300));
    LblNombre = campo(PicDatos, "LblNombre", 630, 645, 4560);

    // Fills the card between the name (ending near 945) and the "Otros Datos" section at 5115.
    crearFichaDatos(PicDatos);

    seccion(PicDatos, QStringLiteral("Otros Datos"), 5115);
    rotulo(PicDatos, QStringLiteral("Nacimiento:"), 60, 5370, 1080);
    // The birth-date label is looked up only by its object name, as no member keeps it.
    campo(PicDatos, "Label1", 1140, 5370, 1050);
    Check1 = new QCheckBox(QStringLiteral("Mailing"), PicDatos);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("Sel.Impre"), PicDatos);
    Check2->setObjectName(QStringLiteral("Check2"));
    // The card only shows the two flags; they are set in the edit frames.
    for (QCheckBox* c : {Check1.data(), Check2.data()}) {
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        c->setFocusPolicy(Qt::NoFocus);
    }
    ubicar(Check1, 2220, 5355, 1140, 270);
    ubicar(Check2, 3420, 5355, 1320, 270);

    // Created last so that, by Qt's sibling stacking, the index and the linked-records box lie
    // above the fields they overlap.
    crearIndice(PicDatos);
    crearVinculaciones(PicDatos);
}

// One block of the card: the personal or the work data, as stored. The
// work block begins with the company; the third contact line is the mobile
// or the fax.
struct FrmAdmCntForm::BloqueFicha {
    const char* titulo;
    int top;
    // Only the work block sets it; nullptr leaves out the company row.
    const char* empresa; // label of the company line, or nullptr
    // Icon fields are indices into both Image4 and etiquetaIcono_.
    int iconoCalle;
    const char* domicilio[8]; // street, door, floor, flat, postcode, locality, province, country
    int iconoTelefono, iconoTelefono2, iconoTercero, iconoCorreo, iconoWeb;
    const char* telefono[3]; // phone, extension, second phone
    const char* tercero[2];  // caption and label of the mobile or the fax
    const char* correo;
    const char* web;
};

void FrmAdmCntForm::crearBloqueFicha(QWidget* ficha, const BloqueFicha& b)
{
    seccion(ficha, QString::fromUtf8(b.titulo), b.top);
    // The first row starts 255 twips under the section title, just below its rule.
    int y = b.top + 255;
    // The company row pushes every later row down one kFila: the work block at 2910 gets the
    // company at 3165 and the street at 3405 instead of 3165.
    if (b.empresa) {
        rotulo(ficha, QStringLiteral("Empresa:"), kTexto, y, 780);
        campo(ficha, b.empresa, 1140, y, 4050);
        y += kFila;
    }
    ubicar(Image4[b.iconoCalle], 60, y, 240, 240);
    // etiquetaIcono_ keeps, for each icon index, the label whose value that icon acts on.
    etiquetaIcono_[b.iconoCalle] = campo(ficha, b.domicilio[0], kTexto, y, 2880);
    campo(ficha, b.domicilio[1], 3270, y, 480);
    rotulo(ficha, QStringLiteral("Piso"), 3780, y, 330);
    campo(ficha, b.domicilio[2], 4110, y, 300);
    rotulo(ficha, QStringLiteral("Dto"), 4440, y, 300);
    campo(ficha, b.domicilio[3], 4740, y, 450);
    y += kFila;
    rotulo(ficha, QStringLiteral("C.P.:"), kTexto, y, 420);
    campo(ficha, b.domicilio[4], 780, y, 780);
    campo(ficha, b.domicilio[5], 1590, y, 3600);
    y += kFila;
    campo(ficha, b.domicilio[6], kTexto, y, 2000);
    campo(ficha, b.domicilio[7], 2400, y, 2790);
    y += kFila;
    ubicar(Image4[b.iconoTelefono], 60, y, 240, 240);
    rotulo(ficha, QStringLiteral("Tel.:"), kTexto, y, 420);
    etiquetaIcono_[b.iconoTelefono] = campo(ficha, b.telefono[0], 780, y, 1410);
    rotulo(ficha, QStringLiteral("("), 2190, y, 90);
    campo(ficha, b.telefono[1], 2280, y, 450);
    rotulo(ficha, QStringLiteral(")"), 2730, y, 90);
    ubicar(Image4[b.iconoTelefono2], 2880, y, 240, 240);
    rotulo(ficha, QStringLiteral("Tel.2:"), 3180, y, 480);
    etiquetaIcono_[b.iconoTelefono2] = campo(ficha, b.telefono[2], 3660, y, 1530);
    // Each entry is icon index, caption, label object name and total width; the label starts at
    // 1050 and is 90 twips narrower, so 4230 ends it at 5190, the right edge of the other full
    // rows (1140 + 4050, 630 + 4560).
    const std::tuple<int, const char*, const char*, int> lineas[] = {
        {b.iconoTercero, b.tercero[0], b.tercero[1], 1800},
        {b.iconoCorreo, "e-mail:", b.correo, 4230},
        {b.iconoWeb, "Web:", b.web, 4230},
    };
    // Traced for the personal block (top 945): street 1200, postcode 1440, province 1680, phones
    // 1920, then mobile 2160, mail 2400 and web 2640, leaving room before the work section at
    // 2910; the work block ends with its web row at 4845, before 5115.
    for (const auto& [icono, titulo, nombre, ancho] : lineas) {
        y += kFila;
        ubicar(Image4[icono], 60, y, 240, 240);
        rotulo(ficha, QString::fromLatin1(titulo), kTexto, y, 690);
        etiquetaIcono_[icono] = campo(ficha, nombre, 1050, y, ancho - 90);
    }
}

void FrmAdmCntForm::crearFichaDatos(QWidget* ficha)
{
    // The street label names run street, door, floor, flat, postcode, locality, province, country,
    // the order crearBloqueFicha places them in.
    crearBloqueFicha(ficha, {"Datos Particulares", 945, nullptr, 12,
                             {"Label4", "Label42", "Label43", "Label44", "Label33", "Label21", "Label22", "Label32"},
                             2, 10, 3, 4, 5,
                             {"Label23", "LblExt(0)", "Label36"},
                             {"Celular:", "Label24"},
                             "Label25", "Label26"});
    // The work block's third contact line is the fax, with icon 7.
    crearBloqueFicha(ficha, {"Datos Laborales/Contacto", 2910, "Label27", 13,
                             {"Label54", "Label55", "Label56", "Label57", "Label51", "Label53", "Label52", "Label58"},
                             6, 11, 7, 8, 9,
                             {"Label28", "LblExt(1)", "Label37"},
                             {"Fax:", "Label29"},
                             "Label30", "Label31"});
    // The surname decides the two icons of the first line.
    etiquetaIcono_[0] = LblApellido;
    // Both icons of the name line pair with the surname label, since no other label stands there.
    etiquetaIcono_[1] = LblApellido;
}

// ---- the A-Z index -----------------------------------------------------------------

void FrmAdmCntForm::crearIndice(QWidget* ficha)
{
    LblIndice.resize(26);
    QFont letra(QStringLiteral("Verdana"));
    letra.setBold(true);
    letra.setPointSizeF(7.5);
    for (int i = 0; i < 26; ++i) {
        // Letters come from 'A' + i, so index 0 is A and 25 is Z.
        auto* l = new QLabel(QString(QChar(u'A' + i)), ficha);
        l->setObjectName(QStringLiteral("LblIndice(%1)").arg(i));
        l->setFont(letra);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setMouseTracking(true);
        // Stacked 220 twips apart; the last one a little taller.
        l->setGeometry(platform::tw(kFichaAncho - 360, 220 * i, 300, i == 25 ? 290 : 220));
        LblIndice[i] = l;
        // Every letter starts with the normal look.
        l->setProperty("Apariencia", 1);
        l->setFrameShape(QFrame::Box);
        QPalette p = l->palette();
        // White on navy, set on each letter's own palette with autofill on, so every letter paints
        // its own background.
        p.setColor(QPalette::Window, QColor(0, 0, 128));
        p.setColor(QPalette::WindowText, QColor(255, 255, 255));
        l->setPalette(p);
        platform::setMousePointer(l, platform::vbCustom);
    }
}

// ---- the box of linked records -----------------------------------------------------

void FrmAdmCntForm::crearVinculaciones(QWidget* ficha)
{
    PicVinculaciones = new QFrame(ficha);
    PicVinculaciones->setObjectName(QStringLiteral("PicVinculaciones"));
    PicVinculaciones->setFrameShape(QFrame::Box);
    PicVinculaciones->setAutoFillBackground(true);
    // Its top, 2910, is the work section's top, so the box covers that section's left part
    // wherever it is shown.
    PicVinculaciones->setGeometry(platform::tw(1200, 2910, 3000, 1950));
    auto* columna = new QVBoxLayout(PicVinculaciones);
    columna->setContentsMargins(6, 6, 6, 6);
    const std::pair<const char*, const char*> botones[] = {
        {"CmdVincActiv", "Actividades  Vinculadas"},
        {"CmdVincAniv", "Aniversarios Vinculados"},
        {"CmdVincAdm", "Ing.o Gastos   Vinculados"},
        {"CmdVincMat", "Materiales  Vinculados"},
        {"CmdVincNoVer", "Cerrar Cuadro"},
    };
    // Buttons join the vertical layout in table order, so "Cerrar Cuadro" is always last, and each
    // keeps its table name as object name.
    for (const auto& [nombre, texto] : botones) {
        auto* b = new QPushButton(QString::fromLatin1(texto), PicVinculaciones);
        b->setObjectName(QString::fromLatin1(nombre));
        platform::setMousePointer(b, platform::vbCustom);
        columna->addWidget(b);
    }
}
