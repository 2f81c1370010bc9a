// Program entry: finds and prepares the program folder, then starts the frame.
#include "frame/FrmSysLogin.h"
#include "frame/frame_wiring.h"
#include "frame/subsystems.h"
#include "frame/program_folder.h"
#include "frame/start_up.h"
#include "platform/c_numbers.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QTextStream>

namespace {

// The run lasts as long as some form is loaded. Forms hide their windows
// when they unload, so every window that hides is a moment to check.
class EndOfRunWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            endProgramIfNoFormsLeft();
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The command line is read before any window system is needed, so that
    // `talven --help` works without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const programfolder::CommandLine commandLine = programfolder::parseArguments(arguments);
    if (commandLine.help) {
        QTextStream(stdout) << programfolder::helpText();
        return 0;
    }
    if (!commandLine.error.isEmpty()) {
        QTextStream(stderr) << commandLine.error << Qt::endl << programfolder::helpText();
        return 2;
    }

    // No OpenGL context is asked for here: the web engine's module sets up
    // the one it shares with its windows when the first web window opens,
    // so that a run that shows no web page never loads the OpenGL stack.
    QApplication app(argc, argv);
    // Qt has just set the C library's locale from the environment; files
    // keep numbers with a dot whatever it is.
    platform::useCNumbersInFiles();
    prepareApplication(app);
    platform::installRealServices();
    if (!programfolder::startIn(programfolder::locate(commandLine)))
        return 1;

    // A message box closing while the start-up dialog is hidden must not end
    // the run: the run ends when the last form has unloaded.
    QApplication::setQuitOnLastWindowClosed(false);
    EndOfRunWatcher watcher;
    app.installEventFilter(&watcher);

    registerFrameProcedures();
    registerSubsystems();
    FrmSysLogin().Show();
    return app.exec();
}
