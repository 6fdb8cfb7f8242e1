#pragma once
// One row of a raster grid: the occupied stretches of a horizontal band as
// closed integer intervals along x, in order of their start. Intervals that
// share an end point are joined; integer neighbours ([0, 5], [6, 8]) are not,
// since the fitting tests treat the end points themselves as free.

#include <cstdint>
#include <memory>
#include <vector>

struct t_interval
{
    int32_t start = 0;
    int32_t end = 0;

    bool operator==(const t_interval& o) const { return start == o.start && end == o.end; }
};

struct t_interval_node
{
    std::unique_ptr<t_interval_node> next;
    int32_t start = 0;
    int32_t end = 0;

    t_interval_node() = default;
    t_interval_node(int32_t start_, int32_t end_) : start(start_), end(end_) {}
};

struct t_interval_list
{
    std::unique_ptr<t_interval_node> head;
    // Borrowed: the last node of the chain owned through head.
    t_interval_node* tail = nullptr;
    int32_t count = 0;

    t_interval_list() = default;
    t_interval_list(const t_interval_list& other) { copy_construct(other); }
    t_interval_list& operator=(const t_interval_list& other)
    {
        assign(other);
        return *this;
    }
    t_interval_list(t_interval_list&& other) noexcept;
    t_interval_list& operator=(t_interval_list&& other) noexcept;
    ~t_interval_list() { clear(); }

    void init() { clear(); }
    // Releases every node and leaves the list empty.
    void free_nodes() { clear(); }
    void clear();
    void append(int32_t start, int32_t end);
    void append_copy(const t_interval& pair) { append(pair.start, pair.end); }
    void append_node(std::unique_ptr<t_interval_node> node);
    // n from 0 to count - 1; any other n changes nothing.
    void remove_at(int n);
    void remove_at_checked(int n) { remove_at(n); }
    // The new interval becomes node n; n <= 0 makes it the head, n >= count
    // appends it.
    void insert_at(int n, const t_interval& pair, int32_t shift);
    void insert_values_at(int n, int32_t start, int32_t end, int32_t shift);
    void insert_node_at(int n, std::unique_ptr<t_interval_node> node);
    // Replaces the ends of node n (the head for n <= 0); none when there is no
    // such node.
    t_interval_node* set_at(int n, const t_interval& pair);
    // Requires the row ordered by start.
    void coalesce();
    // Both rows ordered by start. An interval of other whose shifted start
    // equals an existing start goes after it.
    void merge_shifted(const t_interval_list& other, int32_t shift);
    void merge_even(const t_interval_list& other);
    void merge_odd(const t_interval_list& other);
    // Both rows ordered and coalesced. Removes what the other row's intervals
    // at odd positions cover, keeping the shared end points; intervals at even
    // positions are passed over.
    void subtract_odd(const t_interval_list& other);
    // Joins a grid placed to the right: the caller guarantees that the first
    // shifted start is not less than this row's last end.
    void append_shifted_row(const t_interval_list& other, int32_t shift);
    void copy_construct(const t_interval_list& other);
    void assign(const t_interval_list& other);

    std::vector<t_interval> intervals() const;

  private:
    // The link that holds node n (or the end link for n >= count).
    std::unique_ptr<t_interval_node>* link_at(int n);
    void insert_link(std::unique_ptr<t_interval_node>* link, std::unique_ptr<t_interval_node> node);
    // Restores tail and count after the chain was edited through its links.
    void recount();
    template <class Keep> void merge_filtered(const t_interval_list& other, int32_t shift, Keep keep);
};
