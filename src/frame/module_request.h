#pragma once
// What one opening of a module asks of it: values of the module's LK_
// members, by name ("LK_Vinculo" -> "ID00004"). An opening names only what
// it asks for; every other member of the module's request is empty for it
// (ModuleForm::Solicitar).
#include <QVariantHash>

using SolicitudModulo = QVariantHash;
