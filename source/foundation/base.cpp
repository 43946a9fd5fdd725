/*
 * Computes with rectangles whose bounds are inclusive, checks them against one clip area shared by
 * the whole program, and manages strings that own their heap block. Setting the clip area also
 * switches clipping on, which from then on affects valid and clip; overlaps, moves and parts
 * ignore it. When a string needs a new block, that block is filled before the old one is freed, so
 * the source may be the string's own text.
 */
#include "foundation/base.h"

#include <cstring>
#include <utility>

#include "foundation/errors.h"
#include "foundation/memory.h"

namespace {

CArea s_cliparea;
bool s_clip_enabled = false;

int16_t clamp16(int16_t v, int16_t low, int16_t high) { return v < low ? low : (v > high ? high : v); }
bool inside(int16_t v, int16_t low, int16_t high) { return v >= low && v <= high; }

// One axis of the overlap test: the shared span of [a0, a1] and [b0, b1].
bool overlap_span(int16_t a0, int16_t a1, int16_t b0, int16_t b1, int16_t& from, int16_t& to) {
  // The shared span begins at the start that lies inside the other span and finishes at the end
  // that does: 2 to 6 and 4 to 9 give 4 to 6. Spans that only touch, such as 2 to 4 and 4 to 9,
  // share one cell.
  if (inside(a0, b0, b1)) from = a0;
  else if (inside(b0, a0, a1)) from = b0;
  else return false;
  if (inside(a1, b0, b1)) to = a1;
  else if (inside(b1, a0, a1)) to = b1;
  else return false;
  return true;
}

}  // namespace

void CArea::set(int16_t top_, int16_t left_, int16_t bottom_, int16_t right_) {
  top = top_;
  left = left_;
  bottom = bottom_;
  right = right_;
}

void CArea::set_cliparea(int16_t top_, int16_t left_, int16_t bottom_, int16_t right_) {
  s_cliparea.set(top_, left_, bottom_, right_);
  s_clip_enabled = true;
}

CArea* CArea::get_cliparea() { return &s_cliparea; }
bool CArea::clip_enabled() { return s_clip_enabled; }

bool CArea::valid() const {
  if (bottom < top || right < left) return false;
  if (!s_clip_enabled) return true;
  const CArea& c = s_cliparea;
  return inside(top, c.top, c.bottom) && inside(bottom, c.top, c.bottom) && inside(left, c.left, c.right) &&
         inside(right, c.left, c.right);
}

bool CArea::clip() {
  const CArea before = *this;
  if (s_clip_enabled) {
    const CArea& c = s_cliparea;
    // An area wholly outside collapses onto the nearest edge and does not become empty: with clip
    // rows 0 to 24, rows 30 to 40 turn into 24 to 24.
    top = clamp16(top, c.top, c.bottom);
    bottom = clamp16(bottom, c.top, c.bottom);
    left = clamp16(left, c.left, c.right);
    right = clamp16(right, c.left, c.right);
  }
  if (bottom < top) std::swap(top, bottom);
  if (right < left) std::swap(left, right);
  return !(*this == before);
}

bool CArea::overlap(const CArea& other, CArea* out) const {
  CArea shared;
  if (!overlap_span(top, bottom, other.top, other.bottom, shared.top, shared.bottom)) return false;
  if (!overlap_span(left, right, other.left, other.right, shared.left, shared.right)) return false;
  // Written only after both axes overlap, so a false result leaves the caller's area as it was.
  // Going through a local also lets out be one of the two areas compared.
  if (out) *out = shared;
  return true;
}

void CArea::shrink(int16_t n) {
  top = int16_t(top + n);
  left = int16_t(left + n);
  bottom = int16_t(bottom - n);
  right = int16_t(right - n);
}

void CArea::move_to(int16_t row, int16_t column) {
  // The far edges come first, while top and left still hold the old position: rows 2 to 5 moved to
  // row 10 become 10 to 13.
  bottom = int16_t(row + (bottom - top));
  right = int16_t(column + (right - left));
  top = row;
  left = column;
}

void CArea::get_center(int16_t center[2]) const {
  center[0] = int16_t((top + bottom) / 2);
  center[1] = int16_t((left + right) / 2);
}

// The 1 is there because bounds are inclusive: the top 3 rows of an area starting at row 5 are 5
// to 7. A count of 0 gives an inverted area, which valid rejects.
CArea CArea::top_part(int16_t n) const { return CArea(top, left, int16_t(top + n - 1), right); }
CArea CArea::bottom_part(int16_t n) const { return CArea(int16_t(bottom - n + 1), left, bottom, right); }
CArea CArea::left_part(int16_t n) const { return CArea(top, left, bottom, int16_t(left + n - 1)); }
CArea CArea::right_part(int16_t n) const { return CArea(top, int16_t(right - n + 1), bottom, right); }
CArea CArea::top_row() const { return CArea(top, left, top, right); }
CArea CArea::bottom_row() const { return CArea(bottom, left, bottom, right); }
CArea CArea::right_column() const { return CArea(top, right, bottom, right); }

CAStr::CAStr(const char* s) { set(s); }

// The source is left null, so its destructor does not free the block that now belongs here.
CAStr::CAStr(CAStr&& other) noexcept : text(std::exchange(other.text, nullptr)) {}

CAStr& CAStr::operator=(CAStr&& other) noexcept {
  if (this != &other) {
    clear();
    text = std::exchange(other.text, nullptr);
  }
  return *this;
}

CAStr::~CAStr() { clear(); }

int16_t CAStr::set(const char* s) {
  if (!s) return UL_NULLARG;
  char* copy = nq_strdup(s);   // before freeing: s may be this text
  nq_free(text);
  text = copy;
  return copy ? UL_OKAY : UL_NOMEM;
}

int16_t CAStr::set_n(const char* s, uint16_t n) {
  if (!s) return UL_NULLARG;
  size_t length = 0;
  while (length < n && s[length]) ++length;
  // The terminator is not written separately: it is the extra byte, zero from the allocation.
  char* copy = static_cast<char*>(nq_calloc(1, uint32_t(length) + 1));
  if (copy) std::memcpy(copy, s, length);
  nq_free(text);
  text = copy;
  return copy ? UL_OKAY : UL_NOMEM;
}

int16_t CAStr::append(const char* s) {
  if (!s) return UL_NULLARG;
  if (!text) return set(s);
  const size_t old_length = std::strlen(text);
  const size_t added = std::strlen(s);
  const size_t needed = old_length + added + 1;
  if (needed <= nq_blocksize(text)) {
    // s may point into this very text, so the move must cope with overlap. The terminator is
    // written afterwards because the first copied character may have replaced the one s relied on.
    std::memmove(text + old_length, s, added);
    text[old_length + added] = '\0';
    return UL_OKAY;
  }
  // Ten bytes of room for later appends.
  const size_t grown = needed + 10;
  char* block = grown <= NQ_MAXBLOCK ? static_cast<char*>(nq_calloc(1, uint32_t(grown))) : nullptr;
  // The old text survives a failed append, whereas set and set_n end with a null text when memory
  // runs out.
  if (!block) return UL_NOMEM;
  std::memcpy(block, text, old_length);
  std::memcpy(block + old_length, s, added);
  nq_free(text);
  text = block;
  return UL_OKAY;
}

int16_t CAStr::append_char(char c) {
  const char s[2] = {c, '\0'};
  return append(s);
}

bool CAStr::is_blank() const {
  if (!text) return true;
  for (const char* p = text; *p; ++p)
    if (!std::strchr(" \t\n\v\f\r", *p)) return false;
  return true;
}

uint16_t CAStr::capacity() const { return text ? nq_blocksize(text) : 0; }

void CAStr::clear() { nq_freeptr(text); }
