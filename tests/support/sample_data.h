// The build's generated sample data, as the tests read it: the files under
// <build>/data/ (P: the programs' own folders, D: the disc, C: the hard disk),
// and any host file's bytes.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The bytes of a host file; empty when there is no such file.
inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of <build>/data/<relative>; empty when there is no such file.
inline std::string sample_data(const std::string& relative) {
  return read_text(std::string(KELVORA_BINARY_DIR) + "/data/" + relative);
}

// A file of a program's own folder, <build>/data/P/<program>/<name>.
inline std::string program_data(const std::string& program, const std::string& name) {
  return sample_data("P/" + program + "/" + name);
}
