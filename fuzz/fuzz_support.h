// Helpers shared by the fuzz targets.
#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "foundation/errors.h"
#include "platform/dos.h"
#include "platform/sound/snd_inner.h"
#include "screen/picture_formats.h"

// Maps a fresh scratch directory as the current drive C:, once a run.
inline void fuzz_scratch_drive() {
  static bool mapped = false;
  if (mapped) return;
  char pattern[] = "/tmp/kelvora-fuzz-XXXXXX";
  if (!mkdtemp(pattern)) abort();
  dos_map_drive(2, DosDrive{pattern, false, false});
  dos_set_drive(2);
  mapped = true;
}

// Writes the bytes as the DOS file name on the scratch drive.
inline void fuzz_write_file(const char* name, const uint8_t* data, size_t size) {
  fuzz_scratch_drive();
  FILE* f = dos_fopen(name, "wb");
  if (!f) abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// A picture reader over the input bytes that fails once they run out.
inline PicReader fuzz_byte_reader(const uint8_t* data, size_t size, size_t& at) {
  return [data, size, &at](void* out, uint32_t n) -> int16_t {
    if (n > size - at) return UL_FERROR;
    std::memcpy(out, data + at, n);
    at += n;
    return UL_OKAY;
  };
}

// Reads every frame of a decoded sample, so each value is touched.
inline void fuzz_read_all_frames(const SndSample& sample) {
  int32_t sum = 0;
  for (const SndSegment& seg : sample.segments)
    for (uint32_t frame = 0; frame < seg.frames; ++frame)
      for (int channel = 0; channel < seg.channels; ++channel) sum += snd_segment_value(seg, frame, channel);
  static volatile int32_t sink;
  sink = sum;
}
