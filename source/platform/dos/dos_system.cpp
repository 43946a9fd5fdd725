// Disks, version, conventional memory and the CD-ROM extension.
#include <sys/statvfs.h>
#include <algorithm>
#include "platform/dos/dos_internal.h"

using namespace dos;

namespace {

// Memory arena of a 640 KB machine: DOS, drivers and the program below
// segment 1400h, 560 KB free above it up to A000h. Every block is preceded
// by a one-paragraph header, as DOS's memory control blocks are.
constexpr uint32_t kArenaStart = 0x1400;
constexpr uint32_t kArenaEnd = 0xA000;

struct Block {
  uint32_t header;    // segment of the block's header; the block follows it
  uint32_t size;      // paragraphs, without the header
  bool used;
};

std::vector<Block>& arena() {
  static std::vector<Block> blocks;
  if (blocks.empty()) blocks.push_back({kArenaStart, kArenaEnd - kArenaStart - 1, false});
  return blocks;
}

uint16_t largest_free() {
  uint32_t largest = 0;
  for (const Block& b : arena())
    if (!b.used) largest = std::max(largest, b.size);
  return static_cast<uint16_t>(largest);
}

constexpr uint32_t kSectorBytes = 512;
constexpr uint32_t kMaxClusterSectors = 64;

}  // namespace

namespace dos {
void reset_memory() { arena().clear(); }
}  // namespace dos

int dos_diskfree(int drive, DosDiskFree* out) {
  int d = drive == 0 ? dos_get_drive() : drive - 1;
  const DosDrive* info = dos_drive(d);
  struct statvfs vfs {};
  if (!out || !info || state().drives[d].canonical.empty() ||
      statvfs(state().drives[d].canonical.c_str(), &vfs) != 0)
    return DOS_EINVDRV;
  uint64_t total = static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize;
  uint64_t avail = info->read_only ? 0 : static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  uint32_t sectors = 1;
  while (sectors < kMaxClusterSectors && avail / (sectors * kSectorBytes) > 0xFFFF) sectors *= 2;
  uint64_t cluster = sectors * kSectorBytes;
  out->bytes_per_sector = kSectorBytes;
  out->sectors_per_cluster = static_cast<uint16_t>(sectors);
  out->avail_clusters = static_cast<uint16_t>(std::min<uint64_t>(avail / cluster, 0xFFFF));
  out->total_clusters = static_cast<uint16_t>(
      std::clamp<uint64_t>(total / cluster, out->avail_clusters, 0xFFFF));
  return DOS_OK;
}

void dos_version(int* major, int* minor) {
  if (major) *major = 6;
  if (minor) *minor = 22;
}

int dos_alloc(uint16_t paragraphs, uint16_t* segment, uint16_t* largest) {
  std::vector<Block>& blocks = arena();
  for (size_t i = 0; i < blocks.size(); ++i) {
    Block& b = blocks[i];
    if (b.used || b.size < paragraphs) continue;
    if (b.size > paragraphs) {
      Block rest{b.header + 1 + paragraphs, b.size - paragraphs - 1, false};
      b.size = paragraphs;
      blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
    }
    blocks[i].used = true;
    if (segment) *segment = static_cast<uint16_t>(blocks[i].header + 1);
    return DOS_OK;
  }
  if (largest) *largest = largest_free();
  return DOS_ENOMEM;
}

int dos_free(uint16_t segment) {
  std::vector<Block>& blocks = arena();
  auto it = std::find_if(blocks.begin(), blocks.end(),
                         [&](const Block& b) { return b.used && b.header + 1 == segment; });
  if (it == blocks.end()) return DOS_EINVMEM;
  it->used = false;
  auto next = it + 1;
  if (next != blocks.end() && !next->used) {
    it->size += 1 + next->size;
    blocks.erase(next);
  }
  if (it != blocks.begin() && !(it - 1)->used) {
    (it - 1)->size += 1 + it->size;
    blocks.erase(it);
  }
  return DOS_OK;
}

bool cdrom_installed(int* drive_count, int* first_drive) {
  int count = 0, first = -1;
  for (int d = 0; d < kDrives; ++d) {
    const DosDrive* info = dos_drive(d);
    if (!info || !info->cdrom) continue;
    if (first < 0) first = d;
    ++count;
  }
  if (drive_count) *drive_count = count;
  if (first_drive) *first_drive = first < 0 ? 0 : first;
  return count > 0;
}

bool cdrom_drive_check(int drive) {
  const DosDrive* info = dos_drive(drive);
  return info && info->cdrom;
}

int cdrom_version() { return 2 << 8 | 21; }
