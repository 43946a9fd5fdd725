/*
 * Checks a growable list of object indexes and the two-state record that moves one index between
 * an "on" list and an "off" list. The list test drives append, remove and clear directly; the
 * record tests change state through set, bind and unbind and then read the lists back as vectors.
 * Each test declares its lists before the record, because the record's destructor still takes its
 * index off them.
 */
#include "arcade/cobjlist.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/errors.h"

namespace {

std::vector<int16_t> entries(const CObjList& list) {
  std::vector<int16_t> out;
  for (int16_t i = 0; i < list.count(); ++i) out.push_back(list.at(i));
  return out;
}

TEST(ObjListTest, AppendGrowsAndRemoveClosesTheGap) {
  CObjList list("active", 10);
  EXPECT_STREQ(list.name(), "active");
  // More entries than the 10 the list was made with. Each value equals its position, which makes
  // the later shift easy to read.
  for (int16_t i = 0; i < 25; ++i) ASSERT_EQ(list.append(i), UL_OKAY);
  EXPECT_EQ(list.count(), 25);
  EXPECT_TRUE(list.unsorted());
  EXPECT_EQ(list.remove(3), UL_OKAY);
  // Removal goes by value: position 3 is still filled, by 4, but no entry 3 is left.
  EXPECT_EQ(list.remove(3), UL_INVALIDARG);
  EXPECT_EQ(list.at(3), 4);
  EXPECT_EQ(list.at(23), 24);
  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_FALSE(list.unsorted());
  CObjList no_room("static", 0);
  EXPECT_EQ(no_room.append(7), UL_OKAY);
  EXPECT_EQ(entries(no_room), std::vector<int16_t>{7});
}

TEST(ObjPropTest, TheIndexFollowsTheState) {
  CObjList on("moveable", 10), off("static", 10);
  struct Step {
    bool value;
    std::vector<int16_t> on, off;
  };
  CObjProp prop(&on, &off, "moveable");
  EXPECT_FALSE(prop.is_set());
  // The second step repeats the first, and 5 must still be listed only once.
  const Step steps[] = {{true, {5}, {}}, {true, {5}, {}}, {false, {}, {5}}, {true, {5}, {}}};
  for (const Step& s : steps) {
    EXPECT_EQ(prop.set(s.value, 5), UL_OKAY);
    EXPECT_EQ(prop.get(), s.value);
    EXPECT_EQ(entries(on), s.on);
    EXPECT_EQ(entries(off), s.off);
  }
  prop.unbind();
  EXPECT_FALSE(prop.is_set());
  EXPECT_EQ(on.count(), 0);

  CObjList painted("mustpaint", 10);
  {
    CObjProp mustpaint(&painted, nullptr, "mustpaint");
    EXPECT_EQ(mustpaint.set(false, 2), UL_OKAY);   // first setting off: on no list
    EXPECT_EQ(painted.count(), 0);
    mustpaint.set(true, 2);
    EXPECT_EQ(entries(painted), std::vector<int16_t>{2});
  }
  EXPECT_EQ(painted.count(), 0);   // the record's end takes the index off
}

TEST(ObjPropTest, AStateSetBeforeTheObjectHasAnIndexJoinsOnBinding) {
  CObjList on("prop1_on", 10), off("prop1_off", 10);
  CObjProp prop(&on, &off, "prop1");
  // With index -1 only the state is kept; bind(4) then puts 4 on the list of that state.
  prop.set(false, -1);
  EXPECT_EQ(off.count(), 0);
  EXPECT_EQ(prop.bind(4), UL_OKAY);
  EXPECT_EQ(entries(off), std::vector<int16_t>{4});
  prop.set(true, 4);
  EXPECT_EQ(entries(on), std::vector<int16_t>{4});
  EXPECT_EQ(off.count(), 0);
  EXPECT_EQ(prop.bind(9), UL_OKAY);   // already bound: nothing changes
  EXPECT_EQ(entries(on), std::vector<int16_t>{4});
}

}  // namespace
