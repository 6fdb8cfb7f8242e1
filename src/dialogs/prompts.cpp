#include "dialogs/prompts.h"

#include "app/replaceable.h"
#include "app/save_file_name.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <filesystem>
#include <system_error>

namespace
{
// wxGTK takes a caption equal to its own default, "Message", for no caption
// at all and leaves the title bar empty; an invisible word joiner after it
// keeps the title the user reads.
wxString message_box_title(const std::string& caption)
{
    wxString title = wxString::FromUTF8(caption);
    if (title == wxMessageBoxCaptionStr)
        title += wxString::FromUTF8("\u2060");
    return title;
}

// GTK's colour chooser picks a colour from the screen with a hidden window
// that holds the pointer and the keyboard until a click or a key ends the
// pick. A chooser closed meanwhile (by the window manager, or by the
// program's close) destroys that window without letting go of it: GTK then
// hands every later click and key of the program to the destroyed window,
// and no window answers again, not even the question whether to save. A key
// Escape given to that window ends the pick as the user's own would, the
// colour chosen before it kept.
void end_a_colour_pick(GtkWidget* chooser)
{
    GdkDisplay* display = gtk_widget_get_display(chooser);
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    GdkDevice* keyboard = seat ? gdk_seat_get_keyboard(seat) : nullptr;
    if (!pointer || !keyboard || !GTK_IS_WINDOW(chooser))
        return;
    GtkWidget* holder =
        gtk_window_group_get_current_device_grab(gtk_window_get_group(GTK_WINDOW(chooser)), pointer);
    if (!holder || !gtk_widget_get_window(holder))
        return;
    // The pick's window stands alone; a button of the chooser held down is
    // no pick.
    if (holder == chooser || gtk_widget_is_ancestor(holder, chooser) || !GTK_IS_WINDOW(holder) ||
        gtk_window_get_transient_for(GTK_WINDOW(holder)))
        return;
    GdkEvent* escape = gdk_event_new(GDK_KEY_PRESS);
    escape->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(holder)));
    escape->key.send_event = TRUE;
    escape->key.time = GDK_CURRENT_TIME;
    escape->key.keyval = GDK_KEY_Escape;
    gdk_event_set_device(escape, keyboard);
    gtk_widget_event(holder, escape);
    gdk_event_free(escape);
}

// The toolkit's GTK colour chooser ends itself on every answer GTK gives. A
// click on OK and a close of the window that arrives before the window has
// gone give two: the second would end the ended window again and put its
// Cancel in place of the OK.
class t_colour_chooser : public wxColourDialog
{
  public:
    using wxColourDialog::wxColourDialog;
    ~t_colour_chooser() override { end_a_colour_pick(GetHandle()); }
    void EndModal(int code) override
    {
        end_a_colour_pick(GetHandle());
        if (IsModal())
            wxColourDialog::EndModal(code);
    }
};

class t_toolkit_prompts : public t_prompts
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
        switch (wxMessageBox(wxString::FromUTF8(message.text), message_box_title(message.caption), style))
        {
        case wxYES:
            return t_message_answer::yes;
        case wxNO:
            return t_message_answer::no;
        case wxCANCEL:
            return t_message_answer::cancel;
        default:
            return t_message_answer::ok;
        }
    }

    std::string choose_file(wxFileDialog& dialog) override
    {
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath().utf8_string() : std::string();
    }

    bool choose_colour(wxWindow* parent, wxColour& colour) override
    {
        wxColourData data;
        data.SetColour(colour);
        t_colour_chooser dialog(parent, &data);
        if (dialog.ShowModal() == wxID_CANCEL)
            return false;
        colour = dialog.GetColourData().GetColour();
        return true;
    }

    bool choose_font(wxWindow* parent, wxFont& font) override
    {
        wxFontData data;
        data.SetInitialFont(font);
        data.SetAllowSymbols(false);
        data.EnableEffects(false);
        wxFontDialog dialog(parent, data);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        font = dialog.GetFontData().GetChosenFont();
        return true;
    }

    void open_in_browser(const std::string& address) override
    {
        wxLaunchDefaultBrowser(wxString::FromUTF8(address));
    }
};

t_toolkit_prompts toolkit_prompts;
t_replaceable<t_prompts> installed_prompts(toolkit_prompts);
} // namespace

t_prompts& prompts()
{
    return installed_prompts.get();
}

void install_prompts(t_prompts* installed)
{
    installed_prompts.install(installed);
    install_message_sink(&prompts());
}

std::optional<std::string> choose_save_path(wxFileDialog& dialog, const std::vector<std::string>& also_kept)
{
    const std::string chosen = prompts().choose_file(dialog);
    if (chosen.empty())
        return std::nullopt;
    const std::string path =
        saved_file_path(chosen, dialog.GetWildcard().utf8_string(), dialog.GetFilterIndex(), also_kept);
    std::error_code error;
    if (path != chosen && dialog.HasFlag(wxFD_OVERWRITE_PROMPT) &&
        std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
        show_message(fill_text(txt_the_file_already_exists_replace, {quoted_text(path)}), "Confirmation",
                     t_message_kind::yes_no) != t_message_answer::yes)
        return std::nullopt;
    return path;
}

std::optional<std::string> choose_save_path(wxWindow* parent, const t_save_file_request& request)
{
    wxFileDialog dialog(parent, request.message, wxEmptyString, wxEmptyString, request.wildcard,
                        wxFD_SAVE | (request.asks_before_replacing ? wxFD_OVERWRITE_PROMPT : 0),
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    dialog.SetFilename(request.default_name);
    return choose_save_path(dialog);
}
