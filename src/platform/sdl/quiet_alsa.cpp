#include "platform/sdl/quiet_alsa.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace dd::sdl {

#if defined(__linux__)
namespace {
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(AlsaHandler);
}  // namespace

void quietAlsaMessages() {
  // SDL loads ALSA by this name too, so both share the library's one handler;
  // the library stays loaded for SDL to use.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(ignoreAlsaMessage);
}
#else
void quietAlsaMessages() {}
#endif

}  // namespace dd::sdl
