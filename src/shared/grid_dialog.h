#pragma once
// What the table browser and the lookup-table editor share: a grey window
// with a grid on top and a white panel below holding the data control and
// one button at its right end, and the way that layout follows the window.
#include <QString>

class QFrame;
class QWidget;

namespace platform {
class DataControl;
class Form;
}

// Paints the window grey and adds the white boxed panel named "Frame1".
QFrame* createGridDialogPanel(QWidget* window);

// "<n> <de> <total> Registros." on the data control; 0 of 0 with no recordset.
void showRecordPosition(platform::DataControl* data, const QString& de);

// The places the layout moves, in twips so repeated resizes do not drift.
struct GridDialogSizer {
    int minWidth;
    int minHeight;
    int frameTop;
    int frameWidth;
    int buttonLeft;
    int lastWidth = 0;
    int lastHeight = 0;
    bool busy = false;

    // Takes the window's size as the base the next resize moves from.
    void remember(const platform::Form& form);

    // Keeps the window at least at its minimum size, moves the panel and
    // the button by what the window grew, then lets `place` put the controls
    // (it gets the window's width and height). Nothing while minimised or
    // while a resize is under way (the clamp itself resizes the window).
    template <class Place>
    void resize(platform::Form& form, Place&& place)
    {
        int width = 0;
        int height = 0;
        if (!begin(form, width, height))
            return;
        place(width, height);
        lastWidth = width;
        lastHeight = height;
        busy = false;
    }

private:
    bool begin(platform::Form& form, int& width, int& height);
};
