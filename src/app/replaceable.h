#pragma once
// A program-wide object that tests replace: the program's own one until
// another is installed, and again once null is installed.

template <typename T> class t_replaceable
{
  public:
    explicit t_replaceable(T& own) : own(own) {}
    T& get() const { return installed ? *installed : own; }
    // Not owned.
    void install(T* replacement) { installed = replacement; }

  private:
    T& own;
    T* installed = nullptr;
};
