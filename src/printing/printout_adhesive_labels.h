#pragma once
// One adhesive label per unit of every part, on pages of rows x columns
// cells: the size line, then the part's label, the date and the custom text as
// the label layout chooses.

#include "app/adhesive_labels_settings.h"

#include <wx/print.h>

#include <vector>

class t_part;

class t_printout_adhesive_labels : public wxPrintout
{
  public:
    // Neither the parts nor the layout are owned; both are read again on every
    // page and must outlive the print job. The counts are fixed here.
    t_printout_adhesive_labels(const std::vector<t_part>& parts, const t_adhesive_labels_settings& layout,
                               const wxString& title);
    ~t_printout_adhesive_labels() override;

    bool OnBeginDocument(int start_page, int end_page) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* min_page, int* max_page, int* from_page, int* to_page) override;

    int page_count = 0;
    int label_count = 0;

  private:
    const std::vector<t_part>& parts;
    const t_adhesive_labels_settings& layout;
};

// "<length> x <width>" with "." as decimal character.
wxString label_size_line(const t_part& part);
