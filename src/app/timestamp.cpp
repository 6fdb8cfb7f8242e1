/*
 * Formats the current local time, or a given one, as underscore-separated fields; empty when
 * strftime stores nothing.
 */
#include "app/timestamp.h"

std::string make_timestamp_text()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return make_timestamp_text(local);
}

std::string make_timestamp_text(const std::tm& time)
{
    char text[100];
    if (std::strftime(text, sizeof text, "%Y_%m_%d_%H_%M_%S", &time) == 0)
        return std::string();
    return text;
}
