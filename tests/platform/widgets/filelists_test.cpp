/*
 * Checks the file, folder and volume list widgets against real files and folders made in temporary
 * directories. File names are matched against one or more semicolon-separated patterns without
 * regard to case, listings are sorted, and a listing changes only when its path, pattern or
 * Refresh asks for it. A folder list drives the volume box through a signal connection, and moving
 * a highlight with the keys raises Click while moving it from code does not. Each test builds its
 * own widgets and files, so the tests share no state.
 */
#include "platform/widgets/filelists.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

// The table includes edge cases: "general.mdb.bak" fails "*.mdb" because the whole name must
// match, spaces around the entries of a pattern list are ignored, "*.*" matches a name with no
// dot, an empty pattern matches anything, and "?" stands for exactly one character.
TEST(FilePattern, SeveralPatternsWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"DBTalven15.mdb", "*.mdb", true},
        {"GENERAL.MDB", "*.mdb", true},
        {"general.mdb.bak", "*.mdb", false},
        {"foto.JPG", "*.bmp;*.ico;*.jpg;*.gif", true},
        {"icono.ico", "*.bmp; *.ico ;*.jpg", true},
        {"notas.txt", "*.bmp;*.ico;*.jpg;*.gif", false},
        {"README", "*.*", true},
        {"a.b", "", true},
        {"a1.txt", "a?.txt", true},
        {"a12.txt", "a?.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(FileList, ListsTheFilesOfAFolderThatMatch)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The files are created empty, since opening them for writing is enough to make them exist;
    // ".hidden.mdb" matches "*.mdb", yet the count of two below shows it is not listed.
    for (const char* n : {"b.mdb", "A.MDB", "c.txt", "pic.JPG", "x.ico", "y.gif", "z.bmp", ".hidden.mdb"}) {
        QFile f(dir.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir("sub.mdb"); // a folder is never listed as a file

    FileList list;
    QSignalSpy pathChange(&list, &FileList::PathChange);
    // setPath returns true on success and raises PathChange once; the pattern set afterwards makes
    // the list show only the matching files.
    ASSERT_TRUE(list.setPath(dir.path()));
    EXPECT_EQ(pathChange.count(), 1);
    list.setPattern("*.mdb");
    // "A.MDB" comes before "b.mdb", so the ordering ignores case; no entry is chosen yet, so
    // ListIndex is -1 and FileName is empty.
    ASSERT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(0), "A.MDB");
    EXPECT_EQ(list.List(1), "b.mdb");
    EXPECT_EQ(list.FileName(), "");
    EXPECT_EQ(list.ListIndex(), -1);

    list.setListIndex(1);
    EXPECT_EQ(list.FileName(), "b.mdb");

    list.setPattern("*.bmp;*.ico;*.jpg;*.gif");
    EXPECT_EQ(list.ListCount(), 4);

    // A new file shows after Refresh.
    QFile(dir.filePath("w.gif")).open(QIODevice::WriteOnly);
    // The listing is a snapshot, so a file created after it is not counted until Refresh reads the
    // folder again.
    EXPECT_EQ(list.ListCount(), 4);
    list.Refresh();
    EXPECT_EQ(list.ListCount(), 5);

    // A folder that does not exist makes setPath return false and leaves Path at the previous
    // folder, in its cleaned form.
    EXPECT_FALSE(list.setPath(dir.filePath("missing")));
    EXPECT_EQ(list.Path(), QDir::cleanPath(dir.path()));
}

// Category names in Spanish order under any session language.
TEST(FileList, SortsInSpanishOrderWhateverTheLocale)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* n : {"Zona.mdb", "Ñandú.mdb", "nora.mdb", "ángel.mdb", "Andrés.mdb", "ANA.mdb", "Oscar.mdb"}) {
        QFile f(dir.filePath(QString::fromUtf8(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The default locale is switched to C while the list is built and restored afterwards, so the
    // expected order cannot come from the session's locale and must come from the list's own
    // ordering.
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    FileList list;
    list.setPattern("*.mdb");
    list.setPath(dir.path());
    QLocale::setDefault(before);
    QStringList names;
    for (int i = 0; i < list.ListCount(); ++i)
        names << list.List(i);
    // Case and accents decide only between otherwise equal names ("ANA", "Andrés", "ángel"), while
    // "Ñ" sorts as a letter of its own after "n" and before "O".
    EXPECT_EQ(names, (QStringList{"ANA.mdb", "Andrés.mdb", "ángel.mdb", "nora.mdb", "Ñandú.mdb", "Oscar.mdb", "Zona.mdb"}));
}

// DirList lists the full paths of the subfolders, ordered without regard to case ("Alfa" before
// "beta"); DriveList puts the home folder first and starts on it.
TEST(DirAndDriveLists, FoldersAndVolumes)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("beta");
    QDir(dir.path()).mkdir("Alfa");
    DirList dirs;
    ASSERT_TRUE(dirs.setPath(dir.path()));
    ASSERT_EQ(dirs.ListCount(), 2);
    EXPECT_EQ(dirs.List(0), QDir(dir.path()).filePath("Alfa"));
    EXPECT_EQ(dirs.List(1), QDir(dir.path()).filePath("beta"));

    DriveList drives;
    ASSERT_GE(drives.ListCount(), 1);
    EXPECT_EQ(drives.List(0), QDir::homePath());
    EXPECT_EQ(drives.Drive(), QDir::homePath());
}

// The volume box beside a folder list says where the list stands, however
// the list got there, and following it announces no change of volume.
TEST(DirAndDriveLists, TheVolumeBoxFollowsTheFolderList)
{
    DirList dirs;
    DriveList drives;
    // Every path the folder list takes is pushed to the volume box; the spy on Change checks that
    // these updates raise no Change of their own.
    QObject::connect(&dirs, &DirList::pathChanged, &drives, &DriveList::follow);
    QSignalSpy cambios(&drives, &DriveList::Change);
    ASSERT_EQ(drives.Drive(), QDir::homePath());

    ASSERT_TRUE(dirs.setPath(QStringLiteral("/")));
    EXPECT_EQ(drives.Drive(), QStringLiteral("/"));
    ASSERT_TRUE(dirs.setPath(QDir::homePath()));
    EXPECT_EQ(drives.Drive(), QDir::homePath());
    EXPECT_EQ(cambios.count(), 0);

    // Setting the folder it already shows is expected to raise no pathChanged.
    QSignalSpy caminos(&dirs, &DirList::pathChanged);
    ASSERT_TRUE(dirs.setPath(QDir::homePath()));
    EXPECT_EQ(caminos.count(), 0) << "the same folder again is no change";
}

// A highlight moved with the keys is a click, in the file list and in the
// folder list alike; a key that moves nothing, and a move made by code, are
// none.
TEST(FileAndDirLists, AHighlightMovedByTheKeysIsAClick)
{
    QTemporaryDir dir;
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"}) {
        QFile f(dir.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const char* n : {"uno", "dos"})
        QDir(dir.path()).mkdir(n);

    FileList files;
    ASSERT_TRUE(files.setPath(dir.path()));
    files.show();
    QSignalSpy fileClicks(&files, &FileList::Click);
    DirList dirs;
    ASSERT_TRUE(dirs.setPath(dir.path()));
    dirs.show();
    QSignalSpy dirClicks(&dirs, &DirList::Click);

    // Moving the highlight from code must raise no Click, so both counts stay at zero.
    files.setListIndex(0);
    dirs.setListIndex(0);
    EXPECT_EQ(fileClicks.count(), 0);
    EXPECT_EQ(dirClicks.count(), 0);

    struct Step {
        Qt::Key key;
        const char* file;
        int clicks;
    };
    // Each step gives the key pressed, the file expected under the highlight and the running count
    // of clicks. Down on the last file stays on c.jpg and adds no click, while a letter key jumps
    // to the file whose name starts with it and counts as a click.
    const Step steps[] = {
        {Qt::Key_Down, "b.jpg", 1}, {Qt::Key_End, "c.jpg", 2}, {Qt::Key_Down, "c.jpg", 2},
        {Qt::Key_Home, "a.jpg", 3}, {Qt::Key_C, "c.jpg", 4},
    };
    for (const Step& s : steps) {
        QTest::keyClick(&files, s.key);
        EXPECT_EQ(files.FileName(), s.file) << s.file;
        EXPECT_EQ(fileClicks.count(), s.clicks) << s.file;
    }

    // The folders are "dos" and "uno", so Down from index 0 reaches index 1 with one click, and a
    // second Down at the last folder neither moves nor clicks.
    QTest::keyClick(&dirs, Qt::Key_Down);
    EXPECT_EQ(dirs.ListIndex(), 1);
    EXPECT_EQ(dirClicks.count(), 1);
    QTest::keyClick(&dirs, Qt::Key_Down);
    EXPECT_EQ(dirClicks.count(), 1) << "the last folder stays where it is";
}
