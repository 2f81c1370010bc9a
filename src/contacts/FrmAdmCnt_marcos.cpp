// The frames a contact is typed into: identification (identifier, names,
// birth date, the two flags) and, behind the tab strip, the personal data,
// the work data and the notes.
#include "contacts/FrmAdmCnt.h"

#include "contacts/FrmAdmCnt_medidas.h"
#include "frame/ModForms.h"
#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/tabstrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace medidas;

namespace {

// Positions and sizes in this file are in the same units as the constants from medidas, with each
// row's caption at kRotulo and its first box at kCaja.
constexpr int kRotulo = 90;   // left of a row's caption
constexpr int kCaja = 1110;   // left of a row's first box
constexpr int kTitulo = 1020; // width of a row's caption
constexpr int kPaso = 360;    // rows apart
constexpr int kPrimera = 180; // first row of an edit frame

// The provinces offered for both addresses.
const char* const kProvincias[] = {
    "BUENOS AIRES", "CATAMARCA",  "CHACO",     "CHUBUT",   "CORDOBA",          "CORRIENTES",
    "ENTRE RIOS",   "FORMOSA",    "JUJUY",     "LA PAMPA", "LA RIOJA",         "MENDOZA",
    "MISIONES",     "NEUQUEN",    "RIO NEGRO", "SALTA",    "SAN JUAN",         "SANTA CRUZ",
    "SANTA FE",     "SANTIAGO DEL ESTERO", "TIERRA DEL FUEGO", "TUCUMAN",
};

// Builds the indexed object names the two addresses share; for example, nombre("TxtCalle", 1)
// gives "TxtCalle(1)", so both frames' controls can be found apart by name.
QString nombre(const char* base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

// Opens one of the two name-table editors when it is part of the program.
void abrirEditor(const char* formulario)
{
    // When formByName finds no such form, the button does nothing.
    if (platform::Form* f = formByName(QString::fromLatin1(formulario)))
        f->Show();
}

} // namespace

void FrmAdmCntForm::crearIdentificacion(QWidget* w)
{
    Frame1 = new QGroupBox(QStringLiteral("Identificacion."), w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ubicar(Frame1, kFichaIzq, kArriba, kFichaAncho, kIdentAlto, MueveX);

    // The identification rows start at 285 and step by 330, a little tighter than the kPaso of the
    // data frames.
    int y = 285;
    rotulo(Frame1, QStringLiteral("Ident.:"), kRotulo, y, 600);
    // Only code fills the identifier box, as TomarNumeroLibre does with IdentificadorContacto;
    // locking it and refusing focus keeps the person from typing a number of their own.
    TxtIdent = caja(Frame1, QStringLiteral("TxtIdent"), QString(), 690, y, 1020);
    TxtIdent->setAlignment(Qt::AlignCenter);
    platform::setLocked(TxtIdent, true);
    TxtIdent->setFocusPolicy(Qt::NoFocus);
    rotulo(Frame1, QStringLiteral("Nacimiento:"), 2010, y, 1140);
    CmbCumple = new platform::DatePicker(Frame1);
    CmbCumple->setObjectName(QStringLiteral("CmbCumple"));
    // The check box lets a contact have no birth date: unchecked, isNull() is true, textoCumple
    // gives an empty text and the save stores a null AGE_CUMPLE.
    CmbCumple->setCheckBox(true);
    // The picker is 330 high, so it is raised 15 to sit centred on the row.
    ubicar(CmbCumple, 3150, y - 15, 2340, 330);

    constexpr int kNombres = 2190; // the names' boxes, after their long captions
    y += 330;
    // The caption is kNombres - kRotulo = 2100 wide and ends where the box begins; the box is 5490
    // - 2190 = 3300 wide, so its right edge is at 5490.
    rotulo(Frame1, QStringLiteral("Apellido/Razon Social:"), kRotulo, y, kNombres - kRotulo);
    TxtApellido = caja(Frame1, QStringLiteral("TxtApellido"),
                       QStringLiteral("Apellido/Razon Social.(Max.50 Caracteres)"), kNombres, y, 5490 - kNombres);
    y += 330;
    rotulo(Frame1, QStringLiteral("Nombre/Rubro/CUIT:"), kRotulo, y, kNombres - kRotulo);
    TxtNombre = caja(Frame1, QStringLiteral("TxtNombre"),
                     QStringLiteral("Nombre/Contacto/Rubro/Cuit...(Max.50 Caracteres)"), kNombres, y, 5490 - kNombres);
    y += 330;
    // AplicarReglaMailing clears this flag on save when neither e-mail box holds two characters
    // and the personal address is not usable.
    ChkMail = new QCheckBox(QStringLiteral("Mailing"), Frame1);
    ChkMail->setObjectName(QStringLiteral("ChkMail"));
    ubicar(ChkMail, kNombres, y, 1200, 270);
    ChkSelImp = new QCheckBox(QStringLiteral("Sel.Impre"), Frame1);
    ChkSelImp->setObjectName(QStringLiteral("ChkSelImp"));
    ubicar(ChkSelImp, kNombres + 1440, y, 1400, 270);
}

void FrmAdmCntForm::crearMarcosDatos(QWidget* w)
{
    TabStrpDatos = new platform::TabStrip(w);
    TabStrpDatos->setObjectName(QStringLiteral("TabStrpDatos"));
    // Three long captions share the card's width, with little room to spare
    // beside their texts; the selected tab stands out from the two behind it.
    TabStrpDatos->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 1px; border: 1px solid #a0a0a0;"
                                               " border-bottom: none; background: #e4e4e4; margin-right: 1px; }"
                                               "QTabBar::tab:selected { background: #ffffff; }"));
    // The smaller type is what lets the three long captions fit side by side.
    QFont pestanias = TabStrpDatos->font();
    pestanias.setPointSizeF(7.5);
    TabStrpDatos->setFont(pestanias);
    // When a caption does not fit, it is cut short with an ellipsis rather than the strip
    // scrolling.
    TabStrpDatos->setUsesScrollButtons(false);
    TabStrpDatos->setElideMode(Qt::ElideRight);
    // The tabs are added in the same order as FrameDatos 0, 1 and 2 are filled below: personal,
    // work, then the notes.
    TabStrpDatos->AddTab(QStringLiteral("Datos Particulares/Empresa"),
                         QStringLiteral("Ingresa Datos Principales de la Persona o Empresa"));
    TabStrpDatos->AddTab(QStringLiteral("Datos Laborales/Contacto"),
                         QStringLiteral("Ingresa Datos Laborales si el Contacto es Persona, o Contacto si es Empresa"));
    TabStrpDatos->AddTab(QStringLiteral("Datos Adicionales"), QStringLiteral("Ingresa Datos adicionales del Contacto"));
    ubicar(TabStrpDatos, kFichaIzq, kTabArriba, kFichaAncho, kTabAlto, MueveX);

    // The vector must hold three slots before they are indexed in the loop.
    FrameDatos.resize(3);
    for (int i = 0; i < 3; ++i) {
        auto* marco = new QGroupBox(w);
        marco->setObjectName(nombre("FrameDatos", i));
        // The three lie on one another: the one in front hides the others.
        marco->setAutoFillBackground(true);
        ubicar(marco, kFichaIzq, kDatosArriba, kFichaAncho, kDatosAlto, MueveX);
        FrameDatos[i] = marco;
    }
    crearMarcoParticular(FrameDatos[0]);
    crearMarcoLaboral(FrameDatos[1]);

    // The notes frame has only a caption and one box, so it is built here rather than in a helper
    // of its own.
    rotulo(FrameDatos[2], QStringLiteral("Anotaciones"), kRotulo, 120, 1500);
    TxtNotas1 = new QTextEdit(FrameDatos[2]);
    TxtNotas1->setObjectName(QStringLiteral("TxtNotas(1)"));
    // Pasted text is kept as plain text.
    TxtNotas1->setAcceptRichText(false);
    TxtNotas1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Starting at 90 and kFichaAncho - 180 wide, the box leaves a 90 margin on each side; its
    // height of kDatosAlto - 480, from 390 down, leaves 90 below.
    ubicar(TxtNotas1, kRotulo, 390, kFichaAncho - 180, kDatosAlto - 480);
}

// Street, door, floor, flat; postcode, locality; province, country: three
// rows from `top`, for the personal (0) or the work (1) address.
void FrmAdmCntForm::crearMarcoDomicilio(QGroupBox* marco, int i, int top)
{
    int y = top;
    rotulo(marco, QStringLiteral("Calle:"), kRotulo, y, kTitulo);
    TxtCalle[i] = caja(marco, nombre("TxtCalle", i), QStringLiteral("Calle.(Max.50 caracteres)"), kCaja, y, 1740);
    rotulo(marco, QStringLiteral("Nº"), 2880, y, 240);
    // The number and floor boxes are kept in no member and are reached only by their object names,
    // such as "TxtAltura(0)".
    caja(marco, nombre("TxtAltura", i), QStringLiteral("Numero de Puerta, Altura. (Max.5 Caracteres)"), 3120, y, 540);
    rotulo(marco, QStringLiteral("Piso"), 3690, y, 390);
    caja(marco, nombre("TxtPiso", i),
         i == 0 ? QStringLiteral("Piso.(Maximo 3 Caracteres)") : QStringLiteral("Piso.(Max.3 Caracteres)"), 4080, y,
         420);
    rotulo(marco, QStringLiteral("Dto"), 4530, y, 360);
    TxtDpto[i] = caja(marco, nombre("TxtDpto", i),
                      i == 0 ? QStringLiteral("Departamento.(Max.3 Caracteres)")
                             : QStringLiteral("Departamente. (Max.3 Caracteres)"),
                      4890, y, 480);

    y += kPaso;
    rotulo(marco, QStringLiteral("C.P.:"), kRotulo, y, kTitulo);
    TxtCodPos[i] = caja(marco, nombre("TxtCodPos", i), QStringLiteral("Cod.Postal.(Max.8 Caracteres)"), kCaja, y, 780);
    rotulo(marco, QStringLiteral("Localidad:"), 1920, y, 990);
    // The lambda takes y by reference, so each combo is placed on whichever row y marks when it is
    // called.
    auto combo = [&](const char* base, const QString& tooltip, int left, int width) {
        auto* c = new QComboBox(marco);
        c->setObjectName(nombre(base, i));
        c->setEditable(true);
        c->setToolTip(tooltip);
        // Typed text is not added to the list; CargarCombosLugares refills the list from the
        // tables and then puts the typed text back.
        c->setInsertPolicy(QComboBox::NoInsert);
        ubicar(c, left, y, width, 300);
        return c;
    };
    // Both addresses' locality lists are refilled from the same GL_RsTLocalidades, and both
    // country lists from GL_RsTPaises.
    CmbPartido[i] = combo("CmbPartido", QStringLiteral("Partido.Localidad.(Max.35 Caracteres)"), 2910, 2190);
    auto* editarLoc = boton(marco, nombre("CmdEditLoc", i), "document-edit", QStringLiteral("Editar Partidos/Localidades"));
    ubicar(editarLoc, 5130, y, 330, 300);
    // The form is the connection's context, so the connection lasts only as long as the form.
    connect(editarLoc, &QPushButton::clicked, this, [] { abrirEditor("FrmLocalidades"); });

    y += kPaso;
    rotulo(marco, QStringLiteral("Provincia:"), kRotulo, y, kTitulo);
    CmbProv[i] = combo("CmbProv", QStringLiteral("Provincia.(Max.20 Caracteres)"), kCaja, 1860);
    for (const char* p : kProvincias)
        CmbProv[i]->addItem(QString::fromLatin1(p));
    // With no item selected, the box starts empty instead of showing the first province.
    CmbProv[i]->setCurrentIndex(-1);
    rotulo(marco, QStringLiteral("País:"), 3000, y, 480);
    CmbPais[i] = combo("CmbPais", QStringLiteral("Pais.(Max.30 Caracteres)"), 3480, 1620);
    auto* editarPais = boton(marco, nombre("CmdEditPais", i), "document-edit", QStringLiteral("Editar Paises"));
    ubicar(editarPais, 5130, y, 330, 300);
    connect(editarPais, &QPushButton::clicked, this, [] { abrirEditor("FrmPaises"); });

    // The street-map buttons: there is no map to show, so they stay hidden.
    for (const char* base : {"CmdVerDialog", "CmdPegarDir"}) {
        auto* b = new QPushButton(marco);
        b->setObjectName(nombre(base, i));
        b->hide();
    }
}

// Phones, the mobile (personal) or the fax (work), e-mail and web: four
// rows from `top`.
void FrmAdmCntForm::crearMarcoContacto(QGroupBox* marco, int i, int top)
{
    int y = top;
    // The second phone of the personal address goes to TxtTelef[3] and that of the work address to
    // TxtTelef[2]; TxtTelef[0] and [1] stay the first phones of each.
    const int segundo = i == 0 ? 3 : 2;
    rotulo(marco, QStringLiteral("Telefono:"), kRotulo, y, kTitulo);
    TxtTelef[i] = caja(marco, nombre("TxtTelef", i), QStringLiteral("Telefono #1.(Max.20 Caracteres)"), kCaja, y, 1380);
    rotulo(marco, QStringLiteral("Ext.:"), 2520, y, 420);
    caja(marco, nombre("TxtExtens", i),
         i == 0 ? QStringLiteral("Extension.(Max.6 Caracteres)") : QStringLiteral("Extension/Interno.(Max.20 Caracteres)"),
         2940, y, 540);
    rotulo(marco, QStringLiteral("Tel.2:"), 3510, y, 540);
    TxtTelef[segundo] = caja(marco, nombre("TxtTelef", segundo), QStringLiteral("Telefono #2.(Max.20 Caracteres)"),
                             4050, y, 1320);
    y += kPaso;
    // Only the personal frame has a member for its mobile, which GrabarCumpleaños copies as
    // ANI_CELULAR; the work fax box is reached only by its name.
    if (i == 0) {
        rotulo(marco, QStringLiteral("Celular:"), kRotulo, y, kTitulo);
        TxtCelu = caja(marco, QStringLiteral("TxtCelu"), QStringLiteral("Celular.(Max.20 Caracteres)"), kCaja, y, 1500);
    } else {
        rotulo(marco, QStringLiteral("Fax:"), kRotulo, y, kTitulo);
        caja(marco, QStringLiteral("TxtFax"), QStringLiteral("FAX.(Max.20 Caracteres)"), kCaja, y, 1500);
    }
    y += kPaso;
    rotulo(marco, QStringLiteral("e-mail:"), kRotulo, y, kTitulo);
    // AplicarReglaMailing judges TxtEmail[0] and TxtEmail[1] together.
    TxtEmail[i] = caja(marco, nombre("TxtEmail", i), QStringLiteral("Direccion de e-mail.(Max.60 Caracteres)"), kCaja,
                       y, 4260);
    y += kPaso;
    rotulo(marco, QStringLiteral("Web:"), kRotulo, y, kTitulo);
    caja(marco, nombre("TxtWeb", i), QStringLiteral("Direccion de WEB.(Max.50 Caracteres)"), kCaja, y, 4260);
}

void FrmAdmCntForm::crearMarcoParticular(QGroupBox* marco)
{
    // The address takes rows 180, 540 and 900, and the phones start at 180 + 3 × 360 = 1260.
    crearMarcoDomicilio(marco, 0, kPrimera);
    crearMarcoContacto(marco, 0, kPrimera + 3 * kPaso);
}

void FrmAdmCntForm::crearMarcoLaboral(QGroupBox* marco)
{
    // The company row takes kPrimera, so the address starts at 540 and the phones at 180 + 4 × 360
    // = 1620, one row lower than in the personal frame.
    rotulo(marco, QStringLiteral("Empresa:"), kRotulo, kPrimera, kTitulo);
    TxtEmpresa = caja(marco, QStringLiteral("TxtEmpresa"), QStringLiteral("Nombre de la Empresa-(Max.50 Caracteres)"),
                      kCaja, kPrimera, 4260);
    crearMarcoDomicilio(marco, 1, kPrimera + kPaso);
    crearMarcoContacto(marco, 1, kPrimera + 4 * kPaso);
}
