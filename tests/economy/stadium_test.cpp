// The stadiums: the own-stadium screen with its one picture in view, the five for sale
// browsed and bought from the default stadium only, and the sale back for a fixed refund.
#include <gtest/gtest.h>

#include <array>

#include "economy_fixture.h"

namespace dd {
namespace {

// Index 0 is the default stadium. Indexes 1 to 5 are the five for sale, in the order of the
// screens "stadium1" to "stadium5". The tests use one k for the screen, the button, the picture,
// the price and the rating, so the order must not change.
constexpr std::array<const char*, 6> kNames{"Vezenzi", "Zelta",   "Casablanca",
                                            "Sion",    "Herdorf", "Deverteuil"};

struct StadiumTest : testing::EconomyFixture {
  // The stadium pictures of a screen ('s' own stadium, 'b' stadium sell) now in view.
  std::vector<std::string> inView(char prefix) {
    // The result follows the order of kNames. Comparing it with a list of one therefore proves two
    // things: the right picture is in view and the other five are not.
    std::vector<std::string> shown;
    for (const char* name : kNames) {
      const std::string picture = prefix + std::string(name);
      // Only x decides: a picture at 800 or further right counts as out of view.
      if (backend.stage.position(picture).x < 800) shown.push_back(picture);
    }
    return shown;
  }
  // Jumps to the sale screen by its label, so it works from whichever screen the test is on. For k
  // = 1 it goes to "stadium1" and presses "buystadionZelta_btn". k must be 1 to 5. Whether the
  // purchase succeeds is left for the caller to check.
  void buy(int k) {
    go("stadium" + std::to_string(k));
    press(std::string("buystadion") + kNames[static_cast<std::size_t>(k)] + "_btn");
  }
};

TEST_F(StadiumTest, TheOwnStadiumScreenShowsTheOwnedStadiumAlone) {
  // Without an old message, the empty text checked below would not show that entering the screen
  // clears it.
  state().message = "old";
  go("stadium");
  EXPECT_EQ(message(), "");
  EXPECT_EQ(text("stadionNameDisplay"), "Vezenzi");
  EXPECT_EQ(text("stadionCapacityDisplay"), "5000");
  EXPECT_EQ(text("stadionRatingDisplay"), "0");
  EXPECT_EQ(inView('s'), std::vector<std::string>{"sVezenzi"});
  EXPECT_EQ(backend.stage.position("sVezenzi").x, 529);
  EXPECT_EQ(backend.stage.position("sVezenzi").y, 180);

  // Each way off the screen takes the picture with it.
  press("buynewstadion_btn");
  EXPECT_EQ(label(), "stadium1");
  EXPECT_TRUE(inView('s').empty());
  // Returns to the own-stadium screen first, because the sell button is pressed from there.
  press("stadionprevious_btn1");
  press("sellstadion_btn");
  EXPECT_EQ(label(), "stadionSell");
  EXPECT_TRUE(inView('s').empty());
  EXPECT_EQ(inView('b'), std::vector<std::string>{"bVezenzi"});

  // A name that is none of the five counts as the default stadium.
  state().stadium.name = "Nowhere";
  go("stadium");
  // The state itself is corrected on entry, not just the name on display.
  EXPECT_EQ(state().stadium.name, "Vezenzi");
  EXPECT_EQ(inView('s'), std::vector<std::string>{"sVezenzi"});
}

TEST_F(StadiumTest, BrowsingLeadsBackAndForthAndClearsTheMessage) {
  struct Step {
    const char* button;
    const char* to;
  };
  // The steps form one walk, up from stadium1 to stadium5 and back down to the own stadium. Each
  // button belongs to the screen the step before it reached, so the steps can't be reordered.
  const Step steps[] = {{"stadionnext_btn1", "stadium2"},     {"stadionnext_btn2", "stadium3"},
                        {"stadionnext_btn3", "stadium4"},     {"stadionnext_btn4", "stadium5"},
                        {"stadionprevious_btn5", "stadium4"}, {"stadionprevious_btn4", "stadium3"},
                        {"stadionprevious_btn3", "stadium2"}, {"stadionprevious_btn2", "stadium1"},
                        {"stadionprevious_btn1", "stadium"}};
  go("stadium1");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    // Set anew before each press, since the press before it has cleared the message.
    state().message = "Congratulations, you just bought stadium Zelta.";
    press(step.button);
    EXPECT_EQ(label(), step.to);
    EXPECT_EQ(message(), "");
  }
  go("stadium5");
  // The last screen leads no further. The button may be missing or may be there without an action,
  // but not both placed and wired.
  EXPECT_FALSE(backend.stage.places("stadionnext_btn5") &&
               backend.stage.isWired("stadionnext_btn5"));
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    go("stadium" + std::to_string(k));
    EXPECT_EQ(shown("stadionName", k), kNames[static_cast<std::size_t>(k)]);
    EXPECT_EQ(shown("stadionPrice", k), std::to_string(3000 * k));
    EXPECT_EQ(shown("stadionRating", k), std::to_string(k));
    EXPECT_EQ(text("gameMoneyDisplay"), "5000");
  }
}

TEST_F(StadiumTest, AStadiumIsBoughtFromTheDefaultOneWithMoneyEnough) {
  // One short of the 3000 that stadium 1 costs. The purchase below with exactly 3000 goes through
  // and leaves 0.
  state().gameMoney = 2999;
  buy(1);
  EXPECT_EQ(message(), "You can`t afford it");
  EXPECT_EQ(state().gameMoney, 2999);
  EXPECT_EQ(state().stadium.name, "Vezenzi");

  state().gameMoney = 3000;
  buy(1);
  EXPECT_EQ(message(), "Congratulations, you just bought stadium Zelta.");
  EXPECT_EQ(state().gameMoney, 0);
  EXPECT_EQ(text("gameMoneyDisplay"), "0");
  EXPECT_EQ(state().stadium.name, "Zelta");
  EXPECT_EQ(state().stadium.capacity, 10000);
  EXPECT_EQ(state().stadium.rating, 1);
  // The owned stadium is stored with price 0, although 3000 was just paid for it.
  EXPECT_EQ(state().stadium.price, 0);

  // While a bought stadium is owned nothing more is bought, whatever the money.
  state().gameMoney = 100000;
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    buy(k);
    EXPECT_EQ(message(), "Sell your stadion first");
    EXPECT_EQ(state().gameMoney, 100000);
    EXPECT_EQ(state().stadium.name, "Zelta");
  }

  go("stadium");
  EXPECT_EQ(text("stadionNameDisplay"), "Zelta");
  EXPECT_EQ(inView('s'), std::vector<std::string>{"sZelta"});
  go("home");
  EXPECT_EQ(text("stadionNameDisplay"), "Zelta");
  EXPECT_EQ(text("stadionRatingDisplay"), "1");
}

TEST_F(StadiumTest, ABuyAndASaleCostThePriceLessTheRefund) {
  // What a purchase followed by a sale costs, by k; entry 0 is a filler. The refund is 3000 * k -
  // loss[k]: 1000 for k = 1, 5000 for k = 3 and 10000 for k = 5.
  const Whole loss[] = {0, 2000, 3000, 4000, 5000, 5000};
  const Whole capacity[] = {0, 10000, 16000, 23000, 36000, 50000};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // Refilled each round because the round before ended with a loss. 20000 covers the dearest
    // price, 15000. Each purchase also relies on the sale of the round before having restored the
    // default stadium.
    state().gameMoney = 20000;
    buy(k);
    go("stadium");
    EXPECT_EQ(text("stadionCapacityDisplay"), std::to_string(capacity[k]));
    EXPECT_EQ(inView('s'), std::vector<std::string>{std::string("s") + kNames[k]});
    press("sellstadion_btn");
    EXPECT_EQ(text("stadionNamesellDisplay"), kNames[k]);
    EXPECT_EQ(text("stadionPricesellDisplay"), std::to_string(3000 * k - loss[k]));
    EXPECT_EQ(text("stadionRatingSellDisplay"), std::to_string(k));
    EXPECT_EQ(inView('b'), std::vector<std::string>{std::string("b") + kNames[k]});
    press("sellstadion1_btn");
    EXPECT_EQ(message(), std::string("Congratulations, you sold stadium ") + kNames[k]);
    // For k = 3: 20000 - 9000 + 5000 = 16000, which is 20000 - 4000.
    EXPECT_EQ(state().gameMoney, 20000 - loss[k]);
    EXPECT_EQ(text("gameMoneyDisplay"), std::to_string(20000 - loss[k]));
    EXPECT_EQ(state().stadium.name, "Vezenzi");
    EXPECT_EQ(state().stadium.capacity, 5000);
    EXPECT_EQ(state().stadium.rating, 0);

    // A second press finds the default stadium: refused, nothing paid.
    press("sellstadion1_btn");
    EXPECT_EQ(message(),
              "You need a stadium where you can play matches, so you can`t sell your default "
              "stadium Vezenzi");
    EXPECT_EQ(state().gameMoney, 20000 - loss[k]);

    // Back: the sell screen's picture leaves, the own screen shows the default stadium.
    press("stadionpreviousSell_btn");
    EXPECT_EQ(label(), "stadium");
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(inView('b').empty());
    EXPECT_EQ(inView('s'), std::vector<std::string>{"sVezenzi"});
    EXPECT_EQ(text("stadionNameDisplay"), "Vezenzi");
    press("buynewstadion_btn");  // and off again the player's way, picture and all
  }
}

TEST_F(StadiumTest, TheBarOfTheSellScreenTakesItsPictureAlong) {
  state().gameMoney = 20000;
  buy(4);
  go("stadium");
  press("sellstadion_btn");
  press("home_btnSell");
  EXPECT_EQ(label(), "home");
  EXPECT_TRUE(inView('b').empty());
  // Opening the sell screen and leaving it sells nothing: the bought stadium is still the owned
  // one.
  EXPECT_EQ(text("stadionNameDisplay"), "Herdorf");
}

}  // namespace
}  // namespace dd
