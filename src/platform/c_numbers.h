#pragma once
// Files keep one number syntax whatever the person's locale. Qt sets the C
// library's locale from the environment when the application object is made
// (setlocale(LC_ALL, "")), and whatever prints numbers through the C library
// (printf's %f and %g, as the workbook library does) then writes "7,71" under
// a Spanish desktop, which no spreadsheet program reads. The screens are not
// affected: amounts and dates on screen follow QLocale, which Qt reads from
// the environment on its own.
#include <locale.h>

namespace platform {

// Sets the C library's number formatting back to "C" for the whole process,
// leaving the rest of its locale (character classes, messages) as the
// environment says. Call once, right after the application object is made.
void useCNumbersInFiles();

// For its lifetime, the calling thread formats and reads numbers through the
// C library as "C" does, whatever the process's locale; then the thread's
// previous locale comes back. For writers of file formats whose numbers
// take a dot only.
class CNumbersScope {
public:
    CNumbersScope();
    ~CNumbersScope();
    CNumbersScope(const CNumbersScope&) = delete;
    CNumbersScope& operator=(const CNumbersScope&) = delete;

private:
    locale_t c_ = nullptr;
    locale_t previous_ = nullptr;
};

} // namespace platform
