#include "engine/audio/SoundLibraryMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

// ALSA's error handler and its setter, as declared by <alsa/error.h>.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

std::thread::id g_logThread;

void ToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  if (std::this_thread::get_id() != g_logThread || !fmt) return;
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  std::string entry = std::string("Audio: sound library: ") + text;
  if (function) entry += std::string(" (") + function + ")";
  if (err) entry += ": error " + std::to_string(err);
  Log::Info(entry);
}

}  // namespace

void RouteSoundLibraryMessagesToLog() {
  static bool routed = false;
  if (routed) return;
  routed = true;
  g_logThread = std::this_thread::get_id();
  // The same library SDL opens; kept open for the life of the process so the handler stays set.
  void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(lib, "snd_lib_error_set_handler"))) set(&ToLog);
}

}  // namespace engine
