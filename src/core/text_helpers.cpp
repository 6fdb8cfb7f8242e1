#include "core/text_helpers.h"

#include <cctype>
#include <cstring>

bool bubble_sort(void* array, int count, std::size_t element_size, t_compare_function compare)
{
    if (count < 2 || !array || element_size == 0)
        return false;
    unsigned char* bytes = static_cast<unsigned char*>(array);
    auto at = [&](int i) { return bytes + static_cast<std::size_t>(i) * element_size; };
    bool moved = false;
    int lowest = 0; // pairs in front of this index are in their final order
    for (;;)
    {
        int last_exchange = -1;
        for (int i = count - 2; i >= lowest; --i)
        {
            if (compare(at(i), at(i + 1)) < 0)
            {
                swap_bytes(at(i), at(i + 1), element_size);
                last_exchange = i;
                moved = true;
            }
        }
        if (last_exchange < 0)
            break;
        lowest = last_exchange + 1;
        if (lowest > count - 2)
            break;
    }
    return moved;
}

void swap_bytes(void* a, void* b, std::size_t n)
{
    unsigned char* x = static_cast<unsigned char*>(a);
    unsigned char* y = static_cast<unsigned char*>(b);
    for (std::size_t i = 0; i < n; ++i)
    {
        const unsigned char t = x[i];
        x[i] = y[i];
        y[i] = t;
    }
}

bool next_csv_field(const char* text, char separator, char* buffer, std::size_t capacity, int* length)
{
    *length = 0;
    if (capacity > 0)
        buffer[0] = '\0';
    if (!text || text[0] == '\0')
        return false;
    int n = 0;
    while (text[n] != '\0' && text[n] != separator && text[n] != '\n')
        ++n;
    *length = n;
    if (text[n] == '\0')
        return false;
    if (capacity > 0)
    {
        const std::size_t copied = static_cast<std::size_t>(n) < capacity ? static_cast<std::size_t>(n) : capacity - 1;
        std::memcpy(buffer, text, copied);
        buffer[copied] = '\0';
    }
    return true;
}

namespace
{
const char base64url_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int base64url_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '-')
        return 62;
    if (c == '_')
        return 63;
    return -1;
}
} // namespace

int base64url_encode(int input_length, const unsigned char* input, int output_capacity, char* output)
{
    int written = 0;
    unsigned int bits = 0;
    int bit_count = 0;
    auto put = [&](unsigned int value) {
        if (written >= output_capacity)
            return false;
        output[written++] = base64url_alphabet[value & 63];
        return true;
    };
    for (int i = 0; i < input_length; ++i)
    {
        bits = (bits << 8) | input[i];
        bit_count += 8;
        while (bit_count >= 6)
        {
            bit_count -= 6;
            if (!put(bits >> bit_count))
                return -1;
        }
        bits &= (1u << bit_count) - 1;
    }
    if (bit_count > 0 && !put(bits << (6 - bit_count)))
        return -1;
    if (written < output_capacity)
        output[written] = '\0';
    return written;
}

int base64url_decode(int input_length, const char* input, int output_capacity, unsigned char* output)
{
    int written = 0;
    unsigned int bits = 0;
    int bit_count = 0;
    for (int i = 0; i < input_length; ++i)
    {
        const char c = input[i];
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        const int value = base64url_value(c);
        if (value < 0) // "=", the end of the text or any foreign character ends the data
            break;
        bits = (bits << 6) | static_cast<unsigned int>(value);
        bit_count += 6;
        if (bit_count >= 8)
        {
            bit_count -= 8;
            if (written >= output_capacity)
                return -1;
            output[written++] = static_cast<unsigned char>(bits >> bit_count);
            bits &= (1u << bit_count) - 1;
        }
    }
    return written;
}
