#pragma once
// The user's settings file "Config" in the program folder: one setting a
// line, the key (ending in "=") followed at once by the value.
#include <QString>

namespace platform {
class CommonDialog;
}

// Path of the settings file.
QString RutaConfig();

// Reads the file into GL_Usuario ... GL_MGraf. Lines may come in any order;
// the last line of a key wins; a line that begins with no key is skipped, and
// so is a numeric line whose value cannot be read, leaving that setting as it
// was. Each line is UTF-8, or the old Windows code page when it is not valid
// UTF-8; a line longer than 4 KB is skipped. A missing or unreadable file
// changes nothing. Shows nothing.
void LeerConfig();

// Whether a setting's line, its key (with the "=") and the value, is short
// enough for LeerConfig to read it back.
bool configValueFits(const QString& key, const QString& value);

// Writes the 17 settings in their fixed order, after asking when preguntar
// is true; GL_Respuesta keeps the answer (1 when not asked). The file is
// replaced whole or not at all; a failed write is reported to the user, and
// so is a value too long to be read back, which is never written.
// Returns true when the file was written.
bool GrabarConfig(bool preguntar);

// The same through the start form's shared file dialog: its filter, filter
// index, initial folder and file name are set to the settings file (and left
// there for the dialog's next user); the dialog is never shown. The writer
// sets them only when it writes.
void LeerConfig(platform::CommonDialog& dialogo);
bool GrabarConfig(platform::CommonDialog& dialogo, bool preguntar);
// dialogo may be null.
bool GrabarConfig(platform::CommonDialog* dialogo, bool preguntar);
