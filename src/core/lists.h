#pragma once
// Linked lists of untyped pointers. A list owns its nodes, never the data they
// point to; the double list can also be closed into a ring.

struct t_list_node
{
    void* data = nullptr;
    t_list_node* next = nullptr;
};

class t_list
{
  public:
    t_list() = default;
    t_list(const t_list& other) { assign(other); }
    t_list& operator=(const t_list& other)
    {
        assign(other);
        return *this;
    }
    ~t_list() { clear(); }

    void init() { clear(); }
    t_list_node* append(void* data);
    void pop_front();
    void remove_at(int index);
    // Removes node (predecessor ignored when node is the head); returns the following node.
    t_list_node* erase_node(t_list_node* node, t_list_node* predecessor);
    void clear();
    void free_nodes();
    void* data_at(int index) const;
    t_list_node* node_at(int index) const;
    void set_data_at(int index, void* data);
    void* first_data() const { return head ? head->data : nullptr; }
    void* last_data() const { return tail ? tail->data : nullptr; }
    static void* node_data(const t_list_node* node) { return node ? node->data : nullptr; }
    void assign(const t_list& other);
    // Moves the other list's nodes behind this list's tail; the other list is left empty.
    void splice(t_list& other);

    t_list_node* head = nullptr;
    t_list_node* tail = nullptr;
    int count = 0;
};

struct t_double_list_node
{
    void* data = nullptr;
    t_double_list_node* next = nullptr;
    t_double_list_node* previous = nullptr;
};

class t_double_list
{
  public:
    t_double_list() = default;
    t_double_list(const t_double_list& other) { copy_construct(other); }
    t_double_list& operator=(const t_double_list& other);
    ~t_double_list() { clear(); }

    void init() { clear(); }
    t_double_list_node* append(void* data);
    void insert_at(int index, void* data);
    void copy_construct(const t_double_list& other);
    void remove_at(int index);
    t_double_list_node* erase(t_double_list_node* node);
    t_double_list_node* erase_in_ring(t_double_list_node* node);
    void pop_front();
    void clear();
    void free_nodes();
    t_double_list_node* close_ring();
    void* data_at(int index) const;
    t_double_list_node* node_at(int index) const;
    void* first_data() const { return head ? head->data : nullptr; }
    static void* node_data(const t_double_list_node* node) { return node ? node->data : nullptr; }
    static void* next_data(const t_double_list_node* node);
    static void* previous_data(const t_double_list_node* node);
    void* next_data_wrapped(const t_double_list_node* node) const;
    void* previous_data_wrapped(const t_double_list_node* node) const;
    bool is_ring() const { return tail && tail->next == head; }

    t_double_list_node* head = nullptr;
    t_double_list_node* tail = nullptr;
    int count = 0;
};
