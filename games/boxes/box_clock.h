// The calendar time in seconds that the level timing reads. Headless runs
// take it from the virtual clock from a fixed day on, so their bonuses and
// time bars are the same in every run.
#pragma once
#include <cstdint>

int32_t box_calendar_seconds();
