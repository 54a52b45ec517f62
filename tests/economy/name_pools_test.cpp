// The three name pools of the transfer offers.
#include "economy/name_pools.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "state/starting_squad.h"

namespace dd {
namespace {

// The characters of a UTF-8 text, as code points.
std::u32string codePoints(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells how many bytes follow it: none below 0x80, one below 0xE0, two below
    // 0xF0, otherwise three.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    // Keeps the lead byte's payload bits; each following byte then adds six. For the bytes C3 A9,
    // 0xC3 & 0x1F is 3, and 3 shifted by six with 0x29 added is 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

TEST(NamePoolsTest, EveryPoolHoldsWellFormedNamesThatCannotPassForAnotherPlayer) {
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const NamePool pool = namePool(k);
    std::map<std::string_view, int> count;
    for (std::string_view name : pool) {
      SCOPED_TRACE(std::string(name));
      ++count[name];
      // An empty slot carries "" or "-" as its name, so a player with either would be taken for no
      // player.
      EXPECT_NE(name, "");
      EXPECT_NE(name, "-");
      EXPECT_NE(name, "Mibbs");
      EXPECT_FALSE(isStartingPlayerName(name));
      const std::u32string cps = codePoints(name);
      EXPECT_GE(cps.size(), 6u);
      EXPECT_LE(cps.size(), 14u);
      // Unlike the expectations above, this stops the test before the indexing below, which
      // reaches as far as cps[3].
      ASSERT_GE(cps.size(), 4u);
      EXPECT_TRUE(cps[0] >= U'A' && cps[0] <= U'Z');
      EXPECT_EQ(cps[1], U'.');
      // The surname follows the initial and dot with or without a space, as in "A. Name" or
      // "A.Name".
      std::size_t surname = cps[2] == U' ' ? 3 : 2;
      EXPECT_TRUE(cps[surname] >= U'A' && cps[surname] <= U'Z');
      // Past the surname's capital: letters, those outside ASCII included.
      for (std::size_t i = surname + 1; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (c < 0x80) {
          EXPECT_TRUE((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) << "char " << i;
        }
      }
    }
    for (const auto& [name, n] : count) EXPECT_LE(n, 2) << name;
  }
}

TEST(NamePoolsTest, PoolsTwoAndThreeDifferOnlyInTheInitialsOfTheLastNine) {
  const NamePool one = namePool(1), two = namePool(2), three = namePool(3);
  for (std::size_t i = 0; i < kNamePoolSize - 9; ++i) {
    EXPECT_EQ(two[i], one[i]) << i;
    EXPECT_EQ(three[i], one[i]) << i;
  }
  for (std::size_t i = kNamePoolSize - 9; i < kNamePoolSize; ++i) {
    SCOPED_TRACE(i);
    // Dropping the first byte removes just the initial, a single ASCII letter.
    EXPECT_EQ(two[i].substr(1), one[i].substr(1));
    EXPECT_EQ(three[i].substr(1), one[i].substr(1));
    EXPECT_NE(two[i][0], one[i][0]);
    EXPECT_NE(two[i][0], three[i][0]);
    // Among the last nine, pool 3 shares pool 1's initial at index 502 and nowhere else.
    EXPECT_EQ(three[i][0] == one[i][0], i == 502);
  }
}

}  // namespace
}  // namespace dd
