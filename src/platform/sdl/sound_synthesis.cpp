#include "platform/sdl/sound_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sound_library.h"

namespace dd::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small, fixed noise source, so that every start makes the same sounds.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// A two-pole band-pass (state-variable filter) whose centre can move per sample.
class BandPass {
 public:
  double run(double in, double centreHz, double q, int rate) {
    if (centreHz != centre_) {
      centre_ = centreHz;
      f_ = 2 * std::sin(kPi * std::min(centreHz, rate / 6.0) / rate);
    }
    const double f = f_;
    low_ += f * band_;
    double high = in - low_ - band_ / q;
    band_ += f * high;
    return band_;
  }

 private:
  double low_ = 0, band_ = 0;
  double centre_ = -1, f_ = 0;
};

// Rises over `attack` seconds at the start and falls over `release` at the end.
double edges(double t, double length, double attack, double release) {
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double r = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
  return std::max(0.0, std::min(a, r));
}

// Scales the loudest sample to `peak`.
void normalise(std::vector<float>& s, double peak) {
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::abs(v));
  if (loudest <= 0) return;
  for (float& v : s) v = static_cast<float>(v / loudest * peak);
}

struct MurmurVoice {
  std::uint32_t seed;
  double centreHz;
  double swellHz[2];
  double phase;
};

// A crowd murmur: band-limited noise of many voices, with slow swells.
std::vector<float> murmur(const MurmurVoice& v, std::size_t n, int rate) {
  std::vector<float> out(n);
  Noise noise(v.seed);
  BandPass low, mid;
  double length = static_cast<double>(n) / rate;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    double w = noise.next();
    double body = low.run(w, v.centreHz, 0.7, rate) + 0.5 * mid.run(w, v.centreHz * 2.6, 1.2, rate);
    double swell = 0.62 + 0.24 * std::sin(2 * kPi * v.swellHz[0] * t + v.phase) +
                   0.14 * std::sin(2 * kPi * v.swellHz[1] * t + 2 * v.phase);
    out[i] = static_cast<float>(body * swell * edges(t, length, 0.8, 1.0));
  }
  normalise(out, 0.5);
  return out;
}

// A goal cheer: a roar that rises in loudness and brightness, holds, and dies away.
std::vector<float> goalCheer(std::size_t n, int rate) {
  std::vector<float> out(n);
  Noise noise(0x60a1);
  BandPass body, shout;
  double length = static_cast<double>(n) / rate;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    double rise = std::min(1.0, t / 1.4);
    double w = noise.next();
    double roar =
        body.run(w, 350 + 650 * rise, 0.8, rate) + 0.7 * shout.run(w, 1400 + 900 * rise, 1.5, rate);
    double loud = (0.15 + 0.85 * rise * rise) * edges(t, length, 0.05, 0.9);
    out[i] = static_cast<float>(roar * loud);
  }
  normalise(out, 0.85);
  return out;
}

// A near-miss groan: a crowd's rising "ooh" that then falls in pitch and loudness.
std::vector<float> nearMissGroan(std::size_t n, int rate) {
  std::vector<float> out(n);
  Noise noise(0x0011);
  BandPass formant1, formant2;
  double length = static_cast<double>(n) / rate;
  // Many voices a little apart in pitch make a crowd rather than one singer.
  const double detune[6] = {0.94, 0.97, 1.0, 1.02, 1.05, 1.08};
  double phase[6] = {0, 0.7, 1.9, 2.6, 3.3, 4.4};
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    double fall = std::clamp((t - 0.6) / (length - 0.6), 0.0, 1.0);
    double pitch = 200 - 80 * fall;
    double voices = 0;
    for (int k = 0; k < 6; ++k) {
      phase[k] += 2 * kPi * pitch * detune[k] / rate;
      // A soft pulse rich in low harmonics, shaped into "oo" by the formants below.
      voices += std::tanh(2.5 * std::sin(phase[k]));
    }
    double source = voices / 6 + 0.35 * noise.next();
    double ooh =
        formant1.run(source, 320 - 40 * fall, 4, rate) + 0.4 * formant2.run(source, 800, 5, rate);
    double loud = std::min(1.0, t / 0.35) * (1.0 - 0.85 * fall) * edges(t, length, 0, 0.25);
    out[i] = static_cast<float>(ooh * loud);
  }
  normalise(out, 0.8);
  return out;
}

}  // namespace

std::vector<float> synthesise(std::string_view name, int sampleRate) {
  auto sound = findLibrarySound(name);
  if (!sound) return {};
  std::size_t n = static_cast<std::size_t>(sound->lengthMs) * sampleRate / 1000;
  // Three murmurs, each a little different in colour and in the pace of its swells.
  static const MurmurVoice kMurmurs[3] = {{0x1111, 420, {0.11, 0.37}, 0.0},
                                          {0x2222, 360, {0.08, 0.29}, 1.3},
                                          {0x3333, 480, {0.14, 0.45}, 2.4}};
  if (name == "tilskuer1mainlyd") return murmur(kMurmurs[0], n, sampleRate);
  if (name == "tilskuer2mainlyd") return murmur(kMurmurs[1], n, sampleRate);
  if (name == "tilskuer3mainlyd") return murmur(kMurmurs[2], n, sampleRate);
  if (name == "tilskuergoalsound") return goalCheer(n, sampleRate);
  if (name == "almostgoalsound") return nearMissGroan(n, sampleRate);
  return std::vector<float>(n, 0.0f);
}

}  // namespace dd::sdl
