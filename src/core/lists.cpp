/*
 * Maintains a singly and a doubly linked list of untyped pointers by relinking nodes by hand.
 * Head, tail and count have to agree: an empty list has both ends null and a count of zero. Data
 * pointers are copied from list to list but not followed or freed, so two lists may refer to the
 * same objects. The double list counts as a ring while its tail links back to its head, and
 * removal by index or from the front then takes a separate path that keeps the circle closed.
 */
#include "core/lists.h"

t_list_node* t_list::append(void* data)
{
    t_list_node* node = new t_list_node{data, nullptr};
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
    ++count;
    return node;
}

void t_list::pop_front()
{
    if (!head)
        return;
    t_list_node* node = head;
    head = node->next;
    if (!head)
        tail = nullptr;
    delete node;
    --count;
}

void t_list::remove_at(int index)
{
    if (index < 0 || index >= count || !head)
        return;
    if (index == 0)
    {
        pop_front();
        return;
    }
    t_list_node* before = node_at(index - 1);
    if (!before || !before->next)
        return;
    erase_node(before->next, before);
}

// A single link cannot find the node before, so a non-head node without a predecessor stays in the
// list and only its follower is returned. The predecessor must be the direct one, or the nodes in
// between would be lost.
t_list_node* t_list::erase_node(t_list_node* node, t_list_node* predecessor)
{
    if (!head || !node)
        return nullptr;
    t_list_node* following = node->next;
    if (node == head)
    {
        head = following;
        if (!head)
            tail = nullptr;
    }
    else
    {
        if (!predecessor)
            return following;
        predecessor->next = following;
        if (node == tail)
            tail = predecessor;
    }
    delete node;
    --count;
    return following;
}

void t_list::clear()
{
    free_nodes();
    tail = nullptr;
    count = 0;
}

// Only head ends up null here; clear resets tail and count right after, which append relies on
// because it links through tail.
void t_list::free_nodes()
{
    while (head)
    {
        t_list_node* next = head->next;
        delete head;
        head = next;
    }
}

t_list_node* t_list::node_at(int index) const
{
    if (index < 0)
        return nullptr;
    t_list_node* node = head;
    for (int i = 0; node && i < index; ++i)
        node = node->next;
    return node;
}

// A negative index reads the first element, while one past the end finds no node and gives null.
void* t_list::data_at(int index) const
{
    return node_data(node_at(index < 0 ? 0 : index));
}

void t_list::set_data_at(int index, void* data)
{
    t_list_node* node = node_at(index < 0 ? 0 : index);
    if (node)
        node->data = data;
}

void t_list::assign(const t_list& other)
{
    // Clearing first would empty the source if both were the same list.
    if (this == &other)
        return;
    clear();
    for (t_list_node* node = other.head; node; node = node->next)
        append(node->data);
}

// Relinks the whole chain in constant time instead of copying it. The other list has to be emptied
// afterwards, since its destructor would otherwise delete nodes that now belong here.
void t_list::splice(t_list& other)
{
    if (this == &other || !other.head)
        return;
    if (tail)
        tail->next = other.head;
    else
        head = other.head;
    tail = other.tail;
    count += other.count;
    other.head = nullptr;
    other.tail = nullptr;
    other.count = 0;
}

t_double_list& t_double_list::operator=(const t_double_list& other)
{
    if (this != &other)
    {
        clear();
        copy_construct(other);
    }
    return *this;
}

t_double_list_node* t_double_list::append(void* data)
{
    // Read before linking, because the null next of the new node opens the circle until close_ring
    // joins the new tail to the head.
    const bool ring = is_ring();
    t_double_list_node* node = new t_double_list_node{data, nullptr, tail};
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
    ++count;
    if (ring)
        close_ring();
    return node;
}

// Inserts in front of the node at index. An index at or past count appends, and a negative one
// inserts at the front.
void t_double_list::insert_at(int index, void* data)
{
    if (index >= count)
    {
        append(data);
        return;
    }
    t_double_list_node* at = node_at(index < 0 ? 0 : index);
    if (!at)
        return;
    t_double_list_node* node = new t_double_list_node{data, at, at->previous};
    if (at == head)
    {
        if (tail && tail->next == head)
            tail->next = node;
        head = node;
    }
    if (node->previous)
        node->previous->next = node;
    at->previous = node;
    ++count;
}

// The walk is bounded by count because a ring has no null end. Copied into an empty list, the
// result is an open chain even when the source is a ring.
void t_double_list::copy_construct(const t_double_list& other)
{
    t_double_list_node* node = other.head;
    for (int i = 0; node && i < other.count; ++i, node = node->next)
        append(node->data);
}

void t_double_list::remove_at(int index)
{
    if (index < 0 || index >= count)
        return;
    t_double_list_node* node = node_at(index);
    if (!node)
        return;
    if (is_ring())
        erase_in_ring(node);
    else
        erase(node);
}

// Meant for an open chain, where the null link at either end becomes the new head or tail value.
// Rings go through erase_in_ring.
t_double_list_node* t_double_list::erase(t_double_list_node* node)
{
    if (!head || !node)
        return nullptr;
    t_double_list_node* following = node->next;
    if (node->previous)
        node->previous->next = node->next;
    if (node->next)
        node->next->previous = node->previous;
    if (node == head)
        head = node->next;
    if (node == tail)
        tail = node->previous;
    delete node;
    --count;
    return following;
}

// A ring node has both neighbours, so no null tests are needed. Returns the head, not the follower
// of the erased node.
t_double_list_node* t_double_list::erase_in_ring(t_double_list_node* node)
{
    if (!head || !node)
        return nullptr;
    // The last node is its own neighbour, so relinking it would leave head and tail on a deleted
    // node.
    if (count < 2)
    {
        delete head;
        head = tail = nullptr;
        count = 0;
        return nullptr;
    }
    node->previous->next = node->next;
    node->next->previous = node->previous;
    if (node == head)
        head = node->next;
    if (node == tail)
        tail = node->previous;
    delete node;
    --count;
    return head;
}

void t_double_list::pop_front()
{
    if (!head)
        return;
    if (is_ring())
        erase_in_ring(head);
    else
        erase(head);
}

void t_double_list::clear()
{
    free_nodes();
    tail = nullptr;
    count = 0;
}

void t_double_list::free_nodes()
{
    // A ring is opened first so the walk ends.
    if (tail && tail->next == head)
        tail->next = nullptr;
    while (head)
    {
        t_double_list_node* next = head->next;
        delete head;
        head = next;
    }
}

t_double_list_node* t_double_list::close_ring()
{
    if (!head)
        return nullptr;
    tail->next = head;
    head->previous = tail;
    return head;
}

// The count bound keeps a large index from circling a ring. An index at or past count gives null,
// a negative one the head.
t_double_list_node* t_double_list::node_at(int index) const
{
    t_double_list_node* node = head;
    for (int i = 0; node && i < index && i < count; ++i)
        node = node->next;
    if (index >= count)
        return nullptr;
    return node;
}

void* t_double_list::data_at(int index) const
{
    return node_data(node_at(index < 0 ? 0 : index));
}

void* t_double_list::next_data(const t_double_list_node* node)
{
    return node && node->next ? node->next->data : nullptr;
}

void* t_double_list::previous_data(const t_double_list_node* node)
{
    return node && node->previous ? node->previous->data : nullptr;
}

// Wraps from tail to head even in an open chain, where next_data would give null.
void* t_double_list::next_data_wrapped(const t_double_list_node* node) const
{
    if (!node)
        return nullptr;
    if (node == tail)
        return first_data();
    return next_data(node);
}

void* t_double_list::previous_data_wrapped(const t_double_list_node* node) const
{
    if (!node)
        return nullptr;
    if (node == head)
        return tail ? tail->data : nullptr;
    return previous_data(node);
}
