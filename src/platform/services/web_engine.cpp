#include "platform/services/web_engine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <unistd.h>

namespace platform {
namespace {

using CreateEngine = WebPageEngine* (*)(QWidget*);

// The engine's module, beside the program (see web_module/).
QString modulePath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/talven_web.so"); }

// Loaded at the first web window and kept for the rest of the run: the
// engine cannot be started twice in one process.
CreateEngine engineMaker()
{
    static CreateEngine maker = [] {
        QLibrary module(modulePath());
        return module.load() ? reinterpret_cast<CreateEngine>(module.resolve("talvenCreateWebEngine")) : nullptr;
    }();
    return maker;
}

} // namespace

bool SystemWebEngineFactory::usable()
{
#ifdef TALVEN_HAS_WEBENGINE
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QStringLiteral("TALVEN_NO_WEBENGINE")) == QLatin1String("1"))
        return false;
    QString helper = env.value(QStringLiteral("QTWEBENGINEPROCESS_PATH"));
    if (helper.isEmpty())
        helper = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
    return QFileInfo(helper).isExecutable() && QFileInfo::exists(modulePath());
#else
    return false;
#endif
}

#ifdef TALVEN_HAS_WEBENGINE
namespace {

// The engine takes its language (its error pages, its menus) from the
// session's locale, which is English or C on many machines: it speaks the
// program's language instead. It reads its switches once, when the first
// page is made, so this is done before.
void speakSpanish()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--lang="))
        return;
    if (!flags.isEmpty())
        flags += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + "--lang=es");
}

} // namespace
#endif

std::unique_ptr<WebPageEngine> SystemWebEngineFactory::create(QWidget* parent)
{
    if (!usable())
        return nullptr;
    // The engine's sandbox refuses to run as root and ends the whole
    // program; as root it has to run without one.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    speakSpanish();
    const CreateEngine maker = engineMaker();
    return maker ? std::unique_ptr<WebPageEngine>(maker(parent)) : nullptr;
}

} // namespace platform
