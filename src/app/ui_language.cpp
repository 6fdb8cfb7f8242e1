/*
 * Looks up the configured language name in one fixed table whose rows pair it with the function
 * that fills the interface texts and with a gettext code. Both lookups go through the same search,
 * so a name unknown to one is unknown to the other and both fall back to English. The toolkit's
 * messages and the date form are set apart from the texts, each through its own category of the
 * process-wide C locale, so a change of language needs both the texts and the catalogues selected.
 */
#include "app/ui_language.h"

#include "texts/ui_texts.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

// The array size is fixed by the constant in the header: removing a row without lowering it would
// leave a last entry with a null name, which the search would hand to strcmp.
const t_ui_language ui_languages[ui_language_count] = {
    {"Afrikaans", fill_ui_texts_afrikaans, "af"},   {"Albanian", fill_ui_texts_albanian, "sq"},
    {"Arabic", fill_ui_texts_arabic, "ar"},         {"Bulgarian", fill_ui_texts_bulgarian, "bg"},
    {"Chinese", fill_ui_texts_chinese, "zh_CN"},    {"Croatian", fill_ui_texts_croatian, "hr"},
    {"Czech", fill_ui_texts_czech, "cs"},           {"Danish", fill_ui_texts_danish, "da"},
    {"Dutch", fill_ui_texts_dutch, "nl"},           {"English", fill_ui_texts_english, ""},
    {"Estonian", fill_ui_texts_estonian, "et"},     {"Finnish", fill_ui_texts_finnish, "fi"},
    {"French", fill_ui_texts_french, "fr"},         {"German", fill_ui_texts_german, "de"},
    {"Greek", fill_ui_texts_greek, "el"},           {"Hungarian", fill_ui_texts_hungarian, "hu"},
    {"Indonesian", fill_ui_texts_indonesian, "id"}, {"Italian", fill_ui_texts_italian, "it"},
    {"Korean", fill_ui_texts_korean, "ko"},         {"Latvian", fill_ui_texts_latvian, "lv"},
    {"Lithuanian", fill_ui_texts_lithuanian, "lt"}, {"Malaysian", fill_ui_texts_malaysian, "ms"},
    {"Norwegian", fill_ui_texts_norwegian, "nb"},   {"Polish", fill_ui_texts_polish, "pl"},
    {"Portuguese", fill_ui_texts_portuguese, "pt"}, {"Romana", fill_ui_texts_romana, "ro"},
    {"Russian", fill_ui_texts_russian, "ru"},       {"Slovak", fill_ui_texts_slovak, "sk"},
    {"Slovenian", fill_ui_texts_slovenian, "sl"},   {"Spanish", fill_ui_texts_spanish, "es"},
    {"Swedish", fill_ui_texts_swedish, "sv"},       {"Thai", fill_ui_texts_thai, "th"},
    {"Turkish", fill_ui_texts_turkish, "tr"},       {"Ukrainian", fill_ui_texts_ukrainian, "uk"},
    {"Vietnamese", fill_ui_texts_vietnamese, "vi"}, {"Hindi", fill_ui_texts_hindi, "hi"},
};

namespace
{
const t_ui_language* find_ui_language(const char* name)
{
    if (name != nullptr)
        for (const t_ui_language& language : ui_languages)
            if (std::strcmp(language.name, name) == 0)
                return &language;
    return nullptr;
}
} // namespace

t_ui_texts_fill find_ui_texts_fill(const char* name)
{
    const t_ui_language* language = find_ui_language(name);
    return language ? language->fill : fill_ui_texts_english;
}

const char* find_messages_code(const char* name)
{
    const t_ui_language* language = find_ui_language(name);
    return language ? language->messages_code : "";
}

void select_message_catalogues(const char* code)
{
    // gettext reads LANGUAGE only while the messages locale is not plain "C";
    // C.UTF-8 is built into the C library, so no generated locale is needed
    // for any of the languages. Setting the category again also drops the
    // translations gettext has cached for the previous language.
    if (code == nullptr || *code == '\0')
    {
        // LANGUAGE belongs to the whole process and is inherited by its children, so the code of
        // an earlier choice has to be removed here, not just ignored.
        unsetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, "C");
        return;
    }
    // The 1 overwrites a value that is already there, whether from the user's environment or from
    // an earlier call.
    setenv("LANGUAGE", code, 1);
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr)
        std::setlocale(LC_MESSAGES, "C");
}

void select_date_form_of_environment()
{
    // The empty name makes setlocale consult the environment; it returns null and changes nothing
    // when the locale named there is not installed.
    if (std::setlocale(LC_TIME, "") == nullptr)
        std::setlocale(LC_TIME, "C");
}

void select_ui_language(const char* name)
{
    find_ui_texts_fill(name)();
}
