#pragma once
// Every interface text buffer by name, for tests that walk the whole table.

#include "texts/ui_texts.h"

#include <cstddef>
#include <vector>

struct ui_text_slot
{
    const char* name;
    char* buffer;
    std::size_t bytes;
};

#define QUIL_LIST_UI_TEXT(name, bytes) {#name, name, bytes},
inline const std::vector<ui_text_slot> all_ui_text_slots = {QUIL_UI_TEXT_SLOTS(QUIL_LIST_UI_TEXT)};
#undef QUIL_LIST_UI_TEXT
