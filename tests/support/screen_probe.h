// A screen object for tests that writes every message it receives to a log
// ("name type [key] [@row,column]"), can mark chosen types handled, and logs
// "name deleted" when it goes.
#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "screen/cscrobj.h"

inline const char* msg_type_name(int16_t type) {
  static const char* const names[] = {"?",     "key",     "ldown",  "lup",    "rdown",  "rup",   "move",
                                      "paint", "disable", "enable", "start",  "close",  "redraw",
                                      "resume", "show",   "hide",   "tick",   "joy",    "pressed",
                                      "released"};
  return type >= 1 && type <= 19 ? names[type] : names[0];
}

using ProbeLog = std::vector<std::string>;

class Probe : public CScrObj {
 public:
  Probe(ProbeLog* log, const char* name, CArea area = CArea(0, 0, 9, 9), int32_t id = 0)
      : CScrObj(&area, name, id), log_(log), label_(name ? name : "?") {}
  ~Probe() override { log_->push_back(label_ + " deleted"); }

  int16_t handle_message(CMessage* msg) override {
    std::string line = label_ + " " + msg_type_name(msg->m_type);
    if (msg->m_type == MSG_KEY) line += " " + std::to_string(msg->m_key);
    if (msg->m_type >= MSG_LBUTTONDOWN && msg->m_type <= MSG_MOUSEMOVE)
      line += " @" + std::to_string(msg->m_pos[0]) + "," + std::to_string(msg->m_pos[1]);
    log_->push_back(line);
    if (consume.count(msg->m_type)) msg->m_handled = 1;
    return default_message(msg);
  }

  std::set<int16_t> consume;   // types this probe marks handled

 private:
  ProbeLog* log_;
  std::string label_;
};

// The lines of the log that contain the word (" key", " paint", ...).
inline ProbeLog log_with(const ProbeLog& log, const std::string& word) {
  ProbeLog out;
  std::copy_if(log.begin(), log.end(), std::back_inserter(out),
               [&](const std::string& line) { return line.find(" " + word) != std::string::npos; });
  return out;
}
