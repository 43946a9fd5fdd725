// The drive tree the builder writes: host folders "C" (seed of the series
// drive), "D" (the disc), "P" (one folder a program) and "T" (files for the
// readers' tests), each file by its path relative to the tree's root.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/fgi_writer.h"

class DataTree {
 public:
  explicit DataTree(std::string root);

  // Writes a file ("C/KELVORA/WUMBEL/WUMBEL.SYS"), making its folders;
  // throws with the path when that fails or the file was written before.
  void write(const std::string& relative, const std::vector<uint8_t>& bytes);
  void write(const std::string& relative, const std::string& text);
  void make_dir(const std::string& relative);

  const std::string& root() const { return m_root; }
  const std::vector<std::string>& files() const { return m_files; }
  uint64_t total_bytes() const { return m_total; }

 private:
  std::string m_root;
  std::vector<std::string> m_files;
  uint64_t m_total = 0;
};

// One program's folder "P/<NAME>": the program file (a stub naming the
// built executable), its resource library "<NAME>.FGI" and its other files.
class ProgramDir {
 public:
  ProgramDir(DataTree& tree, std::string name);

  const std::string& name() const { return m_name; }
  FgiLibrary& library() { return m_library; }
  // The whole tree, for files outside the program's folder (the disc's).
  DataTree& tree() { return m_tree; }
  void add_file(const std::string& file, const std::vector<uint8_t>& bytes);
  void add_file(const std::string& file, const std::string& text);
  // Writes the program file and, when it has entries, the library.
  void finish();

 private:
  DataTree& m_tree;
  std::string m_name;
  FgiLibrary m_library;
};

// The first line of a program file: "KELVORA-PROGRAM <name>".
std::string program_stub(const std::string& name);
