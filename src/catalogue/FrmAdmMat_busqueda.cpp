// Finding and showing materials: the quick search in CmbBusca, one
// contact's materials, the full list, the search inside the contents, the
// record grid's sort and keys, the global view, the library search, the
// print selection and the print dialog, the lookup-table editors, and the
// focus rules of the form's boxes.
#include "catalogue/FrmAdmMat.h"

#include "catalogue/consultas_materiales.h"
#include "frame/ModForms.h"
#include "frame/ModMenus.h"
#include "platform/forms/controls.h"
#include "platform/forms/control_keys.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "shared/FrmLibTablas.h"
#include "shared/ModOpen.h"
#include "shared/ModParm.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/quick_search.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <memory>

namespace cm = consultas_materiales;

// Points the data control at the given query and reloads it. If the reload throws, the control is
// rebound to cm::ninguno() and reloaded, so the grid is never left on the failed query. A failure
// in that second step is dropped by skipOnError.
void FrmAdmMatForm::mostrarLista(const QString& consulta)
{
    DtMaterial->setRecordSource(consulta);
    try {
        DtMaterial->Refresh();
    } catch (...) {
        skipOnError([&] {
            DtMaterial->setRecordSource(cm::ninguno());
            DtMaterial->Refresh();
        });
    }
}

// ---- quick search -------------------------------------------------------------------

void FrmAdmMatForm::IniciarFiltro()
{
    fijarEstado(QStringLiteral("Buscando en Catologo de Materiales desde ") + LblAplica->text());
    skipOnError([&] { TBar->setButtonValue(10, true); });
    // The box is enabled before it is given the focus, since Qt does not move focus into a
    // disabled widget.
    CmbBusca->setEnabled(true);
    CmbBusca->setFocus();
}

void FrmAdmMatForm::CmbBusca_GotFocus()
{
    // Entry 8 of the edit menu stays off while the search box has the focus. TxtCuerpo_LostFocus
    // and TxtNotas_LostFocus turn it back on.
    habilitarEliminar(false);
    // The previous search text is selected, so typing replaces it.
    SeleccionarTexto(CmbBusca);
}

void FrmAdmMatForm::CmbBusca_KeyDown(int keyCode, int shift)
{
    if (!CmbBusca->isEnabled())
        return;
    // The grid is hidden only while the contents are widened. CmdExt_Click then takes the narrow
    // branch and shows the grid again, before the key is looked at.
    if (DBGrid0->isHidden())
        CmdExt_Click();
    // These two key combinations reload the whole catalogue instead of searching.
    if ((keyCode == 82 && shift == 2) || keyCode == 27) {
        RestaurarRegistros();
        return;
    }
    // Only code 13 runs a search; every other key stops here once the grid is back in view.
    if (keyCode != 13)
        return;
    // The text is appended without checking for duplicates and before the search runs. Each Enter,
    // including a failed search, adds one more list entry.
    CmbBusca->addItem(CmbBusca->currentText());
    if (!FiltrarMateriales())
        return;
    // The focus moves to the grid only after a successful search. On failure it stays in the box
    // to retype.
    skipOnError([&] { DBGrid0->view()->setFocus(); });
    mostrarPosicion();
}

bool FrmAdmMatForm::FiltrarMateriales()
{
    // The text typed stays in the box, whatever entry of its list the
    // combo box would show after the item was appended.
    const QString texto = CmbBusca->currentText();
    // On a false result nothing else changes here, and the caller keeps the focus in the box.
    if (!runQuickSearch(*DtMaterial, cm::busquedaRapida(texto), QStringLiteral("DMaterial"), Caption()))
        return false;
    // The contents-search button is shown when at least one row matched. This method never hides
    // it, so on zero rows it keeps whatever state it had.
    skipOnError([&] {
        if (DtMaterial->Recordset().RecordCount() > 0)
            CmdBuscarStr->show();
    });
    return true;
}

void FrmAdmMatForm::RestaurarRegistros()
{
    skipOnError([&] { TBar->setButtonValue(11, true); });
    mostrarLista(cm::todos());
    Activar();
}

void FrmAdmMatForm::FiltrarVinculados()
{
    skipOnError([&] { TBar->setButtonValue(10, true); });
    habilitarEliminar(true);
    CmbBusca->setEnabled(true);
    // The contact text is shown in the search box, so a later sort by column header (which reads
    // currentText) keeps the same filter.
    CmbBusca->setEditText(LK_Vinculo);
    // LK_Vinculo is read here, before it is cleared.
    mostrarLista(cm::vinculados(LK_IdAplica, LK_Vinculo));
    // Applied once per opening.
    LK_Vinculo.clear();
    skipOnError([&] {
        // Setting focus on a hidden or disabled grid would do nothing useful, so it is skipped in
        // those cases.
        if (DBGrid0->isEnabled() && DBGrid0->isVisible())
            DBGrid0->view()->setFocus();
    });
    mostrarPosicion();
}

// ---- contents ------------------------------------------------------------------------

void FrmAdmMatForm::CmdBuscarStr_Click()
{
    const QString cuerpo = TxtCuerpo->toPlainText();
    const QString buscado = CmbBusca->currentText();
    // GL_PosBusqueda is a 1-based position; values below 1 start at the first character. The match
    // is turned back into 1-based by adding 1 to indexOf, whose -1 becomes 0, meaning not found.
    // For example, with "abcabc" and "bc" from position 1, the first match is p=2 (selection 1..2)
    // and GL_PosBusqueda becomes 3. The next click finds p=5, then the one after finds nothing.
    const int desde = qMax(1, GL_PosBusqueda);
    int p = 0;
    // A start past the end of the text leaves p at 0 without searching. An empty search text just
    // selects nothing at the start position and moves it on by one each click.
    if (desde <= cuerpo.size())
        p = buscado.isEmpty() ? desde : int(cuerpo.indexOf(buscado, desde - 1, Qt::CaseInsensitive)) + 1;
    if (p > 0) {
        platform::setSelStart(TxtCuerpo, p - 1);
        platform::setSelLength(TxtCuerpo, int(buscado.size()));
        TxtCuerpo->setFocus();
        // The next click starts one character after the start of this match, so overlapping
        // matches are found too.
        GL_PosBusqueda = p + 1;
        ponerBotonBuscar(true);
    } else {
        // When there are no more matches, this is handed to DtMaterial_Reposition.
        DtMaterial_Reposition();
    }
}

void FrmAdmMatForm::CmdExt_Click()
{
    // Only an exact width of 2850 twips counts as the narrow state. Any other width, such as one
    // changed by resizing, takes the else branch and restores the narrow layout.
    if (lay_.rect(TxtCuerpo).width() == 2850) {
        DBGrid0->hide();
        const int izquierda = lay_.rect(TxtCuerpo).x();
        // Widened, the contents keep their left edge and stretch to the form's right edge over the
        // grid's area. The toggle button moves to 390 twips from that edge.
        lay_.setWidth(TxtCuerpo, ScaleWidth() - izquierda);
        lay_.setLeft(CmdExt, ScaleWidth() - 390);
        lay_.setHeight(Frame1, 2230);
        CmdExt->setText(QStringLiteral("<--"));
        CmdExt->setToolTip(QStringLiteral("Restaurar"));
    } else {
        DBGrid0->show();
        lay_.setWidth(TxtCuerpo, 2850);
        lay_.setLeft(CmdExt, 3820);
        lay_.setHeight(Frame1, 2480);
        CmdExt->setText(QStringLiteral("-->"));
        CmdExt->setToolTip(QStringLiteral("Ampliar Contenido"));
    }
    // The "Contenido" caption follows the contents' width in both states.
    lay_.setWidth(Label9, lay_.rect(TxtCuerpo).width());
    // Label9 spans the row where both buttons sit. Raising them after resizing it keeps them above
    // it and clickable.
    CmdExt->raise();
    CmdBuscarStr->raise();
}

// ---- record grid -----------------------------------------------------------------------

void FrmAdmMatForm::DBGrid0_HeadClick(int colIndex)
{
    skipOnError([&] {
        // The sort keeps the current search text as its filter and passes the clicked column's
        // field plus column 1's field to cm::ordenada. Any failure, such as a bad column index, is
        // dropped.
        const QString campo = DBGrid0->Columns(colIndex).DataField;
        const QString clave = DBGrid0->Columns(1).DataField;
        mostrarLista(cm::ordenada(CmbBusca->currentText(), campo, clave));
        // After the reload the grid is scrolled back to the top, and the clicked column stays
        // current.
        DBGrid0->setFirstRow(0);
        DBGrid0->setCol(colIndex);
    });
}

void FrmAdmMatForm::DBGrid0_KeyDown(int keyCode, int shift)
{
    // Two codes jump to the last and first record. The other two, with shift 2, start the quick
    // search or reload the full list, as the search box does.
    if (keyCode == 35)
        CmdUlti_Click();
    else if (keyCode == 36)
        CmdPri_Click();
    else if (keyCode == 66 && shift == 2)
        IniciarFiltro();
    else if (keyCode == 82 && shift == 2)
        RestaurarRegistros();
}

// ---- views and printing ---------------------------------------------------------------------

void FrmAdmMatForm::Ver()
{
    // The mode is set before the global view opens, and it stays set after the view returns.
    editMode().set(ModoVer);
    fijarEstado(QStringLiteral("Vista Global del Catalogo de Materiales "));
    // The same routine serves SeleccionarImpresion with a first argument of 2 instead of 0.
    VerGlobalMateriales(*DtMaterial, QStringLiteral("DMaterial"), 0, 0);
    skipOnError([&] {
        // The grid is hidden while the contents are widened, and then it gets no focus.
        if (DBGrid0->isVisible())
            DBGrid0->view()->setFocus();
    });
    skipOnError([&] { TBar->setButtonValue(10, true); });
    mostrarPosicion();
}

void FrmAdmMatForm::Buscar()
{
    // Like Ver, but the mode is ModoBuscar and the library search routine works on the same data
    // control.
    editMode().set(ModoBuscar);
    fijarEstado(QStringLiteral("Buscando Buscando Materiales en el Catalogo "));
    BuscarMateriales(*DtMaterial);
    skipOnError([&] {
        if (DBGrid0->isVisible())
            DBGrid0->view()->setFocus();
    });
    mostrarPosicion();
}

void FrmAdmMatForm::SeleccionarImpresion()
{
    fijarEstado(QStringLiteral("Seleccion para Impresion del Catalogo de Materiales ..."));
    VerGlobalMateriales(*DtMaterial, QStringLiteral("DMaterial"), 2, 0);
    mostrarPosicion();
}

// Lists and labels come from the whole table (the materials marked for
// printing), whatever the form's list shows.
void FrmAdmMatForm::Imprimir()
{
    fijarEstado(QStringLiteral("Impresion del Catalogo de Materiales ...."));
    // If no form of that name exists, only the status text is set and cleared.
    platform::Form* dialogo = formByName(QStringLiteral("FrmImprimir"));
    if (dialogo) {
        skipOnError([&] {
            // The dialog's members are set by name before it is shown; the dialog reads them once
            // it is open.
            FijarMiembro(dialogo, "LK_Caption", QStringLiteral("MATERIALES"));
            FijarMiembro(dialogo, "LK_Form", QVariant::fromValue<QObject*>(this));
            FijarMiembro(dialogo, "LK_FrmImp", QVariant::fromValue<QObject*>(dialogo));
            FijarMiembro(dialogo, "LK_RS", QVariant::fromValue(GL_RsDMaterial));
            FijarMiembro(dialogo, "LK_Etiquetas", true);
            FijarMiembro(dialogo, "LK_Fields",
                         QStringList{QStringLiteral("DMAT_CODMAT"), QStringLiteral("DMAT_TITULO"),
                                     QStringLiteral("DMAT_AUTOR"), QStringLiteral("DMAT_EDITOR"),
                                     QStringLiteral("DMAT_GENERO")});
            FijarMiembro(dialogo, "LK_Tabla", QStringLiteral("DMaterial"));
            // A modal show returns only when the dialog is closed, so the unload below runs after
            // the user finishes.
            dialogo->Show(platform::vbModal);
        });
        // The unload is in its own skipOnError, so it still runs when setting a member or showing
        // the dialog failed.
        skipOnError([&] { dialogo->Unload(); });
    }
    // The status text is cleared whether or not the dialog was found.
    fijarEstado(QString());
}

// ---- lookup tables --------------------------------------------------------------------------

void FrmAdmMatForm::EditarTiposMaterial() { editarTabla(QStringLiteral("TIPOS DE MATERIAL"), QStringLiteral("TTipoMat")); }
void FrmAdmMatForm::EditarAutores() { editarTabla(QStringLiteral("AUTORES"), QStringLiteral("TAutores")); }
void FrmAdmMatForm::EditarEditores() { editarTabla(QStringLiteral("EDITORES"), QStringLiteral("TEditores")); }
void FrmAdmMatForm::EditarGeneros() { editarTabla(QStringLiteral("GENEROS"), QStringLiteral("TGenero")); }

void FrmAdmMatForm::editarTabla(const QString& titulo, const QString& tabla)
{
    OcultarMnuEdicion();
    // The editor binds to the path recorded here.
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    // The boxes see the edits at their next refill.
    db::Recordset* rs = tabla == QLatin1String("TTipoMat")  ? &GL_RsTTipoMat
        : tabla == QLatin1String("TAutores")                ? &GL_RsTAutores
        : tabla == QLatin1String("TEditores")               ? &GL_RsTEditores
                                                            : &GL_RsTGenero;
    // Only the Denominacion field is offered for editing.
    EditarTablaAuxiliar(titulo, tabla, {QStringLiteral("Denominacion")}, *rs);
    // Activar runs after the editor returns, once the table edits are done.
    Activar();
}

// ---- focus rules ------------------------------------------------------------------------------

void FrmAdmMatForm::habilitarEliminar(bool on)
{
    // If the edit menu or its entry 8 is missing, the call is dropped.
    skipOnError([&] { platform::setEnabled(menuEdicion(8), on); });
}

void FrmAdmMatForm::hacerDefectoOK(bool on)
{
    // When switching off, the default button is cleared only if CmdOK holds it, so another button
    // set as default elsewhere is kept.
    if (on)
        setDefaultButton(CmdOK);
    else if (defaultButton() == CmdOK)
        setDefaultButton(nullptr);
}

void FrmAdmMatForm::TxtCodMat_GotFocus()
{
    hacerDefectoOK(true);
    // Each time an unlocked code box gets the focus, any code typed there is replaced by the first
    // three characters of the type, for example "LIBRO" gives "LIB". The box's 8-character limit
    // leaves room for five more.
    if (!platform::Locked(TxtCodMat))
        TxtCodMat->setText(CmbTipMat->currentText().left(3));
}

void FrmAdmMatForm::TxtCuerpo_GotFocus()
{
    // The multi-line boxes keep Enter for new lines, so OK stops being the default while they have
    // the focus. TxtNotas uses this same handler.
    habilitarEliminar(false);
    hacerDefectoOK(false);
}

void FrmAdmMatForm::TxtCuerpo_LostFocus()
{
    // While adding or changing, the delete entry stays off when leaving the contents.
    // TxtNotas_LostFocus, by contrast, turns it on in every mode.
    if (GL_ModoEdicion != ModoAgregar && GL_ModoEdicion != ModoCambiar)
        habilitarEliminar(true);
    hacerDefectoOK(true);
}

void FrmAdmMatForm::TxtNotas_LostFocus()
{
    habilitarEliminar(true);
    hacerDefectoOK(true);
}

void FrmAdmMatForm::conectarFoco()
{
    platform::onGotFocus(CmbBusca, [this] { CmbBusca_GotFocus(); });
    // Every key in the search box brings the list back into view; Enter,
    // Esc and Ctrl+R are the box's own, so the form's OK never sees them.
    platform::onKeyDown(CmbBusca, [this](int& tecla, int shift) {
        // The key is copied first because tecla may be zeroed afterwards; the test below uses the
        // original code.
        const int codigo = tecla;
        CmbBusca_KeyDown(codigo, shift);
        if (codigo == platform::vbKeyReturn || codigo == platform::vbKeyEscape
            || (codigo == 82 && shift == platform::vbCtrlMask))
            tecla = 0;
    });
    platform::onGotFocus(TxtCantDisp, [this] { SeleccionarTexto(TxtCantDisp); });
    platform::onGotFocus(TxtCodMat, [this] { TxtCodMat_GotFocus(); });
    platform::onGotFocus(TxtCuerpo, [this] { TxtCuerpo_GotFocus(); });
    platform::onLostFocus(TxtCuerpo, [this] { TxtCuerpo_LostFocus(); });
    // TxtNotas shares the contents box's got-focus handler.
    platform::onGotFocus(TxtNotas, [this] { TxtCuerpo_GotFocus(); });
    platform::onLostFocus(TxtNotas, [this] { TxtNotas_LostFocus(); });
    // The lookup boxes lie in the record frame, which takes input only while
    // a material is added or changed; a box losing the focus as the frame
    // closes again must not touch the row shown.
    for (QComboBox* caja : {CmbTipMat.data(), CmbAutor.data(), CmbEditor.data(), CmbGenero.data()})
        platform::onLostFocus(caja, [this, caja] {
            // Outside adding and changing, nothing is learnt from the box.
            if (GL_ModoEdicion == ModoAgregar || GL_ModoEdicion == ModoCambiar)
                AprenderValor(caja);
        });
}
