// The texts of the nine comment pools. Placeholders in braces are spliced in when a comment
// is made; everything else stands as written, blanks and punctuation included.
#include "match/comment_texts.h"

namespace dd {

namespace {

// A $$$ match won.
constexpr std::array<std::string_view, 40> kBetWon{{
    "{club} earn their manager {prize} dollars with a {score} win over {opponent}, writes the "
    "Evening Courier.",
    "The away end falls silent as {opponent} go under, and the {club} fans dance on the seats.",
    "We made {opponent} look like a Sunday league side today, says a grinning fan.",
    "That was the best football I`ve seen all season, says a fan in the north stand.",
    "I`ve followed {club} for twenty years and this was worth every minute, says a proud "
    "supporter.",
    "Three points and the bet won, what more could we ask for? says a fan outside the ground.",
    "We played them off the park, pure and simple, shouts a happy fan.",
    "{opponent} had no answer to the pace of {club}, writes the Daily Whistle.",
    "A confident display from {club} from the first whistle to the last, reports the City Herald.",
    "I`m hoarse from singing and I don`t care one bit, laughs a fan on the tram home.",
    "The lads gave everything and the manager got it just right, says the fans` spokesperson.",
    "Long after the final whistle the fans are still singing songs about the defense of "
    "{opponent}.",
    "A {score} win sends the {club} fans home happy, writes the Football Chronicle.",
    "You won {prize} dollars on us today, so buy the lads a drink! shouts a fan to the manager.",
    "Best day out since my wedding, and the beer was cheaper, jokes a fan at the bar.",
    "{score} against {opponent}, and it could have been more! says a fan at the gate.",
    "If we play like that every week, nobody can stop us, says a fan with a painted face.",
    "My heart is still racing after that finish, says a fan in the family stand.",
    "Everyone said {opponent} would be too strong for us, and look at them now, says a fan.",
    "Put the {prize} dollars towards a new striker! shout a group of fans.",
    "Fans form a conga line along the terraces as the final whistle blows.",
    "A win and {prize} dollars in the bank, the manager knows what he`s doing, says a supporter.",
    "I knew we had it in us, I just knew it, says a fan hugging a stranger.",
    "Even the coach of {opponent} admitted that {club} were the better side, writes the Sunday "
    "Touchline.",
    "That keeper of ours deserves a statue, says a fan behind the goal.",
    "We`ll remember this one for a long time, say the fans on the way out.",
    "The players of {opponent} trudge off while the whole ground sings the club song.",
    "{score}! I told my wife we would beat {opponent}, laughs a fan in the pub.",
    "Nobody gave us a chance against {opponent}, and we showed them, says a fan.",
    "Pass, move, shoot, score: that is how football should be played, says a supporter.",
    "I brought my son to his first match and he saw a win, says a beaming fan.",
    "The whole team were heroes today, every single one, says the fans` spokesperson.",
    "Beating {opponent} and winning {prize} dollars, the manager should buy a round, jokes a fan.",
    "Flags wave all over the stadium as {opponent} leave the pitch beaten.",
    "Another fine afternoon for {club}, writes the Northern Gazette.",
    "Sing it loud, sing it proud, we are top of the world! chant a group of fans.",
    "That is why I bought a season ticket, says a fan in the rain.",
    "{club} beat {opponent}, and on this form {club} will beat anyone who defends like {opponent}, "
    "writes the Weekly Kickoff.",
    "The referee was fair, the weather was fine and we won, says a happy fan.",
    "We came, we saw, we scored, says a fan waving a scarf.",
}};

// A $$$ match drawn.
constexpr std::array<std::string_view, 42> kBetDraw{{
    "A point is a point, but I wanted three, says a fan on the way home.",
    "The manager put {stake} dollars on us and got nothing back, what a waste, sighs a fan.",
    "{club} and {opponent} cancel each other out, writes the Daily Whistle.",
    "Neither side deserved to lose, and neither deserved to win, says a fan.",
    "{club} lack the killer touch in front of goal, writes the City Herald.",
    "I love {club}, but that was hard to watch, says a fan in the south stand.",
    "We had our chances and we wasted them, says a disappointed supporter.",
    "A draw feels like a defeat after a game like that, says a fan.",
    "Solid at the back but toothless up front: a familiar story for {club}, reports the Evening "
    "Courier.",
    "At least we didn`t lose, says a fan trying to look on the bright side.",
    "My grandmother could have finished that last chance, grumbles a fan.",
    "Nothing to write home about, says the fans` spokesperson.",
    "I paid good money for that and I want some of it back, jokes a fan at the bar.",
    "The keeper kept us in it, give the man a medal, says a fan behind the goal.",
    "Ninety minutes of midfield scrapping, and my feet are frozen, says a fan.",
    "{club} fans stand in silence for a moment, then start singing the name of {player11} anyway.",
    "We need a striker, and we need one fast, say a group of fans.",
    "{opponent} came for a point and they got one, says a fed-up supporter.",
    "Honest effort, no reward, says a fan folding up his banner.",
    "It was a game of two halves, and both of them were dull, says a fan.",
    "{opponent} parked the bus and we couldn`t get round it, says a fan.",
    "I thought we had {opponent} beaten, and then we let them back in, says a fan.",
    "Next time we play {opponent} we`ll finish the job, promises a supporter.",
    "We were the better side, the scoreline just doesn`t show it, insists a fan.",
    "Not a bad game, not a good one either, shrugs a fan.",
    "The lads ran their socks off, I can`t fault the effort, says a supporter.",
    "I`ve seen worse, but not often, says a fan with a long face.",
    "Share the points, share the pie, says a fan in the queue for food.",
    "The stalemate between {club} and {opponent} pleases nobody, writes the Football Chronicle.",
    "A cautious {club} never really troubled {opponent}, writes the Sunday Touchline.",
    "The draw suits {club} less than it suits {opponent}, writes the Northern Gazette.",
    "{club} had the possession but not the goals, says a football expert on the radio.",
    "Two tired sides settle for a draw, writes the Weekly Kickoff.",
    "We should have buried {opponent} in the first half, says a supporter.",
    "Bring on the next match, we owe ourselves a win, says the fans` spokesperson.",
    "We`ll take it and move on, says a fan pulling on his coat.",
    "The midfield of {club} needs more creativity, says a well-known football expert.",
    "It ends level between {club} and {opponent} at {score}, writes the Daily Whistle.",
    "I expected more from us against {opponent}, says a fan.",
    "Even the pigeons on the roof looked bored, jokes a fan.",
    "The manager keeps his {stake} dollars, and we keep our hopes, says a fan.",
    "I`ll be back next week, I always am, says a loyal supporter.",
}};

// A $$$ match lost.
constexpr std::array<std::string_view, 41> kBetLose{{
    "A fan of {opponent} laughs: {club} could not score in an empty net.",
    "A grinning fan of {opponent} shouts: go home, {club}, and take your manager with you!",
    "I`ve never seen us play that badly, says a fan with his head in his hands.",
    "Where was the defense today? asks an angry supporter.",
    "I want my ticket money back, says a fan on the way out.",
    "We didn`t turn up, plain and simple, says the fans` spokesperson.",
    "A poor {club} were outclassed by {opponent}, writes the Daily Whistle.",
    "There goes {stake} dollars of the club`s money, sighs a fan.",
    "I`ll still be here next week, because that`s what {club} fans do, says a loyal supporter.",
    "The stands empty long before the final whistle.",
    "The manager has some explaining to do, says a fan.",
    "My kids cried all the way home, says a sad fan.",
    "That was painful, really painful, says a supporter.",
    "We made {opponent} look like world champions, groans a fan.",
    "Nobody wanted the ball in the second half, says a fan.",
    "Again and again {club} were caught on the break in that {score} defeat, says a football "
    "expert.",
    "It`s back to the training ground for us, says a fan.",
    "Sell the lot of them, grumbles a fan in the car park.",
    "A fan of {opponent} waves at the home end: thanks for the points, {club}!",
    "{club} crash to defeat against {opponent}, writes the Evening Courier.",
    "{club} lose {score} to a sharper {opponent}, writes the City Herald.",
    "Nothing went right today, nothing at all, says a fan.",
    "We just weren`t at the races, says a supporter.",
    "Every mistake was punished by {opponent}, and {club} made plenty, says the commentator.",
    "The referee didn`t help, but we were poor, admits a fan.",
    "It`s time {club} rethought their formation, says a football expert.",
    "{club} never found a way past {opponent}, says a leading football expert.",
    "Worst day of the season, easily, says a fan.",
    "I`m not angry, just disappointed, says a fan.",
    "We`ll bounce back, we always do, says the fans` spokesperson.",
    "Somebody tell the strikers where the goal is, jokes a fan.",
    "I should have stayed at home and watched the paint dry, says a fan.",
    "We were second best all over the pitch, says a supporter.",
    "Heads up, {club}, there`s always the next match, says a fan.",
    "That defense was like a sieve, says a fan in the east stand.",
    "The {club} shirt deserves more effort than that, says a fan.",
    "I`ve had better afternoons at the dentist, jokes a fan.",
    "The back line of {club} was all over the place, says a football expert.",
    "Not good enough, not nearly good enough, says a supporter.",
    "{club} fans, keep the faith! shouts a fan to the quiet stands.",
    "We`ll need a miracle to turn this season round, says a fan.",
}};

// The cup: the 1/8 Final won.
constexpr std::array<std::string_view, 6> kCupEighthWon{{
    "We sent {opponent} packing, bring on the 1/4 Final! shouts a fan.",
    "One round down, three to go, says the fans` spokesperson.",
    "The fans sing all the way home after the cup win against {opponent}",
    "The children in the stands chant the name of {player11} as the team heads into the 1/4 Final.",
    "This could be our year in the cup, says a fan.",
    "Yes, {opponent} made us work for it, but we wanted it more, says {player2}",
}};

// The cup: the 1/4 Final won.
constexpr std::array<std::string_view, 6> kCupQuarterWon{{
    "Beating {opponent} in the 1/4 Final, I can smell the trophy already! says a fan.",
    "Fireworks light up the sky over the stadium after the win against {opponent}",
    "We are two wins away from the trophy now, says {player6} after the match.",
    "Nobody fancied us against {opponent}, and here we are in the 1/2 Final, says a fan.",
    "The whole town cheers for {player1} at the gates, and the kids dress up as {player1} the next "
    "morning.",
    "With {player11} in this form, {opponent} never stood a chance, give {player11} a new "
    "contract! "
    "says a fan.",
}};

// The cup: the 1/2 Final won, and the Final ahead.
constexpr std::array<std::string_view, 23> kCupSemiWon{{
    "We`re in the Final! I can`t believe it! shouts a fan.",
    "{club} knock out {opponent} and march into the Cup Final, writes the Daily Whistle.",
    "I`ve booked my ticket for the Final already, says a fan.",
    "A famous night for {club}, writes the City Herald.",
    "Beating {opponent} was the hard part, the Final will be easy, says an optimistic fan.",
    "The streets are full of dancing fans after the 1/2 Final.",
    "One more win and the cup is ours, says the fans` spokesperson.",
    "{club} are one match from glory, writes the Evening Courier.",
    "The fans of {club} sing the cup song until the stadium lights go out.",
    "{club} make it through against {opponent}, and they are heading for the Final, says the "
    "commentator.",
    "Every fan of {club} will remember where they were tonight.",
    "{club} forever! We`re going to the Final! sing a group of fans.",
    "I cried like a baby at the final whistle, says a fan.",
    "{club} have done it, they are in the Cup Final! shouts the commentator.",
    "Car horns sound all over town as the {club} fans celebrate.",
    "On this form {club} are ready for the Final, and {club} will start it as favourites, says a "
    "football expert.",
    "Whoever we meet in the Final, we`ll be ready, says a fan.",
    "{club} till I die! Final, here we come! chants a fan.",
    "Get the trophy cabinet polished, says a fan with a grin.",
    "My father never saw us reach a Final, this one is for him, says a fan.",
    "I`ll be first in the queue for Final tickets, says a supporter.",
    "Sorry, {opponent}, but this is our year, laughs a fan.",
    "The Final! The Final! The Final! chant the fans all the way home.",
}};

// The cup: the 1/8 Final drawn, a rematch to come.
constexpr std::array<std::string_view, 6> kCupEighthDraw{{
    "We`ll beat {opponent} in the rematch, no doubt about it, says a fan.",
    "A draw in the cup means another game, and another day out for us, says a fan.",
    "Come back and play us again, {opponent}, and this time we`ll be ready.",
    "{opponent} got lucky today, and luck runs out in a rematch, says a fan.",
    "{opponent} won`t escape twice, promises a supporter.",
    "{opponent} should enjoy the draw while it lasts, says the fans` spokesperson.",
}};

// The cup: the 1/4 Final drawn, a rematch to come.
constexpr std::array<std::string_view, 6> kCupQuarterDraw{{
    "{club} and {opponent} will have to do it all again, and the rematch will be tighter still, "
    "says a football expert.",
    "I`ll be at the rematch with my drum, says a fan.",
    "We know how {opponent} play now, the rematch is ours, says a fan.",
    "Next time we finish off {opponent}, promises a supporter.",
    "One more game against them, one more chance to reach the 1/2 Final, says a fan.",
    "The rematch can`t come soon enough, says the fans` spokesperson.",
}};

// The cup: the 1/2 Final drawn, a rematch to come.
constexpr std::array<std::string_view, 6> kCupSemiDraw{{
    "The Final is still waiting, we just have to beat {opponent} in the rematch, says a fan.",
    "So close to the Final, we`ll get there in the rematch, says a fan.",
    "I`m not afraid of {opponent}, we`ll beat them next time, says a supporter.",
    "Let`s do it all again, and this time win it, says the fans` spokesperson.",
    "The 1/2 Final goes to a rematch, with a place in the Final still to play for, writes the "
    "Daily Whistle.",
    "You`ll see, {club} will be in the Final after the rematch, says a fan.",
}};

}  // namespace

// The order is a contract with CommentPoolId: drawComment uses the id as the index here, so moving
// a row would give a match the wrong kind of comment. The three $$$ pools must stay first, because
// ids up to BetLose are also shown at once. The die takes its sides from the pool's size, so a
// pool must not be empty; for the drawn $$$ match a roll of 42 picks index 41, the last text. A
// new text needs the array's length raised with it. A placeholder must match a name known to
// spliceComment exactly, or it vanishes from the comment.
const std::array<CommentPool, 9> kCommentPools{{
    {kBetWon},
    {kBetDraw},
    {kBetLose},
    {kCupEighthWon},
    {kCupQuarterWon},
    {kCupSemiWon},
    {kCupEighthDraw},
    {kCupQuarterDraw},
    {kCupSemiDraw},
}};

}  // namespace dd
