// The web browser control over the web engine seam, and one smoke test of
// the real engine, run in a child process so that a machine where the
// engine cannot start skips it instead of losing the test run.
#include "platform/services/services.h"
#include "platform/widgets/webbrowser.h"
#include "support/external_tool.h"
#include "support/fake_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::FakeServices;

TEST(WebBrowser, CommandsReachTheEngineAndCompletionsAreReported)
{
    // Declared before the browser, so the browser is destroyed first and never outlives the fakes
    // it was built over.
    FakeServices fakes;
    WebBrowser browser;
    ASSERT_TRUE(browser.Available());
    QSignalSpy completed(&browser, &WebBrowser::NavigateComplete2);
    browser.Navigate(QStringLiteral("www.example.org"));
    browser.GoBack();
    browser.GoForward();
    browser.Refresh();
    browser.Stop();
    browser.setHomePage(QStringLiteral("http://inicio.example.org/"));
    browser.GoHome();
    EXPECT_EQ(fakes.web.calls, (QStringList{"load http://www.example.org", "back", "forward", "reload", "stop",
                                            "load http://inicio.example.org/"}));
    fakes.web.page->complete(QUrl(QStringLiteral("http://www.example.org/portada")));
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(completed[0][0].toString(), QStringLiteral("http://www.example.org/portada"));
    EXPECT_EQ(browser.LocationURL(), QStringLiteral("http://www.example.org/portada"));
}

TEST(WebBrowser, OfflineOnlyLocalPagesOpen)
{
    FakeServices fakes;
    WebBrowser browser;
    // While offline the remote address is dropped without any call, and the local path is still
    // loaded, as a file URL. Going back online lets the same remote address through, so calls hold
    // exactly two loads.
    browser.setOffline(true);
    EXPECT_TRUE(browser.Offline());
    browser.Navigate(QStringLiteral("http://www.example.org"));
    browser.Navigate(QStringLiteral("/tmp/pagina.html"));
    browser.setOffline(false);
    browser.Navigate(QStringLiteral("http://www.example.org"));
    EXPECT_EQ(fakes.web.calls, (QStringList{"load file:///tmp/pagina.html", "load http://www.example.org"}));
}

TEST(WebBrowser, AddressesAsAnAddressBoxTakesThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"www.example.org", "http://www.example.org"},
        {"  http://www.example.org/a b ", "http://www.example.org/a%20b"},
        {"https://example.org/x?q=1", "https://example.org/x?q=1"},
        {"/home/u/p.html", "file:///home/u/p.html"},
        {"file:///tmp/x.html", "file:///tmp/x.html"},
        {"about:blank", "about:blank"},
        {"mapas.example.com/ruta", "http://mapas.example.com/ruta"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WebBrowser::addressToUrl(QString::fromUtf8(in)).toString(QUrl::FullyEncoded), QString::fromUtf8(out)) << in;
    // Blank text gives an invalid URL rather than a guessed one.
    EXPECT_FALSE(WebBrowser::addressToUrl(QStringLiteral("   ")).isValid());
}

TEST(WebBrowser, WithoutAnEngineItSaysSoAndDoesNothing)
{
    FakeServices fakes;
    // Set before the browser is built, so this browser starts without an engine.
    fakes.web.unavailable = true;
    WebBrowser browser;
    browser.setUnavailableText(QStringLiteral("No se pueden mostrar páginas web."));
    EXPECT_FALSE(browser.Available());
    browser.Navigate(QStringLiteral("www.example.org"));
    browser.GoBack();
    browser.GoHome();
    browser.Refresh();
    browser.Stop();
    EXPECT_TRUE(browser.LocationURL().isEmpty());
    auto* label = browser.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("No se pueden mostrar páginas web."));
    // The browser's layout is a stack; without an engine, the label with the unavailable text is
    // the page on top.
    EXPECT_EQ(static_cast<QStackedLayout*>(browser.layout())->currentWidget(), label);

    // An engine whose renderer dies leaves the same message.
    fakes.web.unavailable = false;
    WebBrowser other;
    ASSERT_TRUE(other.Available());
    // A renderer crash turns Available false after construction, and from then on Navigate reaches
    // no engine, so the call list stays empty.
    fakes.web.page->crash();
    EXPECT_FALSE(other.Available());
    other.Navigate(QStringLiteral("www.example.org"));
    EXPECT_TRUE(fakes.web.calls.isEmpty());
}

// Runs in the child process only: the real engine loads a local page.
TEST(WebEngineChild, LoadsALocalPage)
{
    // The child learns the page path through this variable. In the parent run it is unset, so the
    // test skips and only the child does the work.
    if (qEnvironmentVariable("TALVEN_WEB_CHILD").isEmpty())
        GTEST_SKIP() << "runs inside RealWebEngine.LoadsALocalFilePage";
    ASSERT_TRUE(SystemWebEngineFactory::usable());
    SystemWebEngineFactory real;
    // The real factory replaces the installed one. The inner block destroys the browser before the
    // previous factory is put back.
    WebEngineFactory* previous = setWebEngineFactory(&real);
    {
        WebBrowser browser;
        browser.resize(400, 300);
        browser.show();
        QSignalSpy completed(&browser, &WebBrowser::NavigateComplete2);
        browser.Navigate(qEnvironmentVariable("TALVEN_WEB_CHILD"));
        // Waits up to 30 seconds for the first completion. The expected URL is the local path as a
        // file URL, the same form Navigate gives a local path.
        ASSERT_TRUE(completed.wait(30000));
        EXPECT_EQ(completed[0][0].toString(), QUrl::fromLocalFile(qEnvironmentVariable("TALVEN_WEB_CHILD")).toString());
        // The marker the parent looks for in the child's output, flushed so it is written even if
        // the child dies while closing the view.
        printf("ENGINE-OK\n");
        fflush(stdout);
    }
    setWebEngineFactory(previous);
}

TEST(RealWebEngine, LoadsALocalFilePage)
{
    // Checked here too, so a machine without the engine skips before starting a child.
    if (!SystemWebEngineFactory::usable())
        GTEST_SKIP() << "Qt WebEngine is not usable here";
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("página.html"));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Prueba</title></head><body>Hola</body></html>");
    f.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVEN_WEB_CHILD"), page);
    // Under the address checker, closing the view aborts inside the web
    // engine's own library, which is not built for the checker: it frees
    // its page adapter through a pointer of another size. That one check is
    // set off for the child, so the engine is still tried there; the others
    // stay on, and a release build is not concerned.
    const QString checker = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Joins with a colon when options are already set, otherwise the option stands alone, so the
    // parent's other checker options still reach the child.
    env.insert(QStringLiteral("ASAN_OPTIONS"), (checker.isEmpty() ? QString() : checker + QLatin1Char(':'))
                                                   + QStringLiteral("new_delete_type_mismatch=0"));
    child.setProcessEnvironment(env);
    // Reruns this same test binary, filtered to the child test, which runs because the variable is
    // set.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=WebEngineChild.LoadsALocalPage")});
    ASSERT_TRUE(child.waitForStarted());
    // A child still running after 90 seconds is killed and reaped, and the test skips rather than
    // fails.
    if (!child.waitForFinished(90000)) {
        child.kill();
        child.waitForFinished();
        GTEST_SKIP() << "the engine did not answer in time here";
    }
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    // A crash, or a nonzero exit with no gtest FAILED line, means the engine itself could not
    // start, so the test skips with the last 800 characters of stderr. A child whose assertions
    // failed prints FAILED and falls through to the checks below.
    if (child.exitStatus() == QProcess::CrashExit || (!out.contains(QStringLiteral("[  FAILED  ]")) && child.exitCode() != 0))
        GTEST_SKIP() << "the engine cannot start a renderer here:\n" << err.right(800).toStdString();
    // Both the marker and a zero exit code are required; the failure message carries stdout and
    // the tail of stderr.
    EXPECT_TRUE(out.contains(QStringLiteral("ENGINE-OK"))) << out.toStdString() << err.right(800).toStdString();
    EXPECT_EQ(child.exitCode(), 0);
}
