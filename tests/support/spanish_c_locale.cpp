#include "support/spanish_c_locale.h"

#include "support/external_tool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <cstring>

namespace testing_support {
namespace {

constexpr const char* kLocale = "es_ES.UTF-8";

// Compiles the locale into a folder that lasts as long as the process and
// points the C library at it. Empty on success, else the reason.
QString compileLocale()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/talven-locales-XXXXXX"));
    static QString outcome = [] {
        if (!folder.isValid())
            return QStringLiteral("no temporary folder for the locale");
        const ToolRun run = runTool(QStringLiteral("localedef"),
                                    {QStringLiteral("-i"), QStringLiteral("es_ES"), QStringLiteral("-f"),
                                     QStringLiteral("UTF-8"), folder.filePath(QLatin1String(kLocale))});
        if (!run.started)
            return QStringLiteral("localedef is missing (libc-bin)");
        // localedef ends with 1 on mere warnings; whether the locale loads
        // is what counts.
        if (run.exitCode != 0 && run.exitCode != 1)
            return QStringLiteral("localedef failed (is the locales package installed?): ") + QString::fromLocal8Bit(run.err);
        qputenv("LOCPATH", QFile::encodeName(folder.path()));
        return QString();
    }();
    return outcome;
}

} // namespace

SpanishCLocale::SpanishCLocale()
{
    previous_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, kLocale)) {
        active_ = true;
        return;
    }
    why_ = compileLocale();
    if (why_.isEmpty() && std::setlocale(LC_ALL, kLocale)) {
        active_ = true;
        return;
    }
    if (why_.isEmpty())
        why_ = QStringLiteral("the compiled es_ES.UTF-8 locale does not load");
    std::setlocale(LC_ALL, previous_.constData());
}

SpanishCLocale::~SpanishCLocale() { std::setlocale(LC_ALL, previous_.constData()); }

} // namespace testing_support
