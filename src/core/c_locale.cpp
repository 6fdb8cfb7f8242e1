/*
 * Builds the shared "C" locale on first use; nested scopes restore their predecessors in reverse
 * order.
 */
#include "core/c_locale.h"

locale_t c_numeric_locale()
{
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c_locale;
}

c_locale_scope::c_locale_scope() : previous(uselocale(c_numeric_locale())) {}

c_locale_scope::~c_locale_scope()
{
    uselocale(previous);
}
