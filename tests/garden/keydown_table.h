// A stand-in key-down table for the input tests.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <set>

inline std::set<int16_t>& held_keys() {
  static std::set<int16_t> keys;
  return keys;
}
inline bool held(int16_t scan) { return held_keys().count(scan) != 0; }
inline void hold(std::initializer_list<int16_t> scans) { held_keys() = scans; }
