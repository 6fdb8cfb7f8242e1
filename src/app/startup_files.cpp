/*
 * Loads the interface, technical, stock and parts files at start and writes the two settings files
 * back. An interface, technical or stock file that exists but does not read is moved aside where
 * possible and reported through messages; the first two then load paths.fallback_file instead.
 * Saving turns both settings documents into text and skips a file whose text equals the one
 * remembered in t_settings_written. Failures are returned or appended as texts for the caller to
 * show.
 */
#include "app/startup_files.h"

#include "app/timestamp.h"
#include "core/atomic_file.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

const char* const contact_address = "support@quillon.example";

std::string move_unreadable_file_aside(const std::string& path, const t_file_result& result)
{
    std::error_code error;
    // A directory under this name is left in place, and the empty return tells the caller there is
    // nothing to report.
    if (fs::is_directory(path, error))
        return std::string();
    const std::string base = path + ".unreadable-" + make_timestamp_text();
    std::string aside = base;
    // Looks for a free name, trying the base, then base-2, base-3 and so on, so an earlier file
    // set aside is kept. symlink_status does not follow links, so a dangling link counts as taken
    // too.
    for (int n = 2; fs::symlink_status(aside, error).type() != fs::file_type::not_found; ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, error);
    const std::string what = result.message.empty() ? path : result.message;
    // rename clears the error code when it succeeds, so only its own failure counts here, not what
    // the checks above left behind. In that case the file is still under its old name, and the
    // message gives the reason instead of a new name.
    if (error)
        return fill_text(txt_the_file_does_not_read_and, {path, what, error.message()});
    return fill_text(txt_the_file_does_not_read_it_was, {path, what, aside});
}

namespace
{
// True when the file read; an unreadable one is moved aside and reported.
template <typename T_load>
bool load_or_move_aside(const std::string& path, T_load load, std::vector<std::string>& messages)
{
    const t_file_result result = load(path);
    if (result)
        return true;
    // A missing file is no fault, as at a first start: nothing is reported, but the caller still
    // gets false and can turn to its fallback.
    if (!result.is_missing())
    {
        const std::string message = move_unreadable_file_aside(path, result);
        if (!message.empty())
            messages.push_back(message);
    }
    return false;
}
} // namespace

void load_interface_file(t_interface_config& config, const t_user_paths& paths,
                         std::vector<std::string>& messages)
{
    auto load = [&config](const std::string& path) { return config.load(path); };
    // The fallback is loaded after a missing file as well as an unreadable one. Its own result is
    // dropped, so a failure there adds no message.
    if (!load_or_move_aside(paths.interface_file, load, messages))
        config.load(paths.fallback_file);
}

// Loads into a local config, so no settings in use are changed. An unreadable interface file is
// neither moved nor reported here; that is left to load_interface_file. The result is empty when
// neither file loads.
std::string configured_language(const t_user_paths& paths)
{
    t_interface_config config;
    // The fallback is opened only when the interface file fails to load.
    if (!config.load(paths.interface_file) && !config.load(paths.fallback_file))
        return std::string();
    return config.interface_settings.language.c_str();
}

void load_technical_file(t_technical_parameters& technical, const t_user_paths& paths,
                         std::vector<std::string>& messages)
{
    auto load = [&technical](const std::string& path) { return technical.load_file(path); };
    // After the user's own file loads, the engine choice is forced to 0, whatever the file held.
    // After the fallback it stays as that load left it.
    if (load_or_move_aside(paths.technical_file, load, messages))
        technical.rectangular.which_optimization_engine = 0;
    else
        technical.load_file(paths.fallback_file);
}

void load_stock_file(t_stock_list& stock, const t_user_paths& paths, std::vector<std::string>& messages)
{
    // The result is ignored because stock has no fallback: after a failure the list stays as
    // load_file left it.
    load_or_move_aside(
        paths.stock_file, [&stock](const std::string& path) { return stock.load_file(path); }, messages);
}

t_parts_file_kind parts_file_kind(const std::string& path)
{
    // Only the last extension decides, and the file is not opened: "order.CSV" is delimited text,
    // while "order.csv.bak" is none.
    std::string extension = fs::path(path).extension().string();
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".csv")
        return t_parts_file_kind::delimited_text;
    if (extension == ".xml")
        return t_parts_file_kind::xml;
    return t_parts_file_kind::none;
}

void load_command_line_parts(t_parts_list& parts, const std::string& argument,
                             std::string& current_parts_file, std::vector<std::string>& messages,
                             std::vector<std::string>* notices, t_delimited_form* form)
{
    // Set before the load and cleared on both failing paths, so on return it names a file only
    // when the load succeeded.
    current_parts_file = argument;
    t_file_result result;
    switch (parts_file_kind(argument))
    {
    case t_parts_file_kind::delimited_text:
        // The form is passed only for delimited text; the XML branch does not touch it.
        result = parts.import_text(argument, text_file_separator, text_file_decimal_character, form);
        break;
    case t_parts_file_kind::xml:
        result = parts.load_file(argument);
        break;
    case t_parts_file_kind::none:
        current_parts_file.clear();
        messages.push_back(fill_text(txt_the_file_is_not_a_parts_file, {argument, ".csv", ".xml"}));
        return;
    }
    // A file that did not open is not in use: a save of the parts typed
    // then asks for a name instead of writing over the order refused.
    if (!result)
    {
        current_parts_file.clear();
        messages.push_back(result.message.empty() ? fill_text(txt_the_parts_file_does_not_read, {argument})
                                                  : result.message);
    }
    else if (notices && !result.notice.empty())
        notices->push_back(result.notice);
}

// An empty name marks a font for complete_font_faces, so calling this first makes all three take
// the system font. The sizes stay until then.
void clear_font_faces(t_interface_settings& settings)
{
    for (t_font_record* font : {&settings.font, &settings.font_grid, &settings.font_print})
        font->name.clear();
}

void complete_font_faces(t_interface_settings& settings, const t_system_font_lookup& system_font)
{
    // A font that has a name keeps its size too. An unnamed one gets name and size together, so a
    // stored size is not combined with a face it was not chosen for.
    for (t_font_record* font : {&settings.font, &settings.font_print, &settings.font_grid})
        if (font->name.empty())
        {
            // Looked up inside the loop, so the lookup runs once for each unnamed font and not at
            // all when the three have names.
            const t_font_record system = system_font();
            font->name = system.name;
            font->size = system.size;
        }
}

namespace
{
// A settings file with the document it holds.
struct t_settings_file
{
    // A reference, so the t_user_paths it comes from must outlive this record.
    const std::string& path;
    pugi::xml_document document;
};

std::string document_bytes(const pugi::xml_document& document)
{
    // Uses the same tab indent that is given to save_xml_file_atomically, so the remembered text
    // corresponds to the document saved.
    std::ostringstream bytes;
    document.save(bytes, "\t");
    return bytes.str();
}
} // namespace

std::vector<t_settings_refusal> write_settings_files(const t_interface_config& config,
                                                     const t_technical_parameters& technical,
                                                     const t_user_paths& paths,
                                                     const std::vector<std::string>& left_unsaved,
                                                     t_settings_written& written)
{
    // The order matters: the documents are filled below by index, 0 for the interface and 1 for
    // the technical settings.
    t_settings_file files[] = {
        {paths.interface_file, {}},
        {paths.technical_file, {}},
    };
    config.write_xml(files[0].document, false, true, true);
    // The bar section is left out, as the sheet program's settings hold none,
    // unless it holds what a file gave it: dropped, it would read back as
    // its defaults at the next start.
    technical.write_document(files[1].document, technical.linear.differs_from_constructor_values(), true,
                             true);
    std::vector<t_settings_refusal> refusals;
    for (const t_settings_file& file : files)
    {
        // Tested before anything else, so a path left unsaved keeps its entry in written as it
        // was.
        if (std::find(left_unsaved.begin(), left_unsaved.end(), file.path) != left_unsaved.end())
            continue;
        std::string bytes = document_bytes(file.document);
        const auto found = written.find(file.path);
        // Compares with the text remembered from the last successful write, not with the file on
        // disk. Equal text means no write for this file.
        if (found != written.end() && found->second == bytes)
            continue;
        std::string failure;
        if (save_xml_file_atomically(file.path, file.document, "\t", &failure))
            written[file.path] = std::move(bytes);
        else
        {
            // Forgetting the text makes the next call try this file again, even if the settings
            // have gone back to what was last written.
            written.erase(file.path);
            // The loop goes on after a refusal, so a failure of the interface file does not keep
            // the technical file from being written.
            refusals.push_back({file.path, std::move(failure)});
        }
    }
    return refusals;
}

std::vector<std::string> save_settings_files(const t_interface_config& config,
                                             const t_technical_parameters& technical,
                                             const t_user_paths& paths,
                                             const std::vector<std::string>& left_unsaved,
                                             t_settings_written* written)
{
    // Stands in when the caller passes no record. Being empty, it matches nothing, so each file
    // not listed in left_unsaved is written on such a call.
    t_settings_written none;
    std::vector<std::string> failures;
    // The fixed text says only what failed; the file and the reason follow.
    for (const t_settings_refusal& refusal :
         write_settings_files(config, technical, paths, left_unsaved, written ? *written : none))
        failures.push_back((refusal.file == paths.interface_file
                                ? "Cannot save interface settings! Please contact us at "
                                : "Cannot save technical settings! Please contact us at ") +
                           std::string(contact_address) + "\n" + refusal.failure);
    return failures;
}
