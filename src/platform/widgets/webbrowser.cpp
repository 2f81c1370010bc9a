/*
 * A widget stacking a message label under a page engine made by webEngines(). When no engine is
 * made, or the engine later reports itself broken, the message shows and Available turns false,
 * which every navigation call checks first. The engine's load callback is passed on as
 * NavigateComplete2.
 */
#include "platform/widgets/webbrowser.h"

#include "platform/services/services.h"

#include <QDir>
#include <QLabel>
#include <QStackedLayout>

namespace platform {

WebBrowser::WebBrowser(QWidget* parent)
    : QWidget(parent)
{
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    message_ = new QLabel(QStringLiteral("Web pages cannot be shown on this computer."), this);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    // The message is added first, so it is what shows when no engine follows.
    stack_->addWidget(message_);
    engine_ = webEngines().create(this);
    if (!engine_)
        return;
    stack_->addWidget(engine_->widget());
    stack_->setCurrentWidget(engine_->widget());
    engine_->onLoaded = [this](const QUrl& url) { emit NavigateComplete2(url.toString()); };
    // Once broken, the control stays showing the message; nothing clears broken_.
    engine_->onBroken = [this] { showUnavailable(); };
}

WebBrowser::~WebBrowser()
{
    if (engine_) {
        // Both callbacks capture this. Clearing them keeps the engine, which is destroyed after
        // this body, from calling into the control.
        engine_->onLoaded = nullptr;
        engine_->onBroken = nullptr;
    }
}

QUrl WebBrowser::addressToUrl(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return QUrl();
    // A leading "/" is a local path, and "~/" is resolved from the home folder.
    if (text.startsWith('/'))
        return QUrl::fromLocalFile(text);
    if (text.startsWith(QLatin1String("~/")))
        return QUrl::fromLocalFile(QDir::homePath() + text.mid(1));
    // Addresses that already carry a scheme are kept as typed, read tolerantly.
    static const QStringList schemes = {QStringLiteral("about:"), QStringLiteral("mailto:"), QStringLiteral("file:")};
    if (text.contains(QLatin1String("://")) || std::any_of(schemes.begin(), schemes.end(), [&](const QString& s) {
            return text.startsWith(s, Qt::CaseInsensitive);
        }))
        return QUrl(text, QUrl::TolerantMode);
    // fromUserInput turns bare host names into web addresses.
    return QUrl::fromUserInput(text);
}

void WebBrowser::Navigate(const QString& address)
{
    const QUrl url = addressToUrl(address);
    // An empty or unparsable address is ignored without error.
    if (!Available() || !url.isValid())
        return;
    // Offline, only local files and about: pages load.
    if (offline_ && !url.isLocalFile() && url.scheme() != QLatin1String("about"))
        return;
    engine_->load(url);
}

void WebBrowser::GoBack()
{
    if (Available())
        engine_->back();
}

void WebBrowser::GoForward()
{
    if (Available())
        engine_->forward();
}

// The home page defaults to about:blank and goes through the same checks.
void WebBrowser::GoHome() { Navigate(home_); }

void WebBrowser::Refresh()
{
    if (Available())
        engine_->reload();
}

void WebBrowser::Stop()
{
    if (Available())
        engine_->stop();
}

// Still reads the engine's address after it has broken.
QString WebBrowser::LocationURL() const { return engine_ ? engine_->url().toString() : QString(); }

void WebBrowser::setUnavailableText(const QString& text) { message_->setText(text); }

void WebBrowser::showUnavailable()
{
    broken_ = true;
    stack_->setCurrentWidget(message_);
}

} // namespace platform
