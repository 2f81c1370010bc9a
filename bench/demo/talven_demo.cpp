// Makes a program folder filled with realistic data, for looking at the
// forms and for measuring them:
//   talven_demo --carpeta DIR [--completa] [--semilla N]
// The folder is prepared as a first start does, then filled; run it on a
// new folder (rows are added, never replaced).
#include "frame/program_folder.h"
#include "platform/c_numbers.h"
#include "platform/db/dberror.h"
#include "shared/globales.h"
#include "support/demo/demo_data.h"

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::useCNumbersInFiles(); // as the program does once its application is made
    const QStringList args = app.arguments();
    QString carpeta;
    bool completa = false;
    quint32 semilla = 2026;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--carpeta") && i + 1 < args.size())
            carpeta = args[++i];
        else if (args[i] == QLatin1String("--completa"))
            completa = true;
        else if (args[i] == QLatin1String("--semilla") && i + 1 < args.size())
            semilla = args[++i].toUInt();
    }
    QTextStream err(stderr);
    if (carpeta.isEmpty()) {
        err << "uso: talven_demo --carpeta DIR [--completa] [--semilla N]" << Qt::endl;
        return 2;
    }
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    QString error;
    if (!programfolder::prepare(carpeta, &error)) {
        err << error << Qt::endl;
        return 1;
    }
    FijarCarpetaPrograma(carpeta);
    try {
        demo::fillFolder(carpeta, completa ? demo::full() : demo::small(), semilla);
    } catch (const db::DbError& e) {
        err << "error " << e.number() << ": " << e.what() << Qt::endl;
        return 1;
    } catch (const std::exception& e) {
        err << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
