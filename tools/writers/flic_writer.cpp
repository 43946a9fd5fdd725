/*
 * Encodes a movie as FLI or FLC by comparing each frame with the one before it. flic_write checks
 * the movie, encode_frame gives a frame at most one palette chunk and one picture chunk, and
 * frame_bytes wraps them with sizes and padding. picture_chunk tries the possible codings and
 * keeps the smallest; both delta codings share delta_packets. Frames are encoded before the header
 * is written, as it needs the size of the first one.
 */
#include "tools/writers/flic_writer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "tools/writers/byte_writer.h"
#include "tools/writers/pcx_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Colours = std::array<Rgb, 256>;

// Counts are signed bytes, used with either sign, so 127 is the most that fits both ways.
constexpr int RUN_LIMIT = 127;
constexpr size_t FRAME_LIMIT = 65535;

// Payload only: the chunk header and the padding byte are added by frame_bytes and counted by
// chunk_bytes.
struct Chunk {
  uint16_t type;
  Bytes data;
};

// ---- Palette ---------------------------------------------------------------

// Packets for the entries that differ from before (all of them without one).
std::optional<Chunk> colour_chunk(const FlicMovie& movie, const Colours* before, const Colours& now) {
  // Entries outside the movie's palette range are never reported, even for the first frame.
  auto changed = [&](int i) {
    if (i < movie.palette_first || i > movie.palette_last) return false;
    return !before || !((*before)[static_cast<size_t>(i)] == now[static_cast<size_t>(i)]);
  };
  const bool eight_bit = movie.kind == FlicKind::flc;
  ByteWriter out;
  out.u16(0);
  unsigned packets = 0;
  int index = 0;
  while (index < 256) {
    int first = index;
    while (first < 256 && !changed(first)) ++first;
    if (first == 256) break;
    // A run also crosses a single unchanged entry: with 3, 4 and 6 changed, one packet covers 3 to
    // 6.
    int last = first;
    while (last + 1 < 256 && (changed(last + 1) || (last + 2 <= movie.palette_last && changed(last + 2)))) ++last;
    out.u8(static_cast<unsigned>(first - index));
    // A full 256 wraps to 0, which the format reads as 256.
    out.u8(static_cast<unsigned>((last - first + 1) & 0xFF));
    for (int i = first; i <= last; ++i) {
      const Rgb& c = now[static_cast<size_t>(i)];
      for (uint8_t v : {c.r, c.g, c.b}) out.u8(eight_bit ? pcx_component(v) : v);
    }
    ++packets;
    index = last + 1;
  }
  if (packets == 0) return std::nullopt;
  out.patch16(0, packets);
  return Chunk{eight_bit ? FLIC_COLOR_256 : FLIC_COLOR_64, out.take()};
}

// ---- Whole pictures ----------------------------------------------------------

int equal_run(const uint8_t* row, int x, int width) {
  int n = 1;
  while (x + n < width && n < RUN_LIMIT && row[x + n] == row[x]) ++n;
  return n;
}

void brun_line(ByteWriter& out, const uint8_t* row, int width) {
  ByteWriter line;
  unsigned packets = 0;
  // A row 5 5 5 5 7 8 becomes two packets: 4 5, then FE 7 8. In this coding a positive count
  // repeats and a negative one copies, the reverse of delta_packets.
  for (int x = 0; x < width; ++packets) {
    int run = equal_run(row, x, width);
    // A 0 pixel is sent as a repeat even when it stands alone, and the literal loop below stops
    // before one. Once this test has failed, that loop takes at least one pixel, so x moves on.
    if (run >= 3 || row[x] == 0) {
      line.u8(static_cast<unsigned>(run));
      line.u8(row[x]);
      x += run;
      continue;
    }
    int n = 0;
    while (x + n < width && n < RUN_LIMIT && row[x + n] != 0 && equal_run(row, x + n, width) < 3) ++n;
    line.u8(static_cast<unsigned>(-n) & 0xFF);
    line.bytes(row + x, static_cast<size_t>(n));
    x += n;
  }
  // The count byte is capped, as a wide row can need more packets; the packets still add up to the
  // full width.
  out.u8(std::min(packets, 255u));
  out.bytes(line.data());
}

Chunk brun_chunk(const Canvas& image) {
  ByteWriter out;
  for (int y = 0; y < image.height(); ++y)
    brun_line(out, image.pixels().data() + static_cast<size_t>(y) * static_cast<size_t>(image.width()), image.width());
  return {FLIC_BRUN, out.take()};
}

Chunk copy_chunk(const Canvas& image) { return {FLIC_COPY, image.pixels()}; }

bool all_black(const Canvas& image) {
  return std::all_of(image.pixels().begin(), image.pixels().end(), [](uint8_t c) { return c == 0; });
}

// ---- Deltas --------------------------------------------------------------------

// One row before and after, seen as pixels (LC) or pixel pairs (SS2).
class RowDelta {
 public:
  RowDelta(const uint8_t* before, const uint8_t* after, int width, int unit)
      : m_before(before), m_after(after), m_units(width / unit), m_unit(unit) {}

  int units() const { return m_units; }
  bool changed(int u) const { return !std::equal(m_after + u * m_unit, m_after + (u + 1) * m_unit, m_before + u * m_unit); }
  bool any_change() const {
    for (int u = 0; u < m_units; ++u)
      if (changed(u)) return true;
    return false;
  }
  // A unit holding a pixel that turns 0, which a literal run cannot draw.
  bool needs_repeat(int u) const {
    for (int i = u * m_unit; i < (u + 1) * m_unit; ++i)
      if (m_after[i] == 0 && m_before[i] != 0) return true;
    return false;
  }
  bool same_unit(int a, int b) const { return std::equal(m_after + a * m_unit, m_after + (a + 1) * m_unit, m_after + b * m_unit); }
  int equal_run(int u) const {
    int n = 1;
    while (u + n < m_units && n < RUN_LIMIT && same_unit(u, u + n)) ++n;
    return n;
  }
  // Looks at three units from u on, so a literal run bridges up to two unchanged units rather than
  // open a new packet. With units 0 and 3 changed and no repeats, 0 to 3 go out together; with 0
  // and 4, the run ends after 0.
  bool change_near(int u) const {
    for (int k = u; k < std::min(u + 3, m_units); ++k)
      if (changed(k)) return true;
    return false;
  }
  const uint8_t* unit_bytes(int u) const { return m_after + u * m_unit; }
  int unit() const { return m_unit; }

 private:
  const uint8_t* m_before;
  const uint8_t* m_after;
  int m_units, m_unit;
};

// The packets of one changed row, for LC (units of a pixel) and SS2 (units
// of a pixel pair) alike: a column skip byte, a signed count (positive: that
// many literal units follow; negative: one unit repeated) and the data.
// Returns the number of packets.
unsigned delta_packets(ByteWriter& out, const RowDelta& row, int skip_limit) {
  unsigned packets = 0;
  int u = 0;
  for (;;) {
    int next = u;
    while (next < row.units() && !row.changed(next)) ++next;
    if (next == row.units()) return packets;
    // A gap beyond the limit is cut: with LC and the first change at pixel 300, the packet starts
    // at 255 and redraws unchanged pixels with their own values. The skip byte counts pixels, so
    // SS2's 127 units make 254.
    next = std::min(next, u + skip_limit);
    out.u8(static_cast<unsigned>((next - u) * row.unit()));
    u = next;
    int run = row.equal_run(u);
    // A repeat may run over unchanged units, which get the value they already have.
    if (run >= 2 || row.needs_repeat(u)) {
      out.u8(static_cast<unsigned>(-run) & 0xFF);
      out.bytes(row.unit_bytes(u), static_cast<size_t>(row.unit()));
      u += run;
    } else {
      int n = 1;
      while (u + n < row.units() && n < RUN_LIMIT && !row.needs_repeat(u + n) && row.equal_run(u + n) < 2 &&
             row.change_near(u + n))
        ++n;
      out.u8(static_cast<unsigned>(n));
      out.bytes(row.unit_bytes(u), static_cast<size_t>(n * row.unit()));
      u += n;
    }
    ++packets;
  }
}

const uint8_t* row_of(const Canvas& image, int y) {
  return image.pixels().data() + static_cast<size_t>(y) * static_cast<size_t>(image.width());
}

// Stores the rows from the first to the last changed one; unchanged rows between carry a packet
// count of 0. An empty result can also mean that a row needs too many packets, not just that the
// pictures are equal, which picture_chunk rules out beforehand.
std::optional<Chunk> lc_chunk(const Canvas& before, const Canvas& after) {
  int first = -1, last = -1;
  for (int y = 0; y < after.height(); ++y)
    if (RowDelta(row_of(before, y), row_of(after, y), after.width(), 1).any_change()) {
      if (first < 0) first = y;
      last = y;
    }
  if (first < 0) return std::nullopt;
  ByteWriter out;
  out.u16(static_cast<unsigned>(first));
  out.u16(static_cast<unsigned>(last - first + 1));
  for (int y = first; y <= last; ++y) {
    ByteWriter line;
    unsigned packets = delta_packets(line, RowDelta(row_of(before, y), row_of(after, y), after.width(), 1), 255);
    if (packets > 255) return std::nullopt;   // a BRUN frame does it then
    out.u8(packets);
    out.bytes(line.data());
  }
  return Chunk{FLIC_LC, out.take()};
}

// Unchanged rows cost one skip word before the next changed row, and those after the last change
// are not written. The leading count covers only rows that have packets.
std::optional<Chunk> ss2_chunk(const Canvas& before, const Canvas& after) {
  ByteWriter out;
  out.u16(0);
  unsigned lines = 0, skipped = 0;
  for (int y = 0; y < after.height(); ++y) {
    RowDelta row(row_of(before, y), row_of(after, y), after.width(), 2);
    if (!row.any_change()) {
      ++skipped;
      continue;
    }
    // The negated row count as a 16-bit word: three skipped rows give FFFD, whose set top bits
    // tell it from a packet count.
    if (skipped) out.u16(0x10000u - skipped);
    skipped = 0;
    ByteWriter packets;
    unsigned count = delta_packets(packets, row, 127);
    out.u16(count);
    out.bytes(packets.data());
    ++lines;
  }
  if (lines == 0) return std::nullopt;
  out.patch16(0, lines);
  return Chunk{FLIC_SS2, out.take()};
}

// ---- Frames --------------------------------------------------------------------

size_t chunk_bytes(const Chunk& c) { return FLIC_CHUNK_HEADER_SIZE + c.data.size() + (c.data.size() & 1); }

// The smallest way to bring the picture about; none when nothing changed.
std::optional<Chunk> picture_chunk(FlicKind kind, const Canvas* before, const Canvas& after) {
  std::vector<Chunk> choices;
  // Equal pictures need no chunk, so a frame whose palette stays the same too ends up as a bare
  // header.
  if (before && before->pixels() == after.pixels()) return std::nullopt;
  if (all_black(after)) choices.push_back({FLIC_BLACK, {}});
  if (before) {
    auto delta = kind == FlicKind::flc ? ss2_chunk(*before, after) : lc_chunk(*before, after);
    if (delta) choices.push_back(std::move(*delta));
  }
  choices.push_back(brun_chunk(after));
  choices.push_back(copy_chunk(after));
  // Among equal sizes the first one pushed wins, so the order above matters: deltas come before
  // whole pictures.
  return *std::min_element(choices.begin(), choices.end(),
                           [](const Chunk& a, const Chunk& b) { return chunk_bytes(a) < chunk_bytes(b); });
}

Bytes frame_bytes(const std::vector<Chunk>& chunks, size_t number) {
  ByteWriter out;
  out.u32(0);
  out.u16(FLIC_FRAME_MAGIC);
  out.u16(static_cast<unsigned>(chunks.size()));
  out.fill(8);
  for (const Chunk& c : chunks) {
    out.u32(static_cast<uint32_t>(chunk_bytes(c)));
    out.u16(c.type);
    out.bytes(c.data);
    if (c.data.size() & 1) out.u8(0);
  }
  // The limit applies to the chunks; the frame's own header is left out of the sum.
  if (out.size() - FLIC_FRAME_HEADER_SIZE > FRAME_LIMIT)
    throw std::invalid_argument("FLIC frame " + std::to_string(number) + " does not fit in 64 KB");
  out.patch32(0, static_cast<uint32_t>(out.size()));
  return out.take();
}

Bytes encode_frame(const FlicMovie& movie, const FlicFrame* before, const FlicFrame& after, size_t number) {
  std::vector<Chunk> chunks;
  if (auto colours = colour_chunk(movie, before ? &before->colours : nullptr, after.colours))
    chunks.push_back(std::move(*colours));
  if (auto picture = picture_chunk(movie.kind, before ? &before->image : nullptr, after.image))
    chunks.push_back(std::move(*picture));
  return frame_bytes(chunks, number);
}

void check(const FlicMovie& movie) {
  if (movie.frames.empty() || movie.frames.size() > 0xFFFF) throw std::invalid_argument("FLIC without frames");
  const Canvas& first = movie.frames.front().image;
  for (const FlicFrame& f : movie.frames)
    if (f.image.width() != first.width() || f.image.height() != first.height())
      throw std::invalid_argument("FLIC frames of different sizes");
  if (movie.palette_first < 0 || movie.palette_last > 255 || movie.palette_first > movie.palette_last)
    throw std::invalid_argument("FLIC palette range out of 0-255");
  if (movie.kind == FlicKind::flc && first.width() % 2)
    throw std::invalid_argument("FLC pictures need an even width");
  for (const FlicFrame& f : movie.frames)
    for (const Rgb& c : f.colours)
      if (c.r > 63 || c.g > 63 || c.b > 63) throw std::invalid_argument("FLIC colour above 63");
}

void put_header(ByteWriter& out, const FlicMovie& movie, uint32_t second_frame) {
  const Canvas& image = movie.frames.front().image;
  const bool flc = movie.kind == FlicKind::flc;
  out.u32(0);
  out.u16(flc ? FLIC_TYPE_FLC : FLIC_TYPE_FLI);
  // Counts the movie's own frames; the extra closing frame is not included.
  out.u16(static_cast<unsigned>(movie.frames.size()));
  out.u16(static_cast<unsigned>(image.width()));
  out.u16(static_cast<unsigned>(image.height()));
  out.u16(8);
  out.u16(flc ? 3 : 0);
  out.u32(movie.speed);
  out.fill(2 + 16);
  out.u16(flc ? 1 : 0);
  out.u16(flc ? 1 : 0);
  out.fill(38);
  // Offsets of the first and the second frame, left 0 for FLI. A looping player goes on from the
  // closing frame to the second one, as the closing frame has already brought back the first
  // picture.
  out.u32(flc ? static_cast<uint32_t>(FLIC_HEADER_SIZE) : 0);
  out.u32(flc ? second_frame : 0);
  out.fill(40);
}

}  // namespace

std::vector<uint8_t> flic_write(const FlicMovie& movie) {
  check(movie);
  std::vector<Bytes> frames;
  for (size_t i = 0; i < movie.frames.size(); ++i)
    frames.push_back(encode_frame(movie, i ? &movie.frames[i - 1] : nullptr, movie.frames[i], i + 1));
  // The closing frame holds the difference from the last frame back to the first, so a loop needs
  // no full redraw. A movie of one frame is compared with itself here and gives a frame without
  // chunks.
  frames.push_back(encode_frame(movie, &movie.frames.back(), movie.frames.front(), movie.frames.size() + 1));
  ByteWriter out;
  put_header(out, movie, static_cast<uint32_t>(FLIC_HEADER_SIZE + frames.front().size()));
  for (const Bytes& f : frames) out.bytes(f);
  out.patch32(0, static_cast<uint32_t>(out.size()));
  return out.take();
}
