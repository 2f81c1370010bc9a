/*
 * Each dialog call first records what was shown, then takes the next answer from its own queue in
 * order. An empty queue fails the test with ADD_FAILURE and returns a cancel-like result, so the
 * test runs on and reports every unexpected box. Cancels from cancelNextDialog are one shared
 * counter taken by the next file, font, colour or printer dialog, whichever comes first, and never
 * by message or input boxes. unusedAnswers adds up what is left in every queue, so a test can
 * check that it scripted nothing extra.
 */
#include "support/fake_dialogs.h"

#include "platform/forms/form.h"
#include "platform/services/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <gtest/gtest.h>

namespace testing_support {

int FakeDialogs::unusedAnswers() const
{
    // Modal scripts are not counted, since onModal entries stay in the map after they are used.
    return static_cast<int>(m_answers.size() + m_inputs.size() + m_files.size() + m_fonts.size() + m_colors.size()
                            + m_printers.size())
        + m_cancels;
}

int FakeDialogs::messageBox(const QString& prompt, int style, const QString& title)
{
    m_messages.push_back({prompt, style, title});
    // A queued answer wins over acceptInformationBoxes, so it is spent even on a box that would
    // have been accepted.
    if (!m_answers.empty()) {
        const int code = m_answers.front();
        m_answers.pop_front();
        return code;
    }
    // A style whose low four bits are zero is what this code answers as an OK-only box; any other
    // unscripted box gets vbCancel after the failure.
    if (m_acceptInfo && (style & 0x0F) == 0)
        return platform::vbOK;
    ADD_FAILURE() << "Unexpected message box: \"" << prompt.toStdString() << "\" (title \""
                  << title.toStdString() << "\", style " << style << ")";
    return (style & 0x0F) == 0 ? platform::vbOK : platform::vbCancel;
}

bool FakeDialogs::inputBox(const QString& prompt, const QString& title, QString& text)
{
    // The proposed text is recorded before the answer replaces it; the style is recorded as 0.
    m_inputBoxes.push_back({prompt, 0, title, text});
    if (m_inputs.empty()) {
        ADD_FAILURE() << "Unexpected input box: \"" << prompt.toStdString() << "\"";
        return false;
    }
    const std::optional<QString> typed = m_inputs.front();
    m_inputs.pop_front();
    // A queued std::nullopt means Cancel: text keeps the proposed value and false is returned.
    if (!typed)
        return false;
    text = *typed;
    return true;
}

bool FakeDialogs::takeCancel()
{
    if (m_cancels == 0)
        return false;
    --m_cancels;
    return true;
}

bool FakeDialogs::fileDialog(platform::FileRequest& request)
{
    // The request is recorded as it came in, before a choice changes fileName.
    m_fileRequests.push_back(request);
    if (takeCancel())
        return false;
    if (m_files.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: \"" << request.title.toStdString() << "\"";
        return false;
    }
    const FileChoice choice = m_files.front();
    m_files.pop_front();
    // Accepting the proposal keeps the filter, and a relative name with an initial folder is
    // joined to it: "out.xlsx" in "/tmp/x" becomes "/tmp/x/out.xlsx".
    if (choice.proposed) {
        if (QFileInfo(request.fileName).isRelative() && !request.initialDir.isEmpty())
            request.fileName = QDir(request.initialDir).filePath(request.fileName);
        return true;
    }
    request.fileName = choice.path;
    // A filterIndex of 0 leaves the request's own filter.
    if (choice.filterIndex > 0)
        request.filterIndex = choice.filterIndex;
    return true;
}

bool FakeDialogs::fontDialog(platform::FontRequest& request)
{
    if (takeCancel())
        return false;
    if (m_fonts.empty()) {
        ADD_FAILURE() << "Unexpected font dialog";
        return false;
    }
    request = m_fonts.front();
    m_fonts.pop_front();
    return true;
}

bool FakeDialogs::colorDialog(QColor& color)
{
    if (takeCancel())
        return false;
    if (m_colors.empty()) {
        ADD_FAILURE() << "Unexpected colour dialog";
        return false;
    }
    color = m_colors.front();
    m_colors.pop_front();
    return true;
}

bool FakeDialogs::printerDialog(platform::PrinterRequest& request)
{
    if (takeCancel())
        return false;
    // No failure is added for an unscripted printer dialog, unlike every other dialog here.
    if (!m_printers.empty()) {
        request = m_printers.front();
        m_printers.pop_front();
    }
    return true; // unscripted: the printer as it was
}

void FakeDialogs::runModal(platform::Form& form)
{
    m_modalShown << form.Name();
    QPointer<QWidget> caller = QApplication::activeWindow();
    // The form is shown modeless so the script can drive it within this call, and runModal returns
    // as soon as the script does.
    form.Show(platform::vbModeless);
    // The guard turns null if the form is deleted while the script runs, so the form is not
    // touched afterwards.
    QPointer<platform::Form> guard(&form);
    // value() gives an empty std::function for an unknown name, and that tests false.
    const auto script = m_modal.value(form.Name());
    if (!script) {
        ADD_FAILURE() << "Unexpected modal form: " << form.Name().toStdString();
        form.Unload();
        return;
    }
    script(form);
    if (guard && form.Visible()) {
        ADD_FAILURE() << "Modal form left open: " << form.Name().toStdString();
        form.Hide();
    }
    // Focus goes back to the window active before the form, if it still exists and is visible.
    if (caller && caller->isVisible())
        caller->activateWindow();
}

} // namespace testing_support
