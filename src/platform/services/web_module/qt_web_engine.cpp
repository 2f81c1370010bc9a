// Qt WebEngine behind the web view seam, built as a module of its own that
// the program loads the first time a web window opens. Linked into the
// program, the engine would start with it: its libraries and the OpenGL
// stack it sets up at start cost tens of megabytes to every run, also to
// the many that never show a web page.
#include "platform/services/web_engine.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

// Qt's application-wide OpenGL context, exported by Qt GUI for the web
// engine, which starts it itself only when it is linked into the program.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// What the engine would have set up as the program started: the OpenGL
// context its pages are drawn in and the windows that show them share.
void prepareEngine()
{
    if (qt_gl_global_share_context())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto* shared = new QOpenGLContext(QCoreApplication::instance());
    if (shared->create())
        qt_gl_set_global_share_context(shared);
    else
        delete shared;
}

class QtWebPageEngine : public platform::WebPageEngine {
public:
    explicit QtWebPageEngine(QWidget* parent)
        : profile_(new QWebEngineProfile), view_(new QWebEngineView(parent))
    {
        // A profile of the window's own, kept in memory only and with a
        // small page cache: when the window closes, its cache, cookies and
        // renderer go with it instead of staying for the rest of the day.
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setHttpCacheMaximumSize(kHttpCacheBytes);
        view_->setPage(new QWebEnginePage(profile_, view_));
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

    ~QtWebPageEngine() override
    {
        // The page must go before its profile.
        if (view_) {
            QObject::disconnect(view_, nullptr, nullptr, nullptr);
            delete view_.data();
        }
        delete profile_;
    }

    QWidget* widget() override { return view_; }
    void load(const QUrl& url) override { view_->load(url); }
    void back() override { view_->back(); }
    void forward() override { view_->forward(); }
    void reload() override { view_->reload(); }
    void stop() override { view_->stop(); }
    QUrl url() const override { return view_->url(); }

private:
    static constexpr int kHttpCacheBytes = 8 * 1024 * 1024;
    QWebEngineProfile* profile_;
    QPointer<QWebEngineView> view_; // made a child of the parent widget; this engine ends it
};

} // namespace

extern "C" Q_DECL_EXPORT platform::WebPageEngine* talvenCreateWebEngine(QWidget* parent)
{
    prepareEngine();
    return new QtWebPageEngine(parent);
}
