#pragma once
// One control bound to a field of a data control's current row: how each
// kind of control shows a field value and hands a value back.
//
// A control counts as changed when what it shows differs from what was
// last loaded into it (or last written from it). While a row is being
// edited (the recordset holds an edit buffer) every difference counts,
// whoever made it. While the row is only browsed, a difference counts only
// when it is the user's own: a key typed or a pick made in the control, or
// a change that code made on the user's behalf and marked as such
// (setDataChanged). A value that code puts into a control while browsing
// (a day picker moved to today, a label refreshed) is shown, never written.
//
// Kinds: line, text and plain-text boxes and labels show the value as text
// (Null as empty; an empty text hands back Null); combo boxes their text;
// check boxes yes/no as checked/unchecked; date pickers a date, Null as no
// date. Multi-line boxes hand their line breaks back as CR LF.
//
// A one-line box (line edit, editable combo box) shows a stored value that
// holds line breaks on one line; showing it changes nothing.
#include "platform/db/variant.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

namespace platform {

class BoundControl {
public:
    BoundControl(QWidget* control, const QString& field);
    ~BoundControl();
    BoundControl(const BoundControl&) = delete;
    BoundControl& operator=(const BoundControl&) = delete;

    QWidget* control() const { return control_; }
    bool alive() const { return !control_.isNull(); }
    QString field() const { return field_; }
    bool isDatePicker() const;

    // Shows a value and takes it as the loaded state.
    void show(const db::Variant& value);
    // The empty row of an AddNew: texts empty, check boxes clear; a date
    // picker keeps its value.
    void showBlank();
    // Whether the row should take this control's value: any difference
    // while editing, the user's own change while browsing.
    bool changed(bool editing) const;
    // A line edit or editable combo box kept on one line.
    bool isOneLineBox() const;
    db::Variant value() const;
    // What is shown now becomes the loaded state.
    void markClean();
    // Whether the user changed the control since it was last loaded or
    // written; code acting for the user sets it.
    bool userChanged() const { return userChanged_; }
    void setUserChanged(bool on) { userChanged_ = on; }

private:
    QVariant state() const;
    void setText(const QString& text);
    void watchUser();

    QPointer<QWidget> control_;
    QString field_;
    QVariant loaded_;
    bool userChanged_ = false;
    // Owns the connections to the control's user signals, which end with it.
    std::unique_ptr<QObject> watcher_;
};

} // namespace platform
