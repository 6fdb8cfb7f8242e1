#pragma once
// An export of every sheet to separate files names them after the chosen
// path with the sheet's number: "cut.dxf" gives "cut(1).dxf" … "cut(n).dxf".
// Files of those names already in the folder, from an earlier export or the
// user's own, are found here so the export can ask before it replaces them
// or leaves them beside the new ones. A folder fed to a cutting machine
// must not hold sheets of two plans under one name: the export writes all of
// its files or none (t_atomic_file_set), and says why when it writes none.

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

// Why files of the export of `count` numbered files of `path` would not be
// written, each as its save would say it (save_refusal), in the order of
// their numbers; none when every one would be.
std::vector<std::string> numbered_files_refusals(const std::string& path, int count);

// Said in place of the question when `refusals` holds any: nothing was
// written, and the first few files that cannot be, each with why.
std::string numbered_files_refused_text(const std::vector<std::string>& refusals, int count);

// Said when a file of the set could not be written after all (a full disk),
// `failure` naming it and why: nothing was exported.
std::string numbered_files_not_exported_text(const std::string& failure);

// Whether the folder now holds numbered files that the question, asked
// about `asked`, did not name: the answer was given to other facts.
bool holds_files_not_asked_about(const t_numbered_files& now, const t_numbered_files& asked);

// Said when the files of the export of `count` numbered files of `path`
// could not all be replaced and those of `written` could not be put back as
// they were: which of them were written and which were not, each with its
// first few names.
std::string numbered_files_stopped_text(const std::string& path, int count,
                                        const std::vector<std::string>& written);
