// The root class CAny, the inclusive rectangle CArea with the global clip
// area, and CAStr, a string owning a heap copy of its text.
#pragma once
#include <cstdint>

class CAny {
 public:
  virtual ~CAny() = default;
};

// Inclusive bounds; positions are (row, column).
class CArea {
 public:
  int16_t top = 0, left = 0, bottom = 0, right = 0;

  CArea() = default;
  CArea(int16_t top_, int16_t left_, int16_t bottom_, int16_t right_)
      : top(top_), left(left_), bottom(bottom_), right(right_) {}
  void set(int16_t top_, int16_t left_, int16_t bottom_, int16_t right_);

  // The global clip area; once set, clipping stays enabled.
  static void set_cliparea(int16_t top_, int16_t left_, int16_t bottom_, int16_t right_);
  static CArea* get_cliparea();
  static bool clip_enabled();

  // Not inverted and, while clipping is enabled, inside the clip area.
  bool valid() const;
  // Pulls edges onto the clip area and straightens inverted bounds; true
  // when something changed.
  bool clip();
  // True when the areas share a cell; out receives the intersection.
  bool overlap(const CArea& other, CArea* out = nullptr) const;
  void shrink(int16_t n);
  void move_to(int16_t row, int16_t column);
  // center[0] the middle row, center[1] the middle column.
  void get_center(int16_t center[2]) const;

  CArea top_part(int16_t n) const;
  CArea bottom_part(int16_t n) const;
  CArea left_part(int16_t n) const;
  CArea right_part(int16_t n) const;
  CArea top_row() const;
  CArea bottom_row() const;
  CArea right_column() const;

  bool operator==(const CArea&) const = default;
};

// text is null for an empty string or points to an owned heap block.
class CAStr : public CAny {
 public:
  char* text = nullptr;

  CAStr() = default;
  explicit CAStr(const char* s);
  CAStr(const CAStr&) = delete;
  CAStr& operator=(const CAStr&) = delete;
  CAStr(CAStr&& other) noexcept;
  CAStr& operator=(CAStr&& other) noexcept;
  ~CAStr() override;

  // 0, UL_NULLARG for null (text kept), UL_NOMEM out of memory (text null).
  int16_t set(const char* s);
  // The first min(n, length) characters; 0 characters give "".
  int16_t set_n(const char* s, uint16_t n);
  // Appends; a block too small grows to the new length + 11 bytes.
  int16_t append(const char* s);
  int16_t append_char(char c);
  bool is_blank() const;
  uint16_t capacity() const;
  void clear();
};
