#pragma once
// One default instance per form class, reached through a function named
// after the form, so program code reads FrmSysLogin().Show(). The instance
// lives for the whole run (its members keep their values); its window comes
// and goes with Load and Unload.
//
//   class FrmSysLoginForm : public platform::Form { ... };
//   TALVEN_DEFAULT_FORM(FrmSysLogin, FrmSysLoginForm)   // in the header
#include <QPointer>

namespace platform {

template <class T>
T& defaultInstance()
{
    // Deliberately never destroyed: forms outlive every window, and the
    // process ends after the application object is gone.
    static T* instance = new T;
    return *instance;
}

} // namespace platform

#define TALVEN_DEFAULT_FORM(function, FormClass) \
    inline FormClass& function() { return ::platform::defaultInstance<FormClass>(); }
