// FLIC animations played back by a decoder that draws as the game library's
// player does (literal pixels of colour 0 leave the screen as it was), frame
// by frame and through the ring frame.
#include <gtest/gtest.h>

#include <set>

#include "tools/art/shared_pictures.h"
#include "tools/writers/flic_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes movies with flic_write and plays the bytes back with a small decoder, comparing screen
// and palette with the source after each frame. Player holds what lasts from frame to frame, the
// screen and the dac, because a frame stores only changes; frames must therefore be played in file
// order. frame() hands each chunk to the method for its type, and those methods draw through
// literal() and repeat(), which differ in how they treat colour 0. play() adds the header checks
// and ends with the ring frame, which leads from the last picture back to the first.
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The high half is widened to 32 bits before the shift, so a top bit that is set does not end up
// in a signed int. Bytes 78 56 34 12 give 0x12345678.
uint32_t le32(const uint8_t* p) { return le16(p) | uint32_t{le16(p + 2)} << 16; }

struct Player {
  Canvas screen;
  std::array<Rgb, 256> dac{};
  std::set<uint16_t> chunks_seen;
  size_t largest_frame = 0;

  void literal(int x, int y, const uint8_t* src, int n) {
    // Colour 0 is passed over but still takes up its place, so the pixels after it keep their
    // column.
    for (int i = 0; i < n; ++i)
      if (src[i]) screen.plot(x + i, y, src[i]);
  }
  // Unlike literal(), this draws colour 0 as well. In the packed chunks a pixel can therefore turn
  // black only through a repeat, and the writer has to code it that way.
  void repeat(int x, int y, uint8_t c, int n) {
    for (int i = 0; i < n; ++i) screen.plot(x + i, y, c);
  }
  void copy(const uint8_t* p) {
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x) screen.plot(x, y, *p++);
  }
  void colours(const uint8_t* p, bool eight_bit) {
    int packets = le16(p), index = 0;
    p += 2;
    while (packets--) {
      index += *p++;
      // A count byte of 0 stands for 256, the one number a byte cannot hold; p[-1] is the count
      // byte just read.
      int count = *p++ ? p[-1] : 256;
      ASSERT_LE(index + count, 256);
      // The 8-bit form is brought down to the 0 to 63 range of the dac, so 255 becomes 63; the
      // 64-level form is stored as it is.
      for (int i = 0; i < count; ++i, p += 3)
        dac[static_cast<size_t>(index + i)] = eight_bit ? Rgb{uint8_t(p[0] / 4), uint8_t(p[1] / 4), uint8_t(p[2] / 4)}
                                                        : Rgb{p[0], p[1], p[2]};
      // The skip counts from the end of the previous packet, not from entry 0: skip 80 and count
      // 175 fill entries 80 to 254.
      index += count;
    }
  }
  void brun(const uint8_t* p) {
    for (int y = 0; y < screen.height(); ++y) {
      // The byte is ignored, since the row ends when its width is full. The sizes in a row must
      // therefore add up exactly to the width.
      ++p;   // packet count
      for (int x = 0; x < screen.width();) {
        int size = static_cast<int8_t>(*p++);
        // Negative means literal here, the reverse of lc() and ss2(). Byte 0xFD is -3: three
        // literal pixels follow.
        if (size < 0) { literal(x, y, p, -size); p += -size; x += -size; }
        else { repeat(x, y, *p++, size); x += size; }
      }
    }
  }
  void lc(const uint8_t* p) {
    // Rows above the first changed one are left out altogether; after that each row has an entry,
    // if only a packet count of 0.
    int y = le16(p), lines = le16(p + 2);
    p += 4;
    for (; lines--; ++y) {
      int packets = *p++, x = 0;
      while (packets--) {
        x += *p++;
        int size = static_cast<int8_t>(*p++);
        if (size > 0) { literal(x, y, p, size); p += size; x += size; }
        else { repeat(x, y, *p++, -size); x += -size; }
      }
    }
  }
  void ss2(const uint8_t* p) {
    int lines = le16(p), y = 0;
    p += 2;
    while (lines--) {
      uint16_t word;
      // A word with both top bits set moves down by its negative value: 0xFFFB skips 5 rows. Such
      // words do not count towards lines, which holds only the rows that have packets.
      while (((word = le16(p)) & 0xC000) == 0xC000) { y += 0x10000 - word; p += 2; }
      ASSERT_EQ(word & 0xC000, 0);
      p += 2;
      int x = 0;
      for (int packets = word; packets--;) {
        x += *p++;
        int count = static_cast<int8_t>(*p++);
        // Counts are in words of two pixels, so a count of 3 takes six bytes and moves x by 6; the
        // skip before it is in single pixels.
        if (count > 0) { literal(x, y, p, 2 * count); p += 2 * count; x += 2 * count; }
        else {
          // Drawn with plot() and not literal(), so a repeated pair can put colour 0 on the
          // screen.
          for (int i = 0; i < -count; ++i, x += 2) { screen.plot(x, y, p[0]); screen.plot(x + 1, y, p[1]); }
          p += 2;
        }
      }
      ++y;
    }
  }
  void frame(const uint8_t* f) {
    ASSERT_EQ(le16(f + 4), FLIC_FRAME_MAGIC);
    largest_frame = std::max<size_t>(largest_frame, le32(f));
    const uint8_t* c = f + FLIC_FRAME_HEADER_SIZE;
    // Steps on by the low 16 bits of the chunk size only. A chunk of 65,536 bytes or more would
    // send the player to the wrong place.
    for (int n = le16(f + 6); n--; c += le32(c) & 0xFFFF) {
      uint16_t type = le16(c + 4);
      chunks_seen.insert(type);
      const uint8_t* d = c + FLIC_CHUNK_HEADER_SIZE;
      switch (type) {
        case FLIC_COLOR_256: colours(d, true); break;
        case FLIC_COLOR_64: colours(d, false); break;
        case FLIC_BRUN: brun(d); break;
        case FLIC_LC: lc(d); break;
        case FLIC_SS2: ss2(d); break;
        case FLIC_BLACK: screen.fill(0); break;
        case FLIC_COPY: copy(d); break;
        default: ADD_FAILURE() << "unknown chunk " << type;
      }
    }
  }
};

// Plays every frame and the ring frame; checks each against the movie.
Player play(const FlicMovie& movie, const Bytes& file, uint8_t start_colour) {
  const FlicFrame& first = movie.frames.front();
  // The screen starts in a colour the caller picks, so pixels that the first frame fails to set
  // show up in the comparison.
  Player p{Canvas(first.image.width(), first.image.height(), start_colour)};
  EXPECT_EQ(le32(file.data()), file.size());
  EXPECT_EQ(le16(file.data() + 4), movie.kind == FlicKind::flc ? FLIC_TYPE_FLC : FLIC_TYPE_FLI);
  EXPECT_EQ(le16(file.data() + 6), movie.frames.size());
  EXPECT_EQ(le16(file.data() + 8), first.image.width());
  EXPECT_EQ(le16(file.data() + 10), first.image.height());
  EXPECT_EQ(le32(file.data() + 16), movie.speed);
  size_t at = FLIC_HEADER_SIZE;
  // Runs once more than there are frames. With 5 frames the last i is 5 and 5 % 5 = 0, so the ring
  // frame must bring back the first picture and its colours.
  for (size_t i = 0; i <= movie.frames.size(); ++i) {
    if (i == 1 && movie.kind == FlicKind::flc) {
      // At this point at has passed the first frame, so the header field at 84 must hold the start
      // of the second, where a looping player goes on after the ring frame.
      EXPECT_EQ(le32(file.data() + 84), at);
    }
    p.frame(file.data() + at);
    at += le32(file.data() + at);
    const FlicFrame& want = movie.frames[i % movie.frames.size()];
    EXPECT_EQ(p.screen.pixels(), want.image.pixels()) << "frame " << i + 1;
    EXPECT_EQ(p.dac, want.colours) << "frame " << i + 1;
  }
  EXPECT_EQ(at, file.size());
  return p;
}

// A movie that needs every kind of chunk: black, noise, flat shapes, small
// moves, a pixel turning black, a palette change.
FlicMovie every_chunk_movie(FlicKind kind) {
  FlicMovie m;
  m.kind = kind;
  auto frame = [&](uint8_t fill) { return FlicFrame{Canvas(64, 40, fill), fixed_colours()}; };
  m.frames.push_back(frame(0));
  FlicFrame noise = frame(0);
  uint32_t seed = 7;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 64; ++x) noise.image.plot(x, y, static_cast<uint8_t>((seed = seed * 1664525 + 1013904223) >> 24));
  m.frames.push_back(noise);
  FlicFrame shapes = frame(90);
  shapes.image.box(10, 5, 40, 30, 0);
  shapes.image.disc(50, 20, 8, 91);
  m.frames.push_back(shapes);
  FlicFrame moved = shapes;
  moved.image.disc(52, 20, 8, 91);
  // The pixel was 90 and becomes 0, which a literal would leave as it was.
  moved.image.plot(3, 3, 0);
  moved.image.box(20, 38, 23, 38, 92);
  // Colour 91 fills the disc, yet its pixels need not be sent again for this change; only the
  // palette entry differs.
  moved.colours[91] = {63, 0, 30};
  m.frames.push_back(moved);
  m.frames.push_back(moved);   // unchanged: a frame without chunks
  return m;
}

class FlicKinds : public testing::TestWithParam<FlicKind> {};

TEST_P(FlicKinds, EveryFrameAndTheRingFrameComeBack) {
  FlicMovie m = every_chunk_movie(GetParam());
  // A start of 77 shows that the first frame clears a screen that is not black; a start of 0 alone
  // would hide that.
  for (uint8_t start : {0, 77}) play(m, flic_write(m), start);
}

TEST_P(FlicKinds, WritesEachKindOfChunk) {
  FlicMovie m = every_chunk_movie(GetParam());
  Player p = play(m, flic_write(m), 0);
  const bool flc = GetParam() == FlicKind::flc;
  std::set<uint16_t> want = {FLIC_BLACK, FLIC_COPY, FLIC_BRUN, flc ? FLIC_SS2 : FLIC_LC,
                             flc ? FLIC_COLOR_256 : FLIC_COLOR_64};
  // Equal sets mean that no kind is missing and that the other format's kinds do not turn up.
  EXPECT_EQ(p.chunks_seen, want);
}

TEST_P(FlicKinds, UnchangedFrameHoldsNoChunks) {
  FlicMovie m = every_chunk_movie(GetParam());
  Bytes f = flic_write(m);
  size_t at = FLIC_HEADER_SIZE;
  // Four steps lead to the fifth frame, the one equal to the frame before it.
  for (int i = 0; i < 4; ++i) at += le32(f.data() + at);
  EXPECT_EQ(le32(f.data() + at), FLIC_FRAME_HEADER_SIZE);
  EXPECT_EQ(le16(f.data() + at + 6), 0);
}

TEST_P(FlicKinds, BouncingBallLoops) {
  FlicMovie m = bouncing_ball(GetParam());
  Player p = play(m, flic_write(m), 0);
  EXPECT_LT(p.largest_frame, 65536u);
}

TEST_P(FlicKinds, FullScreenFramesStayUnder64K) {
  FlicMovie m;
  m.kind = GetParam();
  FlicFrame f{Canvas(320, 200), fixed_colours()};
  uint32_t seed = 1;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) f.image.plot(x, y, static_cast<uint8_t>(((seed = seed * 69069 + 1) >> 24) | 1));
  m.frames = {FlicFrame{Canvas(320, 200, 5), fixed_colours()}, f};
  Player p = play(m, flic_write(m), 0);
  EXPECT_LT(p.largest_frame - FLIC_FRAME_HEADER_SIZE, 65536u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FlicKinds, testing::Values(FlicKind::fli, FlicKind::flc),
                         [](const testing::TestParamInfo<FlicKind>& i) { return i.param == FlicKind::fli ? "FLI" : "FLC"; });

// An animation that keeps to the picture entries sends none of the others,
// so the colours a player keeps there stay.
TEST(FlicWriter, APaletteRangeLeavesTheOtherEntriesAlone) {
  FlicMovie m = bouncing_ball(FlicKind::fli);
  m.palette_first = 80;
  m.palette_last = 254;
  const Bytes file = flic_write(m);
  // The canvas must have the size of the movie, since copy() and brun() take the row length from
  // it.
  Player p{Canvas(64, 48)};
  // A colour outside the movie's own palette marks the entries that no chunk has written.
  p.dac.fill(Rgb{1, 2, 3});
  size_t at = FLIC_HEADER_SIZE;
  for (size_t i = 0; i < m.frames.size(); ++i, at += le32(file.data() + at)) p.frame(file.data() + at);
  for (size_t i = 0; i < 256; ++i)
    EXPECT_EQ(p.dac[i], (i >= 80 && i <= 254 ? m.frames.back().colours[i] : Rgb{1, 2, 3})) << "entry " << i;
  // 255 is the last palette entry, so 256 is the first value that must be refused.
  m.palette_last = 256;
  EXPECT_THROW(flic_write(m), std::invalid_argument);
}

TEST(FlicWriter, RefusesMoviesItCannotStore) {
  FlicMovie none;
  EXPECT_THROW(flic_write(none), std::invalid_argument);
  FlicMovie odd;
  odd.kind = FlicKind::flc;
  // The word packets of FLC cover pixels in pairs, which a width of 33 does not divide into.
  odd.frames.push_back({Canvas(33, 10), fixed_colours()});
  EXPECT_THROW(flic_write(odd), std::invalid_argument);
  FlicMovie sizes;
  sizes.frames = {FlicFrame{Canvas(32, 10), fixed_colours()}, FlicFrame{Canvas(32, 11), fixed_colours()}};
  EXPECT_THROW(flic_write(sizes), std::invalid_argument);
  FlicMovie big;
  big.frames.push_back({Canvas(320, 240), fixed_colours()});
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) big.frames[0].image.plot(x, y, static_cast<uint8_t>(1 + (x * 31 + y * 17) % 200));
  EXPECT_THROW(flic_write(big), std::invalid_argument);
}

}  // namespace
