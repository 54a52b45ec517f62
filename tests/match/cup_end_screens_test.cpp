// The trophy and game-over screens, and the restart from either into a new game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace dd {
namespace {

// Every field that the start of a game sets, as text: two games started alike print alike.
std::string startValues(const GameState& s) {
  std::ostringstream o;
  o << s.clubName << '|' << s.gameMoney << '|' << s.performanceMood << '|' << s.startMessage << '|'
    << s.resultComment << '|' << s.dyntxterror << '\n';
  for (const SquadSlot& p : s.spiller)
    o << p.p << ' ' << p.spiller << ' ' << p.f << ' ' << p.t << ' ' << p.s << ' ' << p.o << ' '
      << p.m << ' ' << p.to << '\n';
  for (const HoldingArea* h : {&s.ud, &s.ind}) o << h->p << ' ' << h->name << ' ' << h->to << '\n';
  for (const auto& mark : s.ud_btntxt) o << mark << ',';
  const LineTotals& t = s.totals;
  o << '\n'
    << s.tactic << ' ' << t.defenseTotal << ' ' << t.midfieldTotal << ' ' << t.attackTotal << ' '
    << t.teamTotal << '|' << s.camp.trainingcampdefense << ' ' << s.camp.trainingcampmidfield << ' '
    << s.camp.trainingcampattack << '\n';
  const Opponent& op = s.opponent;
  o << op.clubNameopp << ' ' << op.defenseTotalopp << ' ' << op.midfieldTotalopp << ' '
    << op.attackTotalopp << ' ' << op.teamTotalopp << '|' << s.cup.whatCupFinal << ' '
    << s.cup.CupEriGang << ' ' << s.cup.playCupUpdate << '|' << s.bet.betMoney << ' ' << s.bet.odds
    << ' ' << s.bet.wonBet << '\n';
  for (const BetOffer& b : s.betOffer)
    o << b.PlayDollarTXT << ' ' << b.teamTotalClubTXT << ' ' << b.oddsTXT << ',';
  o << s.PlayDollarUpdate << '\n';
  for (const TrainingCampOffer& c : s.trainCamp) o << c.Def << ' ' << c.Price << ',';
  o << s.TrainCamplistUpdate << ' ' << s.trainingCampTaken << '\n';
  for (const TransferOffer& b : s.buyplayer)
    o << b.buyplayerName << ' ' << b.buyplayerP << ' ' << b.buyplayerTo << ' ' << b.buyprice << ',';
  o << s.buylistUpdate << '\n';
  for (const SaleQuote& q : s.sale) o << q.sellplayerprice << ' ' << q.sellPlayerUpdate << ',';
  o << '\n';
  for (const Stadium* st : {&s.stadion, &s.stadionSell})
    o << st->stadionName << ' ' << st->stadionCapacity << ' ' << st->stadionRating << ',';
  for (const Stadium& st : s.stadionForSale) o << st.stadionName << ' ' << st.stadionPrice << ',';
  return o.str();
}

// What a game looks like right after its first start.
struct FreshGame {
  FreshGame() : backend(testing::stageLayout()), game(backend.services(), kScreenTable) {
    game.start();
  }
  headless::Backend backend;
  Game game;
};

struct CupEndScreensTest : testing::GameFixture {
  // Plays the game far from its start, then ends the cup on the trophy or the game-over screen.
  void endTheCup(bool won) {
    press("playcup_btn");
    GameState& g = s();
    g.gameMoney = 17;
    g.performanceMood = -4;
    g.spiller[3].spiller = "Z. Bought";
    g.spiller[3].to = 400;
    g.tactic = "4-3-3";
    g.stadion = Stadium{"Deverteuil", 50000, 15000, 5};
    g.stadionForSale[5].stadionName = "";
    g.PlayDollarUpdate = 1;
    g.betOffer[2].PlayDollarTXT = "Some Club";
    g.buylistUpdate = 1;
    g.sale[4] = SaleQuote{900, 1};
    g.resultComment = "a comment of the old game";
    g.opponent = Opponent{"Final Foes", 300, 300, 300, 900};
    g.cup = CupState{"Final", 1, 1};
    g.match.scorecounterA = won ? 3 : 1;
    g.match.scorecounterB = won ? 1 : 2;
    game.cupDisplaySidenValues();
    ASSERT_EQ(label(), won ? "cupTrophy" : "GameOver");
  }
};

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
    const std::size_t timers = backend.scheduler.liveTimers();
    endTheCup(c.won);

    EXPECT_EQ(text("dyntxterrorDisplay"), c.message);
    EXPECT_EQ(text("scorecounterAdisplay"), c.a);
    EXPECT_EQ(text("scorecounterBdisplay"), c.b);
    EXPECT_EQ(text("clubNameDisplay"), "FC Boca");
    EXPECT_EQ(text("clubNameoppDisplay"), "Final Foes");
    EXPECT_EQ(backend.stage.handlersOf(c.button), std::vector<std::string>{c.handler});
    EXPECT_FALSE(backend.stage.places("home_btn")) << "no navigation bar";

    EXPECT_EQ(s().countdownTimer.has_value(), !c.won);
    EXPECT_EQ(backend.scheduler.liveTimers(), c.won ? timers - 1 : timers);
    wait(5000);
    EXPECT_EQ(text("time_txt"), c.timeAfterFiveSeconds);
    EXPECT_EQ(s().gameMoney, 17) << "the cup's end costs no money";
    EXPECT_EQ(s().performanceMood, -4);
    press(c.button);  // a new game, with its own clock, for the next case
  }
}

TEST_F(CupEndScreensTest, EndScreensCarryTheirOwnPictureAndTheRestartButton) {
  for (int screen : {165, 175}) {
    SCOPED_TRACE(screen);
    const FrameLayout* f = testing::stageLayout().frame(screen);
    ASSERT_NE(f, nullptr);
    int pictures = 0;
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
  const std::string startState = startValues(fresh.game.s);
  const std::vector<std::string> freshAds = fresh.backend.take().ads;
  ASSERT_GE(freshAds.size(), 3u);
  const std::vector<std::string> homeAds(freshAds.begin() + 3, freshAds.end());

  struct Case {
    bool won;
    const char* button;
  };
  for (const Case& c : {Case{true, "playcup_btn11"}, Case{false, "playcup_btn12"}}) {
    SCOPED_TRACE(c.button);
    go("home");
    wait(61000);
    endTheCup(c.won);
    wait(4000);
    backend.take();
    const std::uint64_t restartAt = backend.clock.nowMs();
    press(c.button);

    EXPECT_EQ(label(), "home");
    EXPECT_EQ(startValues(s()), startState);
    EXPECT_EQ(backend.take().ads, homeAds) << "no new publisher key, no second advert cache";
    EXPECT_EQ(backend.scheduler.liveTimers(), fresh.backend.scheduler.liveTimers())
        << "exactly one play-time clock";
    EXPECT_EQ(static_cast<std::uint64_t>(s().startTime), restartAt);
    wait(1000);
    EXPECT_EQ(text("time_txt"), "00:00:01");
    wait(59000);
    EXPECT_EQ(text("time_txt"), "00:01:00");

    // No cup run: the $$$ buttons are free again.
    press("playdollar_btn");
    EXPECT_EQ(label(), "playdollar");
  }
}

}  // namespace
}  // namespace dd
