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
    {1, "", startupStep},
    {2, "", initialValuesStep},
    {5, "home", homeSetup},
    {10, "", importantInstructionsSetup},
    {15, "teamandtactic", teamandtacticSetup, holdingAreaGuard},
    {25, "trainingcamp", trainingcampSetup},
    {35, "sellandbuyplayers", sellandbuyplayersSetup},
    {45, "buyplayers", buyplayersSetup},
    {55, "sellplayers", sellplayersSetup},
    {65, "stadium", stadiumSetup, nullptr, moveOwnStadiumPicturesOff},
    {75, "stadium1", stadiumForSaleSetup},
    {85, "stadium2", stadiumForSaleSetup},
    {95, "stadium3", stadiumForSaleSetup},
    {105, "stadium4", stadiumForSaleSetup},
    {115, "stadium5", stadiumForSaleSetup},
    {125, "stadionSell", stadionSellSetup, nullptr, moveSellStadiumPicturesOff},
    {135, "instructions", instructionsSetup},
    {136, "", answerPageSetup},
    {137, "", answerPageSetup},
    {138, "", answerPageSetup},
    {139, "", answerPageSetup},
    {140, "", answerPageSetup},
    {141, "", answerPageSetup},
    {142, "", answerPageSetup},
    {143, "", answerPageSetup},
    {144, "", answerPageSetup},
    {145, "playdollar", playdollarSetup},
    {155, "playcup", playcupSetup},
    {165, "cupTrophy", cupTrophySetup},
    {167, "", restartRelaySetup},
    {175, "GameOver", GameOverSetup},
    {185, "result", resultSetup, nullptr, resultLeavingStep},
    {195, "", kickOffSetup},
    {196, "chance", chanceSetup},
    {205, "tilhvem", tilhvemSetup},
    {215, "spillerA", spillerSetup},
    {225, "spillerB", spillerSetup},
    {235, "Ascorer", outcomeSetup},
    {245, "Bscorer", outcomeSetup},
    {255, "Amisses", outcomeSetup},
    {265, "Bmisses", outcomeSetup},
}};

}  // namespace dd
