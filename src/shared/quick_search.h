#pragma once
// The quick search of a module form: the query of the text typed in its
// search box, put under the form's data control.
#include <QString>

namespace platform {
class DataControl;
}

// Puts consulta under datos and refreshes it. A query the engine refuses
// (the database unreadable, a spoilt file) is told in the standard database
// message, chosen by the error's number and naming ventana, and leaves
// datos listing nothing of tabla: no later refresh runs the refused query
// again, and no list of an earlier search passes for this one's result.
// Returns whether the query ran; when it did not, the caller leaves the
// focus and the text typed in the search box, so it can be corrected.
bool runQuickSearch(platform::DataControl& datos, const QString& consulta, const QString& tabla,
                    const QString& ventana);
