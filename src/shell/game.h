// The one object of the run: it owns the game state and reaches the stage and
// services; every subsystem's set-ups and handlers work on it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services_bundle.h"
#include "shell/fields.h"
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

  GameState state;
  Services svc;

  // The table's row for a frame; nullptr for a frame without a set-up.
  const ScreenRow* screenRow(int frame) const;

  // --- the stage, in the game's words ------------------------------------
  void gotoLabel(std::string_view label) { svc.stage.gotoLabel(label); }
  void gotoFrame(int frame) { svc.stage.gotoFrame(frame); }
  void stop() { svc.stage.stop(); }
  void show(std::string_view field, std::string_view text) { svc.stage.setText(field, text); }
  void show(std::string_view field, Whole value) {
    svc.stage.setText(field, std::to_string(value));
  }
  void show(Stage::InstanceRef field, std::string_view text) { svc.stage.setText(field, text); }
  // A field looked up once, for a text written on every frame tick.
  Stage::InstanceRef field(std::string_view name) { return svc.stage.resolve(name); }
  int frame() const { return svc.stage.frame(); }
  void wire(std::string_view button, std::string_view handler, std::function<void()> fn) {
    svc.stage.wire(button, handler, std::move(fn));
  }
  bool isWiredTo(std::string_view button, std::string_view handler) const {
    return svc.stage.isWiredTo(button, handler);
  }
  void moveTo(std::string_view picture, double x, double y) {
    svc.stage.setPosition(picture, x, y);
  }
  Point positionOf(std::string_view picture) const { return svc.stage.position(picture); }
  // Where and how opaque the layout places the picture on the current screen.
  Point placedPositionOf(std::string_view picture) const {
    return svc.stage.placedPosition(picture);
  }
  double placedAlphaOf(std::string_view picture) const {
    const Item* item = svc.stage.screen().find(std::string(picture));
    return item ? item->alpha : 1.0;
  }
  void setAlpha(std::string_view picture, double alpha) { svc.stage.setAlpha(picture, alpha); }
  bool overlap(std::string_view a, std::string_view b) const { return svc.stage.hitTest(a, b); }
  // Runs `fn` on every frame tick until unsubscribed.
  Stage::SubscriptionId everyFrame(std::function<void()> fn) {
    return svc.stage.subscribeFrame(std::move(fn));
  }
  // Ends the subscription, if any, and forgets it.
  void unsubscribe(std::optional<Stage::SubscriptionId>& id) {
    if (id) svc.stage.unsubscribe(*id);
    id.reset();
  }
  std::shared_ptr<Clip> addClip(std::string_view className, double x, double y) {
    return svc.stage.addClip(className, x, y);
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
  void showMessage() { show(kMessageField, state.message); }

  // --- rules of the folders above the shell --------------------------------
  // The club's line totals for the formation in force (squad/), through the screen table:
  // the shell's and the match's screens need them, and may not call the squad by name.
  void recomputeLineTotals() { screens_.recomputeLineTotals(*this); }

 private:
  ScreenTable screens_;
};

}  // namespace dd
