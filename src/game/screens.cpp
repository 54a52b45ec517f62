#include "game/screens.h"

#include "economy/leaving.h"
#include "economy/setups.h"
#include "match/leaving.h"
#include "match/setups.h"
#include "shell/setups.h"
#include "squad/leaving.h"
#include "squad/setups.h"

namespace dd {

const std::array<ScreenRow, 41> kScreenTable{{
    {kStartupFrame, "", startupStep},
    {kInitialValuesFrame, "", initialValuesStep},
    {kHomeFrame, "home", homeSetup},
    {kImportantInstructionsFrame, "", importantInstructionsSetup},
    {kTeamAndTacticFrame, "teamandtactic", teamandtacticSetup, holdingAreaGuard},
    {kTrainingCampFrame, "trainingcamp", trainingcampSetup},
    {kSellAndBuyPlayersFrame, "sellandbuyplayers", sellandbuyplayersSetup},
    {kBuyPlayersFrame, "buyplayers", buyplayersSetup},
    {kSellPlayersFrame, "sellplayers", sellplayersSetup},
    {kStadiumFrame, "stadium", stadiumSetup, nullptr, moveOwnStadiumPicturesOff},
    {kStadiumForSaleFrames[0], "stadium1", stadiumForSaleSetup},
    {kStadiumForSaleFrames[1], "stadium2", stadiumForSaleSetup},
    {kStadiumForSaleFrames[2], "stadium3", stadiumForSaleSetup},
    {kStadiumForSaleFrames[3], "stadium4", stadiumForSaleSetup},
    {kStadiumForSaleFrames[4], "stadium5", stadiumForSaleSetup},
    {kStadiumSellFrame, "stadionSell", stadionSellSetup, nullptr, moveSellStadiumPicturesOff},
    {kInstructionsFrame, "instructions", instructionsSetup},
    {kAnswerPageFrames[0], "", answerPageSetup},
    {kAnswerPageFrames[1], "", answerPageSetup},
    {kAnswerPageFrames[2], "", answerPageSetup},
    {kAnswerPageFrames[3], "", answerPageSetup},
    {kAnswerPageFrames[4], "", answerPageSetup},
    {kAnswerPageFrames[5], "", answerPageSetup},
    {kAnswerPageFrames[6], "", answerPageSetup},
    {kAnswerPageFrames[7], "", answerPageSetup},
    {kAnswerPageFrames[8], "", answerPageSetup},
    {kPlayDollarFrame, "playdollar", playdollarSetup},
    {kPlayCupFrame, "playcup", playcupSetup},
    {165, "cupTrophy", cupTrophySetup},
    {kRestartRelayFrame, "", restartRelaySetup},
    {175, "GameOver", GameOverSetup},
    {kResultFrame, "result", resultSetup, nullptr, resultLeavingStep},
    {kKickOffFrame, "", kickOffSetup},
    {196, "chance", chanceSetup},
    {205, "tilhvem", tilhvemSetup},
    {kSpillerAFrame, "spillerA", spillerSetup},
    {225, "spillerB", spillerSetup},
    {kAscorerFrame, "Ascorer", outcomeSetup},
    {kBscorerFrame, "Bscorer", outcomeSetup},
    {kAmissesFrame, "Amisses", outcomeSetup},
    {kBmissesFrame, "Bmisses", outcomeSetup},
}};

}  // namespace dd
