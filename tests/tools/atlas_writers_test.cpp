// The atlas writer's text and its refusals, and the map raster: filling
// outlines by the even-odd rule across the date line, tiny shapes, the
// inmost pixel of a unit and the search for land near a place.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tools/writers/atlas_writer.h"
#include "tools/writers/map_raster.h"

namespace {

TEST(AtlasWriter, WritesSectionsWithHeadersAndCrLfAfterEveryLine) {
  const std::string text = atlas_write({
      {"Wereld", AtlasKind::world, "WERELD.LCX", {atlas_place(PlaceLine::region, "Europa", 115, 346)}},
      {"Belgie", AtlasKind::country, "", {atlas_place(PlaceLine::capital, "Brussel", 225, 252),
                                          atlas_place(PlaceLine::plain, "Antwerpen, de haven", 219, 254)}},
  });
  EXPECT_EQ(text,
            "{Wereld}\r\nW:WERELD.LCX\r\n>Europa,115,346\r\n"
            "{Belgie}\r\nL:\r\n*Brussel,225,252\r\nAntwerpen, de haven,219,254\r\n");
}

TEST(AtlasWriter, RefusesWhatTheReaderWouldMissOrMisread) {
  auto one = [](std::string name, std::vector<std::string> lines) {
    return atlas_write({{std::move(name), AtlasKind::country, "", std::move(lines)}});
  };
  EXPECT_THROW(one("Bel{gie", {}), std::invalid_argument);
  EXPECT_THROW(one(std::string(199, 'x'), {}), std::invalid_argument);
  EXPECT_NO_THROW(one(std::string(198, 'x'), {std::string(199, 'y')}));
  EXPECT_THROW(one("Belgie", {std::string(200, 'y')}), std::invalid_argument);
  EXPECT_THROW(one("Belgie", {"{Gent},1,2"}), std::invalid_argument);
  EXPECT_THROW(one("Belgie", {"Gent\r,1,2"}), std::invalid_argument);
  EXPECT_THROW(atlas_place(PlaceLine::plain, "*Gent", 1, 2), std::invalid_argument);
  EXPECT_THROW(atlas_place(PlaceLine::plain, ">Gent", 1, 2), std::invalid_argument);
  EXPECT_THROW(atlas_place(PlaceLine::plain, "Gent ", 1, 2), std::invalid_argument);
  EXPECT_THROW(atlas_place(PlaceLine::plain, "Gent", -1, 2), std::invalid_argument);
  std::vector<std::string> many(5000, "Dorp,100,100");
  EXPECT_THROW(one("Belgie", many), std::length_error);
}

GeoShape box(double west, double east, double south, double north) {
  return {{{{west, south}, {east, south}, {east, north}, {west, north}}}, west, east, south, north};
}

// Two pixels a degree: 320 by 160 degrees.
const MapFrame HALF_DEGREES{0, 320, 160, 0};

TEST(MapRaster, FillsBoxesByPixelCentresAndLeavesHolesOpen) {
  UnitRaster r(HALF_DEGREES);
  EXPECT_EQ(r.fill(box(5, 10, 150, 155), 1), 100);   // columns 10-19, rows 10-19
  EXPECT_EQ(r.at(10, 10), 1);
  EXPECT_EQ(r.at(19, 19), 1);
  EXPECT_EQ(r.at(20, 10), 0);
  EXPECT_EQ(r.at(10, 20), 0);
  GeoShape holed = box(50, 60, 50, 60);
  holed.rings.push_back(box(52.5, 55, 52.5, 55).rings[0]);
  EXPECT_EQ(r.fill(holed, 2), 400 - 25);
  EXPECT_EQ(r.at(107, 212), 0);
  EXPECT_EQ(r.at(101, 212), 2);
  EXPECT_EQ(r.count(2), 375);
}

TEST(MapRaster, ShapesAcrossTheDateLineAndTinyShapes) {
  UnitRaster world(MapFrame{-180, 180, 90, -90});   // 16/9 pixels a degree
  // An island from 170 E to 190 E (170 W) shows at both edges.
  world.fill(box(170, 190, -10, 10), 3);
  EXPECT_EQ(world.at(639, 160), 3);
  EXPECT_EQ(world.at(0, 160), 3);
  EXPECT_EQ(world.at(320, 160), 0);
  // A shape smaller than a pixel still gets the pixel of its middle.
  EXPECT_EQ(world.fill(box(5.1, 5.2, 5.1, 5.2), 4), 1);
  EXPECT_EQ(world.count(4), 1);
}

TEST(MapRaster, InmostPixelAndNearestLand) {
  UnitRaster r(HALF_DEGREES);
  r.fill(box(50, 70.5, 50, 60.5), 5);   // columns 100-140, rows 199-219
  auto middle = r.inmost(5);
  ASSERT_TRUE(middle);
  EXPECT_EQ(*middle, (std::pair{120, 209}));
  EXPECT_FALSE(r.inmost(6));
  auto is5 = [](uint16_t u) { return u == 5; };
  EXPECT_EQ(r.nearest(is5, 95, 209, 10), (std::pair{100, 209}));
  EXPECT_FALSE(r.nearest(is5, 80, 209, 10));
}

TEST(MapRaster, FrameAroundKeepsTrueProportionsAtItsLatitude) {
  const MapFrame f = frame_around({5, 60}, 10);
  EXPECT_DOUBLE_EQ(f.north - f.south, 10);
  EXPECT_NEAR(f.east - f.west, 40, 1e-9);   // twice as wide, over cos 60
  EXPECT_NEAR((f.east + f.west) / 2, 5, 1e-9);
  EXPECT_THROW(frame_around({0, 89}, 10), std::invalid_argument);
}

}  // namespace
