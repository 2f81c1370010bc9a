#include "support/spanish_c_locale.h"

#include "support/external_tool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>

namespace testing_support {
namespace {

constexpr const char* kLocale = "es_ES.UTF-8";

struct Compiled {
    QString folder; // where the locale was compiled, when it was
    QString why;    // else why it could not be
};

// Compiles the locale once, into a folder that lasts as long as the process.
const Compiled& compiledLocale()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/talven-locales-XXXXXX"));
    static const Compiled compiled = []() -> Compiled {
        if (!folder.isValid())
            return {QString(), QStringLiteral("no temporary folder for the locale")};
        const ToolRun run = runTool(QStringLiteral("localedef"),
                                    {QStringLiteral("-i"), QStringLiteral("es_ES"), QStringLiteral("-f"),
                                     QStringLiteral("UTF-8"), folder.filePath(QLatin1String(kLocale))});
        if (!run.started)
            return {QString(), QStringLiteral("localedef is missing (libc-bin)")};
        // localedef ends with 1 on mere warnings; whether the locale loads
        // is what counts.
        if (run.exitCode != 0 && run.exitCode != 1)
            return {QString(), QStringLiteral("localedef failed (is the locales package installed?): ")
                                   + QString::fromLocal8Bit(run.err)};
        return {folder.path(), QString()};
    }();
    return compiled;
}

// Sets the locale from the compiled folder. LOCPATH points there only while
// the locale loads, so that the programs the tests start, and the locale
// put back afterwards, are found where they always are.
bool setCompiledLocale(const QString& folder)
{
    const bool had = qEnvironmentVariableIsSet("LOCPATH");
    const QByteArray before = qgetenv("LOCPATH");
    qputenv("LOCPATH", QFile::encodeName(folder));
    const bool ok = std::setlocale(LC_ALL, kLocale) != nullptr;
    if (had)
        qputenv("LOCPATH", before);
    else
        qunsetenv("LOCPATH");
    return ok;
}

} // namespace

SpanishCLocale::SpanishCLocale()
{
    previous_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, kLocale)) {
        active_ = true;
        return;
    }
    const Compiled& compiled = compiledLocale();
    why_ = compiled.why;
    if (why_.isEmpty() && setCompiledLocale(compiled.folder)) {
        active_ = true;
        return;
    }
    if (why_.isEmpty())
        why_ = QStringLiteral("the compiled es_ES.UTF-8 locale does not load");
    std::setlocale(LC_ALL, previous_.constData());
}

SpanishCLocale::~SpanishCLocale() { std::setlocale(LC_ALL, previous_.constData()); }

} // namespace testing_support
