#pragma once
// An image list: pictures addressed by a 1-based index, each drawn from the
// desktop's icon theme by name, or drawn by the program. When the theme
// lacks a name, a small square in a colour of its own with a letter stands
// in, so a button never goes blank.
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <vector>

namespace platform {

class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr, int imageSize = 16);

    // Adds a picture named after an icon-theme entry; `letter` labels the
    // fallback (the first letter of the name when empty). Returns its index.
    int Add(const QString& iconName, const QString& letter = QString());
    // Adds a picture the program draws itself, under a key of its own; it
    // looks the same under every icon theme. Returns its index.
    int Add(const QIcon& picture, const QString& key);
    int Count() const { return static_cast<int>(entries_.size()); }
    int ImageSize() const { return size_; }

    // Index 1..Count; an index outside gives a null icon.
    QIcon icon(int index) const;
    QPixmap picture(int index) const;
    // The theme name, or the key of a drawn picture.
    QString iconName(int index) const;
    // Whether the theme supplied the picture (false: the drawn fallback).
    bool fromTheme(int index) const;

    // Selects a usable icon theme once per process: the platform's own, or
    // "breeze" when none is set (or only the bare "hicolor" base).
    static void ensureIconTheme();
    static QIcon fallbackIcon(const QString& letter, int seed, int size);

private:
    struct Entry {
        QString name;
        QIcon icon;
        bool themed;
    };
    std::vector<Entry> entries_;
    int size_;
};

} // namespace platform
