#pragma once
// A box that refuses what was typed when a click takes the focus away
// keeps the focus; the click that was on its way (to an OK button, say)
// must then not act either, or it would save what the box just refused.
namespace platform {

// Drops the mouse press being delivered now and its release, when one
// follows before another press.
void dropClickInFlight();

} // namespace platform
