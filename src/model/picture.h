#pragma once
// The picture of an edge band or sheet material: bytes with their dimensions,
// kept inside the record, stored in XML as URL-safe base64 and loaded from or
// saved to a picture file beside a library. Nothing here draws or decodes
// images; the bytes are only kept, copied and restored.
//
// The buffer always holds exactly data_length() bytes: a stored length that
// the stored bytes do not back is refused on reading.

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

class t_picture
{
  public:
    // 1: the bytes of an image file as stored on disk; 0: raw pixels (or nothing).
    unsigned char type = 0;
    std::vector<unsigned char> data;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t num_channels = 0;
    unsigned char compressed = 0;

    uint64_t data_length() const { return data.size(); }

    void init() { *this = t_picture(); }
    void destroy() { clear(); }
    void clear() { *this = t_picture(); }
    void copy_construct(const t_picture& other) { *this = other; }
    t_picture& assign(const t_picture& other);

    bool has_plain_data() const { return !data.empty() && compressed == 0; }
    bool has_compressed_data() const { return !data.empty() && compressed != 0; }

    // Reads the whole file as the picture's bytes (type 1). A file that cannot be
    // read or is empty leaves an empty picture and gives false.
    bool load_file(const std::string& path);
    // No decoder exists for bitmap files: the picture is only emptied.
    bool load_bitmap_file(const std::string& path);
    // Writes the bytes of a type 1 picture (replacing the file atomically);
    // any other picture writes nothing and succeeds. An empty path fails.
    bool save_file(const std::string& path) const;
    // Relabels the bytes of an image file as width x height x channels raw
    // pixels, provided the buffer holds at least that many bytes (the rest is
    // dropped). A buffer too short is left as it is and gives false.
    bool mark_decoded();

    bool write_xml(pugi::xml_node element) const;
    // Every field is read anew. The bytes are kept only when "data" decodes to
    // exactly "data_length" bytes; a negative, oversized or unbacked length
    // leaves the picture without bytes and gives false.
    bool read_xml(pugi::xml_node element);
};

// The picture file of a library record: the folder text immediately followed
// by the record's file name. Nothing happens for an empty name; a name that
// would leave the folder is refused (false). Loading a name ending in a
// lower-case "p" (a bitmap) only empties the picture.
bool load_library_picture(t_picture& picture, const std::string& folder, const std::string& file_name);
bool save_library_picture(const t_picture& picture, const std::string& folder, const std::string& file_name);
