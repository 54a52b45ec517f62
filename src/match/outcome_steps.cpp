// The outcome steps: a goal or a miss for either side, each with its clip, score and
// commentary.
#include "match/clips.h"
#include "match/engine.h"
#include "match/setups.h"
#include "shell/draws.h"
#include "shell/game.h"

namespace dd {

namespace {

const std::array<OutcomeStep, 4> kOutcomeSteps{{
    {OutcomeKind::Ascorer, kAscorerFrame, {"aniAscorer1", "aniAscorer2", "aniAscorer3"}, 2},
    {OutcomeKind::Bscorer, kBscorerFrame, {"aniBscorer1", "aniBscorer2", "aniBscorer3"}, 2},
    {OutcomeKind::Amisses, kAmissesFrame, {"aniAmisses1", "aniAmisses2", "aniAmisses3"}, 2},
    {OutcomeKind::Bmisses, kBmissesFrame, {"aniBmisses1", "aniBmisses2", "aniBmisses3"}, 0},
}};

// Naming bands, from the top face down: the attackers are named most.
struct NamingBand {
  Whole lowestFace;
  int slot;
};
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

void updateScoreA(Game& g) {
  ++g.s.match.scorecounterA;
  g.show("scorecounterAdisplay", g.s.match.scorecounterA);
}

void updateScoreB(Game& g) {
  ++g.s.match.scorecounterB;
  g.show("scorecounterBdisplay", g.s.match.scorecounterB);
}

// The named slot's name, whatever text it holds, an empty slot's included.
void nameThePlayer(Game& g, Whole die, std::string_view ending) {
  showCommentary(g, g.s.spiller[namedSlot(die)].spiller + std::string(ending));
}

void AscorerFunk(Game& g) {
  nameThePlayer(g, g.s.match.dieAscorer, " Scores.");
}
void AmissesFunk(Game& g) {
  nameThePlayer(g, g.s.match.dieAmisses, " Misses.");
}

}  // namespace

const OutcomeStep& outcomeStepOf(OutcomeKind kind) {
  return kOutcomeSteps[static_cast<std::size_t>(kind) - 1];
}

const ClipClassInfo& chooseClip(Game& g, const OutcomeStep& step) {
  for (std::size_t i = 0; i < step.movieArray.size(); ++i) {
    std::string_view pick = step.movieArray[static_cast<std::size_t>(drawWhole(g, 3))];
    if (pick == step.movieArray[i]) return *findClipClass(pick);
  }
  return *findClipClass(step.movieArray[static_cast<std::size_t>(step.fallback)]);
}

int namedSlot(Whole die) {
  for (const auto& band : kNamingBands)
    if (die >= band.lowestFace) return band.slot;
  return kNamingBands.back().slot;
}

void outcomeSetup(Game& g, int frame) {
  auto& m = g.s.match;
  g.stop();
  const OutcomeStep* step = nullptr;
  for (const auto& candidate : kOutcomeSteps)
    if (candidate.frame == frame) step = &candidate;
  if (!step) return;

  m.latestClip[static_cast<int>(step->kind)] = playClip(g, chooseClip(g, *step));
  switch (step->kind) {
    case OutcomeKind::Ascorer:
      updateScoreA(g);
      m.dieAscorer = drawWhole(g, 116);
      AscorerFunk(g);
      break;
    case OutcomeKind::Bscorer:
      updateScoreB(g);
      showCommentary(g, g.s.opponent.clubNameopp + " Scores.");
      break;
    case OutcomeKind::Amisses:
      m.dieAmisses = drawWhole(g, 116);
      AmissesFunk(g);
      break;
    case OutcomeKind::Bmisses:
      showCommentary(g, g.s.opponent.clubNameopp + " Misses.");
      break;
  }
}

}  // namespace dd
