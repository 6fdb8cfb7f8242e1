#pragma once
// Number texts in files and on screen always use "." whatever LC_NUMERIC the
// toolkit has set from the environment. Every formatted print or scan of a
// number runs inside a c_locale_scope, which switches only the calling thread
// to the "C" locale and back.

#include <clocale>
#include <locale.h>

class c_locale_scope
{
  public:
    c_locale_scope();
    ~c_locale_scope();
    c_locale_scope(const c_locale_scope&) = delete;
    c_locale_scope& operator=(const c_locale_scope&) = delete;

  private:
    locale_t previous;
};

// The "C" locale object, created once; for the *_l functions.
locale_t c_numeric_locale();
