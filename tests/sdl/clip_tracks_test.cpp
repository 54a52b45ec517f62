// Clip tracks: read from the layout, and the pose of a track at a clip frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/layout.h"
#include "platform/sdl/clip_drawing.h"

namespace dd::sdl {
namespace {

// Wraps the clips text in a one-frame stage.json and loads it from a directory whose random name
// keeps test runs apart.
Layout loadWithClips(const std::string& clipsJson) {
  auto dir = std::filesystem::temp_directory_path() /
             ("dd-clips-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  // The stream is a temporary, closed and flushed at the end of this statement, so loadLayout
  // finds the whole text on disk.
  std::ofstream(dir / "stage.json") << R"({"frames":[{"frame":1}],"clips":)" << clipsJson << "}";
  // Removes the directory even when loadLayout throws, as the malformed tracks make it do.
  struct Cleanup {
    std::filesystem::path d;
    ~Cleanup() { std::filesystem::remove_all(d); }
  } cleanup{dir};
  return loadLayout(dir / "stage.json");
}

TEST(ClipTracks, TheLayoutKeepsTracksWithTheirKeysAndDefaultOpacity) {
  Layout l = loadWithClips(R"({"aniAscorer1":{"w":220,"h":140,"frames":80,"tracks":[
      {"art":"ball","w":24,"h":24,"keys":[[1,0,100],[40,180,20,0.5]]}]}})");
  const ClipClass& c = l.clips.at("aniAscorer1");
  EXPECT_EQ(c.frames, 80);
  ASSERT_EQ(c.tracks.size(), 1u);
  const ClipTrack& t = c.tracks[0];
  EXPECT_EQ(t.art, "ball");
  EXPECT_EQ(t.w, 24);
  ASSERT_EQ(t.keys.size(), 2u);
  EXPECT_EQ(t.keys[0].alpha, 1.0);
  EXPECT_EQ(t.keys[1].frame, 40);
  EXPECT_EQ(t.keys[1].x, 180);
  EXPECT_EQ(t.keys[1].alpha, 0.5);
}

TEST(ClipTracks, MalformedTracksAreRefusedWithASentence) {
  // In turn: a key without its y, two keys on one frame, no keys at all, and a track that names no
  // art.
  for (const char* tracks :
       {R"([{"art":"ball","keys":[[1,0]]}])", R"([{"art":"ball","keys":[[5,0,0],[5,1,1]]}])",
        R"([{"art":"ball","keys":[]}])", R"([{"keys":[[1,0,0]]}])"}) {
    SCOPED_TRACE(tracks);
    EXPECT_THROW(loadWithClips(std::string(R"({"c":{"w":1,"h":1,"tracks":)") + tracks + "}}"),
                 LayoutError);
  }
}

// Frame 10 lies halfway between the keys at 5 and 15, so x goes from 0 to 50, y from 100 to 50 and
// opacity from 1 to 0.5. Frame 15 has opacity 0 and still has a pose; only frames before the first
// key or after the last have none.
TEST(ClipTracks, APoseIsLinearBetweenKeysAndHiddenOutsideThem) {
  ClipTrack t{"ball", 24, 24, {{5, 0, 100, 1.0}, {15, 100, 0, 0.0}, {25, 100, 50, 1.0}}};
  struct Case {
    int frame;
    bool visible;
    double x, y, alpha;
  };
  for (const Case& c :
       {Case{4, false, 0, 0, 0}, Case{5, true, 0, 100, 1.0}, Case{10, true, 50, 50, 0.5},
        Case{15, true, 100, 0, 0.0}, Case{20, true, 100, 25, 0.5}, Case{25, true, 100, 50, 1.0},
        Case{26, false, 0, 0, 0}}) {
    SCOPED_TRACE(c.frame);
    auto pose = trackPose(t, c.frame);
    ASSERT_EQ(pose.has_value(), c.visible);
    if (!pose) continue;
    EXPECT_DOUBLE_EQ(pose->x, c.x);
    EXPECT_DOUBLE_EQ(pose->y, c.y);
    EXPECT_DOUBLE_EQ(pose->alpha, c.alpha);
  }
  // A single key shows the art on its own frame alone.
  ClipTrack still{"ball", 24, 24, {{7, 3, 4, 1.0}}};
  EXPECT_FALSE(trackPose(still, 6));
  EXPECT_TRUE(trackPose(still, 7));
  EXPECT_FALSE(trackPose(still, 8));
}

}  // namespace
}  // namespace dd::sdl
