// The sound library's own error lines go to the game's log at information level, not to stderr.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TestSupport.h"
#include "engine/audio/SoundLibraryMessages.h"
#include "engine/core/Log.h"

namespace {

using engine::LogLevel;

// Opens a playback device that no machine has, which makes the library report an error; returns
// what reached stderr meanwhile.
std::string StderrOfOpeningAMissingDevice(void* lib) {
  using PcmOpen = int (*)(void** pcm, const char* name, int stream, int mode);
  auto open = reinterpret_cast<PcmOpen>(dlsym(lib, "snd_pcm_open"));
  if (!open) return "snd_pcm_open not found";
  const std::string file = nolu::test::TempPath("sound-library-messages") + "/stderr";
  std::fflush(stderr);
  const int saved = dup(2);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, 2);
  close(fd);
  void* pcm = nullptr;
  const int rc = open(&pcm, "nolu_no_such_device", 0, 0);
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  if (rc == 0) return "the missing device opened";
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SoundLibraryMessages, ErrorsGoToTheLogAtInfoLevelInsteadOfStderr) {
  void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!lib) GTEST_SKIP() << "no sound library on this machine";
  engine::RouteSoundLibraryMessagesToLog();
  engine::RouteSoundLibraryMessagesToLog();  // a second call changes nothing
  engine::LogCapture log;
  EXPECT_EQ(StderrOfOpeningAMissingDevice(lib), "");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Audio: sound library: Unknown PCM nolu_no_such_device")) << [&] {
    std::string all;
    for (const auto& e : log.entries()) all += e.text + "\n";
    return all;
  }();
  for (const auto& e : log.entries()) EXPECT_EQ(e.level, LogLevel::Info) << e.text;
}

}  // namespace
