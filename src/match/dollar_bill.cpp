/*
 * Animates a match result with two frame handlers that share the match state's billMoving flag.
 * Starting raises the flag and subscribes the move, then the stop test; the move steps the bill by
 * who scored more, and the test lowers the flag at a marker. Both handlers stay subscribed after
 * that, until the leaving step removes them.
 */
#include "match/dollar_bill.h"

#include <array>
#include <string_view>

#include "match/leaving.h"
#include "shell/game.h"

namespace dd {

namespace {
constexpr std::string_view kBill = "dollarBill_mc";
constexpr std::string_view kFire = "fire_mc";
constexpr std::string_view kWinFigure = "managerWin_mc";
constexpr std::string_view kDrawFigure = "managerDraw_mc";
constexpr std::string_view kLostFigure = "managerLost_mc";
constexpr std::array<std::string_view, 3> kFigures{kWinFigure, kDrawFigure, kLostFigure};
constexpr std::array<std::string_view, 5> kBillPictures{kFire, kBill, kWinFigure, kDrawFigure,
                                                        kLostFigure};

// One row per outcome: which way the bill moves and which figure shows where.
struct Outcome {
  // Added to the bill's x on each moving frame: a win's first step takes it from 386 to 385.
  double step;
  std::string_view figure;
  double figureX;
};
constexpr Outcome kWin{-1, kWinFigure, 190};
constexpr Outcome kLoss{+1, kLostFigure, 194};
constexpr Outcome kDraw{0, kDrawFigure, 196};
constexpr double kFigureY = 341;

}  // namespace

void placeBillPictures(Game& g) {
  for (std::string_view name : kBillPictures) {
    Point p = g.placedPositionOf(name);
    g.moveTo(name, p.x, p.y);
    g.setAlpha(name, g.placedAlphaOf(name));
  }
}

void hideBillPictures(Game& g) {
  for (std::string_view name : kBillPictures) g.setAlpha(name, 0);
}

void placeBillAtItsStart(Game& g) {
  g.moveTo(kBill, 386, 341);
}

void moveBill(Game& g) {
  if (g.state.cup.running()) {
    hideBillPictures(g);
    return;
  }
  if (!g.state.match.billMoving) return;
  Whole a = g.state.match.clubGoals, b = g.state.match.opponentGoals;
  // Goals of 2 to 1 pick kWin, 1 to 2 kLoss. Equal goals pick kDraw, whose zero step leaves the
  // bill in place while its figure still shows.
  const Outcome& o = a > b ? kWin : a < b ? kLoss : kDraw;
  Point bill = g.positionOf(kBill);
  g.moveTo(kBill, bill.x + o.step, bill.y);
  g.moveTo(kFire, 581, 357);
  for (std::string_view figure : kFigures) {
    if (figure != o.figure) g.setAlpha(figure, 0);
  }
  g.setAlpha(o.figure, 1);
  g.moveTo(o.figure, o.figureX, kFigureY);
}

void haltBillAtMarker(Game& g) {
  if (g.overlap(kBill, "stopBill1") || g.overlap(kBill, "stopBill2"))
    g.state.match.billMoving = false;
}

void startDollarBill(Game& g) {
  auto& match = g.state.match;
  // Handlers from an earlier start go first: overwriting their handles below would leave them
  // running with nothing to remove them by.
  stopDollarBill(g);
  match.billMoving = true;
  // Subscriptions run in the order they were made: the move, then the test.
  match.billMoveTick = g.everyFrame([&g] { moveBill(g); });
  match.billStopTick = g.everyFrame([&g] { haltBillAtMarker(g); });
}

void stopDollarBill(Game& g) {
  g.unsubscribe(g.state.match.billMoveTick);
  g.unsubscribe(g.state.match.billStopTick);
}

void resultLeavingStep(Game& g) {
  stopDollarBill(g);
}

}  // namespace dd
