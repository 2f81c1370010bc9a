#pragma once
// The web browser control: Navigate, GoBack, GoForward, GoHome, Refresh,
// Stop, Offline and the navigation-complete event, over a page engine that
// the web view seam makes (Qt WebEngine in the program, a recorder in
// tests). Errors of the engine (no page to go back to, a page that cannot
// be reached) are the engine's to show; the control raises none.
//
// Where no engine can run (WebEngine not built in, its helper process
// missing, or turned off with TALVEN_NO_WEBENGINE=1), the control shows a
// message in its place and every call does nothing.
#include "platform/services/web_engine.h"

#include <QString>
#include <QUrl>
#include <QWidget>
#include <memory>

class QLabel;
class QStackedLayout;

namespace platform {

class WebBrowser : public QWidget {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    // A bare address ("www.example.org") is taken as a web address, as a
    // browser's address box takes it.
    void Navigate(const QString& address);
    void GoBack();
    void GoForward();
    void GoHome();
    void Refresh();
    void Stop();
    // Offline, the control opens local files only.
    bool Offline() const { return offline_; }
    void setOffline(bool on) { offline_ = on; }
    QString LocationURL() const;
    QString HomePage() const { return home_; }
    void setHomePage(const QString& address) { home_ = address; }
    // Whether pages can be shown here.
    bool Available() const { return engine_ != nullptr && !broken_; }
    // The text shown where no engine can run (the program gives its own).
    void setUnavailableText(const QString& text);

    // "www.example.org" -> http://www.example.org; paths -> file URLs.
    static QUrl addressToUrl(const QString& address);

signals:
    void NavigateComplete2(const QString& url);

private:
    void showUnavailable();
    std::unique_ptr<WebPageEngine> engine_;
    QStackedLayout* stack_ = nullptr;
    QLabel* message_ = nullptr;
    bool offline_ = false;
    bool broken_ = false;
    QString home_ = QStringLiteral("about:blank");
};

} // namespace platform
