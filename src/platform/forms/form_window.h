#pragma once
// The window of a loaded form. It hands its close, resize and key events to
// the form object, which decides what happens, and moves the focus on Tab
// as the form asks.
#include <QPointer>
#include <QWidget>

namespace platform {

class Form;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form* form);
    Form* form() const { return m_form; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPointer<Form> m_form;
};

} // namespace platform
