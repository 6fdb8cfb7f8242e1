#pragma once
// Copying a prefix of one work array into another that is reused from search
// to search: it grows only when the destination is too short.

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T> void copy_prefix(std::vector<T>& to, const std::vector<T>& from, std::size_t count)
{
    if (count == 0)
        return;
    if (to.size() < count)
        to.resize(count);
    std::copy(from.begin(), from.begin() + count, to.begin());
}
