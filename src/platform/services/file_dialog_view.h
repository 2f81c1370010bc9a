#pragma once
// The toolkit's own file dialog as the program shows it: its columns in
// Spanish whatever the session's language (dates written the program's
// way, types named in Spanish), wide enough to read, in a window of a size
// where they fit. A dialog the desktop draws itself is left as it is.
class QFileDialog;

namespace platform {

void prepareFileDialogView(QFileDialog& dialog);

} // namespace platform
