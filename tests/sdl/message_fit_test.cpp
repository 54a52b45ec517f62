// The message line: every message the game writes into it, with the widest names and the largest
// numbers spliced in, is drawn whole in the message box of every screen that can show it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "economy/name_pools.h"
#include "match/club_lists.h"
#include "match/cup_rounds.h"
#include "shell/home_screen.h"
#include "squad/line_up.h"
#include "state/initial_values.h"
#include "state/stadium_facts.h"
#include "state/starting_squad.h"
#include "text_measure.h"

namespace dd::sdl::testing {
namespace {

// The floor for the line's text size on every screen, and the one size at which names are compared
// for width.
constexpr int kLeastMessageSize = 13;

// The messages as the game words them; {name} marks a splice.
constexpr const char* kCupLock =
    "Sorry, but your team has neither time or energy to play $$$ matches when playing for the cup "
    "trophy. Your next match is against {opponent} in the cup {round}";
constexpr const char* kBetWon =
    "Congratulations, you won {prize} dollars and have increased your money to {money} $$$ in "
    "total.";
constexpr const char* kBetDrawn = "You didn`t win or lose any money this time.";
constexpr const char* kBetLost =
    "Sorry, you lost {stake} dollars and have decreased your money to {money} $$$ in total.";
constexpr const char* kCupDraw =
    "The {round} between {club} and {opponent} ended in a draw, so you need to play a rematch.";
// Never measured as it stands: spliced() recognises this entry by its text and puts in its place
// the wonMessage of each cup round that has one.
constexpr const char* kCupRoundWon = "{each cup round's own message}";
constexpr const char* kCupTrophy =
    "Wooowww I am impressed. You won the Cup Trophy and deserve the deepest respect as a manager. "
    "Congratulation champ!";
constexpr const char* kCupLost = "I can`t believe you lost! Better luck next time.";

// The literals are copies, so a message reworded in the game is measured in its new form only once
// it is changed here too. Constants such as kFirstStartHint come from the game's headers and
// follow by themselves.
const std::vector<std::string_view> kMessages = {
    "Hej Mibbs",
    kFirstStartHint,
    kCupLock,
    // The team screen
    "Please, check-out the instructions, if you don`t know how to switch a players position, or "
    "substitute players.",
    kEmptyPositionMessage,
    "There is already a player in the Out-field.",
    "There is already a player inside the In-field",
    "There is no room for {player}",
    "Please, place a player inside the In-field",
    "Please, place a player inside the Out-field",
    "Please, remove player from the In-field",
    "Please, remove player from the Out-field",
    // Training camp
    "Notice: If you decide to buy a stay on a training camp it will increase your Defense Total, "
    "Midfield Total and Attack Total for the next game only.",
    "Sorry, You can`t afford training camp {camp}.",
    "Sorry, but your team can only attend one training camp after each match.",
    "Congratulations, there have been added {points} to your Defense Total, {points} to your "
    "Midfield Total and {points} to your Attack Total. Those added values will last for the next "
    "game only.",
    // Selling and buying players
    "Notice, that default players price value is 0. The price value of players you bought and "
    "now want to sell will change after each single match you play.",
    "There is no player on this position",
    "You can`t sell a player when you only have 15 players in your team.",
    "Congratulations, you sold {player}",
    "Congratulations, you bought {player}",
    "You can`t afford to buy {player}",
    "This spot is empty!",
    "Your team has no room for another player. Sell one of your players before you can buy "
    "{player}",
    // Stadiums
    "Sell your stadion first",
    "Congratulations, you just bought stadium {stadium}.",
    "You can`t afford it",
    "You need a stadium where you can play matches, so you can`t sell your default stadium "
    "Vezenzi",
    "Congratulations, you sold stadium {stadium}",
    // $$$ matches
    "Place a minimum bet of 100 or a maximum bet of 1000 and click on the club you like to play "
    "against. The match will start immediately after.",
    "You can`t afford to bet this much money.",
    "Sorry, but 1000 is the maximum bet allowed.",
    "You have to bet atleast 100 of your game money.",
    kBetWon,
    kBetDrawn,
    kBetLost,
    // The cup
    kCupDraw,
    kCupRoundWon,
    kCupTrophy,
    kCupLost,
};

// The screens whose set-up writes the line afresh, with all that can stand on it there; on every
// other screen the line keeps whatever it last said, so any message can show.
struct OwnMessages {
  // Compared exactly with the layout's frame label.
  std::string_view label;
  std::vector<std::string_view> messages;
};
const OwnMessages kScreensWithTheirOwnMessages[] = {
    {"result", {kBetWon, kBetDrawn, kBetLost, kCupDraw, kCupRoundWon, kCupLock}},
    {"cupTrophy", {kCupTrophy}},
    {"GameOver", {kCupLost}},
};

// A screen whose label matches no entry gets the full list, so a renamed screen is tested against
// more messages, not fewer. The reference points to constants of this file and stays valid.
const std::vector<std::string_view>& messagesOn(const FrameLayout& f) {
  for (const auto& own : kScreensWithTheirOwnMessages)
    if (own.label == f.label) return own.messages;
  return kMessages;
}

struct MessageFit : TextMeasure {
  // Width in pixels of the text set on one line in the regular face. The copy into a std::string
  // supplies the closing null that SDL_ttf needs and a string_view does not promise.
  int width(std::string_view text, int px) {
    int w = 0;
    TTF_SizeUTF8(fonts.get(px, Weight::Regular), std::string(text).c_str(), &w, nullptr);
    return w;
  }
  // Compares drawn width, not the count of letters, since a short name of wide letters can take
  // more room than a longer one of narrow letters. Of equally wide names the first wins, and an
  // empty list gives an empty string.
  template <typename Names>
  std::string widest(const Names& names) {
    std::string best;
    for (std::string_view name : names)
      if (width(name, kLeastMessageSize) > width(best, kLeastMessageSize)) best = name;
    return best;
  }

  // The messages with their splices: the widest name of each kind, the largest number of each.
  std::vector<std::string> spliced(const std::vector<std::string_view>& templates) {
    // These are views into the game's own tables, so the lists they are collected from must
    // outlive this call; nothing is copied until widest() returns its choice.
    std::vector<std::string_view> opponents, players, stadiums, rounds, wonMessages;
    for (const auto& list : kClubLists) opponents.insert(opponents.end(), list.begin(), list.end());
    for (int k = 1; k <= 3; ++k)
      for (std::string_view name : namePool(k)) players.push_back(name);
    for (const auto& player : kStartingSquad) players.push_back(player.name);
    for (const auto& stadium : kStadiums) stadiums.push_back(stadium.name);
    rounds.assign(kCupRoundNames.begin(), kCupRoundNames.end());
    for (const auto& round : kCupRounds)
      if (!round.wonMessage.empty()) wonMessages.push_back(round.wonMessage);
    // The club's name is taken from the values a new game starts with.
    GameState start;
    setStartValues(start);
    // Each mark used in the messages needs a row here. A mark without one would stay in the text
    // and be measured as the bare word in braces. The money is the largest number its type can
    // hold, so no positive amount has more digits.
    const std::pair<std::string, std::string> splices[] = {
        {"{opponent}", widest(opponents)},
        {"{club}", start.clubName},
        {"{player}", widest(players)},
        {"{stadium}", widest(stadiums)},
        {"{round}", widest(rounds)},
        {"{camp}", "4"},
        {"{points}", "100"},
        {"{stake}", "1000"},
        {"{prize}", "20000"},  // the largest stake at the largest odds
        {"{money}", std::to_string(std::numeric_limits<Whole>::max())},
    };
    std::vector<std::string> out;
    for (std::string_view t : templates) {
      // One entry becomes several here, so the result can be longer than the list of templates.
      if (t == kCupRoundWon)
        out.insert(out.end(), wonMessages.begin(), wonMessages.end());
      else
        out.emplace_back(t);
    }
    // Tries every mark on every message; one that is absent ends its loop at once. The search goes
    // on behind the text just put in, so repeated marks are all filled, as the three {points} of
    // the training camp message are, and an inserted text is not searched again for the same mark.
    for (std::string& m : out)
      for (const auto& [mark, text] : splices)
        for (auto at = m.find(mark); at != std::string::npos; at = m.find(mark, at + text.size()))
          m.replace(at, mark.size(), text);
    return out;
  }
};

// The height of a is passed separately because the text may fill only part of its box. Edges that
// merely touch do not count: a text from y 220 that is 30 high ends at 250, and an item starting
// at 250 is clear of it.
bool overlaps(const Item& a, double aHeight, const Item& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + aHeight;
}

// What the screen draws over or beside the message: its texts, captions, buttons and pictures
// (panels lie beneath it, and a transparent picture shows nothing).
bool drawnOverTheLine(const Item& item) {
  // The line itself is left out by name, as it would otherwise overlap itself.
  return item.name != "dyntxterrorDisplay" && item.kind != ItemKind::Box && item.alpha > 0;
}

// Two checks for each screen: every message it can show fits the box, and nothing else is drawn
// where the tallest of them reaches.
TEST_F(MessageFit, EveryMessageIsDrawnWholeOnEveryScreenThatShowsTheLine) {
  int screens = 0;
  for (const auto& f : stageLayout().frames) {
    const Item* line = f.find("dyntxterrorDisplay");
    if (!line) continue;
    ++screens;
    SCOPED_TRACE("frame " + std::to_string(f.frame) + " " + f.label);
    // The measuring below wraps at the box's width, which says something about the screen only if
    // the line wraps there too.
    ASSERT_TRUE(line->wrap);
    EXPECT_GE(line->size, kLeastMessageSize);
    double tallest = 0;
    for (const std::string& message : spliced(messagesOn(f))) {
      TextStyle style;
      style.px = line->size;
      style.wrapWidth = static_cast<float>(line->w);
      style.align = TTF_WRAPPED_ALIGN_CENTER;
      // Glyph sizes are rounded to whole pixels, so a message can break into lines differently at
      // another scale; both must fit.
      for (float scale : {1.0f, 1.5f}) {
        const TextImage drawn = texts.get("line", message, style, scale);
        ASSERT_NE(drawn.texture, nullptr);
        // One unit is allowed for rounding.
        EXPECT_LE(drawn.w, line->w + 1) << message;
        EXPECT_LE(drawn.h, line->h + 1) << "cut off at " << scale << ": " << message;
        // Kept over all messages and both scales, for the overlap check that follows.
        tallest = std::max(tallest, static_cast<double>(drawn.h));
      }
    }
    // Runs after the measuring because it needs the final height. The text is taken to start at
    // the top of its box, so an item may share the part of the box that no message reaches.
    for (const Item& item : f.items) {
      if (drawnOverTheLine(item)) {
        EXPECT_FALSE(overlaps(*line, tallest, item))
            << "lies over the message: " << (item.name.empty() ? item.text : item.name);
      }
    }
  }
  // Without this the test would pass with nothing measured if the line's name changed in the
  // layout.
  EXPECT_GT(screens, 20) << "the line is found on the screens that place it";
}

}  // namespace
}  // namespace dd::sdl::testing
