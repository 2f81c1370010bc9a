#pragma once
// Finding the program folder and making sure it holds everything the
// program expects: the databases, Config and the working folders.
#include <QString>
#include <QStringList>

namespace programfolder {

struct CommandLine {
    QString folder;       // --carpeta DIR, empty when not given
    bool help = false;    // --help / -h
    QString error;        // a bad command line, in Spanish
};

CommandLine parseArguments(const QStringList& arguments);

// --carpeta, else $TALVEN_CARPETA, else $XDG_DATA_HOME/talven
// (~/.local/share/talven). Absolute, with "/" separators, ending in "/".
QString locate(const CommandLine& commandLine);

// Creates what is missing: folders, the main database, the GENERAL
// category and Config. Never overwrites an existing file. On failure returns
// false with a Spanish message in *error.
bool prepare(const QString& folder, QString* error);

// A warning, in Spanish, when the folder, its database folders or files, or
// Config cannot be written: the data can be read but no change is kept.
// Empty when everything can be written.
QString readOnlyWarning(const QString& folder);

// The start of a run: prepares the folder, tells the user through the
// message boxes what stops the start or what cannot be done in the folder,
// and makes it the program folder. False when the run must stop.
bool startIn(const QString& folder);

// The text of `talven --help`.
QString helpText();

// Schema of the main and of a category database, as shipped with the program.
QString mainSchema();
QString categorySchema();

} // namespace programfolder
