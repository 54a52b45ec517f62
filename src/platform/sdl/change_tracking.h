// What changed on the stage since the renderer last drew, and since this visit
// of the screen began: read from the stage's revisions, never by comparing what
// was drawn.
#pragma once

#include <string_view>

#include "platform/stage.h"

namespace dd::sdl {

class ChangeTracker {
 public:
  explicit ChangeTracker(const Stage& stage) : stage_(stage) {}

  // Whether anything shown changed since the last drawn frame (true before the first).
  bool anythingSinceDrawn() const { return !drawnOnce_ || stage_.revision() != drawn_; }
  // Called as a frame begins: an arrival on a screen starts a new visit.
  void beginFrame() {
    if (visitScreen_ == stage_.screenRevision()) return;
    visitScreen_ = stage_.screenRevision();
    visitBase_ = stage_.revision();
  }
  // Called once the frame is drawn.
  void drawn() {
    drawn_ = stage_.revision();
    drawnOnce_ = true;
  }

  // Whether the instance's look, or its place alone, changed since this visit's first frame.
  bool changedThisVisit(std::string_view name) const {
    return stage_.revisionOf(name) > visitBase_;
  }
  bool movedThisVisit(std::string_view name) const {
    return stage_.placeRevisionOf(name) > visitBase_;
  }

 private:
  const Stage& stage_;
  bool drawnOnce_ = false;
  Stage::Revision drawn_ = 0;
  Stage::Revision visitScreen_ = ~Stage::Revision{0};  // none yet
  Stage::Revision visitBase_ = 0;
};

}  // namespace dd::sdl
