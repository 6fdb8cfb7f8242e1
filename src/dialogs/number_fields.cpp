/*
 * Checks the text of a number field and hands back its normalized form. Both public functions run
 * the same steps and differ just in the check they pass in, which decides the accepted range.
 */
#include "dialogs/number_fields.h"

#include "app/message_sink.h"
#include "mainwindow/grid_cells.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

namespace
{
using t_check = t_number_check (*)(const std::string&, int, t_fractional_number&, std::string&);

// The check writes its text into a local string, which is copied out on acceptance alone. `value`
// goes straight to the check, so a caller should not rely on it after a refusal.
int normalize_number_text(t_check check, const wxString& text, int grid_index, t_fractional_number& value,
                          wxString& normalized)
{
    const std::string utf8 = text.utf8_string();
    std::string result;
    const t_number_check outcome = check(utf8, grid_index, value, result);
    if (outcome != number_accepted)
    {
        show_message(std::string(txt_invalid_number) + ": " + excerpt_of(utf8), "Message");
        return outcome;
    }
    normalized = wxString::FromUTF8(result);
    return number_accepted;
}
} // namespace

int normalize_positive_number_text(const wxString& text, int grid_index, t_fractional_number& value,
                                   wxString& normalized)
{
    return normalize_number_text(check_positive_number_text, text, grid_index, value, normalized);
}

int normalize_nonnegative_number_text(const wxString& text, int grid_index, t_fractional_number& value,
                                      wxString& normalized)
{
    return normalize_number_text(check_nonnegative_number_text, text, grid_index, value, normalized);
}
