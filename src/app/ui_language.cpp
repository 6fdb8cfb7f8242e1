#include "app/ui_language.h"

#include "texts/ui_texts.h"

#include <cstring>

const t_ui_language ui_languages[ui_language_count] = {
    {"Afrikaans", fill_ui_texts_afrikaans},   {"Albanian", fill_ui_texts_albanian},
    {"Arabic", fill_ui_texts_arabic},         {"Bulgarian", fill_ui_texts_bulgarian},
    {"Chinese", fill_ui_texts_chinese},       {"Croatian", fill_ui_texts_croatian},
    {"Czech", fill_ui_texts_czech},           {"Danish", fill_ui_texts_danish},
    {"Dutch", fill_ui_texts_dutch},           {"English", fill_ui_texts_english},
    {"Estonian", fill_ui_texts_estonian},     {"Finnish", fill_ui_texts_finnish},
    {"French", fill_ui_texts_french},         {"German", fill_ui_texts_german},
    {"Greek", fill_ui_texts_greek},           {"Hungarian", fill_ui_texts_hungarian},
    {"Indonesian", fill_ui_texts_indonesian}, {"Italian", fill_ui_texts_italian},
    {"Korean", fill_ui_texts_korean},         {"Latvian", fill_ui_texts_latvian},
    {"Lithuanian", fill_ui_texts_lithuanian}, {"Malaysian", fill_ui_texts_malaysian},
    {"Norwegian", fill_ui_texts_norwegian},   {"Polish", fill_ui_texts_polish},
    {"Portuguese", fill_ui_texts_portuguese}, {"Romana", fill_ui_texts_romana},
    {"Russian", fill_ui_texts_russian},       {"Slovak", fill_ui_texts_slovak},
    {"Slovenian", fill_ui_texts_slovenian},   {"Spanish", fill_ui_texts_spanish},
    {"Swedish", fill_ui_texts_swedish},       {"Thai", fill_ui_texts_thai},
    {"Turkish", fill_ui_texts_turkish},       {"Ukrainian", fill_ui_texts_ukrainian},
    {"Vietnamese", fill_ui_texts_vietnamese}, {"Hindi", fill_ui_texts_hindi},
};

t_ui_texts_fill find_ui_texts_fill(const char* name)
{
    if (name != nullptr)
        for (const t_ui_language& language : ui_languages)
            if (std::strcmp(language.name, name) == 0)
                return language.fill;
    return fill_ui_texts_english;
}

void select_ui_language(const char* name)
{
    find_ui_texts_fill(name)();
}
