// Disk space, version, conventional memory and the CD-ROM extension.
#include <gtest/gtest.h>
#include "platform/dos.h"
#include "support/temp_drives.h"

namespace {

TEST(DosMemory, LargeRequestsFailWithTheLargestBlock) {
  TempDrives drives;
  uint16_t segment = 0, largest = 0;
  // Sizes are in paragraphs of 16 bytes. 0xFFF0 of them are 1,048,320 bytes, more than
  // conventional memory holds, so the call fails and reports the largest free block.
  EXPECT_EQ(dos_alloc(0xFFF0, &segment, &largest), DOS_ENOMEM);
  const uint16_t free_at_start = largest;
  EXPECT_GE(free_at_start * 16u, 540u * 1024);
  EXPECT_LT(free_at_start * 16u, 600u * 1024);
  EXPECT_EQ(dos_alloc(0xFF00, &segment, &largest), DOS_ENOMEM);
  EXPECT_EQ(largest, free_at_start);

  uint16_t a = 0, b = 0, c = 0;
  ASSERT_EQ(dos_alloc(0x1000, &a, nullptr), DOS_OK);
  ASSERT_EQ(dos_alloc(0x1000, &b, nullptr), DOS_OK);
  ASSERT_EQ(dos_alloc(0x1000, &c, nullptr), DOS_OK);
  EXPECT_EQ(b, a + 0x1001);  // each block has its header paragraph
  dos_alloc(0xFFF0, &segment, &largest);
  // Three blocks of 0x1000 paragraphs cost 0x1001 each with their headers.
  EXPECT_EQ(largest, free_at_start - 3 * 0x1001);
  // The middle block is freed to leave a hole between a and c. A second free, or a segment that
  // was never handed out, is an error.
  EXPECT_EQ(dos_free(b), DOS_OK);
  EXPECT_EQ(dos_free(b), DOS_EINVMEM);
  EXPECT_EQ(dos_free(0x1234), DOS_EINVMEM);
  uint16_t again = 0;
  ASSERT_EQ(dos_alloc(0x800, &again, nullptr), DOS_OK);
  EXPECT_EQ(again, b);  // the freed hole is reused first
  EXPECT_EQ(dos_free(again), DOS_OK);
  EXPECT_EQ(dos_free(c), DOS_OK);
  EXPECT_EQ(dos_free(a), DOS_OK);
  dos_alloc(0xFFF0, &segment, &largest);
  EXPECT_EQ(largest, free_at_start);  // all merged again
  ASSERT_EQ(dos_alloc(free_at_start, &a, nullptr), DOS_OK);
  // The block before took all the free memory, so even one paragraph fails and the largest block
  // is 0.
  EXPECT_EQ(dos_alloc(1, &b, &largest), DOS_ENOMEM);
  EXPECT_EQ(largest, 0);
}

TEST(DosDisk, FreeSpaceFitsSixteenBitClusters) {
  TempDrives drives;
  drives.map('C');
  drives.map('D', true, true);
  dos_set_drive(2);
  DosDiskFree c{}, current{}, d{};
  // Here drives count from 1 and 0 means the current one, so C: is 3, although dos_set_drive calls
  // it 2.
  ASSERT_EQ(dos_diskfree(3, &c), DOS_OK);
  ASSERT_EQ(dos_diskfree(0, &current), DOS_OK);
  EXPECT_EQ(current.total_clusters, c.total_clusters);
  EXPECT_EQ(c.bytes_per_sector, 512);
  EXPECT_GE(c.sectors_per_cluster, 1);
  EXPECT_LE(c.sectors_per_cluster, 64);
  EXPECT_LE(c.avail_clusters, c.total_clusters);
  // The product fits in 32 bits: at most 65535 clusters of 64 sectors of 512 bytes make
  // 2,147,450,880.
  uint32_t bytes = uint32_t{c.avail_clusters} * c.sectors_per_cluster * c.bytes_per_sector;
  EXPECT_GT(bytes, 16384u);
  ASSERT_EQ(dos_diskfree(4, &d), DOS_OK);
  EXPECT_EQ(d.avail_clusters, 0);  // nothing can be written on a CD-ROM
  EXPECT_EQ(dos_diskfree(1, &d), DOS_EINVDRV);
  EXPECT_EQ(dos_diskfree(27, &d), DOS_EINVDRV);
  EXPECT_EQ(dos_diskfree(3, nullptr), DOS_EINVDRV);
}

TEST(DosSystem, VersionAndCdrom) {
  TempDrives drives;
  int major = 0, minor = 0;
  dos_version(&major, &minor);
  EXPECT_EQ(major, 6);
  EXPECT_EQ(minor, 22);
  int count = -1, first = -1;
  EXPECT_FALSE(cdrom_installed(&count, &first));
  EXPECT_EQ(count, 0);
  drives.map('C');
  // E: is mapped before D:, yet the first CD-ROM reported is 3, the lowest number.
  drives.map('E', false, true);
  drives.map('D', false, true);
  EXPECT_TRUE(cdrom_installed(&count, &first));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(first, 3);
  EXPECT_TRUE(cdrom_drive_check(3));
  EXPECT_TRUE(cdrom_drive_check(4));
  EXPECT_FALSE(cdrom_drive_check(2));
  EXPECT_FALSE(cdrom_drive_check(25));
  EXPECT_FALSE(cdrom_drive_check(-1));
  EXPECT_EQ(cdrom_version(), 0x0215);
  // D: was mapped without the read-only flag; being a CD-ROM is enough to set it.
  EXPECT_TRUE(dos_drive(3)->read_only);
}

}  // namespace
