#pragma once
// Web page engines that record what the browser control asks of them; a
// test completes navigations, or breaks the renderer, by hand.
#include "platform/services/web_engine.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace testing_support {

class FakeWebEngines;

class FakeWebPage : public platform::WebPageEngine {
public:
    FakeWebPage(FakeWebEngines& factory, QWidget* parent);
    ~FakeWebPage() override;
    QWidget* widget() override { return m_widget; }
    void load(const QUrl& url) override;
    void back() override;
    void forward() override;
    void reload() override;
    void stop() override;
    QUrl url() const override { return m_url; }

    // The engine reports a navigation complete.
    void complete(const QUrl& url);
    // The renderer dies.
    void crash();

private:
    FakeWebEngines& m_factory;
    QPointer<QWidget> m_widget;
    QUrl m_url;
};

class FakeWebEngines : public platform::WebEngineFactory {
public:
    // "load <url>", "back", "forward", "reload", "stop", in order.
    QStringList calls;
    // No engine can run here.
    bool unavailable = false;
    // The engine last made (alive while its browser control is).
    FakeWebPage* page = nullptr;

    std::unique_ptr<platform::WebPageEngine> create(QWidget* parent) override
    {
        if (unavailable)
            return nullptr;
        auto made = std::make_unique<FakeWebPage>(*this, parent);
        page = made.get();
        return made;
    }
};

} // namespace testing_support
