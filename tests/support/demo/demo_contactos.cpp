#include "support/demo/demo_data.h"

namespace demo {

// Filled in with the module that shows these rows.
void fillContactos(const QString& /*carpeta*/, const QString& /*categoria*/, int /*cantidad*/, quint32 /*seed*/)
{
}

} // namespace demo
