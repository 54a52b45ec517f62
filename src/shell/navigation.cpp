/*
 * Builds the navigation bar of a screen from one table row. A set-up calls wireNavigationBar,
 * which finds the row of the current frame, derives the button and handler names from stem and
 * suffix, and wires each button to navigate. A press then passes the guard, the cup lock and the
 * leaving step before the go-to.
 */
#include "shell/navigation.h"

#include "shell/game.h"
#include "shell/screen_table.h"

namespace dd {

namespace {
// Matched to kStems by position: the first stem takes 999, the second 1000. Reordering kStems
// means reordering this list.
constexpr std::array<std::string_view, kStems.size()> kInstructionsPageSuffixes{
    "999", "1000", "1001", "1002", "1003", "1004", "1005", "1006"};

constexpr auto kBarScreens = std::to_array<BarScreen>({
    {kHomeFrame, "", kHomeLabel},
    {kImportantInstructionsFrame, "", "", &kInstructionsPageSuffixes},
    {kTeamAndTacticFrame, "1", kTeamAndTacticLabel},
    {kTrainingCampFrame, "3", kTrainingCampLabel},
    {kSellAndBuyPlayersFrame, "4", kSellAndBuyPlayersLabel},
    {kBuyPlayersFrame, "41", ""},
    {kSellPlayersFrame, "42", ""},
    {kStadiumFrame, "5", kStadiumLabel},
    {kStadiumForSaleFrames[0], "51", ""},
    {kStadiumForSaleFrames[1], "52", ""},
    {kStadiumForSaleFrames[2], "53", ""},
    {kStadiumForSaleFrames[3], "54", ""},
    {kStadiumForSaleFrames[4], "55", ""},
    {kStadiumSellFrame, "Sell", ""},
    {kInstructionsFrame, "10", kInstructionsLabel},
    {kAnswerPageFrames[0], "100", ""},
    {kAnswerPageFrames[1], "101", ""},
    {kAnswerPageFrames[2], "102", ""},
    {kAnswerPageFrames[3], "103", ""},
    {kAnswerPageFrames[4], "104", ""},
    {kAnswerPageFrames[5], "105", ""},
    {kAnswerPageFrames[6], "106", ""},
    {kAnswerPageFrames[7], "107", ""},
    {kAnswerPageFrames[8], "108", ""},
    {kPlayDollarFrame, "8", kPlayDollarLabel},
    {kPlayCupFrame, "9", kPlayCupLabel},
    {kResultFrame, "13", ""},
});

// A row's own suffix list takes precedence; a stem that is not in kStems falls back to the plain
// suffix.
std::string_view suffixFor(const BarScreen& screen, std::string_view stem) {
  if (!screen.stemSuffixes) return screen.suffix;
  for (std::size_t i = 0; i < kStems.size(); ++i)
    if (kStems[i] == stem) return (*screen.stemSuffixes)[i];
  return screen.suffix;
}
}  // namespace

std::span<const BarScreen> barScreens() {
  return kBarScreens;
}

const BarScreen* barScreenOf(int frame) {
  for (const auto& screen : kBarScreens)
    if (screen.frame == frame) return &screen;
  return nullptr;
}

std::string barButtonName(const BarScreen& screen, std::string_view stem) {
  return std::string(stem) + "_btn" + std::string(suffixFor(screen, stem));
}

std::string barHandlerName(const BarScreen& screen, std::string_view stem) {
  return std::string(stem) + std::string(suffixFor(screen, stem));
}

// Reads the cup round without checking it, so call this only while a cup run is on, as navigate
// does.
std::string cupLockMessage(const Game& g) {
  return "Sorry, but your team has neither time or energy to play $$$ matches when playing for the "
         "cup trophy. Your next match is against " +
         g.state.opponent.clubName + " in the cup " + std::string(nameOf(*g.state.cup.round));
}

// The order matters: a press refused by the guard or the cup lock returns before the leaving step,
// so that step runs only when the screen is really left. Screens without a table row skip both
// hooks.
void navigate(Game& g, const BarScreen& screen, std::string_view stem) {
  const ScreenRow* row = g.screenRow(screen.frame);
  if (row && row->guard && !row->guard(g)) return;
  if (stem == kPlayDollarLabel && g.state.cup.running()) {
    g.say(cupLockMessage(g));
    return;
  }
  if (row && row->leavingStep) row->leavingStep(g);
  // The stem doubles as the timeline label. The stage defers the go-to, so the target's set-up
  // runs after this handler returns.
  g.gotoLabel(stem);
}

void wireNavigationBar(Game& g) {
  const BarScreen* screen = barScreenOf(g.frame());
  if (!screen) return;
  // Each screen's names are made once: the bar is wired again on every visit.
  struct Names {
    std::string button, handler;
  };
  static const auto names = [] {
    std::array<std::array<Names, kStems.size()>, kBarScreens.size()> all;
    for (std::size_t i = 0; i < kBarScreens.size(); ++i)
      for (std::size_t k = 0; k < kStems.size(); ++k)
        all[i][k] = {barButtonName(kBarScreens[i], kStems[k]),
                     barHandlerName(kBarScreens[i], kStems[k])};
    return all;
  }();
  // barScreenOf returns a pointer into kBarScreens, so the subtraction gives the row's index,
  // which is also its index in names.
  const auto& own = names[static_cast<std::size_t>(screen - kBarScreens.data())];
  for (std::size_t k = 0; k < kStems.size(); ++k) {
    std::string_view stem = kStems[k];
    // A wiring stays from the last visit: making its handler again would only be dropped.
    if (stem == screen->ownStem || g.isWiredTo(own[k].button, own[k].handler)) continue;
    // The handler outlives this call, so it keeps the pointer to the table row, which has static
    // storage, and its own copy of the stem.
    g.wire(own[k].button, own[k].handler, [&g, screen, stem] { navigate(g, *screen, stem); });
  }
}

}  // namespace dd
