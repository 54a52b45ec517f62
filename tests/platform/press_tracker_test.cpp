// The one press at a time, as either backend makes it from pointers in stage pixels:
// what each sequence of downs, moves, lifts and cancels delivers.
#include "platform/press_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/pointer_input.h"

namespace dd {
namespace {

Item button(const std::string& name, double x) {
  Item it;
  it.name = name;
  it.kind = ItemKind::Button;
  it.x = x;
  it.w = 100;
  it.h = 40;
  return it;
}

// Two screens, both placing "a" at x 0-100 and "b" at x 200-300 along the top.
Layout twoScreens() {
  Layout layout;
  for (int n : {1, 2}) {
    FrameLayout f;
    f.frame = n;
    for (Item it : {button("a", 0), button("b", 200)}) {
      // The index is taken before the item is added, so it is the place the item is about to get:
      // 0 for a, 1 for b.
      f.byName.emplace(it.name, f.items.size());
      f.items.push_back(it);
    }
    layout.frames.push_back(std::move(f));
  }
  return layout;
}

enum class Act { Down, Move, Up, Cancel, DropAll, NextScreen };
// Where a step happens: on a button's middle, or "" for the empty stage below them.
struct Step {
  // Only the act has to be given: a bare {Cancel} means pointer 1 and no place, and acts without a
  // position ignore the place.
  Act act;
  const char* at = "";
  int pointer = 1;
};

struct PressTrackerTable : ::testing::Test {
  // Must stay above the backend: members are built in the order they are declared, and the backend
  // is built from this layout.
  Layout layout = twoScreens();
  headless::Backend backend{layout};
  std::vector<std::string> pressed;

  // Both screens use the same button names at the same places, so only the handler that ran can
  // tell which screen took a press. Going back to screen 1 runs its set-up again, which swaps the
  // handlers back.
  void SetUp() override {
    Stage& stage = backend.stage;
    for (int n : {1, 2})
      stage.registerSetup(n, [this, &stage, n] {
        stage.stop();
        for (std::string name : {"a", "b"}) {
          // One handler a screen, so a press shows which screen it reached.
          stage.unwire(name, n == 1 ? "onTwo" : "onOne");
          // name and n are captured by value because the handler runs long after both loops have
          // ended.
          stage.wire(name, n == 1 ? "onOne" : "onTwo",
                     [this, name, n] { pressed.push_back(name + (n == 2 ? " on 2" : "")); });
        }
      });
    stage.start();
  }

  void play(const std::vector<Step>& steps) {
    PointerInput& pointers = backend.pointers();
    for (const Step& s : steps) {
      const PointerInput::Pointer who{0, s.pointer};
      // For "" the first character is the terminating zero, which matches neither letter, so the
      // point is (150, 300), between the buttons and well below them. A named button gives its
      // middle, such as (250, 20) for b.
      const double x = *s.at == 'a' ? 50 : *s.at == 'b' ? 250 : 150, y = *s.at ? 20 : 300;
      switch (s.act) {
        case Act::Down:
          pointers.down(who, x, y);
          break;
        case Act::Move:
          pointers.move(who, x, y);
          break;
        case Act::Up:
          pointers.up(who, x, y);
          break;
        case Act::Cancel:
          pointers.cancel(who);
          break;
        case Act::DropAll:
          pointers.dropAll();
          break;
        case Act::NextScreen:
          backend.stage.deliver([this] { backend.stage.gotoFrame(2); });
          break;
      }
    }
  }
};

// One press is held at a time, and it acts only if the pointer that made it lifts on the same
// button, without having left it and with no other pointer down since. When pointer 2 goes down,
// pointer 1's press is over, even if pointer 2 hit nothing.
TEST_F(PressTrackerTable, EachGestureDeliversWhatAFingerExpects) {
  using enum Act;
  using Presses = std::vector<std::string>;
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Presses delivers;
  };
  const Case cases[] = {
      {"a tap acts once", {{Down, "a"}, {Up, "a"}}, {"a"}},
      {"moving within the button keeps the press", {{Down, "a"}, {Move, "a"}, {Up, "a"}}, {"a"}},
      {"lifted beside the button", {{Down, "a"}, {Up, ""}}, {}},
      {"lifted on another button", {{Down, "a"}, {Up, "b"}}, {}},
      {"down beside every button, lifted on one", {{Down, ""}, {Up, "a"}}, {}},
      {"slid off and back: cancelled for good",
       {{Down, "a"}, {Move, ""}, {Move, "a"}, {Up, "a"}},
       {}},
      {"a lift with no down", {{Up, "a"}}, {}},
      {"a lost lift: the same pointer down again", {{Down, "a"}, {Down, "b"}, {Up, "b"}}, {"b"}},
      {"cancelled", {{Down, "a"}, {Cancel}, {Up, "a"}}, {}},
      {"another pointer's cancel", {{Down, "a", 1}, {Cancel, "", 2}, {Up, "a", 1}}, {"a"}},
      {"dropped with the window's input", {{Down, "a"}, {DropAll}, {Up, "a"}}, {}},
      {"a second pointer takes over, the first never acts",
       {{Down, "a", 1}, {Down, "b", 2}, {Up, "b", 2}, {Up, "a", 1}},
       {"b"}},
      {"the first lifted before the second",
       {{Down, "a", 1}, {Down, "b", 2}, {Up, "a", 1}, {Up, "b", 2}},
       {"b"}},
      {"a second pointer down beside every button still ends the first",
       {{Down, "a", 1}, {Down, "", 2}, {Up, "a", 1}, {Up, "", 2}},
       {}},
      {"the screen changes during the hold", {{Down, "a"}, {NextScreen}, {Up, "a"}}, {}},
      {"a press made on the new screen acts there",
       {{Down, "a"}, {NextScreen}, {Down, "a"}, {Up, "a"}},
       {"a on 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one backend, and some end on screen 2 or with a pointer still tracked. Going
    // back to screen 1, dropping the pointers and clearing the list lets each row start alike.
    backend.stage.gotoFrame(1);
    backend.pointers().dropAll();
    pressed.clear();
    play(c.steps);
    // Compares the whole list, so a press delivered twice or in the wrong order fails just as a
    // missing one does.
    EXPECT_EQ(pressed, c.delivers);
  }
}

}  // namespace
}  // namespace dd
