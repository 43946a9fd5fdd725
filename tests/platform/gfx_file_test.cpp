// The graphics kit's files over the DOS layer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gfx.h"
#include "support/temp_drives.h"

namespace {

// Ten known bytes are written on the host and taken back through the kit's handles. A handle above
// 0 is open, a read gives 0 for a whole block, and a seek gives the new position.
TEST(GfxFile, ReadsWholeBlocksAndSeeksFromTheStart) {
  TempDrives drives;
  const std::string path = drives.map('C') + "/DATA.BIN";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite("0123456789", 1, 10, f);
  std::fclose(f);

  EXPECT_EQ(gfx_file_open("C:\\NOTHERE.BIN"), 0);
  int h = gfx_file_open("C:\\data.bin");
  ASSERT_GT(h, 0);
  char buf[8] = {};
  EXPECT_EQ(gfx_file_read(h, buf, 4), 0);
  EXPECT_EQ(std::string(buf, 4), "0123");
  EXPECT_EQ(gfx_file_seek(h, 8), 8);
  EXPECT_NE(gfx_file_read(h, buf, 4), 0);   // only 2 bytes left
  EXPECT_EQ(gfx_file_seek(h, -1), -1);
  // Neither the short read nor the refused seek shifts the count: offset 1 leads to "12".
  EXPECT_EQ(gfx_file_seek(h, 1), 1);
  EXPECT_EQ(gfx_file_read(h, buf, 2), 0);
  EXPECT_EQ(std::string(buf, 2), "12");
  gfx_file_close(h);
  EXPECT_NE(gfx_file_read(h, buf, 1), 0);   // closed
  EXPECT_NE(gfx_file_read(0, buf, 1), 0);
}

}  // namespace
