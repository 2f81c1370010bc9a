#pragma once
// Whether this build runs under the address checker (-fsanitize=address).
// GCC says so with __SANITIZE_ADDRESS__; Clang defines no such macro and
// answers only through __has_feature, which older GCCs lack altogether, so
// it is asked only where it exists.
#if defined(__SANITIZE_ADDRESS__)
#define TALVEN_ADDRESS_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALVEN_ADDRESS_CHECKER 1
#endif
#endif

#ifndef TALVEN_ADDRESS_CHECKER
#define TALVEN_ADDRESS_CHECKER 0
#endif
