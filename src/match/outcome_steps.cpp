// The outcome steps: a goal or a miss for either side, each with its clip, score and
// commentary.
#include "match/clips.h"
#include "match/engine.h"
#include "match/setups.h"
#include "shell/draws.h"
#include "shell/game.h"

namespace dd {

namespace {

// The rows stand in the order of OutcomeKind's values, counted from 1, because outcomeStepOf finds
// a row by its position. The last number of a row is the index, among its clips, of the one
// chooseClip falls back on.
const std::array<OutcomeStep, 4> kOutcomeSteps{{
    {OutcomeKind::ClubScores, kClubScoresFrame, {"aniAscorer1", "aniAscorer2", "aniAscorer3"}, 2},
    {OutcomeKind::OpponentScores,
     kOpponentScoresFrame,
     {"aniBscorer1", "aniBscorer2", "aniBscorer3"},
     2},
    {OutcomeKind::ClubMisses, kClubMissesFrame, {"aniAmisses1", "aniAmisses2", "aniAmisses3"}, 2},
    {OutcomeKind::OpponentMisses,
     kOpponentMissesFrame,
     {"aniBmisses1", "aniBmisses2", "aniBmisses3"},
     0},
}};

// Naming bands, from the top face down: the attackers are named most.
struct NamingBand {
  Whole lowestFace;
  int slot;
};
// Rows must run from the highest face down, since namedSlot takes the first one the die reaches.
// Slots 10 and 11 cover 43 faces each (43 to 85 and 0 to 42), slot 9 covers seven and slot 3 two.
constexpr std::array<NamingBand, 10> kNamingBands{{{115, 2},
                                                   {113, 3},
                                                   {111, 4},
                                                   {109, 5},
                                                   {107, 6},
                                                   {100, 7},
                                                   {93, 8},
                                                   {86, 9},
                                                   {43, 10},
                                                   {0, 11}}};

void addClubGoal(Game& g) {
  ++g.state.match.clubGoals;
  g.show(kClubGoalsField, g.state.match.clubGoals);
}

void addOpponentGoal(Game& g) {
  ++g.state.match.opponentGoals;
  g.show(kOpponentGoalsField, g.state.match.opponentGoals);
}

// A line-up player drawn by the naming bands: his slot's name, whatever text it holds, an
// empty slot's included.
void nameThePlayer(Game& g, std::string_view ending) {
  const Whole die = drawWhole(g, 116);
  showCommentary(g, g.state.squad[namedSlot(die)].name + std::string(ending));
}

}  // namespace

const OutcomeStep& outcomeStepOf(OutcomeKind kind) {
  return kOutcomeSteps[static_cast<std::size_t>(kind) - 1];
}

// Round i draws a clip at random and keeps it only if it is clip i; three failed rounds lead to
// the fallback. With even draws, 27 calls give the first clip 9 times, the second 6, the third 4
// and the fallback the other 8.
const ClipClassInfo& chooseClip(Game& g, const OutcomeStep& step) {
  for (std::size_t i = 0; i < step.clips.size(); ++i) {
    std::string_view pick = step.clips[static_cast<std::size_t>(drawWhole(g, 3))];
    if (pick == step.clips[i]) return *findClipClass(pick);
  }
  return *findClipClass(step.clips[static_cast<std::size_t>(step.fallback)]);
}

// A die of 90 falls short of 93 but reaches 86, giving slot 9. Only a negative die gets past the
// last row.
int namedSlot(Whole die) {
  for (const auto& band : kNamingBands)
    if (die >= band.lowestFace) return band.slot;
  return kNamingBands.back().slot;
}

void outcomeSetup(Game& g, int frame) {
  auto& match = g.state.match;
  g.stop();
  const OutcomeStep* step = nullptr;
  for (const auto& candidate : kOutcomeSteps)
    if (candidate.frame == frame) step = &candidate;
  // A frame outside the table still leaves the game stopped, but plays no clip and changes no
  // score.
  if (!step) return;

  // latestClip is indexed by the kind's own value, without the minus one that kOutcomeSteps needs.
  match.latestClip[static_cast<int>(step->kind)] = playClip(g, chooseClip(g, *step));
  switch (step->kind) {
    case OutcomeKind::ClubScores:
      addClubGoal(g);
      nameThePlayer(g, " Scores.");
      break;
    case OutcomeKind::OpponentScores:
      addOpponentGoal(g);
      showCommentary(g, g.state.opponent.clubName + " Scores.");
      break;
    case OutcomeKind::ClubMisses:
      nameThePlayer(g, " Misses.");
      break;
    case OutcomeKind::OpponentMisses:
      showCommentary(g, g.state.opponent.clubName + " Misses.");
      break;
  }
}

}  // namespace dd
