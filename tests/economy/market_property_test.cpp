// A manager who trades at random: presses on every economy screen and on the team sheet, with
// matches ending now and then. No player may appear or vanish but by a purchase or a sale, each
// moving the money by exactly its price; other money moves come only from camps and stadiums;
// the money never falls below 0 and the line totals always equal a recompute.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "economy_fixture.h"
#include "shell/navigation.h"
#include "support/roll_call.h"

namespace dd {
namespace {

using testing::Player;

constexpr std::array<std::string_view, 8> kScreens{
    "trainingcamp", "sellandbuyplayers", "buyplayers",  "sellplayers",
    "stadium",      "stadium3",          "stadionSell", "teamandtactic"};

struct MarketProperty : testing::EconomyFixture, ::testing::WithParamInterface<unsigned> {
  std::vector<Player> everybody() { return testing::rollCall(state()); }
  // The screen's own buttons; the bar is left to the jumps between screens.
  std::vector<std::string> ownButtons() {
    std::vector<std::string> out;
    for (const Item& item : backend.stage.screen().items) {
      if (item.name.empty() || !backend.stage.isWired(item.name)) continue;
      bool bar = false;
      for (std::string_view stem : kStems)
        bar |= item.name.rfind(std::string(stem) + "_btn", 0) == 0;
      if (!bar) out.push_back(item.name);
    }
    return out;
  }
  static int numberIn(const std::string& button) {
    const auto digit = button.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::stoi(button.substr(digit));
  }
};

TEST_P(MarketProperty, NoPlayerOrDollarAppearsOrVanishesUnaccounted) {
  backend.random.seed(GetParam());
  std::mt19937 taps(GetParam());
  state().gameMoney = 60000;  // a few won bets, so that the market's dearer players come in reach
  int sales = 0, purchases = 0;

  for (int step = 0; step < 600; ++step) {
    if (taps() % 5 == 0) {
      if (taps() % 6 == 0) endMatchPeriod();
      go(kScreens[taps() % kScreens.size()]);
    }
    if (label() == "teamandtactic") {
      // Its entry turns free slots back into the team-page form; the line-up edits are
      // the team sheet's own tests. They move players between slots without their quotes:
      const int a = 1 + static_cast<int>(taps() % 16), b = 1 + static_cast<int>(taps() % 16);
      std::swap(slot(a), slot(b));
      recomputeLineTotals(game);
      continue;
    }
    const std::vector<std::string> buttons = ownButtons();
    if (buttons.empty()) continue;
    const std::string button = buttons[taps() % buttons.size()];
    SCOPED_TRACE("step " + std::to_string(step) + ": " + button + " on " + label());

    const std::vector<Player> before = everybody();
    const Whole money = state().gameMoney;
    const int n = numberIn(button);
    const bool sell = button.rfind("sell_btn", 0) == 0;
    const bool buy = button.rfind("buyplayer", 0) == 0 && n >= 1;  // not the hub's buyplayers_btn
    const Whole quote = sell ? state().saleQuotes[n].price : 0;
    const TransferOffer offer = buy ? state().transferOffers[n] : TransferOffer{};
    press(button);
    const std::vector<Player> after = everybody();

    ASSERT_GE(state().gameMoney, 0);
    const LineTotals want = recomputed();
    ASSERT_EQ(state().totals.teamTotal, want.teamTotal);
    ASSERT_EQ(state().totals.defenseTotal, want.defenseTotal);

    if (after.size() + 1 == before.size()) {
      ASSERT_TRUE(sell) << message();
      ASSERT_EQ(message().rfind("Congratulations, you sold ", 0), 0u);
      ASSERT_EQ(state().gameMoney, money + quote);
      ++sales;
    } else if (after.size() == before.size() + 1) {
      ASSERT_TRUE(buy);
      ASSERT_EQ(message(), "Congratulations, you bought " + offer.player.name);
      ASSERT_EQ(state().gameMoney, money - offer.price);
      ASSERT_TRUE(std::binary_search(after.begin(), after.end(), testing::asPlayer(offer.player)));
      ++purchases;
    } else {
      ASSERT_EQ(after, before);
      if (state().gameMoney != money) {
        const bool trades = button.rfind("trainingCamp", 0) == 0 ||
                            button.rfind("buystadion", 0) == 0 || button == "sellstadion1_btn";
        ASSERT_TRUE(trades) << message();
      }
    }
    ASSERT_LE(after.size(), 16u);
  }
  // Every field the market wrote stands on the screen it was written on.
  EXPECT_EQ(backend.stage.strayNames(), std::vector<std::string>{});
  // The walk really trades, or it proves little.
  EXPECT_GT(sales, 0);
  EXPECT_GT(purchases, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MarketProperty, ::testing::Range(1u, 21u));

}  // namespace
}  // namespace dd
