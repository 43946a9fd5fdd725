// Atlas files ("TRONSEL.LST"): sections "{name}" whose first line is the
// region's header (a kind letter, ":" and its map picture's name, if any),
// followed by its places: ">" sub-regions, "*" the capital and plain places,
// each "name,row,column". Every line ends in CR LF, the last one too.
#pragma once
#include <string>
#include <vector>

// Limits of the game's reader: longer names or lines make it miss a section,
// and it refuses a file of 64 KB or more.
constexpr size_t ATLAS_NAME_LIMIT = 198, ATLAS_LINE_LIMIT = 199, ATLAS_FILE_LIMIT = 65535;

enum class AtlasKind : char { world = 'W', continent = 'D', country = 'L' };

struct AtlasSection {
  std::string name;
  AtlasKind kind = AtlasKind::country;
  std::string map;                  // empty: the region has no map of its own
  std::vector<std::string> lines;   // place lines, see atlas_place
};

enum class PlaceLine { plain, capital, region };
// "name,row,column" with the line's mark (">" or "*") in front.
std::string atlas_place(PlaceLine kind, const std::string& name, int row, int column);

// Throws for a name or line the reader would miss or misread (braces, line
// ends, too long, a place line that would read as a section or a
// sub-region), and for a whole file at or above the reader's limit.
std::string atlas_write(const std::vector<AtlasSection>& sections);
