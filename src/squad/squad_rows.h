// The rows of the squad table that the team sheet and the sell screen show: a squad slot's
// or a holding area's position, name, five skills and total in their text fields.
#pragma once

namespace dd {
class Game;

// Squad slot i's row: "p7Display", "spiller7Display", "f7Display" ... "to7Display".
void showSquadRow(Game& g, int i);
// The In-field's row ("indpDisplay", "indnameDisplay" ...), then the Out-field's ("ud...").
void showHoldingAreaRows(Game& g);
}  // namespace dd
