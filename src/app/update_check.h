#pragma once
// The update check: the published version text is read from the configured
// address, parsed strictly and compared with the program's own version. The
// outcome carries the message to show, or the numbers of the newer version;
// nothing of the downloaded text is shown but the numbers parsed from it.

#include "app/update_check_settings.h"

#include <string>

enum class t_update_outcome
{
    cannot_connect,
    cannot_read,
    incomplete_version,
    latest_installed,
    newer_available
};

struct t_update_check_result
{
    t_update_outcome outcome = t_update_outcome::cannot_read;
    // The message for every outcome but newer_available.
    std::string message;
    // The newer version as four numbers ("2021.1.1.0"), for newer_available.
    std::string new_version;
};

// Returns within the settings' timeout (and the time to set up a connection
// attempt); `own_version` is the program's version text.
t_update_check_result check_for_update(const t_update_check_settings& settings, const char* own_version);
