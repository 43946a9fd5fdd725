#include "platform/window/frame_changes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Frame blank(int width, int height) { return Frame{width, height, std::vector<uint32_t>(size_t(width) * height, 0)}; }

void set(Frame& f, int x, int y, uint32_t rgb) { f.rgb[size_t(y) * f.width + x] = rgb; }

std::string text(const std::vector<Rect>& areas) {
  std::string out;
  for (const Rect& r : areas) {
    out += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + ";";
  }
  return out;
}

TEST(FrameChanges, AreasCoverEveryChangedPixel) {
  const Frame before = blank(320, 240);
  Frame after = before;
  EXPECT_EQ(text(changed_areas(before, after, 16)), "");

  set(after, 10, 20, 0xFFFFFF);
  EXPECT_EQ(text(changed_areas(before, after, 16)), "10,20 1x1;");

  // Rows a few apart share one area over both columns; far rows get their own.
  set(after, 40, 25, 0x123456);
  set(after, 300, 200, 0x654321);
  EXPECT_EQ(text(changed_areas(before, after, 16)), "10,20 31x6;300,200 1x1;");

  // More areas than allowed: the one area around them all.
  EXPECT_EQ(text(changed_areas(before, after, 1)), "10,20 291x181;");

  // A new size is a new picture.
  EXPECT_EQ(text(changed_areas(blank(640, 480), after, 16)), "0,0 320x240;");

  // Pages of a byte a pixel are compared alike.
  std::vector<uint8_t> page(320 * 240, 7), changed = page;
  changed[20 * 320 + 10] = 8;
  changed[25 * 320 + 40] = 9;
  EXPECT_EQ(text(changed_page_areas(page.data(), changed.data(), 320, 240, 16)), "10,20 31x6;");
  EXPECT_EQ(text(changed_page_areas(page.data(), page.data(), 320, 240, 16)), "");
}

TEST(FrameChanges, ViewSpansPartitionTheViewAlongAnAxis) {
  const std::vector<int> triple = axis_map(960, 320);
  EXPECT_EQ(view_span(triple, 5, 5).first, 15);
  EXPECT_EQ(view_span(triple, 5, 5).count, 3);
  EXPECT_EQ(view_span(triple, 0, 319).count, 960);

  // 200 rows stretched over 720: every view row belongs to exactly one frame
  // row, and each frame row's span starts where the last one ended.
  const std::vector<int> stretched = axis_map(720, 200);
  int next = 0;
  for (int row = 0; row < 200; ++row) {
    const Span span = view_span(stretched, row, row);
    EXPECT_EQ(span.first, next) << row;
    EXPECT_GE(span.count, 3) << row;
    EXPECT_LE(span.count, 4) << row;
    next = span.first + span.count;
  }
  EXPECT_EQ(next, 720);
}

}  // namespace
