#pragma once
// Drive, folder and file lists in the classic style. Drives are the mounted
// volumes, the home folder first (it stands in for the removable drive the
// program offers by default). Paths use '/'.
#include <QComboBox>
#include <QListWidget>
#include <QStringList>

namespace platform {

// Whether a file name matches one of several patterns separated by ';'
// ("*.bmp;*.ico"), without regard to case. An empty pattern matches all.
bool matchesPattern(const QString& fileName, const QString& patterns);

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    QString Drive() const; // root path of the chosen volume
    void setDrive(const QString& path); // picks the volume holding the path
    // Shows the volume holding the path without announcing a change, so that
    // the box says where a folder list beside it stands.
    void follow(const QString& path);
    int ListCount() const { return count(); }
    QString List(int i) const;
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int i) { setCurrentIndex(i); }
    void Refresh();

signals:
    void Change();

private:
    bool filling_ = false;
};

class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    // A folder that does not exist leaves the path unchanged and returns false.
    bool setPath(const QString& path);
    // Subfolders of Path, sorted without regard to case, as full paths.
    int ListCount() const { return subdirs_.size(); }
    QString List(int i) const;
    int ListIndex() const; // -1 on the ".." entry or none
    void setListIndex(int i);
    void Refresh();

signals:
    void Change();
    // A click on a folder, or the highlight moved with the keys.
    void Click();
    void KeyDown(int keyCode, int shift);
    // Whenever Path becomes another folder, however it was set.
    void pathChanged(const QString& path);

protected:
    void keyPressEvent(QKeyEvent*) override;

private:
    QString path_;
    QStringList subdirs_;
    bool hasParent_ = false;
};

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    bool setPath(const QString& path);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // Name (not path) of the chosen file, "" when none; setting it chooses
    // that file when it is listed.
    QString FileName() const;
    void setFileName(const QString& name);
    int ListCount() const { return count(); }
    QString List(int i) const; // file names
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i);
    void Refresh();

signals:
    // A click on a file, or a file chosen with the keys.
    void Click();
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void PathChange();
    void PatternChange();

protected:
    void keyPressEvent(QKeyEvent*) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace platform
