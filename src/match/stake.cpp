// The stake buttons and the club press: the three stake tests, then the kick-off.
#include "match/offers.h"
#include "shell/game.h"
#include "shell/screen_table.h"

namespace dd {

namespace {
constexpr const char* kCantAfford = "You can`t afford to bet this much money.";
constexpr const char* kAboveMaximum = "Sorry, but 1000 is the maximum bet allowed.";
constexpr const char* kBelowMinimum = "You have to bet atleast 100 of your game money.";

// Both upper tests look at the stake before a step, so it can stand one step past a limit;
// the club press refuses such a stake.
const char* upperLimitRefusal(const Game& g) {
  if (g.state.bet.stake > g.state.gameMoney) return kCantAfford;
  if (g.state.bet.stake > kMaximumBet) return kAboveMaximum;
  return nullptr;
}

// The stake moves in steps of 100 from 0, so anything below 99 is no stake at all.
bool noStake(const Game& g) {
  return g.state.bet.stake < 99;
}
}  // namespace

void raiseStake(Game& g) {
  if (const char* refusal = upperLimitRefusal(g)) {
    g.say(refusal);
    return;
  }
  g.state.bet.stake += kStakeStep;
  showBetScreen(g);
}

void lowerStake(Game& g) {
  if (noStake(g)) {
    g.say(kBelowMinimum);
    return;
  }
  g.state.bet.stake -= kStakeStep;
  showBetScreen(g);
}

void betOnOffer(Game& g, int k) {
  if (const char* refusal = upperLimitRefusal(g)) {
    g.say(refusal);
    return;
  }
  if (noStake(g)) {
    g.say(kBelowMinimum);
    return;
  }
  const auto& offer = g.state.betOffers[k];
  g.state.opponent = Opponent{offer.clubName, offer.totals};
  g.state.bet.odds = offer.odds;
  g.state.bet.prize = g.state.bet.stake * g.state.bet.odds;
  // No money moves here: the result screen settles the bet.
  g.gotoFrame(kKickOffFrame);
}

}  // namespace dd
