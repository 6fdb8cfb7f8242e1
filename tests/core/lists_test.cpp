/*
 * Exercises the singly and doubly linked lists, the bubble sort and the text helpers for CSV
 * fields, base64url and character encodings. The list tests store addresses of one shared array,
 * so they can check the pointers handed back as well as the values. Doubly linked lists are read
 * from both ends, because a wrong back link would not show in a forward walk. The text tests run
 * tables of cases, and where a conversion has an inverse they feed its result back through it.
 */
#include "core/lists.h"
#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The lists hold pointers to these elements and not the numbers, so expectations such as
// &values[2] compare identity.
int values[] = {10, 20, 30, 40};

std::vector<int> contents(const t_list& list)
{
    std::vector<int> out;
    for (t_list_node* n = list.head; n; n = n->next)
        out.push_back(*static_cast<int*>(n->data));
    return out;
}

std::vector<int> contents(const t_double_list& list)
{
    std::vector<int> out;
    t_double_list_node* n = list.head;
    // The count bounds the walk because in a closed ring the tail's next is the head, and a test
    // for null alone would go round forever.
    for (int i = 0; n && i < list.count; ++i, n = n->next)
        out.push_back(*static_cast<int*>(n->data));
    return out;
}

// Walks the back links from the tail: they must mirror the forward links.
std::vector<int> contents_backwards(const t_double_list& list)
{
    std::vector<int> out;
    t_double_list_node* n = list.tail;
    // Inserting at the front turns the tail-to-head walk back into list order, so the result can
    // be compared directly with contents().
    for (int i = 0; n && i < list.count; ++i, n = n->previous)
        out.insert(out.begin(), *static_cast<int*>(n->data));
    return out;
}
} // namespace

TEST(List, RemovalKeepsHeadTailAndCount)
{
    t_list list;
    for (int& v : values)
        list.append(&v);
    // Removing the last node must move the tail back to the node of 30, which last_data() then
    // shows.
    list.remove_at(3);
    EXPECT_EQ(contents(list), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(list.last_data(), &values[2]);
    // An index past the end removes nothing, so the count stays 3.
    list.remove_at(7);
    EXPECT_EQ(list.count, 3);
    list.remove_at(1);
    EXPECT_EQ(contents(list), (std::vector<int>{10, 30}));
    // Erasing returns the node after the erased one, here that of 30, which lets a loop continue
    // from the result.
    t_list_node* next = list.erase_node(list.head, nullptr);
    EXPECT_EQ(t_list::node_data(next), &values[2]);
    list.remove_at(0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.count, 0);
    // Popping from an empty list must leave it empty and usable.
    list.pop_front();
    EXPECT_EQ(list.first_data(), nullptr);
}

TEST(List, IndexingAssignAndSplice)
{
    t_list a, b;
    a.append(&values[0]);
    a.append(&values[1]);
    b.append(&values[2]);
    b.append(&values[3]);
    // data_at takes a negative index as the first element but gives null past the end, whereas
    // node_at gives null for a negative index too.
    EXPECT_EQ(a.data_at(-5), &values[0]);
    EXPECT_EQ(a.data_at(2), nullptr);
    EXPECT_EQ(a.node_at(-1), nullptr);
    a.set_data_at(1, &values[3]);
    EXPECT_EQ(contents(a), (std::vector<int>{10, 40}));
    t_list c;
    c.assign(a);
    // Assigning a list to itself must keep its contents; clearing the target before copying would
    // lose them.
    c.assign(c);
    EXPECT_EQ(contents(c), (std::vector<int>{10, 40}));
    // Splicing moves the elements of b to the end of a and leaves b empty, so no node belongs to
    // both lists.
    a.splice(b);
    EXPECT_EQ(contents(a), (std::vector<int>{10, 40, 30, 40}));
    EXPECT_EQ(a.count, 4);
    EXPECT_EQ(b.count, 0);
    EXPECT_EQ(b.head, nullptr);
    // An append after the splice shows that the tail of a moved on to the last node taken from b.
    a.append(&values[1]);
    EXPECT_EQ(a.last_data(), &values[1]);
}

TEST(DoubleList, InsertRemoveKeepBothDirections)
{
    t_double_list list;
    list.append(&values[1]);
    list.insert_at(0, &values[0]);
    // Index 9 is past the end of a list of two, so 40 is appended; index 2 then puts 30 between 20
    // and 40.
    list.insert_at(9, &values[3]);
    list.insert_at(2, &values[2]);
    EXPECT_EQ(contents(list), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(contents_backwards(list), contents(list));
    list.remove_at(3);
    list.remove_at(0);
    EXPECT_EQ(contents(list), (std::vector<int>{20, 30}));
    EXPECT_EQ(contents_backwards(list), contents(list));
    t_double_list copy(list);
    EXPECT_EQ(contents(copy), (std::vector<int>{20, 30}));
    EXPECT_EQ(t_double_list::next_data(list.head), &values[2]);
    EXPECT_EQ(t_double_list::next_data(list.tail), nullptr);
    // The wrapped forms go from the tail to the head and back even though this list was not closed
    // into a ring; next_data gives null at the same tail.
    EXPECT_EQ(list.next_data_wrapped(list.tail), &values[1]);
    EXPECT_EQ(list.previous_data_wrapped(list.head), &values[2]);
    // Nothing follows the tail, so erasing it returns null, and the one node left is both head and
    // tail.
    EXPECT_EQ(list.erase(list.tail), nullptr);
    EXPECT_EQ(list.tail, list.head);
}

TEST(DoubleList, RingOperations)
{
    t_double_list ring;
    for (int& v : values)
        ring.append(&v);
    ring.close_ring();
    EXPECT_EQ(ring.tail->next, ring.head);
    EXPECT_EQ(ring.head->previous, ring.tail);
    // Erasing the head returns its successor, which is by then the new head. The link from the
    // tail must follow to it, or the ring would lead into a freed node.
    EXPECT_EQ(ring.erase_in_ring(ring.head), ring.head);
    EXPECT_EQ(contents(ring), (std::vector<int>{20, 30, 40}));
    EXPECT_EQ(ring.tail->next, ring.head);
    ring.erase_in_ring(ring.tail);
    EXPECT_EQ(contents(ring), (std::vector<int>{20, 30}));
    EXPECT_EQ(ring.head->previous, ring.tail);
    ring.remove_at(1);
    EXPECT_EQ(ring.count, 1);
    // Erasing the only node must return null and not the node itself, although in a ring of one it
    // is its own neighbour.
    EXPECT_EQ(ring.erase_in_ring(ring.head), nullptr);
    EXPECT_EQ(ring.head, nullptr);
    EXPECT_EQ(ring.count, 0);
    // A ring that is dropped frees all its nodes (checked by the sanitizer build).
    t_double_list closed;
    closed.append(&values[0]);
    closed.append(&values[1]);
    closed.close_ring();
}

namespace
{
// The result is positive when a is the larger. bubble_sort puts such an element first, so this
// ordinary ascending comparison yields descending order.
int compare_ints(const void* a, const void* b)
{
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

// The tag takes no part in the comparison; it tells items with equal keys apart so that their
// order after sorting can be seen.
struct keyed
{
    int key;
    char tag;
};

int compare_keys(const void* a, const void* b)
{
    return static_cast<const keyed*>(a)->key - static_cast<const keyed*>(b)->key;
}
} // namespace

TEST(BubbleSort, DescendingForDifferenceCompareAndStable)
{
    struct sort_case
    {
        std::vector<int> input, output;
        bool moved;
    };
    const sort_case cases[] = {
        {{3, 1, 2}, {3, 2, 1}, true},
        {{3, 2, 1}, {3, 2, 1}, false},
        {{}, {}, false},
        {{5}, {5}, false},
        {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, true},
    };
    // Each case is copied because the sort works in place and the table is const. The returned
    // flag tells whether elements were moved, so it is false for sorted, empty and single-element
    // input.
    for (auto c : cases)
    {
        EXPECT_EQ(bubble_sort(c.input.data(), static_cast<int>(c.input.size()), sizeof(int), compare_ints),
                  c.moved);
        EXPECT_EQ(c.input, c.output);
    }
    keyed items[] = {{1, 'a'}, {2, 'b'}, {1, 'c'}, {2, 'd'}, {1, 'e'}};
    bubble_sort(items, 5, sizeof(keyed), compare_keys);
    std::string order;
    for (const auto& k : items)
        order += k.tag;
    // The items with key 2 come first as b, d and those with key 1 follow as a, c, e, each group
    // in its input order.
    EXPECT_EQ(order, "bdace");
}

TEST(CsvField, FieldsSeparatorsAndUnendedLastField)
{
    char buffer[16];
    int length = -1;
    const char* line = "12;34\n";
    ASSERT_TRUE(next_csv_field(line, ';', buffer, sizeof buffer, &length));
    EXPECT_STREQ(buffer, "12");
    EXPECT_EQ(length, 2);
    // The length leaves out the separator, so one more steps over it: 2 + 1 brings the line to
    // "34".
    line += length + 1;
    ASSERT_TRUE(next_csv_field(line, ';', buffer, sizeof buffer, &length));
    EXPECT_STREQ(buffer, "34");
    // False means that the text ended before a separator or line end; the length is still set, so
    // the caller can use the last field.
    EXPECT_FALSE(next_csv_field("34", ';', buffer, sizeof buffer, &length));
    EXPECT_EQ(length, 2);
    EXPECT_FALSE(next_csv_field("", ';', buffer, sizeof buffer, &length));
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(next_csv_field(";x", ';', buffer, sizeof buffer, &length));
    EXPECT_EQ(length, 0);
    EXPECT_STREQ(buffer, "");
    // Only the separator and the newline end a field here, so the leading space and the carriage
    // return stay in it.
    EXPECT_TRUE(next_csv_field(" a\r;", ';', buffer, sizeof buffer, &length));
    EXPECT_STREQ(buffer, " a\r");
}

TEST(CsvField, LongFieldIsCutToTheBufferButFullyCounted)
{
    char buffer[4] = {'x', 'x', 'x', 'x'};
    int length = 0;
    ASSERT_TRUE(next_csv_field("abcdefgh;z", ';', buffer, sizeof buffer, &length));
    EXPECT_STREQ(buffer, "abc");
    // The buffer takes three characters and the terminator, but the length counts all eight, so
    // stepping by length + 1 still reaches the next field.
    EXPECT_EQ(length, 8);
}

TEST(Base64Url, EncodeDecodeCases)
{
    struct codec_case
    {
        std::string bytes, text;
    };
    // The encoded text carries no '=' padding. The bytes FB FF FE split into the six-bit values
    // 62, 63, 63, 62, which this alphabet writes as '-' and '_'.
    const codec_case cases[] = {
        {"abc", "YWJj"},
        {"ab", "YWI"},
        {"a", "YQ"},
        {"", ""},
        {"\xfb\xff\xfe", "-__-"},
        {"hello world", "aGVsbG8gd29ybGQ"},
    };
    for (const auto& c : cases)
    {
        char text[64];
        const int n =
            base64url_encode(static_cast<int>(c.bytes.size()),
                             reinterpret_cast<const unsigned char*>(c.bytes.data()), sizeof text, text);
        ASSERT_EQ(n, static_cast<int>(c.text.size()));
        EXPECT_EQ(std::string(text), c.text);
        unsigned char bytes[64];
        const int m = base64url_decode(n, text, sizeof bytes, bytes);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(m)), c.bytes);
    }
}

TEST(Base64Url, StopsAndRefusesAsDocumented)
{
    unsigned char bytes[8];
    // Decoding stops at '='. The two letters before it carry 12 bits, enough for the one byte 'a',
    // and the four left over are dropped.
    EXPECT_EQ(base64url_decode(5, "YW=Jj", sizeof bytes, bytes), 1);
    EXPECT_EQ(bytes[0], 'a');
    // The space and the newline are skipped, so the four letters left give three bytes.
    EXPECT_EQ(base64url_decode(6, "Y W\nJj", sizeof bytes, bytes), 3);
    EXPECT_EQ(base64url_decode(4, "YWJj", 2, bytes), -1);
    char text[3];
    // Three bytes need four letters and a terminator, which three characters cannot hold.
    EXPECT_EQ(base64url_encode(3, reinterpret_cast<const unsigned char*>("abc"), 3, text), -1);
    // Empty input still writes the terminator, so it needs room for one character; a null source
    // is accepted with a size of 0.
    EXPECT_EQ(base64url_encode(0, nullptr, 1, text), 0);
    EXPECT_EQ(text[0], '\0');
}

TEST(TextHelpers, BytesOutsideWellFormedUtf8AreEscaped)
{
    // Each byte of a malformed sequence is escaped on its own, while well-formed text around it
    // passes unchanged. The zero byte counts as ordinary text, which is why that case gives its
    // length explicitly.
    const struct
    {
        std::string text, escaped;
    } cases[] = {
        {"", ""},
        {"plain 12;3", "plain 12;3"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82",
         "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82"},
        {"12;\xFF\xFE;1", "12;\\xFF\\xFE;1"},
        {"\xC3", "\\xC3"},                            // cut short at the end
        {"\xC3(", "\\xC3("},                          // a lead byte without its follower
        {"\xC0\xAF", "\\xC0\\xAF"},                   // overlong slash
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},          // overlong in three bytes
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},          // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\x80"
         "a\xBF",
         "\\x80a\\xBF"}, // followers alone
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(escape_invalid_utf8(c.text), c.escaped) << c.escaped;
        // Escaped text is well-formed, so escaping it again must change nothing.
        EXPECT_EQ(escape_invalid_utf8(c.escaped), c.escaped);
    }
}

TEST(TextHelpers, TextThatIsNotUtf8IsReadAsWindows1252)
{
    const struct
    {
        std::string text, decoded;
    } cases[] = {
        {"", ""},
        {"plain 12;3", "plain 12;3"},
        // Well-formed UTF-8 is kept, even where its bytes would spell Windows-1252 letters.
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},
        {"m\xE9lamine;Ti\xE8re\xFF", "m\xC3\xA9lamine;Ti\xC3\xA8re\xC3\xBF"},
        // One bad byte makes the whole text single-byte: 0xC3 0xA9 is then two letters.
        {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
        // The range where Windows-1252 differs from ISO 8859-1, with an undefined byte.
        {"\x80\x8A\x8D\x9F\xA0", "\xE2\x82\xAC\xC5\xA0\xC2\x8D\xC5\xB8\xC2\xA0"},
        {"\x96\x85\x99", "\xE2\x80\x93\xE2\x80\xA6\xE2\x84\xA2"},
    };
    for (const auto& c : cases)
    {
        const std::string decoded = utf8_from_windows_1252_unless_utf8(c.text);
        EXPECT_EQ(decoded, c.decoded) << escape_invalid_utf8(c.text);
        // Whichever way the text was read, the result must be well-formed UTF-8, so there is
        // nothing in it to escape.
        EXPECT_EQ(escape_invalid_utf8(decoded), decoded);
    }
    // A file in Windows-1252 reads every line in it, UTF-8 or not.
    EXPECT_EQ(utf8_from_windows_1252("T\xC3\xBCr \xDF\xA0"), "T\xC3\x83\xC2\xBCr \xC3\x9F\xC2\xA0");
    EXPECT_EQ(utf8_from_windows_1252("m\xE9lamine"), "m\xC3\xA9lamine");
}

// A file read as Windows-1252 is written back in it: every byte read comes
// back as it was, and a character the code page has no byte for is told.
TEST(TextHelpers, TextReadAsWindows1252IsWrittenBackByteForByte)
{
    // The run from 0x01 to 0xFF is not valid UTF-8, since 0x80 follows 0x7F without a lead byte.
    // It is therefore read as Windows-1252, and the way back covers each of these bytes.
    std::string every_byte;
    for (int byte = 1; byte < 256; ++byte)
        every_byte += static_cast<char>(byte);
    for (const std::string& bytes : {every_byte, std::string("\x80"), std::string("M\xFCller;K\xFC")})
    {
        std::string written;
        ASSERT_TRUE(windows_1252_from_utf8(utf8_from_windows_1252_unless_utf8(bytes), written));
        EXPECT_EQ(written, bytes);
    }
    const struct
    {
        const char* text;
        const char* bytes; // null: no byte for it
    } cases[] = {
        {"plain", "plain"},
        {"\xE2\x82\xAC \xC5\xB8 \xC2\x81", "\x80 \x9F \x81"},
        {"\xC3\xBF\xC2\xA0", "\xFF\xA0"},
        // The C1 controls have no byte but the five Windows-1252 leaves
        // undefined, as which those five are read: U+0085 written as 0x85
        // would read back as an ellipsis.
        {"\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x8D\x8F\x90\x9D"},
        {"\xC2\x80", nullptr},
        {"\xC2\x85", nullptr},
        {"a\xC2\x9F", nullptr},
        {"\xE4\xB8\xAD", nullptr},
        {"\xC5\x91", nullptr}, // Hungarian o with double acute, of Windows-1250
        {"a\xF0\x9F\x93\x90", nullptr},
        {"\xE9", nullptr}, // not UTF-8
    };
    for (const auto& c : cases)
    {
        std::string written;
        EXPECT_EQ(windows_1252_from_utf8(c.text, written), c.bytes != nullptr) << escape_invalid_utf8(c.text);
        // Where no byte form exists only the false result is checked; what the output then holds
        // is left open.
        if (c.bytes)
        {
            EXPECT_EQ(written, c.bytes);
        }
    }
}
