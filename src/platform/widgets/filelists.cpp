/*
 * Provides drive, folder and file lists. DriveList offers the home folder and then the mounted
 * volumes. DirList shows the subfolders of one path and moves into them on a double click or
 * Enter. FileList shows the files of one path that match a ';'-separated pattern. The lists share
 * no state; their signals and the follow and setPath calls let other code keep them in step. Names
 * are sorted in the database's text order, and each key press is reported as a classic key code
 * before the list handles it.
 */
#include "platform/widgets/filelists.h"

#include "platform/db/text_functions.h"
#include "platform/widgets/classickeys.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

namespace platform {

bool matchesPattern(const QString& fileName, const QString& patterns)
{
    // Empty pieces are dropped here, and pieces of only spaces are skipped below, so "; ;" counts
    // as no pattern at all and matches every name.
    const QStringList parts = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    bool any = false;
    for (QString p : parts) {
        p = p.trimmed();
        if (p.isEmpty())
            continue;
        any = true;
        // "*.*" is the classic "every file", with or without a dot.
        if (p == QLatin1String("*.*") || p == QLatin1String("*"))
            return true;
        // Each piece becomes an anchored wildcard expression, so "*.bmp" matches "A.BMP" but not
        // "a.bmp.txt".
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    // Returns true only when no piece had any text. Pieces that all failed to match give false.
    return !any;
}

// In the order the database sorts names (case-insensitive, accents beside
// their letter, ñ after n), whatever the session's locale: the system's
// collation is byte order under C.
static void sortNoCase(QStringList& list)
{
    // Names equal under the database order, such as "a" and "A", fall back to QString's code-unit
    // order, so the order is strict and its result does not vary.
    std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        const int c = db::compareText(a, b);
        return c != 0 ? c < 0 : a < b;
    });
}

// ---- drives ---------------------------------------------------------------------

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    // The box is filled before the signal is connected, so building it emits no Change.
    Refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        // filling_ mutes Change while Refresh or follow moves the index.
        if (!filling_)
            emit Change();
    });
}

void DriveList::Refresh()
{
    filling_ = true;
    // The chosen root is kept. A refresh that still lists it leaves the choice where it was;
    // otherwise the first entry, home, is chosen.
    const QString keep = Drive();
    clear();
    // Home always comes first, with its path as both label and data.
    addItem(QDir::homePath(), QDir::homePath());
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QString root = v.rootPath();
        // Pseudo file systems are no place for a user's files.
        const QByteArray type = v.fileSystemType();
        // A pseudo file system mounted at "/" is still listed, so the root stays reachable.
        if (type == "proc" || type == "sysfs" || type == "tmpfs" || type == "devtmpfs" || type == "overlay"
            || type == "squashfs" || type.startsWith("cgroup"))
            if (root != QLatin1String("/"))
                continue;
        // A root already listed, such as the home folder when it is a mount point, is not added
        // twice.
        if (findData(root) >= 0)
            continue;
        // The volume name is added only when it differs from the root path, giving for example
        // "/media/usb [USB]".
        const QString label = v.displayName() == root ? root : QStringLiteral("%1 [%2]").arg(root, v.displayName());
        addItem(label, root);
    }
    const int i = findData(keep);
    setCurrentIndex(i >= 0 ? i : 0);
    filling_ = false;
}

QString DriveList::Drive() const
{
    // An empty box (index -1) gives an empty string.
    return currentIndex() >= 0 ? currentData().toString() : QString();
}

void DriveList::setDrive(const QString& path)
{
    // Picks the longest root that is either the path itself or a prefix ending at a '/'. For
    // "/media/usb/docs", "/media/usb" beats "/", and "/media/usbkey" is never taken for
    // "/media/usb".
    const QString clean = QDir::cleanPath(path);
    int best = -1, bestLen = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        if ((clean == root || clean.startsWith(root.endsWith('/') ? root : root + '/')) && root.size() > bestLen) {
            best = i;
            bestLen = root.size();
        }
    }
    // A path under no listed root leaves the choice unchanged.
    if (best >= 0)
        setCurrentIndex(best);
}

void DriveList::follow(const QString& path)
{
    // The earlier flag is restored rather than cleared, so a call made while the box is already
    // filling leaves it muted afterwards.
    const bool wasFilling = filling_;
    filling_ = true;
    setDrive(path);
    filling_ = wasFilling;
}

QString DriveList::List(int i) const
{
    // An index out of range gives an empty string instead of failing.
    return i >= 0 && i < count() ? itemData(i).toString() : QString();
}

// ---- folders --------------------------------------------------------------------

DirList::DirList(QWidget* parent)
    : QListWidget(parent)
{
    // This runs before the signals are connected. pathChanged is emitted, but nothing is listening
    // yet.
    setPath(QDir::homePath());
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        // Each item stores the full path it opens (the parent for ".."), so a double click needs
        // no name lookup.
        const QString target = it->data(Qt::UserRole).toString();
        // A folder that has vanished since the list was filled fails setPath, and nothing is
        // emitted.
        if (setPath(target))
            emit Change();
    });
}

bool DirList::setPath(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.isDir())
        return false;
    // Refresh runs even for the same folder, so setPath also rereads it. pathChanged fires only
    // when the folder really differs.
    const QString before = path_;
    path_ = QDir::cleanPath(fi.absoluteFilePath());
    Refresh();
    if (path_ != before)
        emit pathChanged(path_);
    return true;
}

void DirList::Refresh()
{
    clear();
    QDir dir(path_);
    // entryList gives bare names. They are sorted before being made into full paths below, so the
    // order is by name alone.
    subdirs_ = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    sortNoCase(subdirs_);
    // The root has no ".." row. When there is one, every widget row is one more than its index in
    // subdirs_.
    hasParent_ = !dir.isRoot();
    if (hasParent_) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), this);
        // The folder holding path_, that is, its parent.
        up->setData(Qt::UserRole, QFileInfo(path_).dir().absolutePath());
    }
    for (QString& s : subdirs_) {
        s = dir.absoluteFilePath(s);
        auto* it = new QListWidgetItem(QFileInfo(s).fileName(), this);
        it->setData(Qt::UserRole, s);
    }
}

QString DirList::List(int i) const
{
    return i >= 0 && i < subdirs_.size() ? subdirs_[i] : QString();
}

int DirList::ListIndex() const
{
    // With a ".." row, row 3 maps to subfolder 2. Row 0 (the ".." row) and no row (-1) both map to
    // -1.
    return currentRow() - (hasParent_ ? 1 : 0) >= 0 ? currentRow() - (hasParent_ ? 1 : 0) : -1;
}

void DirList::setListIndex(int i)
{
    // An index out of range is ignored.
    if (i >= 0 && i < subdirs_.size())
        setCurrentRow(i + (hasParent_ ? 1 : 0));
}

void DirList::keyPressEvent(QKeyEvent* e)
{
    // KeyDown is emitted for every key before any handling, Enter included.
    emit KeyDown(classicKeyCode(e->key()), classicShift(e->modifiers()));
    // Enter opens the highlighted entry as a double click does and is not passed on to the list.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem()) {
        if (setPath(currentItem()->data(Qt::UserRole).toString()))
            emit Change();
        return;
    }
    // A highlight moved by the keys is a click, as on the classic list.
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    // Only a change of row counts, so a key that leaves the highlight where it was emits no Click.
    if (currentRow() != before && currentRow() >= 0)
        emit Click();
}

// ---- files -----------------------------------------------------------------------

FileList::FileList(QWidget* parent)
    : QListWidget(parent)
{
    // path_ is set directly rather than through setPath, so building the list emits no PathChange.
    path_ = QDir::homePath();
    Refresh();
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

bool FileList::setPath(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.isDir())
        return false;
    path_ = QDir::cleanPath(fi.absoluteFilePath());
    Refresh();
    // PathChange fires on every successful call, even for the folder already shown.
    emit PathChange();
    return true;
}

void FileList::setPattern(const QString& pattern)
{
    // An empty pattern is stored as "*.*", so Pattern never reads back empty.
    pattern_ = pattern.isEmpty() ? QStringLiteral("*.*") : pattern;
    Refresh();
    emit PatternChange();
}

void FileList::Refresh()
{
    // The chosen name is kept across the reread. If that file is gone, nothing is chosen.
    const QString keep = FileName();
    clear();
    QStringList names;
    // Hidden and system files are asked for, and then only names starting with '.' are dropped. A
    // file the system marks hidden by other means still shows.
    for (const QString& n : QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!n.startsWith(QLatin1Char('.')) && matchesPattern(n, pattern_))
            names << n;
    sortNoCase(names);
    addItems(names);
    if (!keep.isEmpty())
        setFileName(keep);
}

QString FileList::FileName() const
{
    // A current item that is not selected, as after setListIndex(-1), counts as no file.
    return currentItem() && currentItem()->isSelected() ? currentItem()->text() : QString();
}

void FileList::setFileName(const QString& name)
{
    // Matching is exact and case-sensitive, so "A.txt" does not choose "a.txt". A name not listed
    // leaves the choice as it was.
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(name, Qt::CaseSensitive) == 0) {
            setCurrentRow(i);
            return;
        }
}

QString FileList::List(int i) const
{
    return i >= 0 && i < count() ? item(i)->text() : QString();
}

void FileList::setListIndex(int i)
{
    // -1 clears both the current row and the selection, so FileName reads empty afterwards. An
    // index past the end is ignored.
    if (i < 0) {
        setCurrentRow(-1);
        clearSelection();
    } else if (i < count()) {
        setCurrentRow(i);
    }
}

void FileList::keyPressEvent(QKeyEvent* e)
{
    emit KeyDown(classicKeyCode(e->key()), classicShift(e->modifiers()));
    // A file chosen by the keys (arrows, page keys, Home, End, a typed
    // initial) is a click, as on the classic list: whoever follows the
    // clicks (a path box, a preview) follows the highlight too, and Enter
    // then acts on the file highlighted.
    const QString before = FileName();
    QListWidget::keyPressEvent(e);
    // Click fires only when a file ends up chosen and it differs from the one chosen before.
    if (!FileName().isEmpty() && FileName() != before)
        emit Click();
}

} // namespace platform
