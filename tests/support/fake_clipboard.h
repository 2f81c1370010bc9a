#pragma once
// An in-memory clipboard: what the program put on it, and how often it
// cleared it.
#include "platform/services/clipboard.h"

namespace testing_support {

class FakeClipboard : public platform::Clipboard {
public:
    int clears() const { return m_clears; }

    void clear() override
    {
        ++m_clears;
        m_text.clear();
        m_picture = QImage();
    }
    void setText(const QString& text) override
    {
        m_text = text;
        m_picture = QImage();
    }
    bool setPicture(const QImage& picture) override
    {
        if (picture.isNull())
            return false;
        m_picture = picture;
        m_text.clear();
        return true;
    }
    QString text() const override { return m_text; }
    QImage picture() const override { return m_picture; }

private:
    QString m_text;
    QImage m_picture;
    int m_clears = 0;
};

} // namespace testing_support
