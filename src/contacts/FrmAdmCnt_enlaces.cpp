// The contacts form's commands that lead to the category dialog and to the
// link picker.
#include "contacts/FrmAdmCnt.h"

#include "contacts/FrmCntId.h"
#include "contacts/FrmVincular.h"
#include "shared/skip_on_error.h"

#include <QLabel>

void FrmAdmCntForm::CopiarContacto()
{
    MostrarEstado(QStringLiteral("Copias de Contactos de ") + categoria() + QStringLiteral(" a otra Categoría"));
    FrmCntIdForm& categorias = FrmCntId();
    categorias.LK_Form = this;
    skipOnError([&] { categorias.Show(platform::vbModal); });
    // The dialog has bound the grid to the category it leaves current; the
    // activation shows that category and the contact picked in it.
    Activar();
}

void FrmAdmCntForm::Vincular()
{
    FrmVincularForm& picker = FrmVincular();
    picker.LK_Form = this;
    skipOnError([&] { picker.Show(platform::vbModal); });
    Activar();
}
