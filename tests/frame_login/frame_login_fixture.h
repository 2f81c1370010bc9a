/*
 * FrameLoginFixture registers form factories so that MDITalven and the five module names resolve
 * to forms the fixture owns. The start-up dialog and the launcher then open these forms instead of
 * the real ones. The program-end handler only counts calls in endRequests, so a run ending can be
 * checked without leaving the test. settle and waitActive let a test wait for deferred deletes and
 * for a window to become active. TearDown unloads everything, then undoes the handler and
 * factories before freeing the forms.
 */
#pragma once
// A fresh program folder, the fake desktop seams, the test main window and
// module forms registered under the real names, and the end-of-run request
// counted instead of ending the test program.
#include "frame/FrmSysInicio.h"
#include "frame/FrmSysLogin.h"
#include "platform/forms/forms_collection.h"
#include "shared/ModConfig.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"
#include "test_forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

// Deferred deletes are flushed first so that forms already unloaded are gone before the remaining
// queued events run.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline bool waitActive(platform::Form& form)
{
    // A form shown inside an MDI subwindow is waited on through that subwindow's top-level window,
    // and otherwise through its own window. The result is false if the form is not loaded or not
    // active within 2000 ms.
    QWidget* w = form.subWindow() ? form.subWindow()->window() : form.windowIfLoaded();
    return w && QTest::qWaitForWindowActive(w, 2000);
}

class FrameLoginFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        fakes.dialogs.acceptInformationBoxes(true);
        // Counting replaces the real end of the program, so a test can check that exactly one end
        // was asked for.
        setProgramEndHandler([this] { ++endRequests; });
        mainWindow = std::make_unique<TestMainWindow>();
        // The factory hands out the fixture's window without giving up ownership; mainWindow must
        // live until the factory is cleared in TearDown.
        registerFormFactory(QStringLiteral("MDITalven"), [this] { return mainWindow.get(); });
        for (const QString& name : {QStringLiteral("FrmAdmCnt"), QStringLiteral("FrmAdmActiv"), QStringLiteral("FrmAdmAniv"),
                                    QStringLiteral("FrmAdmAdm"), QStringLiteral("FrmAdmMat")}) {
            // The form is held both in modules and in the factory's lambda, so it survives as long
            // as either still refers to it.
            auto form = std::make_shared<TestModuleForm>(name);
            modules.insert(name, form);
            registerFormFactory(name, [form] { return form.get(); });
        }
    }

    void TearDown() override
    {
        unloadAll();
        setProgramEndHandler({});
        // Empty factories undo SetUp's registrations before the forms are freed, so nothing can
        // open a destroyed form.
        for (const QString& name : {QStringLiteral("MDITalven"), QStringLiteral("FrmAdmCnt"), QStringLiteral("FrmAdmActiv"),
                                    QStringLiteral("FrmAdmAniv"), QStringLiteral("FrmAdmAdm"), QStringLiteral("FrmAdmMat")})
            registerFormFactory(name, {});
        modules.clear();
        mainWindow.reset();
        ProgramFolderFixture::TearDown();
    }

    // Every loaded form unloaded, and the deferred work done.
    void unloadAll()
    {
        // Forms are unloaded newest first, and settle runs twice so work posted during the first
        // pass also gets done.
        for (platform::Form* f : platform::Forms.lastToFirst())
            f->Unload();
        settle();
        settle();
    }

    void writeConfig(const QString& text)
    {
        // The file is truncated and written as Latin-1, replacing any configuration an earlier
        // test left in the program folder.
        QFile f(RutaConfig());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toLatin1());
    }

    bool showLogin()
    {
        FrmSysLogin().Show();
        // Activation is waited for before settling; the result tells the caller whether the dialog
        // ever became the active window.
        const bool active = waitActive(FrmSysLogin());
        settle();
        return active;
    }

    static QString screenshotPath(const QString& name)
    {
        const QString dir = QDir::tempPath() + QStringLiteral("/talven-frame-login");
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + name;
    }

    testing_support::FakeServices fakes;
    std::unique_ptr<TestMainWindow> mainWindow;
    QMap<QString, std::shared_ptr<TestModuleForm>> modules;
    int endRequests = 0;
};
