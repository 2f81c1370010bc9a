#pragma once
// The modem port search shared by the settings dialog and the dialler: it
// asks first, then probes each port after the start port with "ATZ" and
// takes the first one that answers. A window that has a label LblBuscar and
// a progress bar PrgrBar shows the search in them; any other window, or
// none, shows nothing.
#include <QtGlobal>

namespace platform {
class CommControl;
class Form;
}

// Returns the port found (1 to 16), or 0 when the user cancelled or no port
// answered. The line is left open on the port found; a port that cannot be
// selected, opened or written is passed over. waitMs bounds the wait for
// the probe's answer on each port.
qint16 searchModemPort(platform::CommControl& comm, qint16 startPort, platform::Form* window, int waitMs);
