#pragma once
// What the reminder windows' control code shares: a named control made at
// its place in twips, the classic faces and colours they are drawn with,
// and a sizable window kept no smaller than its least size.
#include "platform/forms/form.h"
#include "platform/twips.h"
#include "platform/widgets/fonts.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

template <class T>
T* createControlAt(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setGeometry(platform::tw(left, top, width, height));
    return c;
}

inline QFont classicFace(const char* family, double points, bool bold = true)
{
    return platform::classicFont(QString::fromLatin1(family), points, bold);
}

class QLineEdit;

namespace platform {
class PictureBox;
}

// A hidden picture the window copies into its grid or boxes.
platform::PictureBox* hiddenPicture(QWidget* parent, const QString& name, const QPixmap& picture);

// A total's box, borderless, in the face given: it shows its whole amount
// at any size a total reaches, in smaller letters when it must, and takes
// neither typing nor the focus, so keys typed while its window is in front
// go where they would with no box there.
QLineEdit* createTotalBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                          const QFont& face);

// Text colour, and the background too when one is given.
void setControlColours(QWidget* control, const QColor& text, const QColor& background = QColor());

// The start of a Form_Resize that keeps the window at least minWidth x
// minHeight twips. False when the controls are to be left alone: the window
// is minimised, not laid out yet (no previous width), or the resize is the
// one this call makes itself (adjusting is set meanwhile).
bool keepLeastSize(platform::Form& form, int minWidth, int minHeight, int previousWidth, bool& adjusting);
