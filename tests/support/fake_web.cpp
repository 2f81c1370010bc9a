/*
 * Each fake page logs the browser control's navigation requests in its factory's call list. It
 * changes its URL or raises its loaded and broken callbacks only when a test calls complete or
 * crash.
 */
#include "support/fake_web.h"

#include <QWidget>

namespace testing_support {

FakeWebPage::FakeWebPage(FakeWebEngines& factory, QWidget* parent)
    : m_factory(factory), m_widget(new QWidget(parent))
{
}

FakeWebPage::~FakeWebPage()
{
    // Clears the factory's pointer only if it still names this page, so a newer page made by
    // create is not forgotten.
    if (m_factory.page == this)
        m_factory.page = nullptr;
}

void FakeWebPage::load(const QUrl& url)
{
    m_url = url;
    m_factory.calls << QStringLiteral("load ") + url.toString();
}

void FakeWebPage::back() { m_factory.calls << QStringLiteral("back"); }
void FakeWebPage::forward() { m_factory.calls << QStringLiteral("forward"); }
void FakeWebPage::reload() { m_factory.calls << QStringLiteral("reload"); }
void FakeWebPage::stop() { m_factory.calls << QStringLiteral("stop"); }

void FakeWebPage::complete(const QUrl& url)
{
    m_url = url;
    if (onLoaded)
        onLoaded(url);
}

void FakeWebPage::crash()
{
    if (onBroken)
        onBroken();
}

} // namespace testing_support
