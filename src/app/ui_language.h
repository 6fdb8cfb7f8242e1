#pragma once
// Choosing the language of the interface texts by its configured English name.

using t_ui_texts_fill = void (*)();

struct t_ui_language
{
    const char* name;
    t_ui_texts_fill fill;
};

// The configured names in the order they are compared; Romanian is "Romana".
constexpr int ui_language_count = 36;
extern const t_ui_language ui_languages[ui_language_count];

// The fill function of the first name equal to `name` byte for byte (case
// counts); English for any other name, the empty one and null included.
t_ui_texts_fill find_ui_texts_fill(const char* name);

// Runs the fill function of the configured language over the current texts.
void select_ui_language(const char* name);
