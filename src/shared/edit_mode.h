#pragma once
// The edit mode of one form. Each form that sets the program's edit mode
// owns one of these and sets the mode through it alone, so GL_ModoEdicion
// is only ever written here (and by the reset of every program-wide
// variable to its start): it follows the form that acted last, and an
// edit the form has open (adding, changing, copying, settling) is known in
// one place, whatever the program-wide value says at the moment.
//
// The program-wide value is what the main window, the keys and the forms'
// own field reactions read; the open edit is what the form itself goes by
// (whether OK and Cancel are live, whether taking the activation back
// resumes an edit or browses again).
#include "shared/globales.h"

#include <optional>

class EditMode {
public:
    EditMode() = default;
    EditMode(const EditMode&) = delete;
    EditMode& operator=(const EditMode&) = delete;

    // A mode of the form's for a step outside an edit or within one
    // (loading, browsing, deleting, viewing, searching, saving): the
    // program-wide mode takes it; an open edit stays open.
    void set(ModoEdicion modo);
    // The mode this form last gave the program.
    ModoEdicion current() const { return m_current; }

    // An edit of the form's record begins in that mode; the program-wide
    // mode takes it. It stays open through refused saves and the window
    // taking the activation back, until the form closes it.
    void open(ModoEdicion modo);
    // The edit is over (stored or given up); the step that follows, the
    // return to browsing, sets the program-wide mode.
    void close() { m_edit.reset(); }
    bool isOpen() const { return m_edit.has_value(); }
    // The program-wide mode back to the open edit's. False, and nothing
    // done, while no edit is open.
    bool resume();

    // A step that takes a mode of its own while it runs (a save, a load).
    // However it ends, by returning or by any error, the program-wide mode
    // is afterwards the open edit's again, or, when no edit was open as the
    // step began and none is now, what it was before the step. A step that
    // ended the edit (a save that stored the row and returned the form to
    // browsing) and a step kept with keep() leave the mode as it is.
    class Step {
    public:
        Step(EditMode& owner, ModoEdicion modo);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        // What the step did stands: leaving it changes nothing.
        void keep() { m_kept = true; }

    private:
        EditMode& m_owner;
        ModoEdicion m_before;
        bool m_editWasOpen;
        bool m_kept = false;
    };

private:
    void write(ModoEdicion modo);

    std::optional<ModoEdicion> m_edit;
    ModoEdicion m_current = ModoNavegar;
};
