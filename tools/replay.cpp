// dugout-replay: runs the real game on the headless backend from a script on standard input.
//
//   seed N            seed the random engine (default 1)
//   rand U ...        queue exact draws in [0, 1), used before the engine
//   press NAME        press an instance of the current screen
//   wait MS           advance virtual time, running everything due
//   until WHERE [MS]  advance until the frame is WHERE (label or number), at most MS (60000)
//   dump              the current screen as one JSON line
//   events            the service calls since the last `events`, as one JSON line
//
// A malformed script is refused as a whole; errors name the line and exit with status 2.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/layout.h"
#include "shell/game.h"

namespace {

using nlohmann::ordered_json;

struct Command {
  int line;
  std::string verb;
  std::vector<std::string> args;
};

struct ScriptError {
  int line;
  std::string what;
};

std::optional<std::uint64_t> wholeNumber(const std::string& s) {
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> unitDraw(const std::string& s) {
  try {
    std::size_t used = 0;
    double u = std::stod(s, &used);
    if (used != s.size() || !(u >= 0.0 && u < 1.0)) return std::nullopt;
    return u;
  } catch (...) {
    return std::nullopt;
  }
}

// Checks every line before anything runs.
std::vector<Command> parse(std::istream& in) {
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
      number(c.args[0]);
    } else if (c.verb == "until") {
      need(1, 2);
      if (c.args.size() == 2) number(c.args[1]);
    } else if (c.verb == "dump" || c.verb == "events") {
      need(0, 0);
    } else {
      throw ScriptError{line, "unknown command: " + c.verb};
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

ordered_json dump(const dd::headless::Backend& b) {
  const dd::Stage& stage = b.stage;
  ordered_json texts = ordered_json::object(), pictures = ordered_json::object();
  ordered_json wired = ordered_json::array();
  for (const auto& item : stage.screen().items) {
    if (item.name.empty()) continue;
    if (item.kind == dd::ItemKind::Text) texts[item.name] = stage.text(item.name);
    if (item.kind == dd::ItemKind::Picture) {
      auto p = stage.position(item.name);
      pictures[item.name] = {{"x", p.x}, {"y", p.y}, {"alpha", stage.alpha(item.name)}};
    }
    if ((item.kind == dd::ItemKind::Button || item.pressable) && stage.isWired(item.name))
      wired.push_back(item.name);
  }
  ordered_json out;
  out["t"] = b.clock.nowMs();
  out["frame"] = stage.frame();
  out["label"] = stage.label();
  out["texts"] = texts;
  out["pictures"] = pictures;
  out["wired"] = wired;
  return out;
}

bool at(const dd::Stage& stage, const std::string& where) {
  if (auto n = wholeNumber(where)) return stage.frame() == static_cast<int>(*n);
  return stage.label() == where;
}

void run(const std::vector<Command>& commands, dd::headless::Backend& b, dd::Game& game) {
  game.start();
  for (const auto& c : commands) {
    if (c.verb == "seed") {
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
          throw ScriptError{c.line, "frame " + c.args[0] + " not reached within " +
                                        std::to_string(limit) + " ms"};
        b.clock.set(*due);
        b.stage.runDue(*due);
      }
    } else if (c.verb == "dump") {
      std::cout << dump(b).dump() << '\n';
    } else if (c.verb == "events") {
      auto r = b.take();
      ordered_json out;
      out["ads"] = r.ads;
      out["urls"] = r.urls;
      out["sounds"] = r.sounds;
      out["trace"] = r.trace;
      std::cout << out.dump() << '\n';
    }
  }
}

}  // namespace

int main() {
  try {
    auto commands = parse(std::cin);
    dd::Layout layout = dd::loadLayout(std::string(DUGOUT_ASSETS_DIR) + "/stage.json");
    dd::headless::Backend backend(layout);
    dd::Game game(backend.services());
    run(commands, backend, game);
  } catch (const ScriptError& e) {
    std::cout.flush();
    std::fprintf(stderr, "line %d: %s\n", e.line, e.what.c_str());
    return 2;
  } catch (const dd::LayoutError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  return 0;
}
