#pragma once
// An owned text that is never null; names, labels and materials compare
// without regard to case.

#include <string>

class t_cstring
{
  public:
    t_cstring() = default;
    t_cstring(const char* text) : value(text ? text : "") {}
    t_cstring(const t_cstring&) = default;
    t_cstring& operator=(const t_cstring&) = default;
    t_cstring(t_cstring&&) = default;
    t_cstring& operator=(t_cstring&&) = default;

    void init() { value.clear(); }
    void init_empty() { value.clear(); }
    static t_cstring from_text(const char* text);
    static t_cstring from_int(int n);
    static t_cstring from_double(double x);
    static t_cstring from_char(char c);
    void copy_construct(const t_cstring& other) { value = other.value; }
    void assign(const t_cstring& other);
    void assign_text(const char* text);
    void set_text(const char* text) { assign_text(text); }
    void clear() { value.clear(); }
    void destroy() { value.clear(); }

    int length() const { return static_cast<int>(value.size()); }
    bool is_empty() const { return value.empty(); }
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

    const char* c_str() const { return value.c_str(); }
    const std::string& str() const { return value; }

  private:
    std::string value;
};
