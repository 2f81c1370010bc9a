#pragma once
// One control bound to a field of a data control's current row: how each
// kind of control shows a field value and hands a value back. A control
// counts as changed when what it shows differs from what was last loaded
// into it (or last written from it), whoever changed it: the user or code.
//
// Kinds: line, text and plain-text boxes and labels show the value as text
// (Null as empty; an empty text hands back Null); combo boxes their text;
// check boxes yes/no as checked/unchecked; date pickers a date, Null as no
// date.
//
// A one-line box (line edit, editable combo box) shows a stored value that
// holds line breaks on one line; showing it changes nothing.
#include "platform/db/variant.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace platform {

class BoundControl {
public:
    BoundControl(QWidget* control, const QString& field);

    QWidget* control() const { return control_; }
    bool alive() const { return !control_.isNull(); }
    QString field() const { return field_; }
    bool isDatePicker() const;

    // Shows a value and takes it as the loaded state.
    void show(const db::Variant& value);
    // The empty row of an AddNew: texts empty, check boxes clear; a date
    // picker keeps its value.
    void showBlank();
    bool changed() const;
    // A line edit or editable combo box kept on one line.
    bool isOneLineBox() const;
    db::Variant value() const;
    // What is shown now becomes the loaded state.
    void markClean() { loaded_ = state(); }

private:
    QVariant state() const;
    void setText(const QString& text);

    QPointer<QWidget> control_;
    QString field_;
    QVariant loaded_;
};

} // namespace platform
