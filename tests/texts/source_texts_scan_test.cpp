// Every text a user reads in a message box, a tooltip, a label or the
// progress dialog comes from the text table, so it follows the language. The
// sources are scanned for string literals that reach one of these places
// directly or through a named constant of the same file; the few texts that
// stay English in every language are listed here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The calls whose argument at this position is shown to the user, directly
// or as the reason of a file that does not read.
struct t_shown_argument
{
    const char* call;
    std::size_t position;
};

const t_shown_argument shown_arguments[] = {
    {"show_message", 0},    {"wxMessageBox", 0},
    {"SetToolTip", 0},      {"SetLabel", 0},
    {"SetLabelText", 0},    {"wxStaticText", 2},
    {"wxButton", 2},        {"wxCheckBox", 2},
    {"wxRadioButton", 2},   {"wxToggleButton", 2},
    {"wxStaticBox", 2},     {"wxStaticBoxSizer", 2},
    {"wxRadioBox", 2},      {"t_progress_dialog_window", 1},
    {"report_failure", 0},  {"report_unwritten", 0},
    {"unreadable_file", 1},
};

// Texts that are the same in every language: fixed English captions and
// messages, the program's name and a font's name.
const std::set<std::string> english_everywhere = {
    "Start",
    "Original",
    "Usable size",
    "Optimizing...",
    "Cancel",
    "Language",
    "Text",
    "Font",
    "Quillon",
    "Times New Roman",
    "Documents path does not exist. Please contact us at ",
    "Cannot create file:",
};

// Captions a window is created with and replaces by a text of the table
// before it is first shown, each time it is shown.
const std::set<std::string> creation_captions = {
    "Parts",
    "Stock",
    "2 Panels",
    "Ascending",
    "Descending",
    "Load",
    "Save",
    "Save everything",
    "Measurement unit",
    "Export all diagrams",
    "Export",
    "Layer Name",
    "Current version",
    "New version",
    "Download",
    "Utilized Parts",
    "Number of pieces: ",
    "Rows",
    "Columns",
    "Label",
    "Current Date",
    "Custom message",
    "What should I print",
    "Margins of the label (%)",
    "Margins for paper (%)",
    "Print",
    "Preview",
};

// Texts that other work is moving into the table with new wording.
struct t_hit
{
    std::string where;
    std::string text;
};

// The source with its comments blanked; string and character literals stay,
// so a "//" inside a text is not taken for a comment. Line breaks are kept
// for the line numbers.
std::string without_comments(const std::string& source)
{
    std::string out = source;
    std::size_t i = 0;
    while (i < out.size())
    {
        const char c = out[i];
        if (c == '"' || c == '\'')
        {
            for (++i; i < out.size() && out[i] != c; ++i)
                if (out[i] == '\\')
                    ++i;
            ++i;
        }
        else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/')
        {
            for (; i < out.size() && out[i] != '\n'; ++i)
                out[i] = ' ';
        }
        else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*')
        {
            const std::size_t end = out.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
        }
        else
            ++i;
    }
    return out;
}

// The texts of the string literals in `code`, adjacent literals joined.
std::vector<std::string> literals_in(const std::string& code)
{
    std::vector<std::string> texts;
    bool joining = false;
    for (std::size_t i = 0; i < code.size(); ++i)
    {
        if (code[i] == '\'')
        {
            for (++i; i < code.size() && code[i] != '\''; ++i)
                if (code[i] == '\\')
                    ++i;
            joining = false;
            continue;
        }
        if (code[i] != '"')
        {
            if (!std::isspace(static_cast<unsigned char>(code[i])))
                joining = false;
            continue;
        }
        std::string text;
        for (++i; i < code.size() && code[i] != '"'; ++i)
        {
            if (code[i] == '\\' && i + 1 < code.size())
            {
                ++i;
                text += code[i] == 'n' ? '\n' : code[i];
            }
            else
                text += code[i];
        }
        if (joining)
            texts.back() += text;
        else
            texts.push_back(text);
        joining = true;
    }
    return texts;
}

// The arguments of the call whose "(" stands at `open`, split at the commas
// outside brackets and literals.
std::vector<std::string> arguments_at(const std::string& code, std::size_t open)
{
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i)
    {
        const char c = code[i];
        if (c == '"' || c == '\'')
        {
            const std::size_t start = i;
            for (++i; i < code.size() && code[i] != c; ++i)
                if (code[i] == '\\')
                    ++i;
            arguments.back() += code.substr(start, i - start + 1);
            continue;
        }
        if (c == '(' || c == '{' || c == '[')
        {
            if (depth++ == 0)
                continue;
        }
        else if (c == ')' || c == '}' || c == ']')
        {
            if (--depth == 0)
                return arguments;
        }
        else if (c == ',' && depth == 1)
        {
            arguments.emplace_back();
            continue;
        }
        arguments.back() += c;
    }
    return arguments;
}

// The argument without what stands in braces: the values that fill the
// places of a text of the table (a path, a number, a file's element name).
std::string without_values(const std::string& argument)
{
    std::string kept;
    int depth = 0;
    for (std::size_t i = 0; i < argument.size(); ++i)
    {
        const char c = argument[i];
        if (c == '"' && depth > 0)
        {
            for (++i; i < argument.size() && argument[i] != '"'; ++i)
                if (argument[i] == '\\')
                    ++i;
            continue;
        }
        if (c == '{')
            ++depth;
        else if (c == '}' && depth > 0)
            --depth;
        else if (depth == 0)
            kept += c;
    }
    return kept;
}

// Letters outside the conversions of a format ("%s, %d" holds none).
bool has_letter(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '%' && i + 1 < text.size())
            ++i;
        else if (std::isalpha(static_cast<unsigned char>(text[i])))
            return true;
    }
    return false;
}

// The literal texts that reach a shown place in one source text, with the
// named constants of that text followed to their literals.
std::vector<t_hit> shown_literals(const std::string& source, const std::string& file)
{
    const std::string code = without_comments(source);
    std::map<std::string, std::string> constants;
    static const std::regex constant(
        R"((?:constexpr\s+)?(?:const\s+)?char\s*\*\s*(?:const\s+)?(\w+)\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*)+);)");
    for (std::sregex_iterator m(code.begin(), code.end(), constant), end; m != end; ++m)
    {
        const std::vector<std::string> texts = literals_in((*m)[2].str());
        constants[(*m)[1].str()] = texts.empty() ? std::string() : texts.front();
    }
    std::vector<t_hit> hits;
    for (const t_shown_argument& shown : shown_arguments)
    {
        const std::regex call(std::string(R"(\b)") + shown.call + R"(\s*\()");
        for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m)
        {
            const std::size_t open = static_cast<std::size_t>(m->position() + m->length() - 1);
            const std::vector<std::string> arguments = arguments_at(code, open);
            if (shown.position >= arguments.size())
                continue;
            const std::string argument = without_values(arguments[shown.position]);
            std::vector<std::string> texts = literals_in(argument);
            static const std::regex name(R"(\b[A-Za-z_]\w*\b)");
            for (std::sregex_iterator n(argument.begin(), argument.end(), name); n != end; ++n)
                if (const auto found = constants.find(n->str()); found != constants.end())
                    texts.push_back(found->second);
            const std::string where =
                file + ":" + std::to_string(1 + std::count(code.begin(), code.begin() + m->position(), '\n'));
            for (const std::string& text : texts)
                if (has_letter(text) && !english_everywhere.count(text) && !creation_captions.count(text))
                    hits.push_back({where, text});
        }
    }
    return hits;
}

std::string read_all(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

TEST(SourceTextsScan, FindsLiteralsThatReachAShownPlace)
{
    struct scan_case
    {
        const char* source;
        std::size_t hits;
    };
    const scan_case cases[] = {
        {R"(show_message("The piece does not fit.", "Message");)", 1},
        {R"(show_message(std::string("Saved: ") + path, "Info");)", 1},
        {R"(show_message(txt_the_piece_does_not_fit, "Message");)", 0},
        {R"(show_message(std::string(txt_the_parts_could_not_be_saved) + " " + failure, "Error");)", 0},
        {"constexpr const char* refusal = \"No room\";\nvoid f() { show_message(refusal, \"Info\"); }", 1},
        {R"(button->SetToolTip(wxString::FromUTF8("Accept the plan"));)", 1},
        {R"(cancel->SetLabel(wxString::FromUTF8(txt_stopping));)", 0},
        {R"(new wxStaticText(this, wxID_ANY, "Margins"), 0, wxALL, 5);)", 1},
        {R"(new wxStaticText(this, wxID_ANY, ui(txt_margins_for_paper));)", 0},
        {R"(new t_progress_dialog_window(this, "Working", wxPoint(50, 50));)", 1},
        {R"(new t_progress_dialog_window(this, "Optimizing...", wxPoint(50, 50));)", 0},
        // Comments and the caption argument are not shown as the message.
        {"// show_message(\"not code\", \"Info\");\nshow_message(text, \"Error\");", 0},
        {R"(start_button->SetLabel("Start");)", 0},
        {R"(report_failure(fill_text(txt_the_parts_were_not_saved, {quoted_text(path), ".xml", ".csv"}));)",
         0},
        {R"(return t_file_result::unreadable_file(path, "it holds no rows");)", 1},
        {R"(font_button->SetLabel(wxString::Format("%s, %d", name, size));)", 0},
    };
    for (const scan_case& c : cases)
        EXPECT_EQ(shown_literals(c.source, "case").size(), c.hits) << c.source;
}

TEST(SourceTextsScan, EveryShownTextComesFromTheTextTable)
{
    const fs::path sources = QUIL_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(sources / "mainwindow")) << sources;
    std::size_t files = 0;
    std::vector<t_hit> hits;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources))
    {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
            continue;
        // The language tables themselves.
        if (path.parent_path().filename() == "texts")
            continue;
        ++files;
        for (t_hit& hit : shown_literals(read_all(path), fs::relative(path, sources).string()))
            hits.push_back(std::move(hit));
    }
    EXPECT_GT(files, 100u);
    for (const t_hit& hit : hits)
        ADD_FAILURE() << hit.where << ": \"" << hit.text << "\" is shown without the text table";
}
