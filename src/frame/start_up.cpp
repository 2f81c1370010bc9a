/*
 * Configures QApplication's process-wide state through its static setters, then bounds the process
 * caches. It returns nothing, and a missing Spanish Qt translation is simply skipped.
 */
#include "frame/start_up.h"

#include "frame/program_icon.h"
#include "platform/memory_release.h"
#include "platform/widgets/imagelist.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void prepareApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Talven"));
    QLocale::setDefault(QLocale::system());
    // Parented to app, so an installed translator lives as long as the application; one that fails
    // to load is deleted at once.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qt_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
    platform::ImageList::ensureIconTheme();
    QApplication::setWindowIcon(programIcon());
    platform::boundProcessCaches();
}
