#pragma once
// Work that runs on the user-interface thread for longer than a person waits
// without doing something else: an export of a hundred thousand rows, the
// search of the serial ports for a modem, the renumbering of a category.
// Now and then it lets the program breathe: the windows repaint, the
// progress shows and the clock ticks, so an alarm may come up in the middle
// of it.
//
// The person's clicks meanwhile wait for the work to end (a button pressed
// again, a window closed or another command would act on what the work
// reads or writes), and then go to the window each was made on. The keys
// typed meanwhile are dropped: handed on later they would go to whatever
// window has the keyboard then, an alarm or a box that came up after they
// were typed, and an Esc typed at the export would close an alarm before
// anyone read it.
namespace platform {

class LongOperation {
public:
    LongOperation();
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    // Repaints, timers and the window system's own events: what is waiting
    // now, or for up to `maxMs` milliseconds while there is something to
    // do. The person's keys and clicks are held. A box the work opens from
    // here, or from a timer meanwhile, takes the keys typed at it.
    void breathe(int maxMs = 0);
};

} // namespace platform
