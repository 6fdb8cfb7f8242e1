/*
 * Keeps a row as a singly linked chain, owned from head through each node's next, with tail and
 * count maintained beside it. Edits work on links, the pointers that own a node, so the head needs
 * no case of its own. Insertion keeps tail and count right as it goes; the other edits restore
 * them by a recount or while coalescing. Merging inserts in start order and leaves overlaps to a
 * final coalesce, while subtraction trims, splits or drops nodes in one forward pass.
 */
#include "nesting/interval_list.h"

#include <algorithm>
#include <utility>

t_interval_list::t_interval_list(t_interval_list&& other) noexcept
    : head(std::move(other.head)), tail(other.tail), count(other.count)
{
    // Moving head empties it, but tail and count are plain values. A tail left behind would make
    // the next append on other write into this list's chain.
    other.tail = nullptr;
    other.count = 0;
}

t_interval_list& t_interval_list::operator=(t_interval_list&& other) noexcept
{
    // Without this test a self-move would clear the list before moving from it.
    if (this != &other)
    {
        clear();
        head = std::move(other.head);
        tail = other.tail;
        count = other.count;
        other.tail = nullptr;
        other.count = 0;
    }
    return *this;
}

void t_interval_list::clear()
{
    // One node at a time: a recursive release of a long chain could exhaust
    // the stack.
    while (head)
        head = std::move(head->next);
    tail = nullptr;
    count = 0;
}

void t_interval_list::append(int32_t start, int32_t end)
{
    append_node(std::make_unique<t_interval_node>(start, end));
}

void t_interval_list::append_node(std::unique_ptr<t_interval_node> node)
{
    if (!node)
        return;
    // Only the node itself is taken; a chain still hanging on it is released.
    node->next.reset();
    insert_link(tail ? &tail->next : &head, std::move(node));
}

std::unique_ptr<t_interval_node>* t_interval_list::link_at(int n)
{
    std::unique_ptr<t_interval_node>* link = &head;
    for (int i = 0; i < n && *link; ++i)
        link = &(*link)->next;
    return link;
}

// The link must belong to this list. It stays valid afterwards and then holds the new node, which
// merge_filtered uses to step on.
void t_interval_list::insert_link(std::unique_ptr<t_interval_node>* link,
                                  std::unique_ptr<t_interval_node> node)
{
    node->next = std::move(*link);
    *link = std::move(node);
    if (!(*link)->next)
        tail = link->get();
    ++count;
}

void t_interval_list::recount()
{
    count = 0;
    tail = nullptr;
    for (t_interval_node* n = head.get(); n; n = n->next.get())
    {
        ++count;
        tail = n;
    }
}

void t_interval_list::remove_at(int n)
{
    if (n < 0 || n >= count)
        return;
    std::unique_ptr<t_interval_node>* link = link_at(n);
    if (!*link)
        return;
    *link = std::move((*link)->next);
    // The removed node may have been the tail, and a singly linked chain has no way back to the
    // one before it.
    recount();
}

void t_interval_list::insert_at(int n, const t_interval& pair, int32_t shift)
{
    insert_values_at(n, pair.start, pair.end, shift);
}

void t_interval_list::insert_values_at(int n, int32_t start, int32_t end, int32_t shift)
{
    insert_node_at(n, std::make_unique<t_interval_node>(start + shift, end + shift));
}

void t_interval_list::insert_node_at(int n, std::unique_ptr<t_interval_node> node)
{
    if (!node)
        return;
    node->next.reset();
    insert_link(link_at(std::max(n, 0)), std::move(node));
}

// Neither sorts nor joins afterwards, so the caller must keep the row ordered by start.
t_interval_node* t_interval_list::set_at(int n, const t_interval& pair)
{
    t_interval_node* node = link_at(std::max(n, 0))->get();
    if (node)
    {
        node->start = pair.start;
        node->end = pair.end;
    }
    return node;
}

void t_interval_list::coalesce()
{
    t_interval_node* current = head.get();
    while (current && current->next)
    {
        t_interval_node* successor = current->next.get();
        if (successor->start <= current->end)
        {
            // The larger end is kept because the successor may lie inside: [0, 10] and [2, 4] stay
            // [0, 10]. current does not move on, since its new end may reach the following
            // interval too.
            current->end = std::max(current->end, successor->end);
            current->next = std::move(successor->next);
            --count;
        }
        else
            current = successor;
    }
    // current is now the last node, or null for an empty row.
    tail = current;
}

template <class Keep>
void t_interval_list::merge_filtered(const t_interval_list& other, int32_t shift, Keep keep)
{
    std::unique_ptr<t_interval_node>* link = &head;
    int index = 0;
    for (const t_interval_node* o = other.head.get(); o; o = o->next.get(), ++index)
    {
        if (!keep(index))
            continue;
        const int32_t start = o->start + shift;
        // link never goes back to the head: the starts of other rise, and one shift for all keeps
        // their order.
        while (*link && (*link)->start <= start)
            link = &(*link)->next;
        insert_link(link, std::make_unique<t_interval_node>(start, o->end + shift));
        link = &(*link)->next;
    }
    coalesce();
}

void t_interval_list::merge_shifted(const t_interval_list& other, int32_t shift)
{
    merge_filtered(other, shift, [](int) { return true; });
}

void t_interval_list::merge_even(const t_interval_list& other)
{
    // The index counts positions in other, so the result depends on other being coalesced as its
    // positions were meant.
    merge_filtered(other, 0, [](int i) { return i % 2 == 0; });
}

void t_interval_list::merge_odd(const t_interval_list& other)
{
    merge_filtered(other, 0, [](int i) { return i % 2 == 1; });
}

// Each step either moves past a node, moves past an interval of other, or cuts the node. A node
// covered completely is unlinked, and link then already holds its successor.
void t_interval_list::subtract_odd(const t_interval_list& other)
{
    std::unique_ptr<t_interval_node>* link = &head;
    const t_interval_node* o = other.head.get();
    int index = 0;
    while (*link && o)
    {
        t_interval_node* current = link->get();
        if (current->end <= o->start)
            link = &current->next;
        else if (current->start >= o->end || index % 2 == 0)
        {
            o = o->next.get();
            ++index;
        }
        else if (o->start > current->start)
        {
            const int32_t old_end = current->end;
            current->end = o->start;
            // The cut lies inside the node: [0, 20] less [5, 8] leaves [0, 5] and a new node [8,
            // 20]. o is kept, as it may also cover part of the nodes that follow.
            if (old_end > o->end)
            {
                auto rest = std::make_unique<t_interval_node>(o->end, old_end);
                rest->next = std::move(current->next);
                current->next = std::move(rest);
            }
            link = &current->next;
        }
        else if (current->end > o->end)
        {
            // The cut covers the node's left part only, so nothing more of this o can reach the
            // nodes to the right.
            current->start = o->end;
            o = o->next.get();
            ++index;
        }
        else
            *link = std::move(current->next);
    }
    // The recount has to come first, because coalescing only lowers the count it finds.
    recount();
    // An odd interval of no length, such as [5, 5], splits [0, 10] into two touching halves; this
    // joins them again.
    coalesce();
}

void t_interval_list::append_shifted_row(const t_interval_list& other, int32_t shift)
{
    const t_interval_node* o = other.head.get();
    if (!o)
        return;
    // Under the caller's guarantee this is true only when the two ends touch: tail [0, 9] and [3,
    // 7] shifted by 6 become [0, 13]. The later intervals of other need no such test, being
    // already apart in other.
    if (tail && tail->end >= o->start + shift)
        tail->end = o->end + shift;
    else
        append(o->start + shift, o->end + shift);
    for (o = o->next.get(); o; o = o->next.get())
        append(o->start + shift, o->end + shift);
}

void t_interval_list::copy_construct(const t_interval_list& other)
{
    // Clearing comes before reading, so other must not be this list; assign tests for that.
    clear();
    for (const t_interval_node* o = other.head.get(); o; o = o->next.get())
        append(o->start, o->end);
}

void t_interval_list::assign(const t_interval_list& other)
{
    if (this != &other)
        copy_construct(other);
}

std::vector<t_interval> t_interval_list::intervals() const
{
    std::vector<t_interval> result;
    for (const t_interval_node* n = head.get(); n; n = n->next.get())
        result.push_back({n->start, n->end});
    return result;
}
