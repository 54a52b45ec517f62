// The one object of the run: it owns the game state and reaches the stage and
// services; every subsystem's set-ups and handlers work on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services_bundle.h"
#include "shell/screen_table.h"
#include "state/game_state.h"

namespace dd {

class Game {
 public:
  // Registers the set-ups of the screen table and does nothing else.
  Game(Services services, ScreenTable screens);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Starts the run at frame 1 (the start-up step).
  void start();

  GameState s;
  Services svc;

  // The table's row for a frame; nullptr for a frame without a set-up.
  const ScreenRow* screenRow(int frame) const;

  // --- the stage, in the game's words ------------------------------------
  void gotoLabel(std::string_view label) { svc.stage.gotoLabel(label); }
  void gotoFrame(int frame) { svc.stage.gotoFrame(frame); }
  void stop() { svc.stage.stop(); }
  void show(std::string_view field, const std::string& text) { svc.stage.setText(field, text); }
  void show(std::string_view field, Whole value) {
    svc.stage.setText(field, std::to_string(value));
  }
  void show(std::string_view field, const char* text) { svc.stage.setText(field, text); }
  void wire(std::string_view button, std::string_view handler, std::function<void()> fn) {
    svc.stage.wire(button, handler, std::move(fn));
  }
  void log(std::string_view line) { svc.log.line(line); }
  // A uniform draw in [0, 1); every random number of the game comes from here.
  double draw() { return svc.random.next(); }

  // --- the message line --------------------------------------------------
  // Writes the message and shows it.
  void say(std::string text);
  // Empties the message and shows it (the set-ups' clear).
  void clearMessage() { say(""); }
  // Shows the message as it stands.
  void showMessage() { show("dyntxterrorDisplay", s.dyntxterror); }

  // --- operations other subsystems call ------------------------------------
  // Recompute the line totals (squad/formation.cpp): updateTac and alletaktikker for
  // `tactic`, each funk<formation> for its own formation.
  void updateTac();
  void alletaktikker();
  void funk442();
  void funk433();
  void funk541();
  void funk244();
  void funk334();
  void funk451();
  void funk343();
  void funk352();
  void funk235();
  // Shows the four line totals as they stand (squad/formation.cpp).
  void showLineTotals();
  // Redraws the team-and-tactic screen (squad/).
  void displayTaktikSiden();
  // The after-match reset (match/).
  void nulstilVariablerne();
  // The cup's progression after a cup match, from the result screen (match/cup).
  void cupDisplaySidenValues();

 private:
  ScreenTable screens_;
};

}  // namespace dd
