/*
 * Binds frames of the main timeline to the functions that run them, in one constant table that is
 * the meeting point of the economy, match, shell and squad code. Each row pairs a frame and its
 * label with a set-up and, where needed, a guard and a leaving step. Set-ups receive a frame
 * number, so one function can serve several rows, as with the stadiums for sale, the answer pages,
 * the attacks and the match outcomes. The finished table also carries the function that recomputes
 * the line totals.
 */
#include "game/screens.h"

#include "economy/leaving.h"
#include "economy/setups.h"
#include "match/leaving.h"
#include "match/setups.h"
#include "shell/setups.h"
#include "squad/formation.h"
#include "squad/leaving.h"
#include "squad/setups.h"

namespace dd {

namespace {
// Columns are frame, label, set-up, guard and leaving step. An empty label marks a frame listed
// without one, and trailing columns may be left out. A row with a leaving step but no guard must
// write nullptr in the guard's place, as both picture screens and the result screen do; otherwise
// the leaving step would land in the guard's column. The picture screens' leaving steps move their
// pictures out of view, so dropping one could leave a stadium picture standing on another screen.
const ScreenRow kScreenRows[] = {
    {kStartupFrame, "", startupStep},
    {kInitialValuesFrame, "", initialValuesStep},
    {kHomeFrame, kHomeLabel, homeSetup},
    {kImportantInstructionsFrame, "", importantInstructionsSetup},
    {kTeamAndTacticFrame, kTeamAndTacticLabel, teamSheetSetup, holdingAreaGuard},
    {kTrainingCampFrame, kTrainingCampLabel, trainingCampSetup},
    {kSellAndBuyPlayersFrame, kSellAndBuyPlayersLabel, transferHubSetup},
    {kBuyPlayersFrame, "buyplayers", buyPlayersSetup},
    {kSellPlayersFrame, "sellplayers", sellPlayersSetup},
    {kStadiumFrame, kStadiumLabel, stadiumSetup, nullptr, moveOwnStadiumPicturesOff},
    {kStadiumForSaleFrames[0], "stadium1", stadiumForSaleSetup},
    {kStadiumForSaleFrames[1], "stadium2", stadiumForSaleSetup},
    {kStadiumForSaleFrames[2], "stadium3", stadiumForSaleSetup},
    {kStadiumForSaleFrames[3], "stadium4", stadiumForSaleSetup},
    {kStadiumForSaleFrames[4], "stadium5", stadiumForSaleSetup},
    {kStadiumSellFrame, "stadionSell", stadiumSellSetup, nullptr, moveSellStadiumPicturesOff},
    {kInstructionsFrame, kInstructionsLabel, instructionsSetup},
    {kAnswerPageFrames[0], "", answerPageSetup},
    {kAnswerPageFrames[1], "", answerPageSetup},
    {kAnswerPageFrames[2], "", answerPageSetup},
    {kAnswerPageFrames[3], "", answerPageSetup},
    {kAnswerPageFrames[4], "", answerPageSetup},
    {kAnswerPageFrames[5], "", answerPageSetup},
    {kAnswerPageFrames[6], "", answerPageSetup},
    {kAnswerPageFrames[7], "", answerPageSetup},
    {kAnswerPageFrames[8], "", answerPageSetup},
    {kPlayDollarFrame, kPlayDollarLabel, betScreenSetup},
    {kPlayCupFrame, kPlayCupLabel, cupScreenSetup},
    {kCupTrophyFrame, "cupTrophy", cupTrophySetup},
    {kRestartRelayFrame, "", restartRelaySetup},
    {kGameOverFrame, "GameOver", gameOverSetup},
    {kResultFrame, "result", resultSetup, nullptr, resultLeavingStep},
    {kKickOffFrame, "", kickOffSetup},
    {kChanceFrame, "chance", chanceSetup},
    {kWhoseChanceFrame, "tilhvem", whoseChanceSetup},
    {kClubAttackFrame, "spillerA", attackSetup},
    {kOpponentAttackFrame, "spillerB", attackSetup},
    {kClubScoresFrame, "Ascorer", outcomeSetup},
    {kOpponentScoresFrame, "Bscorer", outcomeSetup},
    {kClubMissesFrame, "Amisses", outcomeSetup},
    {kOpponentMissesFrame, "Bmisses", outcomeSetup},
};
}  // namespace

// Must stay below kScreenRows: objects in one source file are initialized in order of definition,
// and this one is built from those rows. The header's extern declaration gives the constant
// external linkage, so other files can use it.
const ScreenTable kScreenTable{kScreenRows, recomputeLineTotals};

}  // namespace dd
