/*
 * Writes the data tree to disc and keeps a record of each file's relative path and the total size.
 * ProgramDir puts a program's files under P/ and its name, and passes them all to DataTree::write,
 * which makes the folders and refuses a path used before. Library entries gather in memory until
 * finish writes them, so finish has to come after all additions. Failures are thrown as
 * exceptions.
 */
#include "tools/tree/data_tree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

DataTree::DataTree(std::string root) : m_root(std::move(root)) {
  if (m_root.empty()) throw std::invalid_argument("no folder for the data tree");
}

void DataTree::make_dir(const std::string& relative) {
  std::error_code error;
  fs::create_directories(fs::path(m_root) / relative, error);
  if (error) throw std::runtime_error("cannot make folder " + m_root + "/" + relative + ": " + error.message());
}

void DataTree::write(const std::string& relative, const std::vector<uint8_t>& bytes) {
  if (std::find(m_files.begin(), m_files.end(), relative) != m_files.end())
    throw std::logic_error("data file written twice: " + relative);
  const fs::path path = fs::path(m_root) / relative;
  // make_dir puts the root in front itself, so the root is taken off again here.
  make_dir(path.parent_path().lexically_relative(m_root).string());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the buffer, so the check below also catches a late write error; only
  // then is the file recorded.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
  m_files.push_back(relative);
  m_total += bytes.size();
}

void DataTree::write(const std::string& relative, const std::string& text) {
  write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

ProgramDir::ProgramDir(DataTree& tree, std::string name) : m_tree(tree), m_name(std::move(name)) {
  // A dot is refused because the name also gets .EXE and .FGI appended.
  if (!fgi_valid_name(m_name) || m_name.find('.') != std::string::npos)
    throw std::invalid_argument("bad program name \"" + m_name + "\"");
}

void ProgramDir::add_file(const std::string& file, const std::vector<uint8_t>& bytes) {
  if (!fgi_valid_name(file)) throw std::invalid_argument("not an 8.3 file name: \"" + file + "\"");
  m_tree.write("P/" + m_name + "/" + file, bytes);
}

void ProgramDir::add_file(const std::string& file, const std::string& text) {
  add_file(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// Call it once: a second call throws, as the .EXE is already written. An empty library gives no
// .FGI file.
void ProgramDir::finish() {
  add_file(m_name + ".EXE", program_stub(m_name) + "\n");
  if (!m_library.empty()) add_file(m_name + ".FGI", m_library.bytes());
}

std::string program_stub(const std::string& name) { return "KELVORA-PROGRAM " + name; }
