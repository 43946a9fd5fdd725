// Files on the mapped drives: streams (binary, or DOS text mode through a
// translating cookie), handles, and the directory operations.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unordered_map>
#include "platform/dos/dos_internal.h"

using namespace dos;

namespace {

constexpr int kFirstHandle = 5;
constexpr int kHandles = 20;
constexpr unsigned char kCtrlZ = 0x1A;

std::array<int, kHandles>& handle_table() {
  static std::array<int, kHandles> fds = [] {
    std::array<int, kHandles> t;
    t.fill(-1);
    return t;
  }();
  return fds;
}

// Host descriptors of the text-mode streams, for their length.
std::unordered_map<FILE*, int>& text_streams() {
  static std::unordered_map<FILE*, int> streams;
  return streams;
}

bool write_protected(const Resolved& r) {
  struct stat st {};
  return r.exists && stat(r.host.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

// Opens the host file of a DOS path: the descriptor, or -1 with the DOS error.
int open_host(const char* path, int flags, int& error) {
  Resolved r;
  error = resolve(path, r);
  bool writing = (flags & O_ACCMODE) != O_RDONLY;
  if (error == DOS_OK && r.device == Device::nul) return open("/dev/null", (flags & O_ACCMODE) | O_CLOEXEC);
  if (error != DOS_OK) return -1;
  if (r.device == Device::other || r.is_dir || (writing && (r.read_only || write_protected(r)))) {
    error = DOS_EACCES;
    return -1;
  }
  if (!r.exists && !(flags & O_CREAT)) {
    error = DOS_ENOENT;
    return -1;
  }
  int fd = open(r.host.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) error = errno == EMFILE || errno == ENFILE ? DOS_EMFILE : DOS_EACCES;
  return fd;
}

// Host open flags of a C library mode ("r", "w+b", "at", ...); false when invalid.
bool parse_mode(const char* mode, int& flags, bool& text, std::string& plain) {
  if (!mode || !mode[0] || !std::strchr("rwa", mode[0])) return false;
  bool plus = false;
  text = true;
  for (const char* m = mode + 1; *m; ++m) {
    if (*m == '+') plus = true;
    else if (*m == 'b') text = false;
    else if (*m != 't') return false;
  }
  int access = plus ? O_RDWR : mode[0] == 'r' ? O_RDONLY : O_WRONLY;
  int extra = mode[0] == 'w' ? O_CREAT | O_TRUNC : mode[0] == 'a' ? O_CREAT | O_APPEND : 0;
  flags = access | extra;
  plain = std::string(1, mode[0]) + (plus ? "+" : "");
  return true;
}

// A DOS text stream. Reading drops a CR before LF and stops at Ctrl-Z, but
// positions are byte offsets in the file, as a DOS run time reports and
// seeks them. The C library's own buffer above this cookie is switched off:
// it counts in characters handed over (and its seeks read forward from a
// buffer boundary), which would lose the dropped CRs; the cookie buffers.
struct TextFile {
  int fd = -1;
  FILE* stream = nullptr;
  unsigned char raw[4096];
  size_t raw_pos = 0, raw_len = 0;
  int64_t raw_start = 0;  // the file offset of raw[0]
  bool failed = false;    // the last host read failed

  int64_t position() const { return raw_start + static_cast<int64_t>(raw_pos); }
  int next() {
    if (raw_pos == raw_len && !refill()) return -1;
    return raw[raw_pos++];
  }
  int peek() {
    if (raw_pos == raw_len && !refill()) return -1;
    return raw[raw_pos];
  }
  bool refill() {
    raw_start += static_cast<int64_t>(raw_len);
    ssize_t n = ::read(fd, raw, sizeof raw);
    failed = n < 0;
    raw_pos = 0;
    raw_len = n > 0 ? static_cast<size_t>(n) : 0;
    return n > 0;
  }
  // Puts the host file position where the program is and empties the buffer.
  void sync() {
    if (raw_pos < raw_len) lseek(fd, -static_cast<off_t>(raw_len - raw_pos), SEEK_CUR);
    raw_start = position();
    raw_pos = raw_len = 0;
  }
  ssize_t read(char* out, size_t size) {
    size_t produced = 0;
    while (produced < size) {
      int c = next();
      if (c < 0) break;
      if (c == kCtrlZ) {  // ends the file and stays unread
        --raw_pos;
        break;
      }
      if (c == '\r' && peek() == '\n') continue;
      out[produced++] = static_cast<char>(c);
    }
    if (produced == 0 && failed) return -1;
    return static_cast<ssize_t>(produced);
  }
  ssize_t write(const char* data, size_t size) {
    sync();
    std::string out;
    out.reserve(size + size / 8);
    for (size_t i = 0; i < size; ++i) {
      if (data[i] == '\n') out += '\r';
      out += data[i];
    }
    for (size_t done = 0; done < out.size();) {
      ssize_t n = ::write(fd, out.data() + done, out.size() - done);
      if (n <= 0) return -1;
      done += static_cast<size_t>(n);
    }
    off_t at = lseek(fd, 0, SEEK_CUR);  // the end, when appending
    if (at >= 0) raw_start = at;
    return static_cast<ssize_t>(size);
  }
  int seek(int64_t target) {
    if (target == position()) return 0;
    off_t at = lseek(fd, static_cast<off_t>(target), SEEK_SET);
    if (at < 0) return -1;
    raw_pos = raw_len = 0;
    raw_start = at;
    return 0;
  }
  int64_t length() const {
    struct stat st {};
    return fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
  }
};

ssize_t text_read(void* cookie, char* buffer, size_t size) {
  return static_cast<TextFile*>(cookie)->read(buffer, size);
}

ssize_t text_write(void* cookie, const char* buffer, size_t size) {
  return static_cast<TextFile*>(cookie)->write(buffer, size);
}

int text_seek(void* cookie, off64_t* position, int whence) {
  TextFile* t = static_cast<TextFile*>(cookie);
  int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? t->position() : t->length();
  int64_t target = 0;
  if (base < 0 || __builtin_add_overflow(base, *position, &target) || target < 0) {
    errno = EINVAL;
    return -1;
  }
  if (t->seek(target) != 0) return -1;
  *position = target;
  return 0;
}

int text_close(void* cookie) {
  TextFile* t = static_cast<TextFile*>(cookie);
  text_streams().erase(t->stream);
  int result = close(t->fd);
  delete t;
  return result;
}

FILE* open_text_stream(int fd, const std::string& mode, bool append) {
  auto* t = new TextFile;
  t->fd = fd;
  if (append) t->raw_start = lseek(fd, 0, SEEK_END);
  cookie_io_functions_t io{text_read, text_write, text_seek, text_close};
  FILE* f = fopencookie(t, mode.c_str(), io);
  if (!f) {
    close(fd);
    delete t;
    return nullptr;
  }
  setvbuf(f, nullptr, _IONBF, 0);
  t->stream = f;
  text_streams()[f] = fd;
  return f;
}

int handle_fd(int handle) {
  if (handle < kFirstHandle || handle >= kHandles) return -1;
  return handle_table()[static_cast<size_t>(handle)];
}

int take_handle(int fd, int error) {
  if (fd < 0) return -error;
  auto& table = handle_table();
  for (int h = kFirstHandle; h < kHandles; ++h) {
    if (table[static_cast<size_t>(h)] < 0) {
      table[static_cast<size_t>(h)] = fd;
      return h;
    }
  }
  close(fd);
  return -DOS_EMFILE;
}

// The resolved entry of an existing path that may be changed.
int changeable(const char* path, Resolved& r) {
  int err = resolve(path, r);
  if (err != DOS_OK) return err;
  if (r.device != Device::none) return DOS_EACCES;
  if (!r.exists) return DOS_ENOENT;
  return r.read_only || r.path.names.empty() ? DOS_EACCES : DOS_OK;
}

}  // namespace

namespace dos {

uint8_t attributes_of(const struct stat& st, bool read_only_drive) {
  if (S_ISDIR(st.st_mode)) return DOS_ATTR_DIR | (read_only_drive ? DOS_ATTR_RDONLY : 0);
  bool read_only = read_only_drive || !(st.st_mode & S_IWUSR);
  return static_cast<uint8_t>(DOS_ATTR_ARCH | (read_only ? DOS_ATTR_RDONLY : 0));
}

void reset_files() {
  for (int& fd : handle_table()) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

}  // namespace dos

FILE* dos_fopen(const char* path, const char* mode) {
  int flags = 0;
  bool text = false;
  std::string plain;
  if (!parse_mode(mode, flags, text, plain)) {
    errno = EINVAL;
    return nullptr;
  }
  if ((flags & O_ACCMODE) != O_RDONLY) before_change("fopen", path, mode);
  int error = DOS_OK;
  int fd = open_host(path, flags, error);
  if (fd < 0) {
    errno = error == DOS_EACCES ? EACCES : error == DOS_EMFILE ? EMFILE : ENOENT;
    return nullptr;
  }
  if (text) return open_text_stream(fd, plain, (flags & O_APPEND) != 0);
  FILE* f = fdopen(fd, plain.c_str());
  if (!f) close(fd);
  return f;
}

int dos_open(const char* path, int access) {
  static const int flags[] = {O_RDONLY, O_WRONLY, O_RDWR};
  if (access < 0 || access > 2) return -DOS_EINVFNC;
  if (access != 0) before_change("open", path);
  int error = DOS_OK;
  int fd = open_host(path, flags[access], error);
  return take_handle(fd, error);
}

int dos_creat(const char* path) {
  before_change("creat", path);
  int error = DOS_OK;
  int fd = open_host(path, O_RDWR | O_CREAT | O_TRUNC, error);
  return take_handle(fd, error);
}

int32_t dos_read(int handle, void* data, uint32_t n) {
  int fd = handle_fd(handle);
  if (fd < 0) return -DOS_EBADF;
  if (!data && n > 0) return -DOS_EINVAL;
  size_t want = std::min<uint32_t>(n, INT32_MAX), done = 0;
  while (done < want) {
    ssize_t got = read(fd, static_cast<char*>(data) + done, want - done);
    if (got < 0) return -DOS_EACCES;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<int32_t>(done);
}

// As DOS does, writing 0 bytes cuts the file at the current position.
int32_t dos_write(int handle, const void* data, uint32_t n) {
  int fd = handle_fd(handle);
  if (fd < 0) return -DOS_EBADF;
  if (n == 0) {
    off_t at = lseek(fd, 0, SEEK_CUR);
    return at >= 0 && ftruncate(fd, at) == 0 ? 0 : -DOS_EACCES;
  }
  if (!data) return -DOS_EINVAL;
  size_t want = std::min<uint32_t>(n, INT32_MAX), done = 0;
  while (done < want) {
    ssize_t put = write(fd, static_cast<const char*>(data) + done, want - done);
    if (put <= 0) return done ? static_cast<int32_t>(done) : -DOS_EACCES;
    done += static_cast<size_t>(put);
  }
  return static_cast<int32_t>(done);
}

int32_t dos_lseek(int handle, int32_t offset, int origin) {
  static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  int fd = handle_fd(handle);
  if (fd < 0) return -DOS_EBADF;
  if (origin < 0 || origin > 2) return -DOS_EINVFNC;
  off_t at = lseek(fd, offset, whence[origin]);
  return at < 0 || at > INT32_MAX ? -DOS_EINVAL : static_cast<int32_t>(at);
}

int dos_commit(int handle) {
  before_change("commit", std::to_string(handle).c_str());
  int fd = handle_fd(handle);
  if (fd < 0) return -DOS_EBADF;
  return fsync(fd) == 0 ? DOS_OK : -DOS_EACCES;
}

int dos_close(int handle) {
  int fd = handle_fd(handle);
  if (fd < 0) return -DOS_EBADF;
  handle_table()[static_cast<size_t>(handle)] = -1;
  return close(fd) == 0 ? DOS_OK : -DOS_EACCES;
}

int32_t dos_filelength(FILE* stream) {
  if (!stream || fflush(stream) != 0) return -1;
  int fd = fileno(stream);
  auto text = text_streams().find(stream);
  if (text != text_streams().end()) fd = text->second;
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0 || st.st_size > INT32_MAX) return -1;
  return static_cast<int32_t>(st.st_size);
}

int dos_remove(const char* path) {
  before_change("remove", path);
  Resolved r;
  int err = changeable(path, r);
  if (err != DOS_OK) return err;
  if (r.is_dir || write_protected(r)) return DOS_EACCES;
  return unlink(r.host.c_str()) == 0 ? DOS_OK : DOS_EACCES;
}

namespace {

// The checks of a rename: DOS_OK with both ends resolved, or the error.
int rename_ends(const char* from, const char* to, Resolved& a, Resolved& b) {
  int err = changeable(from, a);
  if (err != DOS_OK) return err;
  err = resolve(to, b);
  if (err != DOS_OK) return err;
  if (b.path.drive != a.path.drive) return DOS_ENOTSAM;
  if (b.read_only || b.device != Device::none || b.path.names.empty()) return DOS_EACCES;
  return DOS_OK;
}

// Puts the directory of a host entry on the disk: its new names survive a crash.
void commit_directory(const std::string& host_entry) {
  const size_t slash = host_entry.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : host_entry.substr(0, slash);
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}   // namespace

int dos_rename(const char* from, const char* to) {
  before_change("rename", from, to);
  Resolved a, b;
  int err = rename_ends(from, to, a, b);
  if (err != DOS_OK) return err;
  if (b.exists) return DOS_EACCES;
  return rename(a.host.c_str(), b.host.c_str()) == 0 ? DOS_OK : DOS_EACCES;
}

int dos_replace(const char* from, const char* to) {
  before_change("replace", from, to);
  Resolved a, b;
  int err = rename_ends(from, to, a, b);
  if (err != DOS_OK) return err;
  if (a.is_dir || (b.exists && (b.is_dir || write_protected(b)))) return DOS_EACCES;
  if (rename(a.host.c_str(), b.host.c_str()) != 0) return DOS_EACCES;
  commit_directory(b.host);
  return DOS_OK;
}

int dos_mkdir(const char* path) {
  before_change("mkdir", path);
  Resolved r;
  int err = resolve(path, r);
  if (err == DOS_ENOENT) return DOS_ENOPATH;
  if (err != DOS_OK) return err;
  if (r.exists || r.read_only || r.device != Device::none) return DOS_EACCES;
  return mkdir(r.host.c_str(), 0755) == 0 ? DOS_OK : DOS_EACCES;
}

int dos_rmdir(const char* path) {
  before_change("rmdir", path);
  Resolved r;
  int err = changeable(path, r);
  if (err == DOS_ENOENT) return DOS_ENOPATH;
  if (err != DOS_OK) return err;
  if (!r.is_dir) return DOS_ENOPATH;
  const std::vector<std::string>& cwd = state().cwd[r.path.drive];
  if (cwd.size() >= r.path.names.size() && std::equal(r.path.names.begin(), r.path.names.end(), cwd.begin()))
    return DOS_ECURDIR;
  return rmdir(r.host.c_str()) == 0 ? DOS_OK : DOS_EACCES;
}

int dos_get_attributes(const char* path, int* attributes) {
  if (!attributes) return DOS_EINVAL;
  Resolved r;
  int err = resolve(path, r);
  if (err != DOS_OK) return err;
  struct stat st {};
  if (!r.exists || r.device != Device::none || stat(r.host.c_str(), &st) != 0) return DOS_ENOENT;
  *attributes = attributes_of(st, r.read_only);
  return DOS_OK;
}
