// Text files of named sections: each section a line "{name}" and its lines,
// CR LF between lines and no line end after the last one; and the series
// settings file, which is such a file.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct Section {
  std::string name;
  std::vector<std::string> lines;
};

constexpr size_t SECTION_LINE_LIMIT = 255;

// Throws for a name with a brace or a line end, or a line that a reader
// would take for the next section (first non-blank character '{'), that
// holds a line end or is longer than 255 characters.
std::string sections_write(const std::vector<Section>& sections);

// Device names of the settings file, by device number.
enum class SoundDevice { none = 0, speaker = 1, soundblaster = 2, adlib = 3, roland = 4 };
const char* settings_device_name(SoundDevice device);
// The settings file: "Geluid & Muziek" with the sound and music device names
// and, when a drive letter is given (edition 3), "CD-ROM drive" with it.
std::string settings_write(SoundDevice sound, SoundDevice music, std::optional<char> cdrom_drive);
