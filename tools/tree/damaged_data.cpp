// Broken files for the readers' tests, each a small good file with one fault.
#include <cstring>

#include "tools/art/fonts.h"
#include "tools/art/shared_pictures.h"
#include "tools/art/synth.h"
#include "tools/art/tunes.h"
#include "tools/tree/shared_data.h"
#include "tools/writers/cmf_writer.h"
#include "tools/writers/grid_writer.h"
#include "tools/writers/ico_writer.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"
#include "tools/writers/section_writer.h"
#include "tools/writers/voc_writer.h"
#include "tools/writers/wav_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Keeps the first bytes only. The min matters because resize would otherwise lengthen a short file
// with zeros.
Bytes cut(Bytes b, size_t keep) {
  b.resize(std::min(keep, b.size()));
  return b;
}

// Overwrites bytes in place, so the length stays the same and only the content is wrong. The
// caller must choose an offset where all the values fit inside the file.
Bytes patched(Bytes b, size_t at, std::initializer_list<uint8_t> values) {
  std::copy(values.begin(), values.end(), b.begin() + static_cast<long>(at));
  return b;
}

Bytes small_library() {
  FgiLibrary lib;
  lib.add("ONE.VOC", click_sample("BUTUP.VOC"));
  lib.add("TWO.PCI", pci_write(test_sprite()));
  return lib.bytes();
}

void damaged_libraries(DataTree& t) {
  const Bytes good = small_library();
  t.write("T/DAMAGED/EMPTY.FGI", Bytes{});
  // The library stops 60 bytes into the header of a third entry, after two complete ones.
  Bytes cut_header = good;
  Bytes extra = fgi_header("THREE.VOC", 10);
  cut_header.insert(cut_header.end(), extra.begin(), extra.begin() + 60);
  t.write("T/DAMAGED/CUTHEAD.FGI", cut_header);
  Bytes past_end = good;
  // The header promises 5000 bytes, but only 100 follow before the file ends.
  extra = fgi_header("LONG.VOC", 5000);
  past_end.insert(past_end.end(), extra.begin(), extra.end());
  past_end.insert(past_end.end(), 100, 0x80);
  t.write("T/DAMAGED/PASTEND.FGI", past_end);
  FgiLibrary twice;
  twice.add("SAME.PCI", pci_write(test_sprite()));
  Bytes dup = twice.bytes();
  // The second entry is appended as raw bytes, not through add. Its name differs from the first
  // only in case, so it is a duplicate just for a reader that ignores case.
  Bytes second = fgi_header("same.pci", 4);
  dup.insert(dup.end(), second.begin(), second.end());
  dup.insert(dup.end(), {1, 2, 3, 4});
  t.write("T/DAMAGED/DUPNAME.FGI", dup);
}

void damaged_pictures(DataTree& t) {
  Artwork art = test_background();
  const Bytes pcx = pcx_write(art.image, art.palette);
  t.write("T/DAMAGED/TRUNC.PCX", cut(pcx, pcx.size() / 2));
  // A 256-colour PCX ends with a marker byte and 256 x 3 palette bytes, 769 together; the picture
  // data before them stays whole.
  t.write("T/DAMAGED/NOPAL.PCX", cut(pcx, pcx.size() - 769));
  t.write("T/DAMAGED/BADHDR.PCX", patched(pcx, 0, {0x0B}));
  const Bytes pci = pci_write(test_sprite());
  t.write("T/DAMAGED/BADID.PCI", patched(pci, 7, {'1'}));
  Artwork flag = test_flag();
  // Six colours from 250 end exactly at 255; a count of 7 would run one past the palette.
  t.write("T/DAMAGED/RANGE.PCI", patched(pci_write(flag.image, flag.palette, 250, 6), 19, {7}));
  t.write("T/DAMAGED/TRUNC.PCI", cut(pci, pci.size() - 100));
  const Bytes ico = ico_write(test_house());
  // Offset 36 is the bit count: 6 bytes of icon header, 16 of directory entry, then 14 into the
  // bitmap header. Cutting at 40 below ends the file inside that same bitmap header.
  t.write("T/DAMAGED/BPP0.ICO", patched(ico, 36, {0, 0}));
  t.write("T/DAMAGED/BPP16.ICO", patched(ico, 36, {16, 0}));
  t.write("T/DAMAGED/TRUNC.ICO", cut(ico, 40));
}

void damaged_fonts_and_sounds(DataTree& t) {
  const Bytes font = font_file({1, false});
  t.write("T/DAMAGED/TRUNC.FGF", cut(font, font.size() - 10));
  t.write("T/DAMAGED/BADMAGIC.FGF", patched(font, 0, {'X'}));
  const Bytes voc = click_sample("BUTDN.VOC");
  t.write("T/DAMAGED/TRUNC.VOC", cut(voc, voc.size() / 2));
  t.write("T/DAMAGED/BADSIG.VOC", patched(voc, 0, {'c'}));
  const Bytes wav = wav_write(synth_pop(900, 200, 0.05));
  t.write("T/DAMAGED/TRUNC.WAV", cut(wav, wav.size() / 2));
  // Offset 20 is the format tag, after 12 bytes of RIFF header and 8 of chunk header.
  t.write("T/DAMAGED/BADFMT.WAV", patched(wav, 20, {2}));   // not PCM
  const Bytes mid = midi_write(tune_fanfare());
  t.write("T/DAMAGED/TRUNC.MID", cut(mid, mid.size() - 8));
  // The MIDI header chunk takes 14 bytes, so this spoils the first letter of the first track's
  // "MTrk".
  t.write("T/DAMAGED/BADTRK.MID", patched(mid, 14, {'X'}));
  const Bytes cmf = cmf_write(tune_fanfare());
  t.write("T/DAMAGED/BADVER.CMF", patched(cmf, 4, {0x02, 0x02}));
}

void damaged_animations(DataTree& t) {
  const Bytes fli = flic_write(bouncing_ball(FlicKind::fli));
  // Offset 4 holds the file type, low byte first: this makes it 0xAF13, neither FLI (0xAF11) nor
  // FLC (0xAF12).
  t.write("T/DAMAGED/BADTYPE.FLI", patched(fli, 4, {0x13, 0xAF}));
  // The magic of the first frame follows that frame's 4-byte size; the file header stays good.
  t.write("T/DAMAGED/BADMAGIC.FLI", patched(fli, FLIC_HEADER_SIZE + 4, {0x00, 0x00}));
  // A COLOR_256 packet from entry 200 with 100 entries ends its chunk.
  FlicMovie one = bouncing_ball(FlicKind::flc);
  one.frames.erase(one.frames.begin() + 1, one.frames.end());
  Bytes flc = flic_write(one);
  const size_t chunk = FLIC_HEADER_SIZE + FLIC_FRAME_HEADER_SIZE;
  // The 6 skips the chunk's own size and type. Then come one packet as a 16-bit count, 200 entries
  // to skip and 100 to set, which would reach entry 299 of a palette that ends at 255.
  t.write("T/DAMAGED/BIGPAL.FLC", patched(flc, chunk + 6, {1, 0, 200, 100}));
}

void damaged_game_files(DataTree& t) {
  ByteGridData grid{44, 100, std::vector<uint8_t>(4400, 2)};
  const Bytes map = map_write(grid);
  // Swaps the two 16-bit sizes. 100 x 44 is still 4400 cells, so the file length fits and only a
  // check of the sizes themselves can tell.
  t.write("T/DAMAGED/SWAPPED.MAP", patched(map, 0, {100, 0, 44, 0}));
  // Keeps the 4 size bytes and 1000 of the 4400 cells, ten full rows.
  t.write("T/DAMAGED/SHORT.MAP", cut(map, 4 + 1000));
  const Bytes hi = highscore_write({{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}});
  t.write("T/DAMAGED/SHORT.HI", cut(hi, 50));
  t.write("T/DAMAGED/ONELINE.SYS", sections_write({{"Geluid & Muziek", {"Soundblaster"}}, {"CD-ROM drive", {"D"}}}));
  t.write("T/DAMAGED/NOCD.SYS", settings_write(SoundDevice::soundblaster, SoundDevice::adlib, std::nullopt));
  t.write("T/DAMAGED/BADDRIVE.SYS", settings_write(SoundDevice::none, SoundDevice::none, 'Q'));
}

}  // namespace

// The groups don't depend on each other's order, but every path must be unique, as DataTree::write
// throws on a second use.
void build_damaged_files(DataTree& tree) {
  damaged_libraries(tree);
  damaged_pictures(tree);
  damaged_fonts_and_sounds(tree);
  damaged_animations(tree);
  damaged_game_files(tree);
}
