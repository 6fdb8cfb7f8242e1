#pragma once
// The program's 32 x 32 icon, drawn once in eight colours: a stock sheet cut
// into parts.

#include <wx/icon.h>

const wxIcon& program_icon();
