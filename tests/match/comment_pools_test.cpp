// The comment pools: what the splice makes of every text, and the die.
#include "match/comment_pools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "match/comment_texts.h"
#include "match_fixture.h"

namespace dd {
namespace {

// The first three pools are the $$$ results'; the other six, the cup's.
constexpr std::size_t kDollarPools = 3;

// A game in which every placeholder stands for a text of its own, none of them empty.
struct CommentTextsTest : testing::MatchFixture {
  void SetUp() override {
    MatchFixture::SetUp();
    state().clubName = "Hometown";
    state().opponent.clubName = "Visitors";
    state().match.clubGoals = 1;
    state().match.opponentGoals = 3;
    state().bet = BetSlip{700, 4, 2800};
    for (int i = 1; i <= 11; ++i) state().squad[i].name = "Player " + std::to_string(i);
  }
  // The comment the game makes of text `index` of the pool: the die is scripted to it.
  const std::string& comment(std::size_t pool, std::size_t index) {
    const double n = static_cast<double>(kCommentPools[pool].texts.size());
    queue({(static_cast<double>(index) + 0.5) / n});
    drawComment(game, static_cast<CommentPoolId>(pool));
    return state().resultComment;
  }
};

// What stands outside the braces comes out as written and in order, and every placeholder
// turns into a text: one the game does not know, or a brace left open, shows here.
TEST_F(CommentTextsTest, EveryTextComesOutWithEachPlaceholderFilledInPlace) {
  for (std::size_t p = 0; p < kCommentPools.size(); ++p)
    for (std::size_t i = 0; i < kCommentPools[p].texts.size(); ++i) {
      const std::string_view text = kCommentPools[p].texts[i];
      SCOPED_TRACE("pool " + std::to_string(p) + ": " + std::string(text));
      const std::string made = comment(p, i);
      EXPECT_EQ(made.find_first_of("{}"), std::string::npos);
      // The text's literal pieces, found in the comment in order: the first at its start,
      // the last at its end, and something in every gap a placeholder left.
      std::size_t inText = 0, inMade = 0;
      for (bool first = true;; first = false) {
        const std::size_t open = std::min(text.find('{', inText), text.size());
        const std::string_view piece = text.substr(inText, open - inText);
        const bool last = open == text.size();
        const std::size_t found =
            last ? made.size() - std::min(piece.size(), made.size()) : made.find(piece, inMade);
        ASSERT_TRUE(found != std::string::npos && made.compare(found, piece.size(), piece) == 0 &&
                    found >= inMade)
            << "missing: " << piece;
        if (first)
          EXPECT_EQ(found, 0u) << "the comment starts with something else";
        else
          EXPECT_GT(found, inMade) << "a placeholder came out empty";
        if (last) break;
        inMade = found + piece.size();
        inText = text.find('}', open);
        ASSERT_NE(inText, std::string_view::npos) << "a brace left open";
        ++inText;
      }
    }
}

// A cup match has no stake: the bet slip still holds the last $$$ match's, which no cup
// comment may name.
TEST_F(CommentTextsTest, CupCommentsNameNoAmountOfABet) {
  for (std::size_t p = kDollarPools; p < kCommentPools.size(); ++p)
    for (std::size_t i = 0; i < kCommentPools[p].texts.size(); ++i) {
      state().bet = BetSlip{700, 4, 2800};
      const std::string withBet = comment(p, i);
      state().bet = BetSlip{};
      EXPECT_EQ(comment(p, i), withBet) << kCommentPools[p].texts[i];
    }
}

// How every comment is written, whichever pool it is in.
TEST(CommentTextsData, EveryTextEndsAsASentenceAndIsUsedOnce) {
  std::set<std::string_view> seen;
  for (const CommentPool& pool : kCommentPools)
    for (std::string_view text : pool.texts) {
      SCOPED_TRACE(text);
      EXPECT_NE(std::string_view(".!?}").find(text.back()), std::string_view::npos)
          << "ends with a full stop, a mark or a placeholder";
      EXPECT_EQ(text.find('\''), std::string_view::npos) << "apostrophes are backquotes";
      EXPECT_EQ(text.find("  "), std::string_view::npos);
      EXPECT_EQ(text.find('"'), std::string_view::npos);
      EXPECT_TRUE(seen.insert(text).second) << "a text used twice";
    }
}

using CommentPoolTest = CommentTextsTest;

TEST_F(CommentPoolTest, PlaceholdersTakeTheCurrentValuesAndEmptySlotsTheirEmptyName) {
  state().squad[1].name = "Keeper";
  state().squad[2].name = "Back";
  state().squad[6].name = "-";
  state().squad[11].name = "";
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
    bool shows;
  };
  const Case cases[] = {
      {CommentPoolId::BetWon, true},         {CommentPoolId::BetDraw, true},
      {CommentPoolId::BetLose, true},        {CommentPoolId::CupEighthWon, false},
      {CommentPoolId::CupQuarterWon, false}, {CommentPoolId::CupSemiWon, false},
      {CommentPoolId::CupEighthDraw, false}, {CommentPoolId::CupQuarterDraw, false},
      {CommentPoolId::CupSemiDraw, false},
  };
  for (const auto& c : cases) {
    const CommentPool& pool = kCommentPools[static_cast<std::size_t>(c.pool)];
    SCOPED_TRACE("pool " + std::to_string(static_cast<std::size_t>(c.pool)));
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
