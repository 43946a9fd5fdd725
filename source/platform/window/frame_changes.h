// What changed between two frames of the same size, as a few rectangles of
// frame pixels, so a window redraws and uploads only those. Pure functions,
// shared by the window backend and its tests.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/host/backend.h"
#include "platform/window/window_geometry.h"

// At most max_areas rectangles covering every pixel that differs; rows of
// changes close together share one. Empty when nothing changed.
std::vector<Rect> changed_areas(const Frame& before, const Frame& after, int max_areas);
// The same for two pages of one byte a pixel, width * height each.
std::vector<Rect> changed_page_areas(const uint8_t* before, const uint8_t* after, int width, int height,
                                     int max_areas);
// More areas than max_areas become the one area around them all.
void cap_areas(std::vector<Rect>& areas, int max_areas);

// For each of the view's pixels along one axis, the frame pixel it shows:
// view position v shows frame pixel v * frame_length / view_length.
std::vector<int> axis_map(int view_length, int frame_length);

// The view positions that show frame pixels first to last (inclusive) along
// an axis whose map is given: {first view position, count}.
struct Span {
  int first = 0, count = 0;
};
Span view_span(const std::vector<int>& map, int first, int last);
