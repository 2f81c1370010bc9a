#pragma once
// Runs one step; a failing step is skipped and the caller goes on with the
// next. For procedures made of independent steps (set a caption, size a
// column, bind a control), where one that cannot be done must not stop the
// rest.
template <class F>
void skipOnError(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}
