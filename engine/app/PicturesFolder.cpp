/*
 * Finds the folder for saved pictures by asking an external program and falling back to a fixed
 * folder under home. The home folder is worked out first, because it serves both to reject an
 * answer that merely names home and to build the fallback. The program's output comes through a
 * pipe read against a deadline, and the child is reaped before its exit status decides whether the
 * text counts.
 */
#include "engine/app/PicturesFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxOutput = 4096;
constexpr std::chrono::milliseconds kAnswerTimeout{2000};

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  return {};
}

// Same folder, whatever trailing slashes or dots the two spellings have.
bool SameFolder(const fs::path& a, const fs::path& b) {
  // A trailing slash leaves an empty file name after normalising, so "/home/ann/." becomes
  // "/home/ann/" and then "/home/ann". The root has no file name either and is kept as it is.
  auto clean = [](const fs::path& p) {
    fs::path n = p.lexically_normal();
    return n.has_filename() || n == n.root_path() ? n : n.parent_path();
  };
  return clean(a) == clean(b);
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return status;
}

}  // namespace

std::optional<std::string> RunForOutput(const std::string& program, const std::vector<std::string>& args,
                                        std::chrono::milliseconds timeout) {
  int out[2];
  // Close-on-exec keeps both pipe ends out of the child; the adddup2 copy on descriptor 1 loses
  // that flag and stays open.
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must go, or read would never report end of file.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }

  std::string text;
  bool timedOut = false;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // Recomputed from one fixed deadline, so interrupted calls and output that trickles in cannot
    // stretch the timeout.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    const int ready = poll(&p, 1, int(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      timedOut = ready == 0;
      break;
    }
    char buf[512];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, std::size_t(n));
    if (text.size() > kMaxOutput) {
      timedOut = true;  // a folder name is never this long: treat as a misbehaving program
      break;
    }
  }
  close(out[0]);
  // Killing comes before the wait, which would otherwise block on a child that is still running.
  if (timedOut) kill(pid, SIGKILL);
  const int status = WaitFor(pid);
  if (timedOut || status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

fs::path PicturesFolder(const std::string& program) {
  const fs::path home = HomeFolder();
  if (auto answer = RunForOutput(program, {"PICTURES"}, kAnswerTimeout)) {
    std::string dir = *answer;
    if (!dir.empty() && dir.back() == '\n') dir.pop_back();
    // The explicit length 2 keeps the NUL in the search set. Only one newline was stripped, so
    // "/a\n\n" is refused here.
    const bool plain = dir.find_first_of(std::string("\n\0", 2)) == std::string::npos;
    if (plain && !dir.empty() && dir.front() == '/' && !(!home.empty() && SameFolder(dir, home))) return dir;
  }
  if (home.empty()) return {};
  return home / "Pictures";
}

}  // namespace engine
