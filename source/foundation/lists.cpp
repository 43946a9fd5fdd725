/*
 * Keeps data pointers in a singly linked list and objects in a fixed array used as a stack. The
 * list appends at the tail and removes at the head, so it works as a queue; a walk keeps its place
 * in the caller's cursor, which is no longer valid once its node is removed. Nodes come from new,
 * so append and remove_head report them to the nq_ counters themselves.
 */
#include "foundation/lists.h"

#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"

// Knows nothing of the owning list, so a node linked behind the tail leaves the list's m_tail out
// of date.
void CNode::link(CNode* node) {
  node->m_next = m_next;
  m_next = node;
}

CLList::~CLList() { remove_all(); }

void CLList::check_invariants() const {
  if (!(m_tail == nullptr || m_tail->next() == nullptr))
    assert_fail(__FILE__, __LINE__, "m_tail==0 || m_tail->next()==0");
  if (m_tail == nullptr && m_head != nullptr) assert_fail(__FILE__, __LINE__, "m_head==0");
}

int16_t CLList::append(void* data) {
  CNode* node = new (std::nothrow) CNode(data);
  if (!node) return UL_NOMEM;
  nq_count_alloc();
  append_node(node);
  return UL_OKAY;
}

void CLList::append_node(CNode* node) {
  if (!(node && node->next() == nullptr)) {
    assert_fail(__FILE__, __LINE__, "new_node && new_node->next()==0");
    return;
  }
  if (m_tail) m_tail->set_next(node);
  else m_head = node;
  m_tail = node;
}

CNode* CLList::unlink_head() {
  CNode* node = m_head;
  if (!node) return nullptr;
  m_head = node->next();
  // Removing the only node must clear both ends, or the next append would write through a node
  // that has left the list.
  if (m_tail == node) m_tail = nullptr;
  // append_node accepts only a node without a successor, so this lets the node be appended again.
  node->set_next(nullptr);
  check_invariants();
  return node;
}

void* CLList::remove_head() {
  CNode* node = unlink_head();
  if (!node) return nullptr;
  void* data = node->data();
  delete node;
  nq_count_free();
  return data;
}

// Loops on m_head, because remove_head also returns null for a node whose data is null.
void CLList::remove_all() {
  while (m_head) remove_head();
}

void* CLList::first(CNode*& cursor) const {
  cursor = m_head;
  return cursor ? cursor->data() : nullptr;
}

void* CLList::last(CNode*& cursor) const {
  cursor = m_tail;
  return cursor ? cursor->data() : nullptr;
}

void* CLList::next(CNode*& cursor) const {
  if (cursor) cursor = cursor->next();
  return cursor ? cursor->data() : nullptr;
}

void* CLList::prev(CNode*& cursor) const {
  CNode* before = nullptr;
  if (cursor && cursor != m_head) {
    // With A, B, C and the cursor at C, before ends at B. An unknown cursor runs the walk to the
    // tail.
    for (CNode* n = m_head; n && n != cursor; n = n->next()) before = n;
    if (before && before->next() != cursor) before = nullptr;   // not a node of this list
  }
  cursor = before;
  return before ? before->data() : nullptr;
}

CNode* CLList::node_at(int16_t index) const {
  if (index < 0) return nullptr;
  CNode* node = m_head;
  for (int16_t i = 0; node && i < index; ++i) node = node->next();
  return node;
}

void* CLList::get_at(int16_t index) const {
  CNode* node = node_at(index);
  return node ? node->data() : nullptr;
}

CStack::CStack(uint16_t capacity) {
  if (capacity == 0) return;
  m_items = static_cast<CAny**>(nq_calloc(capacity, sizeof(CAny*)));
  // Without an array the capacity is 0, so full() is true and push refuses instead of writing
  // through null.
  m_capacity = m_items ? capacity : 0;
}

CStack::~CStack() {
  delete_all();
  nq_freeptr(m_items);
}

int16_t CStack::push(CAny* object) {
  if (!object) return UL_NULLARG;
  if (full()) {
    assert_fail_context(__FILE__, __LINE__, ul_fataltext(), "CStack overflow");
    return UL_LISTFULL;
  }
  m_items[m_count++] = object;
  return UL_OKAY;
}

CAny* CStack::top() const { return m_count ? m_items[m_count - 1] : nullptr; }

CAny* CStack::pop() {
  if (m_count == 0 || !m_items[m_count - 1]) {
    assert_fail_context(__FILE__, __LINE__, ul_fataltext(), "CStack underflow");
    return nullptr;
  }
  CAny* object = m_items[--m_count];
  m_items[m_count] = nullptr;
  return object;
}

void CStack::delete_all() {
  while (m_count > 0) {
    // The slot is emptied before the delete, so a destructor that looks at this stack does not
    // find the object.
    CAny* object = m_items[--m_count];
    m_items[m_count] = nullptr;
    delete object;
    nq_count_free();
  }
}
