/*
 * Builds the atlas text in memory and refuses what the game's reader could not take back.
 * atlas_place makes single place lines, which the caller gathers in a section; atlas_write then
 * checks each line for braces, line ends and length and joins the sections in the order given.
 */
#include "tools/writers/atlas_writer.h"

#include <stdexcept>

namespace {

void check_text(const std::string& text, size_t limit, const char* what) {
  if (text.empty() || text.size() > limit || text.find_first_of("{}\r\n") != std::string::npos)
    throw std::invalid_argument(std::string("atlas ") + what + " not storable: \"" + text + "\"");
}

}  // namespace

std::string atlas_place(PlaceLine kind, const std::string& name, int row, int column) {
  if (name.empty() || name.back() == ' ' || row < 0 || column < 0)
    throw std::invalid_argument("atlas place not storable: \"" + name + "\"");
  // A plain place must not read as a capital or a sub-region.
  if (kind == PlaceLine::plain && (name[0] == '*' || name[0] == '>'))
    throw std::invalid_argument("atlas place name begins with a mark: \"" + name + "\"");
  const char* mark = kind == PlaceLine::region ? ">" : kind == PlaceLine::capital ? "*" : "";
  // A capital "Rom" at row 12, column 40 becomes "*Rom,12,40".
  return mark + name + "," + std::to_string(row) + "," + std::to_string(column);
}

std::string atlas_write(const std::vector<AtlasSection>& sections) {
  std::string out;
  for (const AtlasSection& s : sections) {
    check_text(s.name, ATLAS_NAME_LIMIT, "section name");
    // Without a map the header is just the letter and the colon, "L:", which still passes the
    // check for empty text.
    std::string header = std::string(1, static_cast<char>(s.kind)) + ":" + s.map;
    check_text(header, ATLAS_LINE_LIMIT, "header");
    out += "{" + s.name + "}\r\n" + header + "\r\n";
    for (const std::string& line : s.lines) {
      check_text(line, ATLAS_LINE_LIMIT, "line");
      out += line + "\r\n";
    }
  }
  if (out.size() >= ATLAS_FILE_LIMIT) throw std::length_error("atlas file too large for the game's reader");
  return out;
}
