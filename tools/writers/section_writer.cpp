/*
 * Builds the text in one string and throws at the first bad name or line, so a caller never gets a
 * partial file. The settings file takes the same path: its devices become names, and one or two
 * sections go to sections_write.
 */
#include "tools/writers/section_writer.h"

#include <stdexcept>

namespace {

void check_line(const std::string& line) {
  // An empty or blank line gives npos and passes.
  size_t first = line.find_first_not_of(" \t\r\v\f");
  if ((first != std::string::npos && line[first] == '{') || line.find_first_of("\r\n") != std::string::npos ||
      line.size() > SECTION_LINE_LIMIT)
    throw std::invalid_argument("section line not storable: \"" + line + "\"");
}

}  // namespace

std::string sections_write(const std::vector<Section>& sections) {
  std::string out;
  for (const Section& s : sections) {
    if (s.name.empty() || s.name.find_first_of("{}\r\n") != std::string::npos)
      throw std::invalid_argument("bad section name \"" + s.name + "\"");
    // Breaks go before a header or line, never after: {A} with line x, then {B}, gives "{A}", "x",
    // "{B}" with two breaks.
    if (!out.empty()) out += "\r\n";
    out += "{" + s.name + "}";
    for (const std::string& line : s.lines) {
      check_line(line);
      out += "\r\n" + line;
    }
  }
  return out;
}

const char* settings_device_name(SoundDevice device) {
  switch (device) {
    case SoundDevice::speaker: return "PC Speaker";
    case SoundDevice::soundblaster: return "Soundblaster";
    case SoundDevice::adlib: return "Adlib";
    case SoundDevice::roland: return "Roland";
    // None, and a value outside the enum, fall through to the last name.
    case SoundDevice::none: break;
  }
  return "*Geen*";
}

std::string settings_write(SoundDevice sound, SoundDevice music, std::optional<char> cdrom_drive) {
  std::vector<Section> sections = {{"Geluid & Muziek", {settings_device_name(sound), settings_device_name(music)}}};
  if (cdrom_drive) sections.push_back({"CD-ROM drive", {std::string(1, *cdrom_drive)}});
  return sections_write(sections);
}
