#pragma once
// The result sheets of a plan, one sheet per page, drawn as the diagram view
// shows them (display options, zoom and pan) in the print font, fitted to the
// page upright, turned a quarter turn, or in whichever of the two is larger.

#include <wx/print.h>

#include <string>
#include <vector>

class t_result_sheet;
class t_ui_state;
struct t_interface_settings;

// The directions of the print direction selector.
enum t_print_direction
{
    print_as_it_is = 0,
    print_rotated = 1,
    print_automatic = 2
};

class t_printout_sheets : public wxPrintout
{
  public:
    // Nothing is owned; the lists and records are read at print time and must
    // outlive the print job.
    t_printout_sheets(const wxString& title, int direction, const std::vector<t_result_sheet>& sheets,
                      const t_interface_settings& settings, const t_ui_state& view);
    ~t_printout_sheets() override;

    bool OnBeginDocument(int start_page, int end_page) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* min_page, int* max_page, int* from_page, int* to_page) override;

    int direction = print_automatic;

    // The layout that the last printed page chose: true when turned; and its
    // texts in drawing order with their angles.
    bool last_page_turned = false;
    struct t_placed_text
    {
        std::string text;
        double angle = 0;
        bool operator==(const t_placed_text& other) const
        {
            return text == other.text && angle == other.angle;
        }
    };
    std::vector<t_placed_text> last_page_texts;

  private:
    const std::vector<t_result_sheet>& sheets;
    const t_interface_settings& settings;
    const t_ui_state& view;
};

// Upright wins a tie; direction 0 is always upright, 2 the larger scale, any
// other value turned.
bool print_turned(int direction, double upright_fit, double turned_fit);
