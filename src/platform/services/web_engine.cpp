#include "platform/services/web_engine.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <unistd.h>

#ifdef TALVEN_HAS_WEBENGINE
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#endif

namespace platform {
namespace {

#ifdef TALVEN_HAS_WEBENGINE
class QtWebPageEngine : public WebPageEngine {
public:
    explicit QtWebPageEngine(QWidget* parent)
        : view_(new QWebEngineView(parent))
    {
        // Sites that can answer in Spanish do.
        view_->page()->profile()->setHttpAcceptLanguage(QStringLiteral("es-ES,es;q=0.9"));
        QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool) {
            if (onLoaded)
                onLoaded(view_->url());
        });
        QObject::connect(view_->page(), &QWebEnginePage::renderProcessTerminated, view_,
                         [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                             if (status != QWebEnginePage::NormalTerminationStatus && onBroken)
                                 onBroken();
                         });
    }

    QWidget* widget() override { return view_; }
    void load(const QUrl& url) override { view_->load(url); }
    void back() override { view_->back(); }
    void forward() override { view_->forward(); }
    void reload() override { view_->reload(); }
    void stop() override { view_->stop(); }
    QUrl url() const override { return view_->url(); }

private:
    QWebEngineView* view_; // owned by the parent widget
};
#endif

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
    return QFileInfo(helper).isExecutable();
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
#ifdef TALVEN_HAS_WEBENGINE
    if (!usable())
        return nullptr;
    // The engine's sandbox refuses to run as root and ends the whole
    // program; as root it has to run without one.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    speakSpanish();
    return std::make_unique<QtWebPageEngine>(parent);
#else
    Q_UNUSED(parent);
    return nullptr;
#endif
}

} // namespace platform
