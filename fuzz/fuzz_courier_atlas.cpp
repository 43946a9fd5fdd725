// Fuzzes the courier game's atlas reader: arbitrary bytes as "TRONSEL.LST",
// loaded depth first into the world, then every walk over the tree. The
// name lists sized by the atlas counters must hold what is collected, and
// the searches must find every region by its name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"
#include "platform/host.h"

namespace {

void check_names(CRegion* world, int16_t category, uint16_t room) {
  if (room == 0) return;
  STRLIST* list = atlas_new_list(room);
  if (!list) return;
  world->collect_names(list, category, true);
  if (list->count > room) __builtin_trap();
  strlist_release("fuzz", __LINE__, list);
}

// Every region is found by its name (the first of that name), and none
// shares its name with a region above it.
void check_regions(CRegion* world, CRegion* region) {
  CRegion* found = world->find_region(region->m_szName);
  if (!found || !atlas_name_eq(found->m_szName, region->m_szName)) __builtin_trap();
  for (int16_t i = 0; i < region->m_iNumSubRegions; ++i) {
    CRegion* sub = region->m_SubRegions[i];
    if (sub->parent() != region || region->is_self_or_ancestor(sub->m_szName)) __builtin_trap();
    check_regions(world, sub);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("KELVORA_BACKEND", "headless", 1);
  static char name[] = "fuzz_courier_atlas";
  char* argv[] = {name, nullptr};
  host_startup(1, argv);
  fuzz_scratch_drive();   // the notes on refused lines go there
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > ATLAS_MAX_BYTES) return 0;
  const CArea area(40, 0, 359, 639);
  CCourierGame game(&area);
  game.load_atlas(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size));
  CRegion* world = game.m_World;
  if (!world) __builtin_trap();
  check_regions(world, world);
  check_names(world, LOC_COUNTRY, atlas_counts.countries);
  check_names(world, LOC_CAPITAL, atlas_counts.capitals);
  check_names(world, LOC_CITY, atlas_counts.locations);
  game.m_CurRegion = world;
  world->mark(LOC_CAPITAL | LOC_CITY, AREAS_ALL);
  const int16_t selected = world->count_selected();
  CLocation* picked[64];
  int16_t count = 0;
  world->collect_selected(LOC_CAPITAL | LOC_CITY, picked, &count, 64);
  if (count < 0 || count > 64 || selected < 0) __builtin_trap();
  world->show_category(LOC_COUNTRY);
  return 0;
}
