// WOBRAN's walls stand out against the playfield background whatever colour
// ramp a level starts with.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/boxes/background_ramp.h"
#include "tools/art/wobran_art.h"

namespace {

double distance(Rgb a, Rgb b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// The ramp a level start writes: from a base whose components are each 0 or
// 63 (never all 0) down to near black.
Rgb ramp_entry(int base, int i) {
  auto part = [&](int bit) { return ramp_component(base & bit ? 63 : 0, i); };
  return {part(1), part(2), part(4)};
}

TEST(WobranWalls, StandOutAgainstTheBackgroundOfEveryLevel) {
  const Artwork background = wobran_background();
  std::set<int> shown;   // the ramp entries the background uses
  for (uint8_t p : background.image.pixels()) shown.insert(p - RAMP_FIRST);
  ASSERT_TRUE(*shown.begin() >= 0 && *shown.rbegin() < RAMP_SIZE);
  const auto& fixed = fixed_colours();
  for (const auto& [name, wall] : wobran_board_pictures()) {
    if (name.rfind("MUUR", 0) != 0) continue;
    for (int base = 1; base < 8; ++base)
      for (int i : shown) {
        const Rgb around = ramp_entry(base, i);
        int apart = 0;
        for (uint8_t p : wall.pixels()) apart += distance(fixed[p], around) >= 16;
        // Two thirds of the wall differs clearly from the colour around it.
        ASSERT_GE(apart * 3, static_cast<int>(wall.pixels().size()) * 2)
            << name << " on base " << base << " entry " << i;
      }
  }
}

}  // namespace
