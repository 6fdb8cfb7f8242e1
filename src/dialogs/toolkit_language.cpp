#include "dialogs/toolkit_language.h"

#include "app/ui_language.h"

#include <wx/translation.h>

void select_interface_language(const char* name)
{
    select_ui_language(name);
    const char* code = find_messages_code(name);
    // The toolkit's stock buttons come from GTK's catalogues through the C
    // library, its other texts (stock labels, its generic windows) from its
    // own "wxstd" catalogue, read by wxTranslations without touching the
    // process locale; wxLocale would set every category, numbers included.
    select_message_catalogues(code);
    auto* translations = new wxTranslations;
    if (*code != '\0')
    {
        translations->SetLanguage(wxString::FromUTF8(code));
        translations->AddStdCatalog();
    }
    else
        translations->SetLanguage(wxLANGUAGE_ENGLISH_US);
    wxTranslations::Set(translations);
}
