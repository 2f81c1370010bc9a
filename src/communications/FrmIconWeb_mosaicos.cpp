/*
 * Carries one tile through editing against the shared GL_RsTFavoritos recordset. A click selects
 * the tile and starts Edit on its record, or AddNew for an empty tile. Fijar writes address,
 * position and picture path and updates; Quitar deletes the record; Cancelar drops the pending
 * change. The selected tile is kept only as the number in TxtIndice, which seleccionado reads
 * back. Fijar, Quitar and Cancelar each end in Reiniciar, which refills the tiles from the table.
 */
#include "communications/FrmIconWeb.h"

#include "frame/ModForms.h"
#include "platform/db/dberror.h"
#include "platform/forms/focus.h"
#include "platform/services/messagebox.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int FrmIconWebForm::seleccionado() const
{
    // A missing box or non-numeric text gives 0 through toInt, as do 13 and negative numbers after
    // the range check.
    const int n = TxtIndice ? TxtIndice->text().toInt() : 0;
    return n >= 1 && n <= kMosaicos ? n : 0;
}

bool FrmIconWebForm::buscarDireccion(const QString& direccion)
{
    // FindFirst stops at the first match, so when addresses are duplicated only the first record
    // is found.
    GL_RsTFavoritos.FindFirst(QStringLiteral("TFAV_DIRECCION = ") + TextoSQL(direccion));
    return !GL_RsTFavoritos.NoMatch();
}

void FrmIconWebForm::cancelarPendiente()
{
    skipOnError([] {
        // Only a recordset in AddNew or Edit has something to cancel; errors are skipped so this
        // can run even while unloading.
        if (GL_RsTFavoritos.isSet() && GL_RsTFavoritos.EditMode() != db::Recordset::EditNone)
            GL_RsTFavoritos.CancelUpdate();
    });
}

void FrmIconWebForm::ImgWeb_Click(int n)
{
    // A click inside the tile being edited (to place the cursor in its
    // address) must not start it over: its record would then be looked for
    // by the half-typed address.
    if (n == seleccionado() && !TxtURL[n]->isReadOnly() && !ImgWeb[n == 1 ? 2 : 1]->isEnabled())
        return;
    skipOnError([&] {
        TxtIndice->setText(QString::number(n));
        for (int k = 1; k <= kMosaicos; ++k)
            ImgWeb[k]->setEnabled(k == n);
        // A tile opened before and left without saving gives way to this one.
        cancelarPendiente();
        // Three or more characters mean a stored site to edit; a shorter address starts a new
        // record.
        if (TxtURL[n]->text().size() >= 3) {
            EditarFavorito(n);
            CmdSelecc->setEnabled(true);
            CmdQuitar->setEnabled(true);
        } else {
            GL_RsTFavoritos.AddNew();
            CmdSelecc->setEnabled(true);
        }
        setDefaultButton(CmdSelecc);
    });
    skipOnError([&] {
        TxtURL[n]->setReadOnly(false);
        TxtURL[n]->setFocus();
        TxtURL[n]->selectAll();
    });
}

void FrmIconWebForm::EditarFavorito(int n)
{
    if (!buscarDireccion(TxtURL[n]->text()))
        return;
    // The path is shown before Edit. TxtIndice already holds n, so TxtImgPath_Change loads this
    // picture into the selected tile.
    TxtImgPath->setText(GL_RsTFavoritos.Fields(2).Value().toString());
    GL_RsTFavoritos.Edit();
}

void FrmIconWebForm::TxtURL_Change(int n)
{
    // The go icon shows a hand only when the address is long enough to open, the same
    // three-character test as ImgWeb_DblClick.
    platform::setMousePointer(ImgIra[n], TxtURL[n]->text().size() >= 3 ? platform::vbHand : platform::vbDefault);
    CmdFijar->setEnabled(true);
    setDefaultButton(CmdFijar);
}

void FrmIconWebForm::TxtImgPath_Change()
{
    const int n = seleccionado();
    if (!n)
        return;
    // A picture that fails to load still leaves the tile's address writable.
    skipOnError([&] { ImgWeb[n]->LoadPicture(TxtImgPath->text()); });
    TxtURL[n]->setReadOnly(false);
}

void FrmIconWebForm::CmdSelecc_Click()
{
    const int n = seleccionado();
    CmdSelecc->setEnabled(false);
    CmdQuitar->setEnabled(false);
    CmdFijar->setEnabled(true);
    setDefaultButton(CmdFijar);
    skipOnError([&] {
        platform::Form* selector = formByName(QStringLiteral("FrmLibImgSel"));
        if (!selector)
            return;
        // The chooser is looked up by name and receives this form and the MDI frame as properties;
        // when it is absent, nothing opens.
        selector->setProperty("LK_Form", QVariant::fromValue<QObject*>(this));
        selector->setProperty("LK_MDIForm", QVariant::fromValue<QObject*>(platform::mdiParentForm()));
        selector->Show(platform::vbModal);
    });
    // Focus returns to the tile's address once the modal chooser has closed.
    if (n)
        TxtURL[n]->setFocus();
}

void FrmIconWebForm::CmdFijar_Click()
{
    const int n = seleccionado();
    if (!n)
        return;
    // A one-character address is refused; the selection is then cancelled and the tile emptied.
    if (TxtURL[n]->text().size() < 2) {
        platform::MsgBox(QStringLiteral("Falta una Direccion de Web valida.."), 0);
        CmdCancel_Click();
        return;
    }
    QString direccion = TxtURL[n]->text();
    try {
        direccion = direccion.toLower();
        if (direccion.startsWith(QLatin1String("www.")))
            direccion = direccion.mid(4);
        TxtURL[n]->setText(direccion);
        db::Recordset& rs = GL_RsTFavoritos;
        rs.Fields(0).setValue(db::Variant(direccion));
        // Field 1 takes the tile number from TxtIndice, which CargarFavoritos later reads back as
        // the position.
        rs.Fields(1).setValue(db::Variant(TxtIndice->text()));
        rs.Fields(2).setValue(db::Variant(TxtImgPath->text()));
        rs.Update();
    } catch (...) {
        // On failure the pending change is dropped and the tile emptied; Reiniciar then reloads
        // the tile from the table.
        MostrarErrorBase(30229, direccion);
        cancelarPendiente();
        vaciarMosaico(n);
    }
    Reiniciar();
}

void FrmIconWebForm::CmdQuitar_Click()
{
    const int n = seleccionado();
    if (!n)
        return;
    const QString direccion = TxtURL[n]->text();
    try {
        if (buscarDireccion(direccion)) {
            // Only a record found by its address is deleted; when none matches, Reiniciar simply
            // redraws the tile.
            GL_RsTFavoritos.Delete();
            vaciarMosaico(n);
        }
    } catch (const db::DbError& e) {
        // The database error number is narrowed to 16 bits for MostrarErrorBase; any other
        // exception is reported as 0.
        MostrarErrorBase(static_cast<qint16>(e.number()), QStringLiteral("Favoritos"));
    } catch (...) {
        MostrarErrorBase(0, QStringLiteral("Favoritos"));
    }
    Reiniciar();
}

void FrmIconWebForm::CmdCancel_Click()
{
    cancelarPendiente();
    // A selected tile is emptied of what was typed, and Reiniciar then refills it if the table
    // holds a site for it.
    if (const int n = seleccionado())
        vaciarMosaico(n);
    Reiniciar();
}

void FrmIconWebForm::vaciarMosaico(int n)
{
    // Clearing the address emits textChanged, which enables Fijar until Reiniciar disables it.
    TxtURL[n]->clear();
    ImgWeb[n]->Clear();
}
