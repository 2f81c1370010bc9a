#include "support/external_tool.h"

#include <QProcess>
#include <QStandardPaths>

namespace testing_support {

ToolRun runTool(const QString& program, const QStringList& arguments, const QByteArray& input, int timeoutMs)
{
    ToolRun run;
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return run;
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForStarted(timeoutMs))
        return run;
    run.started = true;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString fixturePath(const QString& relative)
{
    return QStringLiteral(TALVEN_TESTS_DIR "/") + relative;
}

} // namespace testing_support
