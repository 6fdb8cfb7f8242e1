#pragma once
// One form of a part (an outline, its holes, its turned outlines) held so
// that identical units share it: copying a part copies a pointer, and only
// edit() makes the form this part's own again. Reads never copy, so a run
// of thousands of identical units keeps each form once; 99 000 units of a
// 200-point part once took 4 GB because every unit held its own copies.
// Writes go through edit() or the named mutators, so that a change to one
// unit never reaches the units it shares with.

#include <cstddef>
#include <memory>
#include <utility>

template <class T> class t_shared_form
{
  public:
    t_shared_form() = default;
    t_shared_form(T value) : value_(std::make_shared<T>(std::move(value))) {}
    t_shared_form& operator=(T value)
    {
        value_ = std::make_shared<T>(std::move(value));
        return *this;
    }

    const T& get() const { return value_ ? *value_ : none(); }
    operator const T&() const { return get(); }
    // The form as this part's own, copied first while other parts share it.
    T& edit()
    {
        if (!value_)
            value_ = std::make_shared<T>();
        else if (value_.use_count() > 1)
            value_ = std::make_shared<T>(*value_);
        return *value_;
    }
    bool shares_with(const t_shared_form& other) const { return value_ && value_ == other.value_; }
    // Which form is held, for telling shared forms apart; null for none.
    const void* identity() const { return value_.get(); }

    // As an optional.
    explicit operator bool() const { return static_cast<bool>(get()); }
    bool has_value() const { return get().has_value(); }
    const auto& operator*() const { return *get(); }
    const auto* operator->() const { return &*get(); }
    void reset() { value_.reset(); }
    template <class... A> auto& emplace(A&&... args) { return edit().emplace(std::forward<A>(args)...); }

    // As a vector.
    std::size_t size() const { return get().size(); }
    bool empty() const { return get().empty(); }
    const auto& operator[](std::size_t i) const { return get()[i]; }
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }
    void clear() { value_.reset(); }
    template <class... A> void assign(A&&... args) { edit().assign(std::forward<A>(args)...); }
    template <class... A> void resize(A&&... args) { edit().resize(std::forward<A>(args)...); }
    template <class V> void push_back(V&& v) { edit().push_back(std::forward<V>(v)); }

  private:
    static const T& none()
    {
        static const T empty_form{};
        return empty_form;
    }

    std::shared_ptr<T> value_;
};
