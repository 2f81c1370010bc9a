#include "shared/edit_mode.h"

void EditMode::write(ModoEdicion modo)
{
    m_current = modo;
    GL_ModoEdicion = modo;
}

void EditMode::set(ModoEdicion modo) { write(modo); }

void EditMode::open(ModoEdicion modo)
{
    m_edit = modo;
    write(modo);
}

bool EditMode::resume()
{
    if (!m_edit)
        return false;
    write(*m_edit);
    return true;
}

EditMode::Step::Step(EditMode& owner, ModoEdicion modo)
    : m_owner(owner), m_before(GL_ModoEdicion), m_editWasOpen(owner.isOpen())
{
    m_owner.set(modo);
}

EditMode::Step::~Step()
{
    if (m_kept)
        return;
    if (m_owner.resume())
        return;
    // No edit open: one the step ended stays ended, and the mode the form
    // returned to with it stands; otherwise the step leaves no trace.
    if (!m_editWasOpen)
        m_owner.write(m_before);
}
