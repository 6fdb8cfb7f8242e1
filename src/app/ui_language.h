#pragma once
// Choosing the language of the interface texts by its configured English name.

using t_ui_texts_fill = void (*)();

struct t_ui_language
{
    const char* name;
    t_ui_texts_fill fill;
    // The language of the toolkit's own message catalogues (gettext's code);
    // empty for English, which they are written in.
    const char* messages_code;
};

// The configured names in the order they are compared; Romanian is "Romana".
constexpr int ui_language_count = 36;
extern const t_ui_language ui_languages[ui_language_count];

// The fill function of the first name equal to `name` byte for byte (case
// counts); English for any other name, the empty one and null included.
t_ui_texts_fill find_ui_texts_fill(const char* name);

// Runs the fill function of the configured language over the current texts.
void select_ui_language(const char* name);

// The catalogue code of the configured name; empty for English and for any
// name `find_ui_texts_fill` would take as English.
const char* find_messages_code(const char* name);

// Lets the C library's message catalogues (the toolkit's own buttons and
// choosers read them) speak the language of `code`, untranslated when empty
// or when no catalogue has the language. Only the messages category of the
// process locale changes: numbers are still written and read with ".".
void select_message_catalogues(const char* code);

// Dates are printed in the form of the user's environment (LC_TIME, as
// LC_ALL, LC_TIME or LANG name it), the C library's where it names none or
// one that is not installed. Only the time category changes: numbers are
// still written and read with ".".
void select_date_form_of_environment();
