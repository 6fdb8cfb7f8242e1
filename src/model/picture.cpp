/*
 * Moves a picture's bytes between memory, a file on disk and an XML element without looking inside
 * the image. load_file and read_xml empty the picture first and fill a local buffer that is
 * swapped in only once it is complete, so a failure leaves no partial bytes. The type field steers
 * the rest: save_file writes only type 1, and mark_decoded turns type 1 into 0. The two library
 * functions resolve a file name against its folder before handing over to these methods.
 */
#include "model/picture.h"

#include "core/atomic_file.h"
#include "core/real_helpers.h"
#include "core/text_helpers.h"
#include "core/xml_values.h"
#include "model/library_file_name.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace
{
// The base64 helpers count in int.
constexpr uint64_t largest_encodable = (INT_MAX / 4) * 3 - 3;

// Only the first character of the number counts, and a missing element gives 0.
unsigned char digit_value(pugi::xml_node parent, const char* name)
{
    const pugi::xml_node child = parent.child(name);
    return child ? static_cast<unsigned char>(xml_number_text(child)[0] - '0') : 0;
}

void write_digit(pugi::xml_node parent, const char* name, unsigned char value)
{
    const char text[2] = {static_cast<char>('0' + value), '\0'};
    parent.append_child(name).text().set(text);
}
} // namespace

t_picture& t_picture::assign(const t_picture& other)
{
    if (&other != this)
        *this = other;
    return *this;
}

bool t_picture::load_file(const std::string& path)
{
    clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    bool loaded = false;
    if (std::fseek(file, 0, SEEK_END) == 0)
    {
        // ftell reports failure as -1, which the test for a positive length turns away together
        // with an empty file. The upper limit is the one write_xml has, so a file accepted here is
        // never too long to encode.
        const long length = std::ftell(file);
        if (length > 0 && static_cast<uint64_t>(length) <= largest_encodable &&
            std::fseek(file, 0, SEEK_SET) == 0)
        {
            std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
            if (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size())
            {
                data.swap(bytes);
                // clear has left width, height and num_channels at 0; they have to be set before
                // mark_decoded is called, or it works out 0 pixels and drops every byte.
                type = 1;
                loaded = true;
            }
        }
    }
    std::fclose(file);
    return loaded;
}

bool t_picture::load_bitmap_file(const std::string&)
{
    clear();
    return true;
}

bool t_picture::save_file(const std::string& path) const
{
    if (path.empty())
        return false;
    if (type != 1)
        return true;
    return write_file_atomically(path, std::string(data.begin(), data.end()));
}

bool t_picture::mark_decoded()
{
    if (type != 1 || data.empty())
        return true;
    // A picture of 100 x 50 with 3 channels needs 15000 bytes: a buffer of 16000 is cut to 15000,
    // one of 14000 is refused.
    const uint64_t pixels = static_cast<uint64_t>(width) * height * num_channels;
    if (pixels > data.size())
        return false;
    type = 0;
    data.resize(static_cast<std::size_t>(pixels));
    return true;
}

bool t_picture::write_xml(pugi::xml_node element) const
{
    // A picture over the limit still gets all its elements, but with length 0 and no text; the
    // false at the end tells the caller.
    const bool encodable = data.size() <= largest_encodable;
    const std::size_t length = encodable ? data.size() : 0;
    char number[32];
    write_xml_int(element, "width", static_cast<int32_t>(width));
    write_xml_int(element, "height", static_cast<int32_t>(height));
    print_c(number, sizeof number, "%lu", static_cast<unsigned long>(length));
    element.append_child("data_length").text().set(number);
    write_xml_int(element, "num_channels", static_cast<int32_t>(num_channels));
    write_digit(element, "compressed", compressed);
    write_digit(element, "type", type);
    // Each started group of 3 bytes takes 4 characters, and one more is kept spare: 4 bytes give
    // (4 + 2) / 3 * 4 + 1 = 9. At the limit of 1610612730 bytes this is 2147483641, which still
    // fits the int passed below.
    std::string text((length + 2) / 3 * 4 + 1, '\0');
    const int written = length == 0 ? 0
                                    : base64url_encode(static_cast<int>(length), data.data(),
                                                       static_cast<int>(text.size()), &text[0]);
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    element.append_child("data").text().set(text.c_str());
    return encodable;
}

bool t_picture::read_xml(pugi::xml_node element)
{
    clear();
    width = static_cast<uint32_t>(read_xml_int(element, "width", 0));
    height = static_cast<uint32_t>(read_xml_int(element, "height", 0));
    num_channels = static_cast<uint32_t>(read_xml_int(element, "num_channels", 0));
    const int32_t announced = read_xml_int(element, "data_length", 0);
    compressed = digit_value(element, "compressed");
    type = digit_value(element, "type");

    const pugi::xml_node text_node = element.child("data");
    // With an announced length of 0 the text is not looked at, and a missing "data" element is
    // accepted.
    if (announced == 0)
        return true;
    if (announced < 0 || !text_node)
        return false;
    const char* text = text_node.text().get();
    const std::size_t text_length = std::strlen(text);
    // Every byte takes more than one character, so a longer announcement cannot be backed.
    if (static_cast<uint64_t>(announced) > text_length || text_length > INT_MAX)
        return false;
    // Allocated only after the length was held against the text, so a short file cannot ask for a
    // huge buffer.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(announced));
    const int decoded = base64url_decode(static_cast<int>(text_length), text, announced, bytes.data());
    // On a mismatch the picture keeps the dimensions, type and compressed digit just read, while
    // data stays empty.
    if (decoded != announced)
        return false;
    data.swap(bytes);
    return true;
}

bool load_library_picture(t_picture& picture, const std::string& folder, const std::string& file_name)
{
    if (file_name.empty())
        return true;
    // An empty path stands for a refused name; the picture is then left as it was, not emptied.
    const std::string path = library_file_path(folder, file_name);
    if (path.empty())
        return false;
    // back() needs the non-empty name ensured above. "oak.bmp" takes this branch, while "oak.BMP"
    // ends in a capital letter and is loaded as plain bytes.
    if (file_name.back() == 'p')
        return picture.load_bitmap_file(path);
    return picture.load_file(path);
}

bool save_library_picture(const t_picture& picture, const std::string& folder, const std::string& file_name)
{
    if (file_name.empty())
        return true;
    const std::string path = library_file_path(folder, file_name);
    return !path.empty() && picture.save_file(path);
}
