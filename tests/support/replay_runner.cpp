/*
 * Runs the replay program through the shell, with a fresh temporary directory holding the script
 * and both output streams until they are read back.
 */
#include "support/replay_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace dd::testing {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

ReplayResult runReplay(const std::string& script) {
  char dir[] = "/tmp/dd-replay-XXXXXX";
  if (!mkdtemp(dir)) return {-1, {}, "mkdtemp failed"};
  std::string base(dir);
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the command reads it.
  std::ofstream(base + "/script") << script;
  std::string command = std::string("'") + DUGOUT_REPLAY_BIN + "' < '" + base + "/script' > '" +
                        base + "/out' 2> '" + base + "/err'";
  int raw = std::system(command.c_str());
  ReplayResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream out(readFile(base + "/out"));
  for (std::string line; std::getline(out, line);) result.lines.push_back(line);
  result.errors = readFile(base + "/err");
  std::remove((base + "/script").c_str());
  std::remove((base + "/out").c_str());
  std::remove((base + "/err").c_str());
  // rmdir removes only an empty directory, so the three files have to go first.
  rmdir(dir);
  return result;
}

}  // namespace dd::testing
