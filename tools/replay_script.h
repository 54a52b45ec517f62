// The replay script: parsing and running its commands against the real game
// on the headless backend. Shared by dugout-replay and dugout-shot.
//
//   seed N            seed the random engine (default 1), before the first draw
//   rand U ...        queue exact draws in [0, 1), used before the engine
//   press NAME        press an instance of the current screen
//   wait MS           advance virtual time, running everything due
//   until WHERE [MS]  advance until the frame is WHERE (label or number), at most MS (60000)
//   dump              the current screen as one JSON line
//   events            the service calls since the last `events`, as one JSON line
//
// A malformed script is refused as a whole, before anything runs.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/screens.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/layout.h"
#include "platform/screen_dump.h"
#include "shell/game.h"

namespace dd::replay {

struct Command {
  int line;
  std::string verb;
  std::vector<std::string> args;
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

inline std::optional<double> unitDraw(const std::string& s) {
  try {
    std::size_t used = 0;
    double u = std::stod(s, &used);
    if (used != s.size() || !(u >= 0.0 && u < 1.0)) return std::nullopt;
    return u;
  } catch (...) {
    return std::nullopt;
  }
}

// Refuses an `until` aimed at no frame of the timeline: it could never be reached, and
// a misspelt label would only show after the whole wait.
inline void checkTarget(const Command& c, const dd::Layout& layout) {
  auto n = wholeNumber(c.args[0]);
  bool known = n ? *n <= INT32_MAX && layout.frame(static_cast<int>(*n)) != nullptr
                 : layout.frameOfLabel(c.args[0]) != 0;
  if (!known) throw ScriptError{c.line, "no frame of the timeline is " + c.args[0]};
}

// Checks every line, in line order, before anything runs.
inline std::vector<Command> parse(std::istream& in, const dd::Layout& layout) {
  std::vector<Command> commands;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    Command c{line, {}, {}};
    if (!(words >> c.verb)) continue;
    for (std::string w; words >> w;) c.args.push_back(w);
    auto need = [&](std::size_t lo, std::size_t hi) {
      if (c.args.size() < lo || c.args.size() > hi)
        throw ScriptError{line, "wrong number of arguments for " + c.verb};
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
    if (c.verb == "seed") {
      need(1, 1);
      number(c.args[0]);
    } else if (c.verb == "rand") {
      need(1, SIZE_MAX);
      for (const auto& a : c.args)
        if (!unitDraw(a)) throw ScriptError{line, "bad draw (must lie in [0, 1)): " + a};
    } else if (c.verb == "press") {
      need(1, 1);
    } else if (c.verb == "wait") {
      need(1, 1);
      time(c.args[0]);
    } else if (c.verb == "until") {
      need(1, 2);
      if (c.args.size() == 2) time(c.args[1]);
      checkTarget(c, layout);
    } else if (c.verb == "dump" || c.verb == "events") {
      need(0, 0);
    } else {
      throw ScriptError{line, "unknown command: " + c.verb};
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
  if (c.verb == "seed") {
    // A later seed would quietly split the run into two random sequences.
    if (b.random.drawn() != 0)
      throw ScriptError{c.line, "seed must come before the first random draw"};
    b.random.seed(*wholeNumber(c.args[0]));
  } else if (c.verb == "rand") {
    for (const auto& a : c.args) b.random.queue(*unitDraw(a));
  } else if (c.verb == "press") {
    if (!b.stage.places(c.args[0]))
      throw ScriptError{c.line, "the current screen (frame " + std::to_string(b.stage.frame()) +
                                    ") does not place " + c.args[0]};
    b.stage.press(c.args[0]);
  } else if (c.verb == "wait") {
    b.advance(*wholeNumber(c.args[0]));
  } else if (c.verb == "until") {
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
  } else if (c.verb == "dump") {
    out << dump(b).dump() << '\n';
  } else if (c.verb == "events") {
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
