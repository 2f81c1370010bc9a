/*
 * Builds a fixed search dialog whose radio options are added at run time as elements of the
 * OpcBusca control array, each placed one line below the last, while the frame and window grow to
 * fit. Element 0 is a hidden template that gives every option its x and the first one its starting
 * y. OK maps the checked option to a field of LK_Fields, re-queries the caller's data control
 * sorted on that field and finds the first record at or above the uppercased text. The dialog
 * closes only when that succeeds; Cancel just clears the text and Salir closes without searching.
 */
#include "shared/FrmLibBuscar.h"

#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/twips.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/imagelist.h"
#include "shared/dialog_buttons.h"
#include "shared/ModFuncion.h"

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

using platform::tw;

namespace {

// Name of the run-time control array of options; its elements are reached by this name plus an
// index through the platform helpers.
const QString kOpciones = QStringLiteral("OpcBusca");
// Each option adds one line of this height to the frame and the window.
constexpr int kAltoOpcion = 360;

const QColor kAzulOscuro(0, 0, 128);
const QColor kGris(192, 192, 192);

// Auto-default is switched off so that a focused button does not take Enter away from the dialog's
// default button, OK.
QPushButton* crearBoton(QWidget* parent, const QString& nombre, const QString& texto, const QString& icono,
                        const QRect& lugar)
{
    auto* b = graphicButton(parent, nombre, texto, icono);
    b->setGeometry(lugar);
    b->setAutoDefault(false);
    return b;
}

void colorearTexto(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    w->setPalette(p);
}

// The one message for every failure of BuscarRegistro: no option checked, no data control, or a
// refused query or find.
void MostrarErrorBusqueda()
{
    platform::MsgBox(QStringLiteral("ERROR: No es posible hacer la busqueda en este contexto....") +
                         QStringLiteral("\r\n") + QStringLiteral("No es posible hacer la búsqueda por este campo."),
                     64, QStringLiteral("Error de búsqueda"));
}

} // namespace

FrmLibBuscarForm::FrmLibBuscarForm() : Form(QStringLiteral("FrmLibBuscar"))
{
    setBorder(Border::Fixed);
    setDesignSize(5940, 1965);
}

void FrmLibBuscarForm::createControls(QWidget* w)
{
    setCaption(QStringLiteral("Busca registro"));
    platform::ImageList::ensureIconTheme();
    platform::fillBackground(w, Qt::white);
    m_opciones = 0;

    Frame1 = new QGroupBox(QStringLiteral("Opciones de Busqueda"), w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(tw(120, 120, 4335, 735));
    QFont negrita = Frame1->font();
    negrita.setBold(true);
    Frame1->setFont(negrita);
    platform::fillBackground(Frame1, kGris);
    colorearTexto(Frame1, kAzulOscuro);

    auto* picture1 = new QLabel(Frame1);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(tw(3720, 240, 480, 480));
    picture1->setAlignment(Qt::AlignCenter);
    picture1->setPixmap(QIcon::fromTheme(QStringLiteral("edit-find")).pixmap(tw(480) - 4));
    platform::fillBackground(picture1, kGris);

    // Element 0 is never shown: AgregarOpcBoton takes every option's x from it and places the
    // first added option one line below its y.
    auto* opcion0 = new QRadioButton(QStringLiteral("Botón 0 (no se usa)"), Frame1);
    opcion0->setObjectName(platform::elementName(kOpciones, 0));
    opcion0->setGeometry(tw(360, 120, 3375, 195));
    QFont normal = opcion0->font();
    normal.setBold(false);
    opcion0->setFont(normal);
    opcion0->hide();

    Label1 = new QLabel(QStringLiteral("Ingrese el texto a buscar....."), w);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(tw(120, 1320, 3255, 255));
    Label1->setFont(negrita);
    colorearTexto(Label1, kAzulOscuro);

    TxtBusca = new QLineEdit(w);
    TxtBusca->setObjectName(QStringLiteral("TxtBusca"));
    TxtBusca->setGeometry(tw(120, 1560, 5655, 285));
    TxtBusca->setMaxLength(40);

    auto* ok = crearBoton(w, QStringLiteral("CmdOK"), QStringLiteral("&Aceptar"), QStringLiteral("dialog-ok"),
                          tw(4470, 120, 1365, 375));
    auto* cancel = crearBoton(w, QStringLiteral("CmdCancel"), QStringLiteral("Cancelar"),
                              QStringLiteral("edit-clear"), tw(4470, 600, 1365, 375));
    auto* salir = crearBoton(w, QStringLiteral("CmdSalir"), QStringLiteral("&Salir"),
                             QStringLiteral("application-exit"), tw(4470, 1080, 1365, 375));
    connect(ok, &QPushButton::clicked, this, &FrmLibBuscarForm::CmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &FrmLibBuscarForm::CmdCancel_Click);
    connect(salir, &QPushButton::clicked, this, &FrmLibBuscarForm::CmdSalir_Click);
    // Enter runs the search; the cancel key goes to Salir rather than Cancel, so it closes the
    // dialog instead of clearing the text.
    setDefaultButton(ok);
    setCancelButton(salir);
}

void FrmLibBuscarForm::Form_Load()
{
    Move(0, 600);
    setCaption(LK_Caption);
}

void FrmLibBuscarForm::Form_Activate()
{
    if (!TxtBusca)
        return;
    TxtBusca->setEnabled(true);
    TxtBusca->setFocus();
}

void FrmLibBuscarForm::AgregarOpcBoton(const QString& titulo, bool marcada)
{
    // Loads the dialog if needed so that its controls exist; nothing is added when loading fails.
    Load();
    if (!IsLoaded())
        return;
    // The highest index loaded so far, and the new option takes the next one. Example: on the
    // first call this is 0, the template, so the new element 1 goes 360 twips below the template's
    // 120, at 480; the second goes to 840.
    const int anterior = platform::arrayUBound(*this, kOpciones);
    auto* previa = platform::control<QRadioButton>(*this, kOpciones, anterior);
    auto* opcion = platform::loadElement<QRadioButton>(*this, kOpciones, anterior + 1);
    if (!opcion || !previa)
        return;
    const int indice = anterior + 1;
    auto* opcion0 = platform::control<QRadioButton>(*this, kOpciones, 0);
    opcion->move(opcion0->x(), previa->y() + tw(kAltoOpcion));
    // The frame's dark blue is for its own title; the options read black.
    colorearTexto(opcion, Qt::black);
    opcion->setText(titulo);
    if (marcada)
        opcion->setChecked(true);
    opcion->show();
    // The index is captured by value, so each option's handler knows which option was clicked.
    connect(opcion, &QRadioButton::clicked, this, [this, indice] { OpcBusca_Click(indice); });
    ++m_opciones;
    AmpliarOpciones();
}

void FrmLibBuscarForm::AmpliarOpciones()
{
    // The window height is kept in twips and grows by kAltoOpcion itself, while child widgets are
    // in pixels and move by its converted value. Example: after one option the frame's 735 twips
    // become 1095, and the label and text box move down the same 360 so they stay below it.
    const int paso = tw(kAltoOpcion);
    setHeight(Height() + kAltoOpcion);
    Frame1->resize(Frame1->width(), Frame1->height() + paso);
    Label1->move(Label1->x(), Label1->y() + paso);
    TxtBusca->move(TxtBusca->x(), TxtBusca->y() + paso);
}

int FrmLibBuscarForm::OpcionElegida()
{
    if (!IsLoaded())
        return 0;
    // Starts at 1 to pass over the hidden template; the first checked element wins.
    for (int i = 1; i <= platform::arrayUBound(*this, kOpciones); ++i)
        if (auto* opcion = platform::control<QRadioButton>(*this, kOpciones, i); opcion && opcion->isChecked())
            return i;
    return 0;
}

// The index is not needed: a click only returns the user to typing, and the choice is read by
// OpcionElegida when OK is pressed.
void FrmLibBuscarForm::OpcBusca_Click(int)
{
    if (TxtBusca && TxtBusca->isVisible())
        TxtBusca->setFocus();
}

void FrmLibBuscarForm::CmdOK_Click()
{
    // On failure the error has already been shown and the dialog stays open for another try.
    if (BuscarRegistro(OpcionElegida()))
        Unload();
}

bool FrmLibBuscarForm::BuscarRegistro(int opcion)
{
    platform::DataControl* datos = LK_DtCtrl.data();
    // No option checked gives 0 and fails here, as does an option with no field listed. Example:
    // with three options but two fields, choosing option 3 shows the error.
    if (!datos || opcion < 1 || opcion > LK_Fields.size()) {
        MostrarErrorBusqueda();
        return false;
    }
    // Options count from 1, the list from 0: option 2 sorts on LK_Fields.at(1).
    const QString campo = LK_Fields.at(opcion - 1);
    // Kept so that the data control can be put back if the sorted query is refused.
    const QString consultaAnterior = datos->RecordSource();
    try {
        datos->setRecordSource(QStringLiteral("Select * From ") + LK_Tabla + QStringLiteral(" Order by ") + campo);
        datos->Refresh();
    } catch (...) {
        // A refused query leaves the data control without records; the caller
        // gets back the list it had rather than an empty, unusable one.
        try {
            datos->setRecordSource(consultaAnterior);
            datos->Refresh();
        } catch (...) {
        }
        // A failed restore is ignored; the error box is shown either way.
        MostrarErrorBusqueda();
        return false;
    }
    // The box itself is uppercased, so the user sees exactly the text that is searched for.
    TxtBusca->setText(TxtBusca->text().toUpper());
    try {
        // Quoted as a literal: an apostrophe in a name is searched for, not
        // taken as the end of the text. Whether anything was found is not
        // reported; the caller then stays on its first record.
        datos->Recordset().FindFirst(campo + QStringLiteral(" >= ") + TextoSQL(TxtBusca->text()));
    } catch (...) {
        MostrarErrorBusqueda();
        return false;
    }
    // True means the sorted query ran and the find raised no error, whether or not a record
    // matched.
    return true;
}

void FrmLibBuscarForm::CmdCancel_Click()
{
    // Only clears the text; the dialog stays open with the same option checked.
    TxtBusca->clear();
    TxtBusca->setFocus();
}

void FrmLibBuscarForm::CmdSalir_Click() { Unload(); }
