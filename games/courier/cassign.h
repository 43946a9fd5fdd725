// Assignments: the destinations a child must find in turn, drawn at random
// without repeats from what the game's mode, areas and categories select.
#pragma once
#include <cstdint>

class CCourierGame;

constexpr int16_t MODE_OWN_CHOICE = 6;

// The areas and categories of a ready-made mode 0 to 5; false for another.
bool assignment_mode_rule(int16_t mode, int16_t* areas, int16_t* categories);
// Builds the assignment and shows its first map: 0; or switches the game to
// atlas mode when nothing is to be asked: 29.
int16_t build_assignment(CCourierGame* game);
