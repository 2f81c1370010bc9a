#pragma once
// Classic control properties whose Qt names differ, as free functions that
// work on whatever widget they are given and quietly do nothing on a widget
// that has no such property.
//
// Frames: a disabled QGroupBox (or any container) already disables its
// children in Qt, so a frame's Enabled needs no helper.
#include <QString>
#include <QStringList>
#include <QVariant>

class QColor;
class QWidget;

namespace platform {

// Tag: a free text every control carries.
QString Tag(const QWidget* w);
void setTag(QWidget* w, const QString& tag);

// Locked: the user may read and select but not change the value (text
// boxes, combo boxes, spin boxes, date boxes, check boxes).
bool Locked(const QWidget* w);
void setLocked(QWidget* w, bool locked);

// MaxLength of a text box (0 = no limit).
int MaxLength(const QWidget* w);
void setMaxLength(QWidget* w, int length);

// Selection in a text box (line or multi-line), counted in characters.
int SelStart(const QWidget* w);
void setSelStart(QWidget* w, int start);
int SelLength(const QWidget* w);
void setSelLength(QWidget* w, int length);
QString SelText(const QWidget* w);

// The text of a multi-line box as the classic control held it: its lines
// separated by CR LF (the Qt widget keeps bare line feeds). Any other text
// box or label gives its text as it stands.
QString MultiLineText(const QWidget* w);
// Every line break of a text written as CR LF: a bare LF or a bare CR
// becomes CR LF, a CR LF stays as it is.
QString crlfLines(const QString& text);

// Lists of combo boxes and list boxes. ListIndex is -1 when nothing is
// chosen; indexes outside the list raise WidgetError 381.
int ListCount(const QWidget* w);
QString List(const QWidget* w, int index);
void setList(QWidget* w, int index, const QString& text);
int ListIndex(const QWidget* w);
void setListIndex(QWidget* w, int index);
void AddItem(QWidget* w, const QString& text, int index = -1);
// The texts appended at the end in one step, as AddItem would add them one
// by one (what the box shows stays), without a step per item.
void AddItems(QWidget* w, const QStringList& texts);
void RemoveItem(QWidget* w, int index);
void Clear(QWidget* w);
QVariant ItemData(const QWidget* w, int index);
void setItemData(QWidget* w, int index, const QVariant& data);

// Value of a check box: 0 unchecked, 1 checked, 2 grey (no value: a field
// that is Null). Setting 2 makes the box three-state.
int CheckValue(const QWidget* w);
void setCheckValue(QWidget* w, int value);

// BackColor of a plain window or panel: the widget paints its whole area
// in the colour (Qt leaves a plain QWidget's background unpainted).
void fillBackground(QWidget* w, const QColor& color);

// ZOrder: 0 brings the control in front of its siblings, 1 sends it behind.
void ZOrder(QWidget* w, int position = 0);

} // namespace platform
