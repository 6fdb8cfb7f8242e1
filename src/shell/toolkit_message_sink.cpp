/*
 * Shows messages as wxMessageBox windows: the kind of message picks the buttons and the icon, and
 * the button pressed becomes the answer. install_toolkit_message_sink hands the one sink to
 * install_message_sink.
 */
#include "app/message_sink.h"
#include "shell/program_start.h"

#include <wx/msgdlg.h>

namespace
{
class t_toolkit_message_sink : public t_message_sink
{
  public:
    t_message_answer show(const t_message& message) override
    {
        long style = wxCENTRE;
        switch (message.kind)
        {
        case t_message_kind::info:
            style |= wxOK | wxICON_INFORMATION;
            break;
        case t_message_kind::error:
            style |= wxOK | wxICON_ERROR;
            break;
        case t_message_kind::yes_no:
            style |= wxYES_NO;
            break;
        case t_message_kind::question:
            style |= wxYES_NO | wxCANCEL;
            break;
        }
        switch (wxMessageBox(wxString::FromUTF8(message.text), wxString::FromUTF8(message.caption), style))
        {
        case wxYES:
            return t_message_answer::yes;
        case wxNO:
            return t_message_answer::no;
        case wxCANCEL:
            return t_message_answer::cancel;
        // wxOK lands here, the only button that info and error messages offer.
        default:
            return t_message_answer::ok;
        }
    }
};
} // namespace

void install_toolkit_message_sink()
{
    // Static, so that the address given to install_message_sink stays valid after this function
    // returns.
    static t_toolkit_message_sink sink;
    install_message_sink(&sink);
}
