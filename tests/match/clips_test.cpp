// The twelve goal and miss clips: their sound at the sound frame, the hand-back at the end frame,
// their traces.
#include "match/clips.h"

#include <gtest/gtest.h>

#include <set>

#include "match/engine.h"
#include "match_fixture.h"

namespace dd {
namespace {

// Drives single clips frame by frame with scripted draws, so that sounds, traces and the hand-back
// can be checked at exact frames.
struct ClipsTest : testing::MatchFixture {
  // Runs the outcome step that owns the class, with draws that make it pick this class,
  // and hands back the clip it added. The chance after it waits 5 s.
  std::shared_ptr<ClipRun> playedBy(const ClipClassInfo& cls) {
    for (const auto& kind : {OutcomeKind::ClubScores, OutcomeKind::OpponentScores,
                             OutcomeKind::ClubMisses, OutcomeKind::OpponentMisses}) {
      const OutcomeStep& step = outcomeStepOf(kind);
      for (int i = 0; i < 3; ++i) {
        if (step.clips[static_cast<std::size_t>(i)] != cls.name) continue;
        // Row i makes the step pick its clip i, and takes i + 1 draws to do so. The draws are used
        // in the order queued, so a wrong count would shift the naming die and the wait that
        // follow.
        const std::vector<std::vector<double>> picks = {{0.1}, {0.5, 0.5}, {0.9, 0.9, 0.9}};
        for (double u : picks[static_cast<std::size_t>(i)]) backend.random.queue(u);
        if (kind == OutcomeKind::ClubScores || kind == OutcomeKind::ClubMisses)
          queue({0.0});  // naming die
        queue({0.99});   // the next chance's wait
        backend.stage.gotoFrame(step.frame);
        return state().match.latestClip[static_cast<int>(kind)];
      }
    }
    // No outcome step holds the class; callers should check for null before using the run.
    return nullptr;
  }
  // One frame lasts 40 ms, so 100 frames are 4 s, less than the 5 s wait before the next chance.
  void frames(int n) { wait(static_cast<std::uint64_t>(40 * n)); }
  // Keeps just the lines the clips' sound check writes, in order, and drops the rest of the trace.
  static std::vector<std::string> clipLines(const std::vector<std::string>& trace) {
    std::vector<std::string> out;
    for (const auto& l : trace)
      if (l == "1" || l == "2" || l == "Sound playback is complete.") out.push_back(l);
    return out;
  }
};

TEST_F(ClipsTest, EachClipSoundsAtFrameSHandsBackAtFrameEAndTracesItsSoundState) {
  for (const auto& cls : kClipClasses) {
    SCOPED_TRACE(std::string(cls.name));
    kickOffWithoutChance();
    auto run = playedBy(cls);
    ASSERT_TRUE(run);
    ASSERT_EQ(run->clip->currentFrame(), 1);

    // The clip starts on frame 1, so S - 2 steps end on frame S - 1. With S = 10 and E = 30, the
    // waits are 8, 1, 19 and 1 frames, ending on frames 9, 10, 29 and 30.
    frames(cls.soundFrame - 2);
    EXPECT_TRUE(backend.take().sounds.empty()) << "silent up to the frame before its sound";
    frames(1);
    EXPECT_EQ(backend.take().sounds, std::vector<std::string>{std::string(cls.sound)});

    frames(cls.endFrame - cls.soundFrame - 1);
    EXPECT_TRUE(run->clip->onStage()) << "frame E - 1";
    frames(1);
    EXPECT_EQ(label(), "chance");
    EXPECT_FALSE(run->clip->onStage());
    EXPECT_FALSE(run->clip->playing());
    EXPECT_EQ(backend.stage.clipsOnStage(), 0u);

    frames(100);  // past the end of the sound; the next chance is still 1 s away
    std::vector<std::string> expected;
    if (cls.logs) {
      expected.push_back("1");
      // With S = 10 and E = 30 this expects "1" once, then "2" 18 times: one line for each frame
      // from 11 to 29.
      expected.insert(expected.end(), static_cast<std::size_t>(cls.endFrame - cls.soundFrame - 2),
                      "2");
      expected.push_back("Sound playback is complete.");
    }
    EXPECT_EQ(clipLines(backend.take().trace), expected);
  }
}

TEST_F(ClipsTest, ClipWithoutAChannelStaysSilentAndStillHandsBack) {
  // Must come before the clip plays, so that its sound finds no channel at the sound frame.
  backend.sound.refuseChannels(true);
  kickOffWithoutChance();
  auto run = playedBy(*findClipClass("aniBmisses1"));
  frames(71);
  EXPECT_EQ(label(), "chance");
  EXPECT_FALSE(run->channel.has_value());
  frames(100);
  auto lines = clipLines(backend.take().trace);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Sound playback is complete."), 0);
}

TEST_F(ClipsTest, LayoutHasTwelveDistinctClassesLongEnoughForTheirEndFrame) {
  const Layout& layout = testing::stageLayout();
  std::set<std::string> looks;
  for (const auto& cls : kClipClasses) {
    SCOPED_TRACE(std::string(cls.name));
    auto it = layout.clips.find(std::string(cls.name));
    ASSERT_NE(it, layout.clips.end());
    // A shorter timeline would have no frame at which to hand back.
    EXPECT_GE(it->second.frames, cls.endFrame);
    ASSERT_FALSE(it->second.tracks.empty());
    // Joins the art names and key positions of all tracks into one string. Two clips that look
    // alike give the same string, and the set then ends up smaller than the class table.
    std::string look;
    for (const auto& track : it->second.tracks) {
      look += track.art;
      for (const auto& k : track.keys)
        look +=
            "|" + std::to_string(k.frame) + "," + std::to_string(k.x) + "," + std::to_string(k.y);
    }
    looks.insert(look);
  }
  EXPECT_EQ(looks.size(), kClipClasses.size());
}

}  // namespace
}  // namespace dd
