// Free disk space and the current drive (foundation/files.h).
#include "foundation/errors.h"
#include "foundation/files.h"
#include "platform/dos.h"

namespace {

constexpr uint16_t kLastDrive = 25;   // Z

}  // namespace

int16_t disk_free_bytes(uint16_t drive, uint32_t* bytes) {
  if (!bytes) return UL_NULLARG;
  if (drive > kLastDrive) return UL_RANGE;
  DosDiskFree info{};
  // Drives count from 0 here but from 1 in the DOS call, where 0 means the current drive: C is 2
  // here and goes out as 3.
  if (dos_diskfree(drive + 1, &info) != DOS_OK) {
    *bytes = 0;
    return UL_NOTAVAIL;
  }
  // Multiplied in 64 bits, since the product can exceed 32; a larger total is reported as
  // UINT32_MAX.
  const uint64_t total = static_cast<uint64_t>(info.avail_clusters) * info.sectors_per_cluster *
                         info.bytes_per_sector;
  *bytes = total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
  return UL_OKAY;
}

int16_t disk_get_drive(int16_t* drive) {
  const auto current = static_cast<int16_t>(dos_get_drive());
  if (drive) *drive = current;
  return current;
}

int16_t disk_select_drive(int16_t drive) {
  if (drive < 0 || drive > kLastDrive) return UL_INVALIDARG;
  dos_set_drive(drive);
  // Reading the drive back shows whether the switch took effect.
  return dos_get_drive() == drive ? UL_OKAY : UL_INVALIDARG;
}
