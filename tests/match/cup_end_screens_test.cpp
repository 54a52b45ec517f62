// The trophy and game-over screens, and the restart from either into a new game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "match/after_match_reset.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

// Every field that the start of a game sets, as text: two games started alike print alike.
std::string startValues(const GameState& s) {
  // Play-time start is left out on purpose: it differs between two games by nature, so the restart
  // test compares it on its own.
  std::ostringstream o;
  // The '|' marks keep neighbouring values apart; without them 1 then 23 would print like 12 then
  // 3, and two different states could compare equal.
  o << s.clubName << '|' << s.gameMoney << '|' << s.performanceMood << '|' << s.firstStartHintShown
    << '|' << s.resultComment << '|' << s.message << '\n';
  for (const SquadSlot& p : s.squad)
    o << positionLetter(p.position) << ' ' << p.name << ' ' << p.fitness << ' ' << p.technique
      << ' ' << p.shooting << ' ' << p.overview << ' ' << p.mentality << ' ' << p.total << '\n';
  for (const HoldingArea* h : {&s.outField, &s.inField})
    o << positionLetter(h->player.position) << ' ' << h->player.name << ' ' << h->player.total
      << '\n';
  // No selection prints as 0, since an empty optional has no value to stream.
  o << s.selectedSlot.value_or(0) << ',';
  const LineTotals& t = s.totals;
  o << '\n'
    << nameOf(s.formation) << ' ' << t.defenseTotal << ' ' << t.midfieldTotal << ' '
    << t.attackTotal << ' ' << t.teamTotal << '|' << s.campBonus.defense << ' '
    << s.campBonus.midfield << ' ' << s.campBonus.attack << '\n';
  const Opponent& op = s.opponent;
  o << op.clubName << ' ' << op.totals.defenseTotal << ' ' << op.totals.midfieldTotal << ' '
    << op.totals.attackTotal << ' ' << op.totals.teamTotal << '|'
    << (s.cup.round ? nameOf(*s.cup.round) : "-") << ' ' << s.cup.opponentDrawn << '|'
    << s.bet.stake << ' ' << s.bet.odds << ' ' << s.bet.prize << '\n';
  for (const BetOffer& b : s.betOffers)
    o << b.clubName << ' ' << b.totals.teamTotal << ' ' << b.odds << ',';
  o << s.betOffersDrawn << '\n';
  for (const TrainingCampOffer& c : s.campOffers) o << c.defense << ' ' << c.price << ',';
  o << s.campOffersDrawn << ' ' << s.campBought << '\n';
  for (const TransferOffer& b : s.transferOffers)
    o << b.player.name << ' ' << positionLetter(b.player.position) << ' ' << b.player.total << ' '
      << b.price << ',';
  o << s.transferOffersDrawn << '\n';
  for (const SaleQuote& q : s.saleQuotes) o << q.price << ' ' << q.drawn << ',';
  o << '\n';
  for (const Stadium* st : {&s.stadium, &s.stadiumOnSale})
    o << st->name << ' ' << st->capacity << ' ' << st->rating << ',';
  for (const Stadium& st : s.stadiumsForSale) o << st.name << ' ' << st.price << ',';
  return o.str();
}

// What a game looks like right after its first start.
struct FreshGame {
  // The game is started inside the constructor, so whoever declares a FreshGame can read the
  // finished start state and the adverts it requested straight away.
  FreshGame() : backend(testing::stageLayout()), game(backend.services(), kScreenTable) {
    game.start();
  }
  // Must stay declared before the game: members are built in this order, and the game takes its
  // services from the backend. Destruction runs in reverse, so the backend outlives the game.
  headless::Backend backend;
  Game game;
};

struct CupEndScreensTest : testing::GameFixture {
  // Plays the game far from its start, then ends the cup on the trophy or the game-over screen.
  void endTheCup(bool won) {
    // The visit comes first because a first visit draws an opponent and sets the cup's round; the
    // values written below would otherwise be overwritten.
    press("playcup_btn");
    GameState& played = state();
    // From here on, fields are moved off their start values, so a restart that forgets one of them
    // shows up as a difference in startValues.
    played.gameMoney = 17;
    played.performanceMood = -4;
    played.squad[3].name = "Z. Bought";
    played.squad[3].total = 400;
    played.formation = Formation::FourThreeThree;
    played.stadium = Stadium{"Deverteuil", 50000, 15000, 5};
    played.stadiumsForSale[5].name = "";
    played.betOffersDrawn = true;
    played.betOffers[2].clubName = "Some Club";
    played.transferOffersDrawn = true;
    played.saleQuotes[4] = SaleQuote{900, true};
    played.resultComment = "a comment of the old game";
    played.opponent = Opponent{"Final Foes", {300, 300, 300, 900}};
    // The Final is the one round in which a win leads to the trophy; a loss leads to the game-over
    // screen from there too.
    played.cup = CupState{CupRound::Final, true};
    // 3:1 when won, 1:2 when lost. No match is played; advanceCup reads this score.
    played.match.clubGoals = won ? 3 : 1;
    played.match.opponentGoals = won ? 1 : 2;
    advanceCup(game);
    // A failed ASSERT returns from this helper alone, which is also why the helper has to return
    // void.
    ASSERT_EQ(label(), won ? "cupTrophy" : "GameOver");
  }
};

// The trophy case runs first: 2.5 s pass before the cup ends, the clock stops, and five more
// seconds still show 00:00:02. The restart then begins a new clock, which the lost cup leaves
// running, so 2.5 s + 5 s = 7.5 s shows 00:00:07.
TEST_F(CupEndScreensTest, EndScreensShowTheLastMatchAndOnlyTheTrophyStopsThePlayTime) {
  struct Case {
    bool won;
    const char* message;
    const char* a;
    const char* b;
    const char* button;
    const char* handler;
    const char* timeAfterFiveSeconds;
  };
  const Case cases[] = {
      {true,
       "Wooowww I am impressed. You won the Cup Trophy and deserve the deepest respect as a "
       "manager. Congratulation champ!",
       "3", "1", "playcup_btn11", "playcup11", "00:00:02"},
      {false, "I can`t believe you lost! Better luck next time.", "1", "2", "playcup_btn12",
       "playcup12", "00:00:07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    wait(2500);
    // Counted before the cup ends, so the check below sees exactly the one timer that the trophy
    // takes away.
    const std::size_t timers = backend.scheduler.liveTimers();
    endTheCup(c.won);

    EXPECT_EQ(text("dyntxterrorDisplay"), c.message);
    EXPECT_EQ(text("scorecounterAdisplay"), c.a);
    EXPECT_EQ(text("scorecounterBdisplay"), c.b);
    EXPECT_EQ(text("clubNameDisplay"), "FC Boca");
    EXPECT_EQ(text("clubNameoppDisplay"), "Final Foes");
    EXPECT_EQ(backend.stage.handlersOf(c.button), std::vector<std::string>{c.handler});
    EXPECT_FALSE(backend.stage.places("home_btn")) << "no navigation bar";

    EXPECT_EQ(state().playTimeClock.has_value(), !c.won);
    EXPECT_EQ(backend.scheduler.liveTimers(), c.won ? timers - 1 : timers);
    wait(5000);
    EXPECT_EQ(text("time_txt"), c.timeAfterFiveSeconds);
    EXPECT_EQ(state().gameMoney, 17) << "the cup's end costs no money";
    EXPECT_EQ(state().performanceMood, -4);
    press(c.button);  // a new game, with its own clock, for the next case
  }
}

TEST_F(CupEndScreensTest, EndScreensCarryTheirOwnPictureAndTheRestartButton) {
  for (int screen : {165, 175}) {
    SCOPED_TRACE(screen);
    const FrameLayout* f = testing::stageLayout().frame(screen);
    // Must be an ASSERT, because the frame is dereferenced right below.
    ASSERT_NE(f, nullptr);
    int pictures = 0;
    // rfind with position 0 can match at the very start alone, so this is a prefix test: "cup_x"
    // counts, "my_cup_x" does not.
    for (const Item& item : f->items)
      if (item.kind == ItemKind::Picture && item.art.rfind("cup_", 0) == 0) ++pictures;
    EXPECT_EQ(pictures, 1);
    for (const char* name : {"scorecounterAdisplay", "scorecounterBdisplay", "clubNameDisplay",
                             "clubNameoppDisplay", "dyntxterrorDisplay"})
      EXPECT_NE(f->find(name), nullptr) << name;
    EXPECT_NE(f->find(screen == 165 ? "playcup_btn11" : "playcup_btn12"), nullptr);
  }
}

TEST_F(CupEndScreensTest, RestartFromEitherScreenStartsANewGameLikeTheFirst) {
  FreshGame fresh;
  const std::string startState = startValues(fresh.game.state);
  const std::vector<std::string> freshAds = fresh.backend.take().ads;
  // Guards the iterator arithmetic below: begin() + 3 would run past the end of a shorter list.
  ASSERT_GE(freshAds.size(), 3u);
  // The first three advert requests belong to the program's first start; what follows is what a
  // restart is expected to repeat.
  const std::vector<std::string> homeAds(freshAds.begin() + 3, freshAds.end());

  struct Case {
    bool won;
    const char* button;
  };
  for (const Case& c : {Case{true, "playcup_btn11"}, Case{false, "playcup_btn12"}}) {
    SCOPED_TRACE(c.button);
    // The previous case ends on the $$$ screen, while endTheCup needs a screen with the
    // playcup_btn button.
    go("home");
    // Puts more than a minute on the old clock, so any time carried over would be visible in the
    // 00:00:01 checked after the restart.
    wait(61000);
    endTheCup(c.won);
    wait(4000);
    // Throws away the output recorded so far, leaving just the restart's adverts for the
    // comparison.
    backend.take();
    const std::uint64_t restartAt = backend.clock.nowMs();
    press(c.button);

    EXPECT_EQ(label(), "home");
    EXPECT_EQ(startValues(state()), startState);
    EXPECT_EQ(backend.take().ads, homeAds) << "no new publisher key, no second advert cache";
    // The trophy arrives here with its clock stopped and game over with its clock running; both
    // have to end with the timer count of a fresh game.
    EXPECT_EQ(backend.scheduler.liveTimers(), fresh.backend.scheduler.liveTimers())
        << "exactly one play-time clock";
    EXPECT_EQ(static_cast<std::uint64_t>(state().playStartTime), restartAt);
    wait(1000);
    EXPECT_EQ(text("time_txt"), "00:00:01");
    // 1000 + 59000 ms makes exactly 60 s, which also checks the carry from seconds into minutes.
    wait(59000);
    EXPECT_EQ(text("time_txt"), "00:01:00");

    // No cup run: the $$$ buttons are free again.
    press("playdollar_btn");
    EXPECT_EQ(label(), "playdollar");
  }
}

}  // namespace
}  // namespace dd
