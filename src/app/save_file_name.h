#pragma once
// The name a save writes under. The desktop's file chooser hands back the name
// as typed, without the extension of the file type chosen in it, and asks
// before replacing only a file of that typed name.

#include <string>
#include <vector>

// The path to write for `chosen`, a path typed in a save chooser whose
// wildcard is `wildcard` ("PNG files (.png)|*.png", the toolkit's form of
// description and patterns, each filter's patterns parted by ";") with the
// filter at `filter_index` chosen. A file name that ends in an extension of
// that filter, or in one of `also_kept` (a further type the command writes),
// is kept as typed, the case of the extension aside; any other gets the
// filter's first extension: "kitchen.v2" becomes "kitchen.v2.png", and so
// does ".v2", a hidden name without an extension. A filter without an
// extension of its own ("*") keeps every name.
std::string saved_file_path(const std::string& chosen, const std::string& wildcard, int filter_index,
                            const std::vector<std::string>& also_kept = {});
