// The text fields that screens of more than one folder show, named once.
#pragma once

#include <string_view>

namespace dd {

// Every screen's message line.
inline constexpr std::string_view kMessageField = "dyntxterrorDisplay";
inline constexpr std::string_view kMoneyField = "gameMoneyDisplay";
inline constexpr std::string_view kClubNameField = "clubNameDisplay";
inline constexpr std::string_view kFormationField = "tacticDisplay";
inline constexpr std::string_view kStadiumNameField = "stadionNameDisplay";
inline constexpr std::string_view kStadiumRatingField = "stadionRatingDisplay";
// The match, its result and the two end screens.
inline constexpr std::string_view kOpponentNameField = "clubNameoppDisplay";
inline constexpr std::string_view kClubGoalsField = "scorecounterAdisplay";
inline constexpr std::string_view kOpponentGoalsField = "scorecounterBdisplay";
inline constexpr std::string_view kResultCommentField = "resultCommentDisplay";

}  // namespace dd
