// The contacts form's commands that lead to the category dialog and to the
// link picker.
#include "contacts/FrmAdmCnt.h"

#include "contacts/FrmCntId.h"
#include "contacts/FrmVincular.h"
#include "shared/skip_on_error.h"

#include <QLabel>

// The category dialog may be opened over a contact being added or changed
// (the category banner stays clickable): the dialog leaves that edit alone
// unless the person gives it up there, and the form then goes on with it.
void FrmAdmCntForm::CopiarContacto()
{
    // The status bar keeps telling of the edit while one is open.
    if (!EdicionAbierta())
        MostrarEstado(QStringLiteral("Copias de Contactos de ") + categoria() + QStringLiteral(" a otra Categoría"));
    FrmCntIdForm& categorias = FrmCntId();
    categorias.LK_Form = this;
    skipOnError([&] { categorias.Show(platform::vbModal); });
    // The dialog has bound the grid to the category it leaves current; the
    // activation shows that category and the contact picked in it.
    VolverDeDialogo();
}

void FrmAdmCntForm::Vincular()
{
    FrmVincularForm& picker = FrmVincular();
    picker.LK_Form = this;
    skipOnError([&] { picker.Show(platform::vbModal); });
    VolverDeDialogo();
}

// After a modal dialog: back to browsing through the activation, or, with
// an edit still open, back to that edit as it stands.
void FrmAdmCntForm::VolverDeDialogo()
{
    if (EdicionAbierta())
        ReanudarEdicion();
    else
        Activar();
}
