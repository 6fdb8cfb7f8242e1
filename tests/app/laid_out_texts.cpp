/*
 * Puts itself in front of Pango's text setter, keeps the largest byte length passed in one atomic
 * counter and forwards the call unchanged. Tests clear the counter, exercise the interface, then
 * read it.
 */
#include "laid_out_texts.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace
{
std::atomic<std::size_t> longest{0};
}

std::size_t longest_laid_out_text()
{
    return longest.load();
}

void forget_laid_out_texts()
{
    longest.store(0);
}

// Found before Pango's own by every library of the program: the test
// programs export it (tests/app/CMakeLists.txt).
extern "C" void pango_layout_set_text(void* layout, const char* text, int length)
{
    using t_set_text = void (*)(void*, const char*, int);
    // RTLD_NEXT skips this definition; an ordinary lookup could find it again and recurse without
    // end.
    static const auto pango_own = reinterpret_cast<t_set_text>(dlsym(RTLD_NEXT, "pango_layout_set_text"));
    const std::size_t bytes = text == nullptr ? 0
                              : length < 0    ? std::strlen(text)
                                              : static_cast<std::size_t>(length);
    // A failed exchange reloads seen, so the loop ends once this length is stored or another
    // thread has stored one at least as large.
    std::size_t seen = longest.load();
    while (bytes > seen && !longest.compare_exchange_weak(seen, bytes))
    {
    }
    pango_own(layout, text, length);
}
