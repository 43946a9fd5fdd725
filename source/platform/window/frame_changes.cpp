#include "platform/window/frame_changes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Unchanged rows between two changed ones that still join them in one area:
// one taller area costs less to upload than two.
constexpr int JOIN_GAP_ROWS = 8;

struct RowChange {
  bool changed = false;
  int first = 0, last = 0;
};

template <typename Pixel>
RowChange row_change(const Pixel* a, const Pixel* b, int width) {
  if (std::memcmp(a, b, static_cast<size_t>(width) * sizeof(Pixel)) == 0) return {};
  int first = 0, last = width - 1;
  while (a[first] == b[first]) ++first;
  while (a[last] == b[last]) --last;
  return {true, first, last};
}

Rect bounds(const std::vector<Rect>& areas) {
  int left = areas[0].x, top = areas[0].y, right = left + areas[0].width, bottom = top + areas[0].height;
  for (const Rect& r : areas) {
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  return {left, top, right - left, bottom - top};
}

template <typename Pixel>
std::vector<Rect> areas_of_change(const Pixel* before, const Pixel* after, int width, int height, int max_areas) {
  std::vector<Rect> areas;
  int open_last_row = -1 - JOIN_GAP_ROWS;   // the last changed row of the open area
  for (int y = 0; y < height; ++y) {
    const size_t at = static_cast<size_t>(y) * width;
    const RowChange row = row_change(before + at, after + at, width);
    if (!row.changed) continue;
    if (!areas.empty() && y - open_last_row <= JOIN_GAP_ROWS) {
      Rect& r = areas.back();
      const int right = std::max(r.x + r.width, row.last + 1);
      r.x = std::min(r.x, row.first);
      r.width = right - r.x;
      r.height = y + 1 - r.y;
    } else {
      areas.push_back({row.first, y, row.last + 1 - row.first, 1});
    }
    open_last_row = y;
  }
  cap_areas(areas, max_areas);
  return areas;
}

}  // namespace

std::vector<Rect> changed_areas(const Frame& before, const Frame& after, int max_areas) {
  const int width = after.width, height = after.height;
  if (width <= 0 || height <= 0) return {};
  if (before.width != width || before.height != height) return {{0, 0, width, height}};
  return areas_of_change(before.rgb.data(), after.rgb.data(), width, height, max_areas);
}

std::vector<Rect> changed_page_areas(const uint8_t* before, const uint8_t* after, int width, int height,
                                     int max_areas) {
  if (width <= 0 || height <= 0) return {};
  return areas_of_change(before, after, width, height, max_areas);
}

void cap_areas(std::vector<Rect>& areas, int max_areas) {
  if (static_cast<int>(areas.size()) > std::max(1, max_areas)) areas = {bounds(areas)};
}

std::vector<int> axis_map(int view_length, int frame_length) {
  std::vector<int> map(static_cast<size_t>(std::max(0, view_length)));
  for (int v = 0; v < view_length; ++v) {
    map[v] = static_cast<int>(static_cast<int64_t>(v) * frame_length / view_length);
  }
  return map;
}

Span view_span(const std::vector<int>& map, int first, int last) {
  const auto begin = std::lower_bound(map.begin(), map.end(), first);
  const auto end = std::upper_bound(begin, map.end(), last);
  return {static_cast<int>(begin - map.begin()), static_cast<int>(end - begin)};
}
