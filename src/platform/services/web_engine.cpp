#include "platform/services/web_engine.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <unistd.h>

#ifdef TALVEN_HAS_WEBENGINE
#include <QWebEngineHistory>
#include <QWebEnginePage>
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

std::unique_ptr<WebPageEngine> SystemWebEngineFactory::create(QWidget* parent)
{
#ifdef TALVEN_HAS_WEBENGINE
    if (!usable())
        return nullptr;
    // The engine's sandbox refuses to run as root and ends the whole
    // program; as root it has to run without one.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return std::make_unique<QtWebPageEngine>(parent);
#else
    Q_UNUSED(parent);
    return nullptr;
#endif
}

} // namespace platform
