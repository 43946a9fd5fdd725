// CLList, a singly linked list of data pointers it does not own, walked with
// a caller's cursor; CStack, a fixed-capacity stack of objects it owns.
#pragma once
#include <cstdint>

#include "foundation/base.h"

class CNode {
 public:
  explicit CNode(void* data) : m_data(data) {}
  ~CNode() { m_data = nullptr; }
  CNode* next() const { return m_next; }
  void* data() const { return m_data; }
  // Inserts node after this one.
  void link(CNode* node);
  void set_next(CNode* node) { m_next = node; }

 private:
  CNode* m_next = nullptr;
  void* m_data;
};

class CLList {
 public:
  CLList() = default;
  CLList(const CLList&) = delete;
  CLList& operator=(const CLList&) = delete;
  ~CLList();

  int16_t append(void* data);          // 0, or UL_NOMEM out of memory
  void append_node(CNode* node);       // a node without successor
  CNode* unlink_head();                // not freed
  void* remove_head();                 // the head's data; the node is freed
  void remove_all();
  bool empty() const { return m_head == nullptr; }

  void* first(CNode*& cursor) const;
  void* last(CNode*& cursor) const;
  void* next(CNode*& cursor) const;
  void* prev(CNode*& cursor) const;
  CNode* node_at(int16_t index) const;
  void* get_at(int16_t index) const;

  CNode* head() const { return m_head; }
  CNode* tail() const { return m_tail; }

 private:
  void check_invariants() const;
  CNode* m_head = nullptr;
  CNode* m_tail = nullptr;
};

// Owns the objects pushed on it; a null pointer is never pushed.
class CStack {
 public:
  explicit CStack(uint16_t capacity);
  CStack(const CStack&) = delete;
  CStack& operator=(const CStack&) = delete;
  virtual ~CStack();

  // 0; a full stack is a fatal report (UL_LISTFULL when ignored).
  int16_t push(CAny* object);
  CAny* top() const;
  // The top, removed; an empty stack is a fatal report (null when ignored).
  CAny* pop();
  bool empty() const { return m_count == 0; }
  bool full() const { return m_count >= m_capacity; }
  uint16_t count() const { return m_count; }
  uint16_t capacity() const { return m_capacity; }
  // Pops and deletes every object, the top first.
  void delete_all();

 private:
  CAny** m_items = nullptr;
  uint16_t m_count = 0;
  uint16_t m_capacity = 0;
};
