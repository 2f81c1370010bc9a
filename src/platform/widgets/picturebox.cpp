/*
 * Loads a picture file, keeps the full-size pixmap in picture_, and lets show_ put either that
 * pixmap or a copy scaled to the box into the label. LoadPicture, setPicture, setStretch and
 * resizeEvent all end in show_, so the label always follows picture_ and stretch_. A failed load
 * only writes error_ and leaves the picture and path that were already there.
 */
#include "platform/widgets/picturebox.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

PictureBox::PictureBox(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool PictureBox::LoadPicture(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        error_ = QStringLiteral("File not found: %1").arg(path);
        return false;
    }
    QImageReader reader(path);
    // The format is judged from the file's bytes, so a picture saved under the wrong extension
    // still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        error_ = QStringLiteral("Cannot load picture %1: %2").arg(path, reader.errorString());
        return false;
    }
    error_.clear();
    path_ = path;
    picture_ = QPixmap::fromImage(image);
    show_();
    return true;
}

void PictureBox::Clear()
{
    picture_ = QPixmap();
    path_.clear();
    QLabel::clear();
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    path_.clear();
    if (picture_.isNull())
        QLabel::clear();
    show_();
}

void PictureBox::setStretch(bool on)
{
    stretch_ = on;
    show_();
}

void PictureBox::show_()
{
    if (picture_.isNull()) {
        // A text shown in place of a picture (why there is none) stays
        // through a resize; only a picture no longer held goes.
        if (text().isEmpty())
            QLabel::clear();
        return;
    }
    // Stretching ignores the aspect ratio. An empty size is skipped, so a box not yet laid out
    // shows the picture at its own size and never scales it to nothing.
    setPixmap(stretch_ && !size().isEmpty() ? picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                            : picture_);
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    if (stretch_)
        show_();
}

} // namespace platform
