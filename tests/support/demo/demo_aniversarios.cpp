#include "support/demo/demo_data.h"

namespace demo {

// Filled in with the module that shows these rows.
void fillAniversarios(db::Database& /*principal*/, int /*cantidad*/, quint32 /*seed*/)
{
}

} // namespace demo
