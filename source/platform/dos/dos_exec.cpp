// Program start: a program file of the data tree is a stub naming a built
// executable, which replaces the running process through execv.
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include "platform/dos/dos_internal.h"

using namespace dos;

namespace {

const char kStubTag[] = "KELVORA-PROGRAM ";
constexpr size_t kMaxTail = 126;  // the tail's 127 bytes end with a CR

bool valid_program_name(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (!isalnum(static_cast<unsigned char>(c)) && !strchr("_-.", c)) return false;
  return true;
}

bool executable_file(const std::string& host) {
  struct stat st {};
  return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(host.c_str(), X_OK) == 0;
}

int dos_error_of_exec(int host_errno) {
  switch (host_errno) {
    case ENOENT: case ENOTDIR: return DOS_ENOENT;
    case E2BIG: return DOS_E2BIG;
    case ENOMEM: return DOS_ENOMEM;
    case EACCES: case ENOEXEC: return DOS_ENOEXEC;
    default: return DOS_EINVAL;
  }
}

// Sets KELVORA_PROGRAM_PATH for the new program; puts the old value back
// when the start fails.
class ProgramPathVariable {
 public:
  explicit ProgramPathVariable(const std::string& value) {
    if (const char* v = getenv(kName)) old_ = v;
    setenv(kName, value.c_str(), 1);
  }
  ~ProgramPathVariable() {
    if (old_) setenv(kName, old_->c_str(), 1);
    else unsetenv(kName);
  }
 private:
  static constexpr const char* kName = "KELVORA_PROGRAM_PATH";
  std::optional<std::string> old_;
};

}  // namespace

bool dos_read_program_stub(const std::string& host_file, std::string& name) {
  FILE* f = fopen(host_file.c_str(), "rb");
  if (!f) return false;
  char line[128] = {};
  bool got = fgets(line, sizeof line, f) != nullptr;
  fclose(f);
  if (!got || strncmp(line, kStubTag, strlen(kStubTag)) != 0) return false;
  std::string rest = line + strlen(kStubTag);
  rest = rest.substr(0, rest.find_first_of("\r\n"));
  rest = rest.substr(0, rest.find_last_not_of(" \t") + 1);
  if (!valid_program_name(rest)) return false;
  name = rest;
  return true;
}

std::string dos_command_tail(const std::vector<std::string>& args) {
  std::string tail;
  for (size_t i = 1; i < args.size(); ++i) tail += " " + args[i];
  return tail;
}

std::vector<std::string> dos_exec_argv(const std::string& dospath, const std::string& tail) {
  std::vector<std::string> argv{dospath};
  std::string word;
  for (char c : tail + " ") {
    if (c != ' ' && c != '\t') {
      word += c;
    } else if (!word.empty()) {
      argv.push_back(word);
      word.clear();
    }
  }
  return argv;
}

std::string dos_find_program(const std::string& name) {
  if (!valid_program_name(name)) return "";
  const char* bin = getenv("KELVORA_BIN");
  if (bin && *bin && executable_file(std::string(bin) + "/" + name)) return std::string(bin) + "/" + name;
  std::string own = exe_dir() + "/" + name;
  return executable_file(own) ? own : "";
}

int dos_exec(const char* path, const std::vector<std::string>& args) {
  Resolved r;
  if (resolve(path, r) != DOS_OK || !r.exists || r.is_dir || r.device != Device::none) return DOS_ENOENT;
  std::string name;
  if (!dos_read_program_stub(r.host, name)) return DOS_ENOEXEC;
  std::string tail = dos_command_tail(args);
  if (tail.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return DOS_EINVAL;
  if (tail.size() > kMaxTail) return DOS_E2BIG;
  std::string program = dos_find_program(name);
  if (program.empty()) return DOS_ENOENT;
  std::vector<std::string> words = dos_exec_argv(r.path.text(), tail);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  ProgramPathVariable variable(r.path.text());
  fflush(nullptr);
  execv(program.c_str(), argv.data());
  return dos_error_of_exec(errno);
}
