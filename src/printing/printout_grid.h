#pragma once
// The rows of a grid printed as a table in the grid's own look: the column
// labels at the top of every page, the row labels (numbers or names) at the
// left, each visible cell drawn by the grid's renderer. Sizes follow the
// screen, converted to printer dots; a table wider than the page is shrunk to
// its width. The rows after the last one that holds text are left out.

#include "printing/grid_pagination.h"

#include <wx/print.h>

#include <vector>

class wxDC;
class wxGrid;

class t_printout_grid : public wxPrintout
{
  public:
    // The grid is not owned and must outlive the print job.
    t_printout_grid(wxGrid* grid, const wxString& title);
    ~t_printout_grid() override;

    bool OnBeginDocument(int start_page, int end_page) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* min_page, int* max_page, int* from_page, int* to_page) override;

    wxGrid* grid = nullptr;
    // The last row that is not empty; -1 when every row is.
    int last_row = -1;
    int page_count = 0;

  private:
    // The pages under the DC's page size, or the printer page's without a DC.
    void paginate(std::vector<t_grid_page>& pages, double& scale, double& margin);
};

// Every cell of the row is empty once trailing blanks are cut; check-box cells
// do not count.
bool is_grid_row_empty(wxGrid* grid, int row);

// Draws the column labels and rows first .. last (none when first > last) on
// one page: `scale` printer dots per screen pixel, shrunk further when the
// table is wider, or the content (header plus rows, printed dots) taller,
// than the page within `margin`.
void print_grid_rows(wxGrid* grid, wxDC& dc, int content_height, int first, int last, double scale,
                     double margin);
