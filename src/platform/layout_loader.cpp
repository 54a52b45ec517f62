/*
 * Turns the stage's JSON files into one Layout and answers look-ups in it by frame number or
 * label. loadLayout hands the work to readLayout, which first reads the root file and its includes
 * into memory, then gathers the item groups of all of them, and only then builds the clips and
 * fills the screens. A screen can therefore use a group from any of the files, whatever their
 * order. The path being worked on is kept in a string the two functions share, so that an error
 * raised by the JSON reader can be reported with its file.
 */
#include <array>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "platform/closed_sets.h"
#include "platform/layout.h"

namespace dd {

using nlohmann::json;

const FrameLayout* Layout::frame(int number) const {
  for (const auto& f : frames)
    if (f.frame == number) return &f;
  return nullptr;
}

// Unlabelled frames hold an empty label, so an empty request has to match nothing; without that
// test it would return the first of them.
int Layout::frameOfLabel(const std::string& label) const {
  for (const auto& f : frames)
    if (!label.empty() && f.label == label) return f.frame;
  return 0;
}

namespace {

// Parse errors are reworded here, where the path is at hand; wrong or missing fields surface later
// and are reworded by loadLayout.
json readJson(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LayoutError("The stage layout file " + path.string() + " is missing.");
  // Parsed from memory: the reader's stream input takes one character at a time.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    throw LayoutError("The stage layout file " + path.string() + " is not valid JSON: " + e.what());
  }
}

// The member `key` of `j`, or an empty array or object, without copying it.
const json& member(const json& j, const char* key, const json& none) {
  if (!j.is_object()) return j.at(key);  // the reader's own complaint: not an object
  auto at = j.find(key);
  return at == j.end() ? none : *at;
}
// Named constants and not temporaries, because member returns a reference to them which its
// callers hold on to.
const json kNoArray = json::array();
const json kNoObject = json::object();

// The layout files' words for a closed set of values.
constexpr WordTable<ItemKind, 5> kItemKindWords{{
    {"text", ItemKind::Text},
    {"button", ItemKind::Button},
    {"picture", ItemKind::Picture},
    {"label", ItemKind::Label},
    {"box", ItemKind::Box},
}};
constexpr WordTable<TextAlign, 3> kTextAlignWords{{
    {"left", TextAlign::Left},
    {"center", TextAlign::Center},
    {"right", TextAlign::Right},
}};

// The value a word stands for; `what` names the set in the refusal.
template <class Value, std::size_t N>
Value valueOf(const WordTable<Value, N>& words, const std::string& word, const char* what,
              const std::string& where) {
  // An unknown word is refused, not replaced by a default: "centre" as an alignment stops the
  // load.
  if (auto value = valueOfWord(words, word)) return *value;
  throw LayoutError("Unknown " + std::string(what) + " \"" + word + "\" in " + where + ".");
}

// "bar{s}" becomes "bar3" with the suffix "3", and "bar" with an empty one. The search starts from
// the front again after each replacement, so a suffix must not contain the marker itself.
std::string substitute(std::string s, const std::string& suffix) {
  for (auto pos = s.find("{s}"); pos != std::string::npos; pos = s.find("{s}"))
    s.replace(pos, 3, suffix);
  return s;
}

Item parseItem(const json& j, const std::string& suffix, const std::string& where) {
  Item it;
  it.name = substitute(j.value("name", ""), suffix);
  it.kind = valueOf(kItemKindWords, j.value("kind", "label"), "item kind", where);
  it.x = j.value("x", 0.0);
  it.y = j.value("y", 0.0);
  it.w = j.value("w", 0.0);
  it.h = j.value("h", 0.0);
  it.text = j.value("text", "");
  it.size = j.value("size", 16);
  it.align = valueOf(kTextAlignWords, j.value("align", "left"), "text alignment", where);
  it.art = j.value("art", "");
  it.color = j.value("color", "");
  it.bg = j.value("bg", "");
  it.alpha = j.value("alpha", 1.0);
  it.pressable = j.value("pressable", false);
  it.wrap = j.value("wrap", false);
  // Static items may stay nameless. Text fields and buttons need a name to be addressed by, a
  // picture only when it is pressable.
  bool addressed = it.kind == ItemKind::Text || it.kind == ItemKind::Button || it.pressable;
  if (addressed && it.name.empty())
    throw LayoutError("An addressed item without a name in " + where + ".");
  return it;
}

ClipTrack parseTrack(const json& jt, const std::string& where) {
  ClipTrack t;
  t.art = jt.value("art", "");
  t.w = jt.value("w", 0.0);
  t.h = jt.value("h", 0.0);
  for (const auto& jk : member(jt, "keys", kNoArray)) {
    if (!jk.is_array() || jk.size() < 3 || jk.size() > 4)
      throw LayoutError("A clip key in " + where +
                        " is not [frame, x, y] or [frame, x, y, alpha].");
    ClipKey k{jk[0].get<int>(), jk[1].get<double>(), jk[2].get<double>(),
              jk.size() == 4 ? jk[3].get<double>() : 1.0};
    // Frames must rise strictly: after [5, 10, 20], which is frame 5 at (10, 20) with alpha 1,
    // another key at frame 5 is refused just as one at frame 4 is.
    if (!t.keys.empty() && k.frame <= t.keys.back().frame)
      throw LayoutError("The keys of a clip track in " + where + " are not in frame order.");
    t.keys.push_back(k);
  }
  if (t.art.empty() || t.keys.empty())
    throw LayoutError("A clip track in " + where + " has no art or no keys.");
  return t;
}

void addItem(FrameLayout& f, Item item, const std::string& where) {
  if (!item.name.empty()) {
    if (f.byName.count(item.name))
      throw LayoutError("Frame " + std::to_string(f.frame) + " places \"" + item.name +
                        "\" twice (" + where + ").");
    // The size before the push is the index the new item is about to get. Unlike a pointer, an
    // index stays right when the vector grows.
    f.byName.emplace(item.name, f.items.size());
  }
  f.items.push_back(std::move(item));
}

// A screen's items: the groups it uses, in order, then its own items.
void placeScreen(FrameLayout& f, const json& js, const std::map<std::string, const json*>& groups,
                 const std::string& where) {
  const json& uses = member(js, "use", kNoArray);
  const json& items = member(js, "items", kNoArray);
  for (const auto& use : uses) {
    std::string group = use.at("group").get<std::string>();
    std::string suffix = use.value("suffix", "");
    // Or a suffix for each item of the group in turn (a bar numbered button by button).
    const json& suffixes = member(use, "suffixes", kNoArray);
    auto g = groups.find(group);
    if (g == groups.end()) throw LayoutError("Unknown group \"" + group + "\" in " + where + ".");
    std::size_t index = 0;
    for (const auto& ji : *g->second) {
      // The list is used first and the single suffix fills in for the rest: with suffixes "1" and
      // "2" and suffix "x", three items get "1", "2" and "x".
      std::string own = index < suffixes.size() ? suffixes[index].get<std::string>() : suffix;
      ++index;
      addItem(f, parseItem(ji, own, where), where);
    }
  }
  for (const auto& ji : items) addItem(f, parseItem(ji, "", where), where);
}

Layout readLayout(const std::filesystem::path& stageJson, std::string& reading) {
  reading = stageJson.string();
  json root = readJson(stageJson);
  Layout layout;
  layout.width = root.value("width", 800);
  layout.height = root.value("height", 480);
  layout.fps = root.value("fps", 25);
  // The frame ticks are 1000 / fps ms apart.
  if (layout.fps <= 0 || layout.fps > 1000)
    throw LayoutError("The frame rate in " + reading + " must lie from 1 to 1000.");

  for (const auto& jf : root.at("frames")) {
    FrameLayout f;
    f.frame = jf.at("frame").get<int>();
    f.label = jf.value("label", "");
    f.title = jf.value("title", "");
    f.titleBar = jf.value("titleBar", true);
    layout.frames.push_back(std::move(f));
  }

  // Layout parts: the root file itself, then every included file in order.
  std::vector<std::pair<json, std::string>> parts;
  parts.emplace_back(root, stageJson.string());
  // Only the root's include list is followed, and its paths are taken from the root file's folder.
  const json& includes = member(root, "include", kNoArray);
  for (const auto& inc : includes) {
    auto path = stageJson.parent_path() / inc.get<std::string>();
    reading = path.string();
    parts.emplace_back(readJson(path), path.string());
  }

  std::map<std::string, const json*> groups;  // into `parts`, which outlives it
  // A separate pass, completed before any screen is placed. When two files define the same group
  // name, the later one counts.
  for (const auto& [part, where] : parts) {
    reading = where;
    for (const auto& [name, items] : member(part, "groups", kNoObject).items())
      groups[name] = &items;
  }

  for (const auto& [part, where] : parts) {
    reading = where;
    const json& partClips = member(part, "clips", kNoObject);
    const json& partScreens = member(part, "screens", kNoObject);
    for (const auto& [name, jc] : partClips.items()) {
      ClipClass c{name, jc.value("w", 0.0), jc.value("h", 0.0), jc.value("frames", 0), {}};
      for (const auto& jt : member(jc, "tracks", kNoArray))
        c.tracks.push_back(parseTrack(jt, where + " (clip " + name + ")"));
      c.x = jc.value("x", 0.0);
      c.y = jc.value("y", 0.0);
      // A clip name met again replaces the earlier clip as a whole; tracks are not merged.
      layout.clips[name] = std::move(c);
    }
    // Screen keys are compared as text: "12" finds frame 12, while "012" finds none and is
    // refused. Several files may fill the same screen; their items are appended in turn, and
    // addItem refuses a name placed twice.
    for (const auto& [number, js] : partScreens.items()) {
      FrameLayout* f = nullptr;
      for (auto& candidate : layout.frames)
        if (std::to_string(candidate.frame) == number) f = &candidate;
      if (!f)
        throw LayoutError("Screen " + number + " in " + where + " is not a frame of the timeline.");
      placeScreen(*f, js, groups, where);
    }
  }
  return layout;
}

}  // namespace

// A LayoutError passes through unchanged, as it already names its file. An absent "fps" simply
// gives 25, but one written as a string makes the JSON reader throw, and the message then names
// the file last put in `reading`.
Layout loadLayout(const std::filesystem::path& stageJson) {
  std::string reading;
  try {
    return readLayout(stageJson, reading);
  } catch (const json::exception& e) {
    // A field of the wrong type or a missing one, found by the JSON reader.
    throw LayoutError("The stage layout file " + reading + " is malformed: " + e.what());
  }
}

}  // namespace dd
