#include "support/demo/demo_data.h"

namespace demo {

// Filled in with the module that shows these rows.
void fillMateriales(db::Database& /*principal*/, int /*cantidad*/, quint32 /*seed*/)
{
}

} // namespace demo
