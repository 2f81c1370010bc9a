#pragma once
// Stands in for the user at the message boxes: records every box shown and
// answers with the codes queued (OK when none is queued).
#include "platform/services/dialog_service.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

struct ShownBox {
    QString text;
    int style = 0;
    QString title;
};

// Installed as the dialog service for its lifetime; any other dialog is
// answered as cancelled.
class MessageRecorder : public platform::DialogService {
public:
    MessageRecorder() : previous_(platform::setDialogService(this)) {}
    ~MessageRecorder() override { platform::setDialogService(previous_); }

    int messageBox(const QString& text, int style, const QString& title) override
    {
        shown.append({text, style, title});
        return answers.isEmpty() ? int(platform::vbOK) : answers.takeFirst();
    }
    bool inputBox(const QString&, const QString&, QString&) override { return false; }
    bool fileDialog(platform::FileRequest&) override { return false; }
    bool fontDialog(platform::FontRequest&) override { return false; }
    bool colorDialog(QColor&) override { return false; }
    bool printerDialog(platform::PrinterRequest&) override { return false; }
    void runModal(platform::Form&) override {}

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

private:
    platform::DialogService* previous_;
};
