#pragma once
// An owned text that is never null; names, labels and materials compare
// without regard to case.
//
// A copy shares its original's text, which no holder changes in place: a
// label is copied from the part to each placed piece, the statistics' rows
// and the tables showing them, and a label of hundreds of characters copied
// byte for byte took a plan of 100 000 sheets half a gigabyte. A change
// gives the changed holder a text of its own.

#include <memory>
#include <string>

class t_cstring
{
  public:
    t_cstring() = default;
    t_cstring(const char* text) : value(shared(text ? text : "")) {}
    t_cstring(const t_cstring&) = default;
    t_cstring& operator=(const t_cstring&) = default;
    t_cstring(t_cstring&&) = default;
    t_cstring& operator=(t_cstring&&) = default;

    void init() { value.reset(); }
    void init_empty() { value.reset(); }
    static t_cstring from_text(const char* text);
    static t_cstring from_int(int n);
    static t_cstring from_double(double x);
    static t_cstring from_char(char c);
    void copy_construct(const t_cstring& other) { value = other.value; }
    void assign(const t_cstring& other);
    void assign_text(const char* text);
    void set_text(const char* text) { assign_text(text); }
    void clear() { value.reset(); }
    void destroy() { value.reset(); }

    int length() const { return static_cast<int>(str().size()); }
    bool is_empty() const { return !value; }
    bool equals(const t_cstring& other) const { return compare(other) == 0; }
    bool equals_text(const char* text) const { return compare_text(text) == 0; }
    int compare(const t_cstring& other) const { return compare_text(other.c_str()); }
    int compare_text(const char* text) const;
    t_cstring concat(const t_cstring& other) const { return concat_text(other.c_str()); }
    t_cstring concat_text(const char* text) const;
    void append(const t_cstring& other) { append_text(other.c_str()); }
    void append_text(const char* text);
    void erase(int position, int count);
    int find_char(char c) const;
    t_cstring to_upper() const;

    const char* c_str() const { return str().c_str(); }
    const std::string& str() const { return value ? *value : no_text(); }

  private:
    // Null for the empty text, so that the many empty fields of a row hold
    // nothing.
    static std::shared_ptr<const std::string> shared(std::string text);
    static const std::string& no_text();

    std::shared_ptr<const std::string> value;
};
