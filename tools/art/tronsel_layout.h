// Spreads the places of one atlas map so that whatever the game shows at one
// time stays readable: every marker and name label inside the picture, no
// marker on another, no label on another label or on another place's
// marker. Places move a few pixels on their own land; cities that still
// clash are left off the map.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/fgf_format.h"

// One way a spot is shown: in a view (a set of markers the game shows
// together), with a marker of half size half (4 a region, 3 a capital, 2 a
// city) and its name label.
struct SpotShowing {
  int view;
  int half;
};

struct MapSpot {
  std::string name;
  int x = 0, y = 0;                              // the picture pixel it stands on
  std::function<bool(int x, int y)> may_stand;   // its own land
  int reach = 0;                                 // how far it may move from where it stood first
  std::vector<SpotShowing> shown;
  bool droppable = false;   // a city the map may do without
  bool dropped = false;
};

// Moves and drops spots until none clashes or nothing helps any more; the
// clashes left, one text each.
std::vector<std::string> spread_spots(std::vector<MapSpot>& spots, const FgfFont& font, int width, int height);
