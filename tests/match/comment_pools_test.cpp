// The comment pools: what the splice makes of every text, and the die.
#include "match/comment_pools.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "match/comment_texts.h"
#include "match_fixture.h"

namespace dd {
namespace {

// The first three pools are the $$$ results'; the other six, the cup's.
constexpr std::size_t kDollarPools = 3;

// A state in which every placeholder the splice knows stands for a text of its own.
GameState distinctValues(BetSlip bet) {
  GameState s;
  s.clubName = "Hometown";
  s.opponent.clubName = "Visitors";
  s.match.clubGoals = 1;
  s.match.opponentGoals = 3;
  s.bet = bet;
  for (int i = 1; i <= 11; ++i) s.squad[i].name = "Player " + std::to_string(i);
  return s;
}

// Each text with the placeholder in every pair of braces spliced one by one: a placeholder
// the splice does not know, or a brace left open, shows here, whatever the texts are.
TEST(CommentTextsTest, EveryPlaceholderOfEveryTextIsFilledInPlace) {
  const GameState s = distinctValues(BetSlip{700, 4, 2800});
  for (const CommentPool& pool : kCommentPools)
    for (std::string_view text : pool.texts) {
      SCOPED_TRACE(std::string(pool.name) + ": " + std::string(text));
      std::string expected;
      std::size_t at = 0;
      for (std::size_t open = text.find('{'); open != std::string_view::npos;
           open = text.find('{', at)) {
        std::size_t close = text.find('}', open);
        ASSERT_NE(close, std::string_view::npos) << "a brace left open";
        std::string_view placeholder = text.substr(open, close - open + 1);
        ASSERT_EQ(placeholder.find('{', 1), std::string_view::npos) << "a brace left open";
        std::string value = spliceComment(s, placeholder);
        EXPECT_NE(value, "") << placeholder << " is no placeholder the splice fills";
        expected.append(text.substr(at, open - at)).append(value);
        at = close + 1;
      }
      expected.append(text.substr(at));
      EXPECT_EQ(expected.find('}'), std::string::npos) << "a closing brace without an opening one";
      EXPECT_EQ(spliceComment(s, text), expected);
    }
}

// A cup match has no stake: the bet slip still holds the last $$$ match's, which no cup
// comment may name.
TEST(CommentTextsTest, CupCommentsNameNoAmountOfABet) {
  const GameState withBet = distinctValues(BetSlip{700, 4, 2800});
  const GameState withoutBet = distinctValues(BetSlip{});
  for (std::size_t p = kDollarPools; p < kCommentPools.size(); ++p)
    for (std::string_view text : kCommentPools[p].texts)
      EXPECT_EQ(spliceComment(withBet, text), spliceComment(withoutBet, text)) << text;
}

// How every comment is written, whichever pool it is in.
TEST(CommentTextsTest, EveryTextEndsAsASentenceAndIsUsedOnce) {
  std::set<std::string_view> seen;
  for (const CommentPool& pool : kCommentPools)
    for (std::string_view text : pool.texts) {
      SCOPED_TRACE(std::string(pool.name) + ": " + std::string(text));
      EXPECT_NE(std::string_view(".!?}").find(text.back()), std::string_view::npos)
          << "ends with a full stop, a mark or a placeholder";
      EXPECT_EQ(text.find('\''), std::string_view::npos) << "apostrophes are backquotes";
      EXPECT_EQ(text.find("  "), std::string_view::npos);
      EXPECT_EQ(text.find('"'), std::string_view::npos);
      EXPECT_TRUE(seen.insert(text).second) << "a text used twice";
    }
}

struct CommentPoolTest : testing::MatchFixture {
  void SetUp() override {
    MatchFixture::SetUp();
    state().clubName = "Hometown";
    state().opponent.clubName = "Visitors";
    state().match.clubGoals = 1;
    state().match.opponentGoals = 3;
    state().bet = BetSlip{700, 4, 2800};
    state().squad[1].name = "Keeper";
    state().squad[2].name = "Back";
    state().squad[6].name = "-";
    state().squad[11].name = "";
  }
};

TEST_F(CommentPoolTest, PlaceholdersTakeTheCurrentValuesAndEmptySlotsTheirEmptyName) {
  EXPECT_EQ(
      spliceComment(
          state(),
          "{club}|{opponent}|{score}|{prize}|{stake}|{player1}|{player2}|{player6}|{player11}."),
      "Hometown|Visitors|1 - 3|2800|700|Keeper|Back|-|.");
  EXPECT_EQ(spliceComment(state(), "No placeholder at all."), "No placeholder at all.");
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
      EXPECT_EQ(state().resultComment, spliceComment(state(), pool.texts[d - 1])) << "u " << u;
      EXPECT_EQ(backend.stage.text("resultCommentDisplay"),
                c.shows ? state().resultComment : "before");
    }
  }
}

}  // namespace
}  // namespace dd
