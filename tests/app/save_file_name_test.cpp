// The name a save writes under, from the name typed in the file chooser and
// the file type chosen there.

#include "app/save_file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(save_file_name, a_name_gets_the_chosen_types_extension_unless_it_has_one_of_its_own)
{
    const std::string png = "Picture PNG (.png)|*.png";
    const std::string pictures = "Pictures|*.png;*.PNG| JPEG | *.jpg ; *.jpeg |All files|*";
    const struct
    {
        const char* typed;
        std::string wildcard;
        int filter;
        std::vector<std::string> also_kept;
        const char* saved;
    } cases[] = {
        {"/home/u/sheet4", png, 0, {}, "/home/u/sheet4.png"},
        {"/home/u/sheet4.png", png, 0, {}, "/home/u/sheet4.png"},
        {"/home/u/sheet4.PNG", png, 0, {}, "/home/u/sheet4.PNG"},
        {"/home/u/sheet4.Png", png, 0, {}, "/home/u/sheet4.Png"},
        // A dot in the name is no extension of the chosen type.
        {"/home/u/kitchen.v2", png, 0, {}, "/home/u/kitchen.v2.png"},
        {"/home/u/kitchen.v2.png", png, 0, {}, "/home/u/kitchen.v2.png"},
        {"/home/u/kitchen.pngs", png, 0, {}, "/home/u/kitchen.pngs.png"},
        {"/home/u/kitchenpng", png, 0, {}, "/home/u/kitchenpng.png"},
        {"/home/u/plan.dxf", png, 0, {}, "/home/u/plan.dxf.png"},
        // A hidden name has no extension; a dot in a folder's name is no
        // extension of the file's.
        {"/home/u/.png", png, 0, {}, "/home/u/.png.png"},
        {"/home/u/shots.png/sheet", png, 0, {}, "/home/u/shots.png/sheet.png"},
        {"sheet", png, 0, {}, "sheet.png"},
        // Further types the command writes keep their names too.
        {"/home/u/parts.csv", "XML files (.xml)|*.xml", 0, {"csv"}, "/home/u/parts.csv"},
        {"/home/u/parts.CSV", "XML files (.xml)|*.xml", 0, {"csv"}, "/home/u/parts.CSV"},
        {"/home/u/parts", "XML files (.xml)|*.xml", 0, {"csv"}, "/home/u/parts.xml"},
        {"/home/u/parts.csv", "XML files (.xml)|*.xml", 0, {}, "/home/u/parts.csv.xml"},
        // The chosen filter's patterns, any of them, blanks around them aside.
        {"/a/b", pictures, 1, {}, "/a/b.jpg"},
        {"/a/b.jpeg", pictures, 1, {}, "/a/b.jpeg"},
        {"/a/b.png", pictures, 1, {}, "/a/b.png.jpg"},
        {"/a/b.png", pictures, 0, {}, "/a/b.png"},
        // A filter of every file, or one past the filters, adds nothing.
        {"/a/b", pictures, 2, {}, "/a/b"},
        {"/a/b", pictures, 3, {}, "/a/b"},
        {"/a/b", "All|*.*", 0, {}, "/a/b"},
        {"/a/b", "*.csv", 0, {}, "/a/b.csv"},
        {"/a/b", "", 0, {}, "/a/b"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.typed) + " with " + c.wildcard + " #" + std::to_string(c.filter));
        EXPECT_EQ(saved_file_path(c.typed, c.wildcard, c.filter, c.also_kept), c.saved);
    }
}
