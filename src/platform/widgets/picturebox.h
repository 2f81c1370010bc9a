#pragma once
// Picture and image boxes: show a .bmp, .ico, .jpg, .gif or .png file,
// stretched to the box or at its own size. A failed load keeps the picture
// shown and leaves the reason in errorText().
#include <QLabel>
#include <QPixmap>

namespace platform {

class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    bool LoadPicture(const QString& path);
    QString errorText() const { return error_; }
    void Clear();
    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    QString picturePath() const { return path_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void show_();
    QPixmap picture_;
    QString path_, error_;
    bool stretch_ = false;
};

// The lighter classic image control; same behaviour here.
using ImageBox = PictureBox;

} // namespace platform
