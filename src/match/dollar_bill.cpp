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

void dollarBillWhichDirection(Game& g) {
  if (!g.s.cup.whatCupFinal.empty()) {
    hideBillPictures(g);
    return;
  }
  if (g.s.match.stopBill != 1) return;
  Whole a = g.s.match.scorecounterA, b = g.s.match.scorecounterB;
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

void hitTest(Game& g) {
  if (g.overlap(kBill, "stopBill1") || g.overlap(kBill, "stopBill2")) g.s.match.stopBill = 0;
}

void startDollarBill(Game& g) {
  auto& m = g.s.match;
  stopDollarBill(g);
  m.stopBill = 1;
  // Subscriptions run in the order they were made: the move, then the test.
  m.dollarBillWhichDirection = g.everyFrame(kBill, [&g] { dollarBillWhichDirection(g); });
  m.hitTest = g.everyFrame(kBill, [&g] { hitTest(g); });
}

void stopDollarBill(Game& g) {
  g.unsubscribe(g.s.match.dollarBillWhichDirection);
  g.unsubscribe(g.s.match.hitTest);
}

void resultLeavingStep(Game& g) {
  stopDollarBill(g);
}

}  // namespace dd
