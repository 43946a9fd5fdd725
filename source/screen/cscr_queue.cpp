// The message queue: records are posted to its tail, dispatched one at a
// time from its head, and then kept on a free list for reuse.
#include <new>

#include "foundation/errors.h"
#include "screen/cscr.h"
#include "screen/gametime.h"

// Moves each message record between the queue and the free list, so memory is allocated only when
// the free list is empty. post_message fills a record and queues it, and process_message
// dispatches the oldest one. send_message goes past the queue and dispatches at once.
CNode* CScr::take_record() {
  if (CNode* node = m_freemsgs.unlink_head()) {
    static_cast<CMessage*>(node->data())->m_time = gametime_next();
    return node;
  }
  CMessage* record = new (std::nothrow) CMessage(0, 0, 0, nullptr, 0);
  if (!record) return nullptr;
  CNode* node = new (std::nothrow) CNode(record);
  if (!node) delete record;
  return node;
}

int16_t CScr::post_message(int16_t type, int16_t key, uint8_t buttons, int16_t source, const int16_t* pos,
                           const char* target_name, int32_t sender) {
  CNode* node = take_record();
  if (!node) return UL_LISTFULL;
  CMessage* record = static_cast<CMessage*>(node->data());
  if (record->reset(type, key, buttons, source, pos, target_name, sender) != UL_OKAY) {
    // The record was not queued, so it goes to the free list instead of being lost.
    m_freemsgs.append_node(node);
    return UL_NOMEM;
  }
  m_msgqueue.append_node(node);
  return UL_OKAY;
}

int16_t CScr::post(int16_t type, int16_t key, const char* target_name, int32_t sender) {
  return post_message(type, key, 0, 0, nullptr, target_name, sender);
}

int16_t CScr::post_key(int16_t key) {
  // Key 0 stands for no key and posts nothing, yet counts as success.
  if (key == 0) return UL_OKAY;
  return post(MSG_KEY, key, nullptr, 0);
}

int16_t CScr::post_key_flag(int16_t key, uint8_t buttons) {
  if (key == 0) return UL_OKAY;
  return post_message(MSG_KEY, key, buttons, 0, nullptr, nullptr, 0);
}

bool CScr::process_message() {
  CNode* node = m_msgqueue.unlink_head();
  if (!node) return false;
  dispatch(static_cast<CMessage*>(node->data()));
  // The record is freed for reuse only after dispatch, so a handler that posts messages cannot
  // overwrite the one being handled. It left the queue beforehand, so a nested call takes the next
  // message.
  m_freemsgs.append_node(node);
  return true;
}

void CScr::send_message(int16_t type, int16_t key, int32_t target_id, const char* target_name, int32_t sender) {
  CMessage msg(type, key, target_id, target_name, sender);
  dispatch(&msg);
}

void CScr::send_paint(bool idle_only) {
  if (idle_only && !m_msgqueue.empty()) return;
  send_message(MSG_PAINT, 0, 0, nullptr, 0);
  end_draw();
}

void CScr::send_tick(bool idle_only) {
  // In do_turn this follows send_paint, so a message posted while painting holds back the tick as
  // well.
  if (idle_only && !m_msgqueue.empty()) return;
  send_message(MSG_TICK, 0, 0, nullptr, 0);
}
