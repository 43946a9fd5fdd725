/*
 * Packs named data blocks into one library image in the order they were added. Names are checked
 * on the way in by add(), which keeps entries unique, and again by fgi_header when bytes() lays
 * out the file. Nothing is padded or sorted, so a reader gets from entry to entry by the sizes.
 */
#include "tools/writers/fgi_writer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <strings.h>

namespace {

bool name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("!#$%&'()-@^_`{}~", c);
}

}  // namespace

bool fgi_valid_name(const std::string& name) {
  // Only the first dot splits the name; a second one falls into the extension, where name_char
  // refuses it.
  size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string::npos && ext.empty()) return false;
  return std::all_of(base.begin(), base.end(), name_char) && std::all_of(ext.begin(), ext.end(), name_char);
}

std::vector<uint8_t> fgi_header(const std::string& name, uint32_t size) {
  if (!fgi_valid_name(name)) throw std::invalid_argument("not an 8.3 library entry name: \"" + name + "\"");
  std::vector<uint8_t> header(FGI_ENTRY_HEADER_SIZE, 0);
  // At most 12 characters after the check, so byte 12 stays 0 and ends the name.
  std::copy(name.begin(), name.end(), header.begin());
  // Size 0x12345678 puts 12 in byte 15, then 78, 56 and 34 in bytes 16 to 18.
  header[15] = static_cast<uint8_t>(size >> 24);
  header[16] = static_cast<uint8_t>(size);
  header[17] = static_cast<uint8_t>(size >> 8);
  header[18] = static_cast<uint8_t>(size >> 16);
  return header;
}

void FgiLibrary::add(const std::string& name, std::vector<uint8_t> data) {
  if (!fgi_valid_name(name)) throw std::invalid_argument("not an 8.3 library entry name: \"" + name + "\"");
  if (contains(name)) throw std::invalid_argument("library entry \"" + name + "\" added twice");
  m_entries.push_back({name, std::move(data)});
}

bool FgiLibrary::contains(const std::string& name) const {
  return std::any_of(m_entries.begin(), m_entries.end(),
                     [&](const Entry& e) { return strcasecmp(e.name.c_str(), name.c_str()) == 0; });
}

std::vector<uint8_t> FgiLibrary::bytes() const {
  std::vector<uint8_t> out;
  for (const Entry& e : m_entries) {
    std::vector<uint8_t> header = fgi_header(e.name, static_cast<uint32_t>(e.data.size()));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), e.data.begin(), e.data.end());
  }
  return out;
}
