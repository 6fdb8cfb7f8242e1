/*
 * Runs the update check as a chain in which each step can end it with its own outcome: fetch the
 * text, parse it, compare it with the program's version. Only when all of them pass is the newer
 * version reported, with its number and no message.
 */
#include "app/update_check.h"

#include "app/startup_files.h"
#include "app/version_fetch.h"
#include "app/version_text.h"
#include "texts/ui_texts.h"

t_update_check_result check_for_update(const t_update_check_settings& settings, const char* own_version)
{
    t_update_check_result result;
    const t_fetch_result fetched = fetch_version_text(settings.address, settings.timeout_ms);
    switch (fetched.status)
    {
    // An address that cannot be used is reported to the user just like a missing connection.
    case t_fetch_status::unusable_address:
    case t_fetch_status::no_connection:
        result.outcome = t_update_outcome::cannot_connect;
        result.message = txt_cannot_connect_to_the_internet;
        return result;
    case t_fetch_status::unreadable:
        result.outcome = t_update_outcome::cannot_read;
        result.message = "Cannot read version file!";
        return result;
    case t_fetch_status::ok:
        break;
    }
    int32_t published[4] = {};
    // A zero byte would end the text early and hide what follows it.
    if (fetched.body.find('\0') != std::string::npos ||
        !parse_version_text(fetched.body.c_str(), published[0], published[1], published[2], published[3]))
    {
        result.outcome = t_update_outcome::incomplete_version;
        result.message = std::string("Incomplete version number! Please contact us at ") + contact_address;
        return result;
    }
    int32_t own[4] = {};
    parse_version_text(own_version, own[0], own[1], own[2], own[3]);
    if (!is_version_newer(published[0], published[1], published[2], published[3], own[0], own[1], own[2],
                          own[3]))
    {
        result.outcome = t_update_outcome::latest_installed;
        result.message = txt_you_already_have_the_latest;
        return result;
    }
    result.outcome = t_update_outcome::newer_available;
    // Rebuilt from the parsed numbers, so a published "2021.01.1.0" is shown as "2021.1.1.0".
    result.new_version = version_text(published[0], published[1], published[2], published[3]);
    return result;
}
