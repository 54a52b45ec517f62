// The comment pools: every text against its pool's table row, the splicing and the die.
#include "match/comment_pools.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "match/comment_texts.h"
#include "match_fixture.h"

namespace dd {
namespace {

// One pool as the game's design fixes it: its size, which texts carry which placeholders in
// which order, and which texts open or end with a placeholder.
struct PoolRow {
  std::vector<std::string> placeholders;
  std::vector<int> texts;
};
struct PoolShape {
  std::string name;
  int size;
  std::vector<PoolRow> rows;
  std::set<int> opens, ends;
};

const std::vector<PoolShape>& poolShapes() {
  static const std::vector<PoolShape> shapes{
      {"betWonDisplaySidenValues",
       40,
       {{{}, {4, 6, 7, 10, 11, 15, 17, 18, 21, 23, 25, 26, 30, 31, 32, 36, 37, 39, 40}},
        {{"opponent"}, {3, 12, 19, 27, 29, 34}},
        {{"club"}, {5, 9, 35}},
        {{"prize"}, {14, 20, 22}},
        {{"opponent", "club"}, {2, 8, 24}},
        {{"score", "club"}, {13}},
        {{"score", "opponent"}, {16, 28}},
        {{"opponent", "prize"}, {33}},
        {{"club", "prize", "score", "opponent"}, {1}},
        {{"club", "opponent", "club", "opponent"}, {38}}},
       {8, 16, 28, 1, 38},
       {}},
      {"betDrawDisplaySidenValues",
       42,
       {{{},
         {1, 4, 7, 8, 10, 11, 12, 13, 14, 15, 17, 19, 20, 24, 25, 26, 27, 28, 33, 35, 36, 40, 42}},
        {{"stake"}, {2, 41}},
        {{"club"}, {5, 6, 9, 32, 37}},
        {{"opponent"}, {18, 21, 22, 23, 34, 39}},
        {{"club", "opponent"}, {3, 29, 30, 31}},
        {{"club", "player11"}, {16}},
        {{"club", "opponent", "score"}, {38}}},
       {5, 32, 18, 21, 3, 16},
       {}},
      {"betLoseDisplaySidenValues",
       41,
       {{{}, {3,  4,  5,  6,  10, 11, 12, 13, 15, 17, 18, 22,
              23, 25, 28, 29, 30, 31, 32, 33, 35, 37, 39, 41}},
        {{"stake"}, {8}},
        {{"club"}, {9, 26, 34, 36, 38, 40}},
        {{"opponent"}, {14}},
        {{"opponent", "club"}, {1, 2, 19, 24}},
        {{"club", "opponent"}, {7, 20, 27}},
        {{"club", "score"}, {16}},
        {{"club", "score", "opponent"}, {21}}},
       {40, 20, 27, 21},
       {}},
      {"newsOCwonfunk",
       6,
       {{{}, {2, 5}}, {{"opponent"}, {1, 3}}, {{"player11"}, {4}}, {{"opponent", "player2"}, {6}}},
       {},
       {3, 6}},
      {"newsKCwonfunk",
       6,
       {{{"opponent"}, {1, 2, 4}},
        {{"player6"}, {3}},
        {{"player1", "player1"}, {5}},
        {{"player11", "opponent", "player11"}, {6}}},
       {},
       {2}},
      {"newsSCwonfunk",
       23,
       {{{}, {1, 3, 6, 7, 13, 17, 19, 20, 21, 23}},
        {{"club"}, {4, 8, 9, 11, 12, 14, 15, 18}},
        {{"opponent"}, {5, 22}},
        {{"club", "opponent"}, {2, 10}},
        {{"club", "club"}, {16}}},
       {8, 12, 14, 18, 2, 10},
       {}},
      {"newsOCdrawfunk", 6, {{{}, {2}}, {{"opponent"}, {1, 3, 4, 5, 6}}}, {4, 5, 6}, {}},
      {"newsKCdrawfunk",
       6,
       {{{}, {2, 5, 6}}, {{"opponent"}, {3, 4}}, {{"club", "opponent"}, {1}}},
       {1},
       {}},
      {"newsSCdrawfunk", 6, {{{}, {2, 4, 5}}, {{"opponent"}, {1, 3}}, {{"club"}, {6}}}, {}, {}},
  };
  return shapes;
}

std::vector<std::string> placeholdersOf(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    found.emplace_back(text.substr(open + 1, close - open - 1));
  }
  return found;
}

TEST(CommentTextsTest, EveryTextMatchesItsRowOfThePoolTable) {
  ASSERT_EQ(kCommentPools.size(), poolShapes().size());
  std::set<std::string_view> seen;
  for (std::size_t p = 0; p < kCommentPools.size(); ++p) {
    const CommentPool& pool = kCommentPools[p];
    const PoolShape& shape = poolShapes()[p];
    SCOPED_TRACE(shape.name);
    EXPECT_EQ(pool.name, shape.name);
    ASSERT_EQ(static_cast<int>(pool.texts.size()), shape.size);
    std::map<int, std::vector<std::string>> expected;
    for (const auto& row : shape.rows)
      for (int t : row.texts)
        EXPECT_TRUE(expected.emplace(t, row.placeholders).second) << "text " << t << " twice";
    ASSERT_EQ(static_cast<int>(expected.size()), shape.size) << "every text has one row";
    for (int t = 1; t <= shape.size; ++t) {
      std::string_view text = pool.texts[static_cast<std::size_t>(t - 1)];
      SCOPED_TRACE("text " + std::to_string(t) + ": " + std::string(text));
      EXPECT_EQ(placeholdersOf(text), expected[t]);
      EXPECT_EQ(text.front() == '{', shape.opens.count(t) == 1) << "opening mark";
      EXPECT_EQ(text.back() == '}', shape.ends.count(t) == 1) << "ending mark";
      if (text.back() != '}') {
        EXPECT_NE(std::string_view(".!?").find(text.back()), std::string_view::npos);
      }
      EXPECT_EQ(text.find('\''), std::string_view::npos) << "apostrophes are backquotes";
      EXPECT_EQ(text.find("  "), std::string_view::npos);
      EXPECT_EQ(text.find('"'), std::string_view::npos);
      EXPECT_TRUE(seen.insert(text).second) << "a text used twice";
    }
  }
}

struct CommentPoolTest : testing::MatchFixture {
  void SetUp() override {
    MatchFixture::SetUp();
    s().clubName = "Hometown";
    s().opponent.clubNameopp = "Visitors";
    s().match.scorecounterA = 1;
    s().match.scorecounterB = 3;
    s().bet = BetSlip{700, 4, 2800};
    s().spiller[1].spiller = "Keeper";
    s().spiller[2].spiller = "Back";
    s().spiller[6].spiller = "-";
    s().spiller[11].spiller = "";
  }
};

TEST_F(CommentPoolTest, PlaceholdersTakeTheCurrentValuesAndEmptySlotsTheirEmptyName) {
  EXPECT_EQ(
      spliceComment(
          s(),
          "{club}|{opponent}|{score}|{prize}|{stake}|{player1}|{player2}|{player6}|{player11}."),
      "Hometown|Visitors|1 - 3|2800|700|Keeper|Back|-|.");
  EXPECT_EQ(spliceComment(s(), "No placeholder at all."), "No placeholder at all.");
}

TEST_F(CommentPoolTest, TheDiePicksEveryTextAndTheDollarPoolsShowTheirComment) {
  struct Case {
    CommentPoolId pool;
    const char* name;
    bool shows;
  };
  const Case cases[] = {
      {CommentPoolId::BetWon, "betWonDisplaySidenValues", true},
      {CommentPoolId::BetDraw, "betDrawDisplaySidenValues", true},
      {CommentPoolId::BetLose, "betLoseDisplaySidenValues", true},
      {CommentPoolId::CupEighthWon, "newsOCwonfunk", false},
      {CommentPoolId::CupQuarterWon, "newsKCwonfunk", false},
      {CommentPoolId::CupSemiWon, "newsSCwonfunk", false},
      {CommentPoolId::CupEighthDraw, "newsOCdrawfunk", false},
      {CommentPoolId::CupQuarterDraw, "newsKCdrawfunk", false},
      {CommentPoolId::CupSemiDraw, "newsSCdrawfunk", false},
  };
  for (const auto& c : cases) {
    const CommentPool& pool = kCommentPools[static_cast<std::size_t>(c.pool)];
    ASSERT_EQ(pool.name, c.name);
    SCOPED_TRACE(std::string(pool.name));
    const double n = static_cast<double>(pool.texts.size());
    // u = 0 would show face 0 of ceil(u x n); the lowest face is 1. The top of [0, 1) gives n.
    for (auto [u, text] : {std::pair{0.0, 1}, std::pair{1.0 / n, 1}, std::pair{1.5 / n, 2},
                           std::pair{0.999999, 0}}) {
      std::size_t d = text == 0 ? pool.texts.size() : static_cast<std::size_t>(text);
      backend.stage.setText("resultCommentDisplay", "before");
      queue({u});
      drawComment(game, c.pool);
      EXPECT_EQ(s().resultComment, spliceComment(s(), pool.texts[d - 1])) << "u " << u;
      EXPECT_EQ(backend.stage.text("resultCommentDisplay"), c.shows ? s().resultComment : "before");
    }
  }
}

}  // namespace
}  // namespace dd
