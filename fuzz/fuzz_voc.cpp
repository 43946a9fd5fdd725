// Feeds arbitrary bytes to the VOC decoder and reads every frame it accepts.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/sound/snd_inner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SndSample sample;
    if (!snd_decode_voc(data, size, sample))
        return 0;
    fuzz_read_all_frames(sample);
    return 0;
}
