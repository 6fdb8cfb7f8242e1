/*
 * Derives every per-user path from the Documents folder and creates the folders among them.
 * Building the paths touches no disk, so it can be done before the folders exist. Creation
 * collects messages instead of stopping, so one folder that fails does not keep the others from
 * being tried.
 */
#include "app/user_folders.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace
{
std::string folder_of(const fs::path& base, const char* name)
{
    return (base / name).string();
}

fs::path quillon_of(const std::string& documents_folder)
{
    return fs::path(documents_folder) / "tarsel" / "quillon";
}
} // namespace

t_user_paths make_user_paths(const std::string& documents_folder)
{
    const fs::path quillon = quillon_of(documents_folder);
    t_user_paths paths;
    paths.quillon_folder = quillon.string();
    // The slash is part of the stored text because file names are appended to these folders as
    // plain strings, below and in stock_backup_path.
    paths.settings_folder = folder_of(quillon, "settings") + "/";
    paths.backup_folder = folder_of(quillon, "backup") + "/";
    paths.stock_file = folder_of(quillon, "stock.xml");
    paths.interface_file = paths.settings_folder + "interface.xml";
    paths.technical_file = paths.settings_folder + "technical.xml";
    paths.fallback_file = paths.settings_folder + "quil.xml";
    return paths;
}

namespace
{
// create_directory makes a single level, so a parent has to stand before its children in the list.
std::vector<std::string> create_folders(std::initializer_list<fs::path> folders)
{
    std::vector<std::string> failures;
    for (const fs::path& folder : folders)
    {
        // With an error code passed in, the file system calls report a failure here rather than
        // throw. A symbolic link to a folder counts as a folder.
        std::error_code error;
        if (fs::is_directory(folder, error))
            continue;
        if (!fs::create_directory(folder, error) || error)
            failures.push_back("Directory '" + folder.string() + "' couldn't be created");
    }
    return failures;
}
} // namespace

std::vector<std::string> create_user_folders(const std::string& documents_folder)
{
    // The outer folders come first, since the subfolders cannot be made without them.
    std::vector<std::string> failures = create_quillon_folder(documents_folder);
    for (std::string& failure : create_quillon_subfolders(documents_folder))
        failures.push_back(std::move(failure));
    return failures;
}

std::vector<std::string> create_quillon_folder(const std::string& documents_folder)
{
    return create_folders({fs::path(documents_folder) / "tarsel", quillon_of(documents_folder)});
}

std::vector<std::string> create_quillon_subfolders(const std::string& documents_folder)
{
    const fs::path quillon = quillon_of(documents_folder);
    return create_folders({quillon / "settings", quillon / "backup"});
}

std::string stock_backup_path(const t_user_paths& paths, const struct tm& time)
{
    char name[128];
    // tm_mon is written as it stands and nothing is padded: 5 March 2024, 14:07:09 gives
    // "stock_2024_2_5_14_7_9.xml". Names therefore do not sort by time, and two backups within one
    // second share a name.
    std::snprintf(name, sizeof name, "stock_%d_%d_%d_%d_%d_%d.xml", time.tm_year + 1900, time.tm_mon,
                  time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    return paths.backup_folder + name;
}
