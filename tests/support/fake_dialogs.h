#pragma once
// Scripted dialog service: records every box and answers from a script. A
// box nobody scripted fails the running test with its text.
#include "platform/services/dialog_service.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

namespace testing_support {

struct ShownBox {
    QString text;
    int style = 0;
    QString title;
    QString defaultText; // input boxes: the text proposed
};

class FakeDialogs : public platform::DialogService {
public:
    // Answers for the next message boxes, in order.
    void answer(int code) { m_answers.push_back(code); }
    // Answers for the next input boxes; std::nullopt means Cancel.
    void type(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }
    // Next file dialog: the file chosen (and filter index), or cancel.
    void chooseFile(const QString& path, int filterIndex = 0) { m_files.push_back({path, filterIndex, false}); }
    // Next file dialog: accepted as it opens, on the name it proposes in its
    // initial folder (as the user who only presses Enter).
    void acceptProposedFile() { m_files.push_back({QString(), 0, true}); }
    void cancelNextDialog() { m_cancels++; }
    void chooseFont(const platform::FontRequest& font) { m_fonts.push_back(font); }
    void chooseColor(const QColor& color) { m_colors.push_back(color); }
    // Next printer dialog: what the user picks (unscripted: the printer as it was).
    void choosePrinter(const platform::PrinterRequest& choice) { m_printers.push_back(choice); }
    // OK-only boxes answered without a script (for tests that do not care).
    void acceptInformationBoxes(bool on) { m_acceptInfo = on; }
    // What to do when a form named `name` is shown modally: act on it and
    // close it (Hide or Unload). A modal form left open fails the test.
    void onModal(const QString& name, std::function<void(platform::Form&)> script) { m_modal.insert(name, std::move(script)); }

    const QList<ShownBox>& messages() const { return m_messages; }
    const QList<ShownBox>& inputs() const { return m_inputBoxes; }
    const QList<platform::FileRequest>& fileRequests() const { return m_fileRequests; }
    QStringList modalForms() const { return m_modalShown; }
    // Scripted answers nobody asked for.
    int unusedAnswers() const;

    int messageBox(const QString& prompt, int style, const QString& title) override;
    bool inputBox(const QString& prompt, const QString& title, QString& text) override;
    bool fileDialog(platform::FileRequest& request) override;
    bool fontDialog(platform::FontRequest& request) override;
    bool colorDialog(QColor& color) override;
    bool printerDialog(platform::PrinterRequest& request) override;
    void runModal(platform::Form& form) override;

private:
    bool takeCancel();
    std::deque<int> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    struct FileChoice {
        QString path;
        int filterIndex = 0;
        bool proposed = false;
    };
    std::deque<FileChoice> m_files;
    std::deque<platform::FontRequest> m_fonts;
    std::deque<QColor> m_colors;
    std::deque<platform::PrinterRequest> m_printers;
    int m_cancels = 0;
    bool m_acceptInfo = false;
    QMap<QString, std::function<void(platform::Form&)>> m_modal;
    QList<ShownBox> m_messages;
    QList<ShownBox> m_inputBoxes;
    QList<platform::FileRequest> m_fileRequests;
    QStringList m_modalShown;
};

} // namespace testing_support
