#pragma once
// The per-user folders under the Documents folder and the files in them:
// "tarsel" / "quillon" holds "stock.xml", its "settings" folder the settings
// files and its "backup" folder the time-stamped copies of the stock.

#include <string>
#include <vector>

struct t_user_paths
{
    std::string quillon_folder;
    // Both end with the path separator.
    std::string settings_folder;
    std::string backup_folder;
    std::string stock_file;
    std::string interface_file;
    std::string technical_file;
    // Read only, in place of either settings file when that one is missing.
    std::string fallback_file;
};

// An empty Documents folder gives folders relative to the current directory.
t_user_paths make_user_paths(const std::string& documents_folder);

// Creates the missing folders, each level in turn; returns one message per
// folder that could not be made.
std::vector<std::string> create_user_folders(const std::string& documents_folder);
// The same in two steps: "tarsel" / "quillon", which the lock on the user
// folder needs, and then, once the folder is held, its "settings" and
// "backup" folders.
std::vector<std::string> create_quillon_folder(const std::string& documents_folder);
std::vector<std::string> create_quillon_subfolders(const std::string& documents_folder);

// The backup of the stock saved at `time`: "stock_" with year, month (0 to
// 11, as the backups always were named), day, hour, minute and second.
std::string stock_backup_path(const t_user_paths& paths, const struct tm& time);
