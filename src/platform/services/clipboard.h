#pragma once
// The system clipboard: the program clears it, puts a text or a picture on
// it, and reads a text back.
#include <QImage>
#include <QString>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
    // False when there is no picture to take (a null image); the clipboard
    // is then left as it was.
    virtual bool setPicture(const QImage& picture) = 0;
    virtual QString text() const = 0;
    virtual QImage picture() const = 0;
};

class SystemClipboard : public Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
    bool setPicture(const QImage& picture) override;
    QString text() const override;
    QImage picture() const override;
};

} // namespace platform
