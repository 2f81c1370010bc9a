#pragma once
// The seam to web page engines: the browser control asks the installed
// factory for an engine; the program's factory makes Qt WebEngine views,
// tests install a recorder. A factory returns nullptr where no engine can
// run, and the control then says so in its place.
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

// One page engine inside a browser control.
class WebPageEngine {
public:
    virtual ~WebPageEngine() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual QUrl url() const = 0;
    // Called with the address reached when a navigation completes.
    std::function<void(const QUrl&)> onLoaded;
    // Called when the engine's renderer has died and cannot show pages.
    std::function<void()> onBroken;
};

// The seam: makes engines. Returns nullptr where no engine can run.
class WebEngineFactory {
public:
    virtual ~WebEngineFactory() = default;
    virtual std::unique_ptr<WebPageEngine> create(QWidget* parent) = 0;
};

class SystemWebEngineFactory : public WebEngineFactory {
public:
    std::unique_ptr<WebPageEngine> create(QWidget* parent) override;
    // Whether Qt WebEngine can be started on this machine.
    static bool usable();
};

} // namespace platform
