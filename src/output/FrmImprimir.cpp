/*
 * Print dialog opened from the contacts module (FrmAdmCnt) or the materials module (FrmAdmMat),
 * which it tells apart by LK_Form's object name. Each activation resets it to the listing option,
 * the first sort order and the default label measures; PrepararRangos then opens that caller's
 * database, queries LK_Tabla in the chosen order into LK_RS, and fills the Desde and Hasta lists
 * from the first sort field. CmdOK_Click turns the four measures into twips in GL_InicX, GL_InicY,
 * GL_SaltoX and GL_SaltoY, sets GL_FrmImp and GL_OrdenImp, and runs ImprimirEtiquetas or
 * ImprimirListado with the module form. m_rsPropio records whether LK_RS was opened here and so
 * may be closed here. m_imprimiendo blocks resets, a second print and unloading while printing
 * runs.
 */
#include "output/FrmImprimir.h"

#include "output/ModImprimir.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/number_text.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::tw;

namespace {

// 1440 twips per inch over 25.4 mm rounds to 57, so 3 mm gives 171 twips; 574 mm gives 32718, the
// most that still fits the 32767 bound in MilimetrosATwips.
constexpr int kTwipsPorMilimetro = 57;
// The five tables below share one index: start X, start Y, gap X, gap Y, which TomarMedidas stores
// in that order in GL_InicX, GL_InicY, GL_SaltoX and GL_SaltoY.
const char* const kMedidas[4] = {"TxtInicX", "TxtInicY", "TxtSaltoX", "TxtSaltoY"};
const char* const kRotulosMedidas[4][2] = {
    {"Label1", "Posicion de Inicio ( Horizontal )"},
    {"Label4", "Posicion de Inicio ( Vertical )"},
    {"Label3", "Salto entre etiquetas ( Horizontal )"},
    {"Label2", "Salto entre etiquetas ( Vertical )"},
};
const char* const kUnidades[4] = {"Label8", "Label9", "Label10", "Label11"};
// Top of each measure row inside Frame3, in twips; the edit box sits 30 twips higher than its
// label.
const int kAlturaMedidas[4] = {720, 1080, 1560, 1920};
// Millimetres written into the boxes on every activation, replacing whatever was typed before.
const char* const kPredeterminadas[4] = {"3", "3", "70", "33"};

// Sets the object name and a geometry given in twips, and returns the control, so that creating
// and placing it fit in one expression.
template <class T>
T* nombrado(T* control, const QString& nombre, int l, int t, int ancho, int alto)
{
    control->setObjectName(nombre);
    control->setGeometry(tw(l, t, ancho, alto));
    return control;
}

QGroupBox* marco(QWidget* w, const char* nombre, const QString& titulo, int l, int t, int ancho, int alto)
{
    auto* g = nombrado(new QGroupBox(titulo, w), QLatin1String(nombre), l, t, ancho, alto);
    platform::fillBackground(g, Qt::white);
    return g;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, int l, int t, int ancho, int alto)
{
    return nombrado(new QLabel(texto, padre), QLatin1String(nombre), l, t, ancho, alto);
}

// The sort orders of each caller: the fields of the order (items of
// LK_Fields, from 1) and whether the range lists each value once.
struct Orden {
    // campos are 1-based items of LK_Fields; a second entry of 0 means there is no second sort
    // key. distintos chooses LlenarListaDistintos over LlenarLista.
    const char* titulo;
    int campos[2];
    bool distintos;
};
const Orden kOrdenContactos[] = {{"Ordenado por Codigo.", {1, 0}, true}, {"Ordenado por Apellido.", {2, 3}, true}};
// The author and editor orders add field 1 as a second key, so equal names come out in code order.
const Orden kOrdenMateriales[] = {
    {"Ordenado por Codigo.", {1, 0}, true},
    {"Ordenado por Titulo.", {2, 0}, false},
    {"Ordenado por Autor.", {3, 1}, false},
    {"Ordenado por Editor.", {4, 1}, false},
};

// Position of a field in the result set, so that the lists read it by name
// whatever the table's layout.
qint16 posicionDe(db::Recordset& rs, const QString& campo)
{
    // Matched without regard to case; -1 when no field has that name, and it is passed on to the
    // list fillers as is.
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.Fields(i).Name().compare(campo, Qt::CaseInsensitive) == 0)
            return qint16(i);
    return -1;
}

} // namespace

FrmImprimirForm::FrmImprimirForm() : Form(QStringLiteral("FrmImprimir"))
{
    setBorder(Border::Fixed);
    setDesignSize(9735, 4920);
}

// A result set handed in from outside is marked as not owned, so neither PrepararRangos nor
// Form_Unload ever closes it.
void FrmImprimirForm::fijarPropiedadRS(const QVariant& valor)
{
    LK_RS = valor.value<db::Recordset>();
    m_rsPropio = false;
}

void FrmImprimirForm::createControls(QWidget* w)
{
    platform::fillBackground(w, Qt::white);
    Frame1 = marco(w, "Frame1", QStringLiteral("Tipo de Impresion"), 0, 0, 4695, 855);
    const QString tipos[2] = {QStringLiteral("Listado"), QStringLiteral("Etiquetas")};
    for (int i = 0; i < 2; ++i) {
        OpcImpre[i] = nombrado(new QRadioButton(tipos[i], Frame1), platform::elementName(QStringLiteral("OpcImpre"), i),
                               360 + 3000 * i, 360, 1215, 255);
        connect(OpcImpre[i], &QRadioButton::clicked, this, [this, i] { OpcImpre_Click(i); });
    }
    Frame2 = marco(w, "Frame2", QStringLiteral("Opciones de Impresion."), 0, 840, 4695, 1935);
    for (int i = 0; i < 4; ++i) {
        // These buttons get no text here; Form_Load gives them the titles of the caller's sort
        // orders.
        OpcListas[i] = nombrado(new QRadioButton(Frame2), platform::elementName(QStringLiteral("OpcListas"), i), 1080,
                                360 * (i + 1), 3495, 255);
        connect(OpcListas[i], &QRadioButton::clicked, this, [this, i] { OpcListas_Click(i); });
    }

    Frame4 = marco(w, "Frame4", QStringLiteral("Rango de Impresion"), 0, 2760, 4695, 2175);
    etiqueta(Frame4, "Label5", QStringLiteral("Desde "), 120, 360, 2175, 255);
    etiqueta(Frame4, "Label6", QStringLiteral("Hasta "), 2400, 360, 2175, 255);
    CmbDesde = nombrado(new QComboBox(Frame4), QStringLiteral("CmbDesde"), 120, 600, 2175, 360);
    CmbHasta = nombrado(new QComboBox(Frame4), QStringLiteral("CmbHasta"), 2400, 600, 2175, 360);
    // The user may type a value that is not in the list, and typing never adds an item.
    for (QComboBox* c : {CmbDesde.data(), CmbHasta.data()}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    LblAccion = etiqueta(Frame4, "LblAccion", QString(), 120, 1080, 4455, 375);
    LblAccion->setAlignment(Qt::AlignCenter);
    PrgBar = nombrado(new platform::ProgressBar(Frame4), QStringLiteral("PrgBar"), 120, 1560, 4455, 315);
    PrgBar->setTextVisible(false);

    Frame3 = marco(w, "Frame3", QStringLiteral("Configuracion para Impresion de Etiquetas"), 4680, 0, 5055, 3615);
    for (int i = 0; i < 4; ++i) {
        const int alto = kAlturaMedidas[i];
        LblMedida[i] = etiqueta(Frame3, kRotulosMedidas[i][0], QLatin1String(kRotulosMedidas[i][1]), 120, alto, 3255, 285);
        TxtMedida[i] = nombrado(new QLineEdit(Frame3), QLatin1String(kMedidas[i]), 3480, alto - 30, 735, 315);
        TxtMedida[i]->setAlignment(Qt::AlignCenter);
        etiqueta(Frame3, kUnidades[i], QStringLiteral("(mm)"), 4320, alto, 555, 285);
        QLineEdit* caja = TxtMedida[i];
        platform::onGotFocus(caja, [caja] { SeleccionarTexto(caja); });
    }
    auto* nota = etiqueta(Frame3, "Label7",
                          QStringLiteral("Los valores predeterminados corresponden a una hoja de 3 columnas por 9 filas "
                                         "de etiquetas. Sin espacios en blanco entre  ellas."),
                          360, 2640, 4215, 735);
    nota->setAlignment(Qt::AlignCenter);
    nota->setWordWrap(true);

    auto* icono = nombrado(new platform::PictureBox(w), QStringLiteral("ImgIcono"), 4800, 3840, 1560, 345);
    // Two pixels less than the box's height, so the picture fits inside it.
    icono->setPicture(QIcon::fromTheme(QStringLiteral("document-print")).pixmap(tw(345) - 2));
    CmdOK = nombrado(new QPushButton(QStringLiteral("&Imprimir"), w), QStringLiteral("CmdOK"), 4800, 4440, 1575, 375);
    CmdCancel = nombrado(new QPushButton(QStringLiteral("&Cancelar "), w), QStringLiteral("CmdCancel"), 6480, 4440, 1575, 375);
    CmdSalir = nombrado(new QPushButton(QStringLiteral("&Salir"), w), QStringLiteral("CmdSalir"), 8160, 4440, 1455, 375);
    // Until the first ranges are ready there is nothing to print.
    CmdOK->setEnabled(false);
    CmdCancel->setEnabled(false);
    setDefaultButton(CmdOK);
    setCancelButton(CmdCancel);
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

// A null LK_Form makes both checks false, so PrepararRangos does nothing and the print button
// stays disabled.
bool FrmImprimirForm::esContactos() const { return LK_Form && LK_Form->objectName() == QLatin1String("FrmAdmCnt"); }
bool FrmImprimirForm::esMateriales() const { return LK_Form && LK_Form->objectName() == QLatin1String("FrmAdmMat"); }

void FrmImprimirForm::Form_Load()
{
    m_imprimiendo = false;
    skipOnError([&] { Move(200, 800); });
    setCaption(QStringLiteral("Informes Impresos. - ") + LK_Caption);
    if (esContactos()) {
        for (int i = 0; i < 2; ++i)
            OpcListas[i]->setText(QLatin1String(kOrdenContactos[i].titulo));
        OpcListas[2]->hide();
        OpcListas[3]->hide();
    } else if (esMateriales()) {
        for (int i = 0; i < 4; ++i)
            OpcListas[i]->setText(QLatin1String(kOrdenMateriales[i].titulo));
    }
    // Labels can be chosen only when the caller set LK_Etiquetas.
    OpcImpre[1]->setEnabled(LK_Etiquetas);
}

void FrmImprimirForm::Form_Activate()
{
    // Printing lets events run between records; an activation then must not
    // reset what is being printed.
    if (!IsLoaded() || m_imprimiendo)
        return;
    CmdOK->setEnabled(false);
    CmdCancel->setEnabled(false);
    // setChecked does not emit clicked, so each handler is called directly to bring Frame3 and the
    // ranges into line with the new choice.
    OpcImpre[0]->setChecked(true);
    OpcImpre_Click(0);
    OpcListas[0]->setChecked(true);
    PrepararRangos(0);
    for (int i = 0; i < 4; ++i)
        TxtMedida[i]->setText(QLatin1String(kPredeterminadas[i]));
    Refresh();
}

void FrmImprimirForm::OpcImpre_Click(int indice)
{
    // The index does not matter: Frame3 follows the state of the labels button alone.
    Q_UNUSED(indice);
    Frame3->setEnabled(OpcImpre[1]->isChecked());
}

void FrmImprimirForm::OpcListas_Click(int indice) { PrepararRangos(indice); }

// Only the measures frame is disabled; the labels option itself stays as it was.
void FrmImprimirForm::InhibirEtiquetas() { Frame3->setEnabled(false); }

int FrmImprimirForm::opcionElegida() const
{
    for (int i = 0; i < 4; ++i)
        if (OpcListas[i]->isChecked())
            return i;
    // Falls back to the first order when none is checked; CmdOK_Click passes the result on as
    // GL_OrdenImp.
    return 0;
}

// ---- the ranges -----------------------------------------------------------------------

void FrmImprimirForm::PrepararRangos(int opcion)
{
    if (!esContactos() && !esMateriales())
        return;
    const bool contactos = esContactos();
    // The option is clamped to the caller's table, e.g. option 3 for contacts uses entry 1,
    // ordered by Apellido.
    const Orden& orden = contactos ? kOrdenContactos[qBound(0, opcion, 1)] : kOrdenMateriales[qBound(0, opcion, 3)];
    // Each step runs under its own skipOnError, so a failure in one does not stop the next; the
    // buttons are enabled at the end either way.
    skipOnError([&] {
        LblAccion->setText(QStringLiteral("Preparando Rangos disponibles"));
        Refresh();
    });
    skipOnError([&] {
        if (contactos)
            AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        else
            AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    });
    const QString primero = LK_Fields.value(orden.campos[0] - 1);
    skipOnError([&] {
        // With LK_Fields = [A, B, C] and the Apellido order this builds "Select * From T Order by
        // [B],[C]".
        QString origen = QStringLiteral("Select * From ") + LK_Tabla + QStringLiteral(" Order by [") + primero + ']';
        if (orden.campos[1] > 0)
            origen += QStringLiteral(",[") + LK_Fields.value(orden.campos[1] - 1) + ']';
        db::Database base = contactos ? GL_DBCategoria : GL_DBPrincipal;
        db::Recordset nuevo = base.openRecordset(origen);
        // The one before is let go, never closed: it may be the module's.
        if (m_rsPropio)
            skipOnError([&] { LK_RS.Close(); });
        // From here LK_RS is owned, so the next PrepararRangos or Form_Unload closes it.
        LK_RS = nuevo;
        m_rsPropio = true;
    });
    skipOnError([&] {
        const qint16 campo = posicionDe(LK_RS, primero);
        // Both lists are filled from the same result set and field; only the second shows progress
        // on PrgBar.
        auto llenar = orden.distintos ? &LlenarListaDistintos : &LlenarLista;
        CmbDesde->clear();
        CmbHasta->clear();
        llenar(CmbDesde, LK_RS, campo, true, nullptr);
        llenar(CmbHasta, LK_RS, campo, true, PrgBar);
    });
    // The default range runs from the first listed value to the last, or is empty when the query
    // returned no rows.
    skipOnError([&] { CmbDesde->setCurrentText(CmbDesde->count() ? CmbDesde->itemText(0) : QString()); });
    skipOnError([&] { CmbHasta->setCurrentText(CmbHasta->count() ? CmbHasta->itemText(CmbHasta->count() - 1) : QString()); });
    CmdOK->setEnabled(true);
    CmdCancel->setEnabled(true);
    LblAccion->clear();
    Refresh();
}

// ---- printing -------------------------------------------------------------------------

std::optional<qint32> FrmImprimirForm::MilimetrosATwips(const QString& texto)
{
    // The user's decimal comma or a point.
    QString numero = texto;
    // After the comma becomes a point, number_text::wholeNumber decides what text counts; anything
    // it rejects gives nullopt.
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto milimetros = number_text::wholeNumber(numero);
    if (!milimetros)
        return std::nullopt;
    // A result outside -32768 to 32767 also gives nullopt: "575" would be 32775 twips.
    const auto twips = number_text::roundHalfEven(*milimetros * kTwipsPorMilimetro, -32768, 32767);
    if (!twips)
        return std::nullopt;
    return qint32(*twips);
}

// All four boxes are checked before any global is written, so a bad value leaves the previous
// measures in place.
bool FrmImprimirForm::TomarMedidas()
{
    qint32 medidas[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto twips = MilimetrosATwips(TxtMedida[i]->text());
        if (!twips) {
            platform::MsgBox(QStringLiteral("ERROR: La medida de ") + LblMedida[i]->text().simplified()
                                 + QStringLiteral(" no es valida.") + QStringLiteral("\r\n")
                                 + QStringLiteral("Ingrese un numero de milimetros no mayor de 574."),
                             16, QStringLiteral("Error de Datos.."));
            // Focus moves to the bad box only while Frame3 is enabled, i.e. when labels are
            // chosen.
            skipOnError([&] {
                if (Frame3->isEnabled())
                    TxtMedida[i]->setFocus();
            });
            return false;
        }
        medidas[i] = *twips;
    }
    GL_InicX = medidas[0];
    GL_InicY = medidas[1];
    GL_SaltoX = medidas[2];
    GL_SaltoY = medidas[3];
    return true;
}

// While the records go to the printer the dialog stays open and events
// run; nothing in it may close the result set being walked or start a
// second print.
void FrmImprimirForm::Imprimiendo(bool enCurso)
{
    m_imprimiendo = enCurso;
    // The range lists and the measures frame keep their state; each pointer is checked first,
    // since a control may not exist.
    for (QWidget* c : {static_cast<QWidget*>(CmdOK.data()), static_cast<QWidget*>(CmdCancel.data()),
                       static_cast<QWidget*>(CmdSalir.data()), static_cast<QWidget*>(Frame1.data()),
                       static_cast<QWidget*>(Frame2.data())})
        if (c)
            c->setEnabled(!enCurso);
}

void FrmImprimirForm::CmdOK_Click()
{
    if (m_imprimiendo)
        return;
    skipOnError([&] {
        LblAccion->setText(QStringLiteral("Imprimiendo el Rango solicitado..."));
        Refresh();
    });
    if (!TomarMedidas()) {
        LblAccion->clear();
        return;
    }
    // Null when LK_FrmImp is not a platform::Form.
    GL_FrmImp = qobject_cast<platform::Form*>(LK_FrmImp);
    GL_OrdenImp = qint16(opcionElegida());
    auto* modulo = qobject_cast<platform::Form*>(LK_Form);
    Imprimiendo(true);
    if (OpcImpre[1]->isChecked())
        ImprimirEtiquetas(modulo);
    else
        ImprimirListado(modulo);
    Imprimiendo(false);
    // m_imprimiendo is false again at this point, so Form_QueryUnload lets this unload through.
    Unload();
}

void FrmImprimirForm::CmdCancel_Click() { Unload(); }
void FrmImprimirForm::CmdSalir_Click() { Unload(); }

void FrmImprimirForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    Q_UNUSED(unloadMode);
    // Refuses every kind of unload, the window's own close included, while the records are being
    // printed.
    if (m_imprimiendo)
        cancel = 1;
}

void FrmImprimirForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // Only a result set opened by PrepararRangos is closed; LK_RS and ownership are then cleared,
    // so nothing carries over to the next opening.
    if (m_rsPropio)
        skipOnError([&] { LK_RS.Close(); });
    LK_RS = db::Recordset();
    m_rsPropio = false;
}
