// The replay script: parsing and running its commands against the real game
// on the headless backend. Shared by dugout-replay and dugout-shot; the commands
// are listed in kUsage below.
//
// A malformed script is refused as a whole, before anything runs.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/screens.h"
#include "platform/backend.h"
#include "platform/closed_sets.h"
#include "platform/headless/headless_backend.h"
#include "platform/layout.h"
#include "platform/screen_dump.h"
#include "shell/game.h"

namespace dd::replay {

inline constexpr const char* kUsage =
    R"(A replay script, one command a line (blank lines and # comments are skipped):
  seed N                 seed the random engine (default 1), before the first draw
  rand U ...             queue exact draws in [0, 1), used before the engine
  press NAME             press an instance of the current screen
  down X Y [POINTER]     a pointer goes down at X, Y (stage pixels, 800 x 480)
  move X Y [POINTER]     a pointer that is down moves to X, Y
  up [POINTER]           a pointer that is down is lifted where it is
  cancel [POINTER]       the system takes a pointer that is down away (a cancelled touch)
  tap X Y [POINTER]      down and up at X, Y
  wait MS                advance virtual time, running everything due
  until WHERE [MS]       advance until the frame is WHERE (label or number), at most MS (60000)
  dump                   the current screen as one JSON line
  events                 the service calls since the last `events`, as one JSON line
POINTER is a whole number naming a finger, 1 when left out. A press acts when its
pointer is lifted over the button it went down on; a pointer going down cancels the
press another one holds.
)";

// A pointer command's pointer and point, settled when the script is read: `up` and
// `cancel` happen where the pointer was last put down or moved.
struct PointerAt {
  std::int64_t pointer = 1;
  double x = 0, y = 0;
};

enum class Verb { Seed, Rand, Press, Down, Move, Up, Cancel, Tap, Wait, Until, Dump, Events };

// As a script writes them.
inline constexpr WordTable<Verb, 12> kVerbWords{{
    {"seed", Verb::Seed},
    {"rand", Verb::Rand},
    {"press", Verb::Press},
    {"down", Verb::Down},
    {"move", Verb::Move},
    {"up", Verb::Up},
    {"cancel", Verb::Cancel},
    {"tap", Verb::Tap},
    {"wait", Verb::Wait},
    {"until", Verb::Until},
    {"dump", Verb::Dump},
    {"events", Verb::Events},
}};

struct Command {
  int line;
  Verb verb;
  std::vector<std::string> args;
  PointerAt at{};
};

struct ScriptError {
  int line;
  std::string what;
};

inline std::optional<std::uint64_t> wholeNumber(const std::string& s) {
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Waits are measured on the game's 32-bit millisecond clock: a longer one is refused
// rather than wrapped round or left to run for ages.
inline constexpr std::uint64_t kLongestTimeMs = 0xFFFFFFFFu;

// A decimal number written whole: nothing before or after it.
inline std::optional<double> decimal(const std::string& s) {
  try {
    std::size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

inline std::optional<double> unitDraw(const std::string& s) {
  auto u = decimal(s);
  if (!u || !(*u >= 0.0 && *u < 1.0)) return std::nullopt;
  return u;
}

// Refuses an `until` aimed at no frame of the timeline: it could never be reached, and
// a misspelt label would only show after the whole wait.
inline void checkTarget(const Command& c, const dd::Layout& layout) {
  auto n = wholeNumber(c.args[0]);
  bool known = n ? *n <= INT32_MAX && layout.frame(static_cast<int>(*n)) != nullptr
                 : layout.frameOfLabel(c.args[0]) != 0;
  if (!known) throw ScriptError{c.line, "no frame of the timeline is " + c.args[0]};
}

inline bool isPointerVerb(Verb verb) {
  return verb == Verb::Down || verb == Verb::Move || verb == Verb::Up || verb == Verb::Cancel ||
         verb == Verb::Tap;
}
// The pointer commands that name a point; `up` and `cancel` happen where the pointer is.
inline bool takesPoint(Verb verb) {
  return verb == Verb::Down || verb == Verb::Move || verb == Verb::Tap;
}

// Reads a pointer command (X Y first where it takes a point, then the optional POINTER)
// against the pointers the script has put down so far, and notes what it leaves down.
inline PointerAt pointerStep(const Command& c, const dd::Layout& layout,
                             std::map<std::int64_t, PointerAt>& down) {
  const bool withPoint = takesPoint(c.verb);
  const bool needsDown = c.verb != Verb::Down && c.verb != Verb::Tap;
  const std::size_t pointerArg = withPoint ? 2 : 0;
  PointerAt at;
  if (c.args.size() > pointerArg) {
    auto n = wholeNumber(c.args[pointerArg]);
    if (!n || *n > INT32_MAX) throw ScriptError{c.line, "bad pointer: " + c.args[pointerArg]};
    at.pointer = static_cast<std::int64_t>(*n);
  }
  if (withPoint) {
    auto x = decimal(c.args[0]), y = decimal(c.args[1]);
    for (std::size_t k : {0u, 1u})
      if (!(k ? y : x)) throw ScriptError{c.line, "bad coordinate: " + c.args[k]};
    if (!(*x >= 0 && *x < layout.width && *y >= 0 && *y < layout.height))
      throw ScriptError{c.line, "outside the " + std::to_string(layout.width) + "x" +
                                    std::to_string(layout.height) + " stage: " + c.args[0] + " " +
                                    c.args[1]};
    at.x = *x;
    at.y = *y;
  }
  auto held = down.find(at.pointer);
  if (needsDown && held == down.end())
    throw ScriptError{c.line, "pointer " + std::to_string(at.pointer) + " is not down"};
  if (!withPoint) at = held->second;
  if (c.verb == Verb::Down || c.verb == Verb::Move)
    down[at.pointer] = at;
  else
    down.erase(at.pointer);
  return at;
}

// Checks every line, in line order, before anything runs.
inline std::vector<Command> parse(std::istream& in, const dd::Layout& layout) {
  std::vector<Command> commands;
  std::map<std::int64_t, PointerAt> down;  // the pointers down so far, where they are
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    std::string word;
    if (!(words >> word)) continue;
    const std::optional<Verb> verb = valueOfWord(kVerbWords, word);
    if (!verb) throw ScriptError{line, "unknown command: " + word};
    Command c{line, *verb, {}};
    for (std::string w; words >> w;) c.args.push_back(w);
    auto need = [&](std::size_t lo, std::size_t hi) {
      if (c.args.size() < lo || c.args.size() > hi)
        throw ScriptError{line, "wrong number of arguments for " + word};
    };
    auto number = [&](const std::string& s) {
      if (!wholeNumber(s)) throw ScriptError{line, "bad number: " + s};
    };
    auto time = [&](const std::string& s) {
      number(s);
      if (*wholeNumber(s) > kLongestTimeMs)
        throw ScriptError{
            line, "too long a time: " + s + " (at most " + std::to_string(kLongestTimeMs) + " ms)"};
    };
    if (c.verb == Verb::Seed) {
      need(1, 1);
      number(c.args[0]);
    } else if (c.verb == Verb::Rand) {
      need(1, SIZE_MAX);
      for (const auto& a : c.args)
        if (!unitDraw(a)) throw ScriptError{line, "bad draw (must lie in [0, 1)): " + a};
    } else if (c.verb == Verb::Press) {
      need(1, 1);
    } else if (c.verb == Verb::Wait) {
      need(1, 1);
      time(c.args[0]);
    } else if (c.verb == Verb::Until) {
      need(1, 2);
      if (c.args.size() == 2) time(c.args[1]);
      checkTarget(c, layout);
    } else if (isPointerVerb(c.verb)) {
      need(takesPoint(c.verb) ? 2 : 0, takesPoint(c.verb) ? 3 : 1);
      c.at = pointerStep(c, layout, down);
    } else {  // dump, events
      need(0, 0);
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

inline nlohmann::ordered_json dump(dd::Backend& b) {
  const dd::Services svc = b.services();
  return dd::dumpScreen(svc.stage, svc.clock.nowMs());
}

inline bool at(const dd::Stage& stage, const std::string& where) {
  if (auto n = wholeNumber(where)) return stage.frame() == static_cast<int>(*n);
  return stage.label() == where;
}

// Runs one command on a started game; `dump` and `events` print to `out`.
inline void runCommand(const Command& c, dd::headless::Backend& b, std::ostream& out) {
  if (c.verb == Verb::Seed) {
    // A later seed would quietly split the run into two random sequences.
    if (b.random.drawn() != 0)
      throw ScriptError{c.line, "seed must come before the first random draw"};
    b.random.seed(*wholeNumber(c.args[0]));
  } else if (c.verb == Verb::Rand) {
    for (const auto& a : c.args) b.random.queue(*unitDraw(a));
  } else if (c.verb == Verb::Press) {
    if (!b.stage.places(c.args[0]))
      throw ScriptError{c.line, "the current screen (frame " + std::to_string(b.stage.frame()) +
                                    ") does not place " + c.args[0]};
    b.stage.press(c.args[0]);
  } else if (isPointerVerb(c.verb)) {
    dd::PointerInput& pointers = b.pointers();
    const dd::PointerInput::Pointer who{0, c.at.pointer};
    if (c.verb == Verb::Down || c.verb == Verb::Tap) pointers.down(who, c.at.x, c.at.y);
    if (c.verb == Verb::Move) pointers.move(who, c.at.x, c.at.y);
    if (c.verb == Verb::Up || c.verb == Verb::Tap) pointers.up(who, c.at.x, c.at.y);
    // As a browser reports a cancelled touch: the cancel, then a lift where it was.
    if (c.verb == Verb::Cancel) {
      pointers.cancel(who);
      pointers.up(who, c.at.x, c.at.y);
    }
  } else if (c.verb == Verb::Wait) {
    b.advance(*wholeNumber(c.args[0]));
  } else if (c.verb == Verb::Until) {
    std::uint64_t limit = c.args.size() == 2 ? *wholeNumber(c.args[1]) : 60000;
    std::uint64_t deadline = b.clock.nowMs() + limit;
    while (!at(b.stage, c.args[0])) {
      auto due = b.stage.nextWake();
      if (!due || *due > deadline)
        throw ScriptError{
            c.line, "frame " + c.args[0] + " not reached within " + std::to_string(limit) + " ms"};
      b.clock.set(*due);
      b.stage.runDue(*due);
    }
  } else if (c.verb == Verb::Dump) {
    out << dump(b).dump() << '\n';
  } else if (c.verb == Verb::Events) {
    auto r = b.take();
    nlohmann::ordered_json line;
    line["ads"] = r.ads;
    line["urls"] = r.urls;
    line["sounds"] = r.sounds;
    line["trace"] = r.trace;
    out << line.dump() << '\n';
  }
}

// Starts the game and runs the commands in order.
inline void run(const std::vector<Command>& commands, dd::headless::Backend& b, dd::Game& game,
                std::ostream& out) {
  game.start();
  for (const auto& c : commands) runCommand(c, b, out);
}

// The whole of a replay tool: reads the script from standard input, plays it on a fresh
// game and hands the backend, where the script left the game, to `then` (which returns the
// exit status). A refused script names its line, a broken layout its file: both exit with 2.
template <class Then>
int playScript(const std::string& assets, Then then) {
  try {
    dd::Layout layout = dd::loadLayout(assets + "/stage.json");
    auto commands = parse(std::cin, layout);
    dd::headless::Backend backend(layout);
    dd::Game game(backend.services(), dd::kScreenTable);
    run(commands, backend, game, std::cout);
    return then(layout, backend);
  } catch (const ScriptError& e) {
    std::cout.flush();
    std::fprintf(stderr, "line %d: %s\n", e.line, e.what.c_str());
  } catch (const dd::LayoutError& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  return 2;
}

}  // namespace dd::replay
