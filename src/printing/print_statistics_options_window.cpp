/*
 * Lets the user choose statistics tables with check boxes and copies the choices between the boxes
 * and an options object. Loading and reading walk the same table of box and flag pairs, so the two
 * directions cannot disagree on which box belongs to which flag. The constructor builds the boxes
 * with a placeholder caption, and the real captions are put in separately. Nothing is written to
 * the options until the caller asks for it.
 */
#include "printing/print_statistics_options_window.h"

#include "dialogs/window_captions.h"
#include "texts/ui_texts.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include <array>
#include <utility>

namespace
{
// Each box with its flag and caption, in the order shown.
template <class Window, class Options> auto boxes(Window& w, Options& o)
{
    // The flag pointer's type follows the options' constness: const options give pointers that can
    // only be read through. The size must match the entries, since a missing one would leave a
    // null pair that the loops then dereference.
    return std::array<std::pair<wxCheckBox*, decltype(&o.title)>, 8>{
        {{w.title_check, &o.title},
         {w.utilized_parts_check, &o.utilized_parts},
         {w.utilized_sheets_check, &o.utilized_stock},
         {w.reused_waste_check, &o.reused_waste},
         {w.disposed_scrap_check, &o.garbage_waste},
         {w.material_check, &o.materials},
         {w.cuts_check, &o.cuts},
         {w.other_statistics_check, &o.misc}}};
}
} // namespace

t_print_statistics_options_window::t_print_statistics_options_window(wxWindow* parent, const wxString& title,
                                                                     const wxPoint& position,
                                                                     const wxSize& size)
    : wxDialog(parent, wxID_ANY, title, position, size, wxDEFAULT_DIALOG_STYLE, "dialog")
{
    // The members are filled through their addresses, before the sizer below reads them. The
    // dialog, as parent, destroys the boxes. Their order on screen comes from the sizer, not from
    // this list.
    for (wxCheckBox** check :
         {&utilized_parts_check, &utilized_sheets_check, &reused_waste_check, &disposed_scrap_check,
          &material_check, &cuts_check, &other_statistics_check, &title_check})
        *check = new wxCheckBox(this, wxID_ANY, "Utilized Parts", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "check");
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (wxCheckBox* check : {title_check, utilized_parts_check, utilized_sheets_check, reused_waste_check,
                              disposed_scrap_check, material_check, cuts_check, other_statistics_check})
        column->Add(check, 0, wxTOP, 10);
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(column, 1, wxEXPAND);
    // The button sizer can be null on platforms that have no such buttons, and is then left out.
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        main->Add(buttons, 0, wxEXPAND);
    // The event arrives on hiding as well as on showing.
    Bind(wxEVT_SHOW, &t_print_statistics_options_window::on_show, this);
    // Fitting replaces the size passed to the constructor and is measured with the placeholder
    // captions.
    SetSizerAndFit(main);
}

t_print_statistics_options_window::~t_print_statistics_options_window() = default;

void t_print_statistics_options_window::set_texts()
{
    SetTitle(wxString::FromUTF8(txt_statistics));
    const std::pair<wxCheckBox*, const char*> captions[] = {{title_check, txt_title},
                                                            {utilized_parts_check, txt_utilized_parts},
                                                            {utilized_sheets_check, txt_utilized_sheets},
                                                            {reused_waste_check, txt_reused_waste},
                                                            {disposed_scrap_check, txt_disposed_scrap},
                                                            {material_check, txt_material},
                                                            {cuts_check, txt_cuts},
                                                            {other_statistics_check, txt_other_statistics}};
    for (const auto& [check, text] : captions)
        check->SetLabel(wxString::FromUTF8(text));
    // Rearranges the boxes for the new caption widths within the window's present size; the window
    // itself is not resized.
    Layout();
}

void t_print_statistics_options_window::on_show(wxShowEvent& event)
{
    show_in_current_language(*this, event);
}

void t_print_statistics_options_window::load_choices(const t_print_statistics_options& options)
{
    // SetValue() sends no check box event, so loading does not look like a click.
    for (const auto& [check, flag] : boxes(*this, options))
        check->SetValue(*flag);
}

// Copies the boxes as they stand, whichever button closed the dialog, so a caller that wants
// Cancel to change nothing must call this only after OK.
void t_print_statistics_options_window::read_choices(t_print_statistics_options& options) const
{
    for (const auto& [check, flag] : boxes(*this, options))
        *flag = check->GetValue();
}
