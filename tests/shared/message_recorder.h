#pragma once
// Stands in for the user at the message boxes: records every box shown and
// answers with the codes queued (OK when none is queued).
#include "platform/services/messagebox.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

struct ShownBox {
    QString text;
    int style = 0;
    QString title;
};

class MessageRecorder {
public:
    MessageRecorder()
    {
        platform::setMessageBoxHandler([this](const QString& text, int style, const QString& title) {
            shown.append({text, style, title});
            return answers.isEmpty() ? int(platform::vbOK) : answers.takeFirst();
        });
    }
    ~MessageRecorder() { platform::setMessageBoxHandler({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The one box shown since the last call; fails the test otherwise.
    ShownBox only()
    {
        EXPECT_EQ(shown.size(), 1);
        ShownBox box = shown.isEmpty() ? ShownBox{} : shown.last();
        shown.clear();
        return box;
    }

    QList<ShownBox> shown;
    QList<int> answers;
};
