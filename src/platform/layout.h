// The stage layout as the editor would have made it: frames, their placed instances, clip classes.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace dd {

enum class ItemKind {
  Text,     // a one-line text field, addressed by name
  Button,   // a button, addressed by name, pressed by a tap
  Picture,  // a picture (art), addressed by name when it has one
  Label,    // static text of the screen, never addressed
  Box,      // a static filled panel, never addressed
};

// How a text sits in its box across.
enum class TextAlign { Left, Center, Right };

struct Item {
  std::string name;  // empty for static content
  ItemKind kind = ItemKind::Label;
  double x = 0, y = 0, w = 0, h = 0;
  std::string text;  // a text field's first text, a button's caption, a label's text
  int size = 16;     // font size in stage pixels
  TextAlign align = TextAlign::Left;
  std::string art;    // picture art: assets/art/<art>.svg
  std::string color;  // text colour, "#rrggbb"
  std::string bg;     // fill colour, "#rrggbb"
  double alpha = 1.0;
  bool pressable = false;  // a picture pressed like a button
  bool wrap = false;       // a label whose text is wrapped into its box
};

struct FrameLayout {
  int frame = 0;
  std::string label;     // empty when the frame is reached by number
  std::string title;     // shown at the top of the screen
  bool titleBar = true;  // false on the screens that need the whole height for their rows
  std::vector<Item> items;
  std::unordered_map<std::string, std::size_t> byName;  // named items -> index into items

  const Item* find(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &items[it->second];
  }
};

// One key of a clip track: at the clip's own `frame` the art sits at (x, y)
// from the clip's origin with opacity `alpha`.
struct ClipKey {
  int frame = 1;
  double x = 0, y = 0;
  double alpha = 1.0;
};

// One piece of art moving through a clip, visible from its first key frame to its last.
struct ClipTrack {
  std::string art;  // assets/art/<art>.svg
  double w = 0, h = 0;
  std::vector<ClipKey> keys;  // in frame order
};

struct ClipClass {
  std::string name;
  double w = 0, h = 0;  // the backdrop's size
  int frames = 0;       // how many frames of its own the art has
  std::vector<ClipTrack> tracks;
  // Where the backdrop lies from the clip's origin (it may be above and left of it). Every track
  // stays inside the backdrop, and the clip is drawn clipped to it.
  double x = 0, y = 0;
};

struct Layout {
  int width = 800;
  int height = 480;
  int fps = 25;
  std::vector<FrameLayout> frames;  // in frame order
  std::map<std::string, ClipClass> clips;

  const FrameLayout* frame(int number) const;
  int frameOfLabel(const std::string& label) const;  // 0 when no frame has it
};

struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads assets/stage.json and the layout files it includes; throws LayoutError
// with a sentence naming the file and what is wrong.
Layout loadLayout(const std::filesystem::path& stageJson);

}  // namespace dd
