// The game's sounds as 16-bit mono samples. Nothing of the library sounds is
// made before the game first asks for one: then a worker thread makes that one
// first and the others after it, and the asking waits for its own sound only,
// so every sound still plays from its start. Where no thread can be started (a
// browser build without threads), each library sound is made when it is first
// asked for.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dd::sdl {

class SoundBank {
 public:
  using Samples = std::vector<std::int16_t>;

  // With `librarySounds`, the library sounds at `sampleRate`, made when first asked for.
  SoundBank(int sampleRate, bool librarySounds);
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Adds (or replaces) a sound of mono samples in [-1, 1].
  void add(const std::string& name, const std::vector<float>& samples);
  // The samples of `name` (waiting while the worker still makes it), or null
  // for a sound the bank does not have. Stays valid until `name` is replaced.
  const Samples* find(std::string_view name);
  // Whether `name` is made already: find() would not wait.
  bool ready(std::string_view name);

 private:
  // On the worker: `first`, then every other pending library sound.
  void makeLibrarySounds(std::string first);
  // The first ask for a pending sound starts the worker. Called with mutex_ held.
  void startWorker(std::string_view first);
  // Without a worker: makes a pending library sound now. Called with mutex_ held.
  void makePendingNow(std::string_view name);

  int sampleRate_;
  std::mutex mutex_;
  std::condition_variable made_;
  std::map<std::string, Samples, std::less<>> sounds_;
  std::set<std::string, std::less<>> pending_;  // still to be made by the worker
  bool stopping_ = false;
  bool started_ = false;
  std::thread worker_;
};

}  // namespace dd::sdl
