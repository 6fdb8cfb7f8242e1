#pragma once
// An export of every sheet to separate files names them after the chosen
// path with the sheet's number: "cut.dxf" gives "cut(1).dxf" … "cut(n).dxf".
// Files of those names already in the folder, from an earlier export or the
// user's own, are found here so the export can ask before it replaces them
// or leaves them beside the new ones.

#include <string>
#include <vector>

// "plan.dxf" and 2 give "plan(2).dxf": the number goes before the extension
// of the file name (not of a folder), or at the end when there is none.
std::string numbered_file_name(const std::string& path, int number);

// File names (without their folder), each list in the order of the numbers.
struct t_numbered_files
{
    // Numbered 1 … count: the export writes over them.
    std::vector<std::string> replaced;
    // Numbered beyond count: the export leaves them beside its own files.
    std::vector<std::string> remaining;
};

// The entries of the folder of `path`, other than folders, named exactly as
// numbered_file_name names a file of `path`: the same name before the number
// and the same extension, byte for byte as the folder holds them, and a
// number as it writes one (a positive whole number without a sign or leading
// zeros). "cut(01).dxf", "cut(0).dxf" and "cut(1).DXF" are no export's files.
// A folder that cannot be read gives none; the export then says why it
// cannot write there.
t_numbered_files existing_numbered_files(const std::string& path, int count);

// The question asked before an export of `count` numbered files when any of
// `files` exists, naming how many it would replace and how many would remain,
// each count with its first few names; empty when there is nothing to ask.
std::string numbered_files_question(const t_numbered_files& files, int count);
