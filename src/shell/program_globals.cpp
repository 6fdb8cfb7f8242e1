/*
 * Holds the program's shared state: the three owning pointers stay null until start_program fills
 * them, and finish_program clears interface_config.interface_layout before releasing
 * window_layout.
 */
#include "shell/program_globals.h"

std::unique_ptr<t_analyzer> analyzer;
std::unique_ptr<t_layout_editor> layout_editor;
t_interface_config interface_config;
std::unique_ptr<t_interface_layout> window_layout;
t_user_paths user_paths;
std::string current_parts_file;
t_delimited_form current_parts_form;
std::vector<std::string> settings_left_unsaved;
std::map<std::string, std::string> settings_written;
const char* const program_version = "2020.09.12.0";
