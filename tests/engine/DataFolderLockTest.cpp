/*
 * Checks that a data folder has one lock holder at a time and that the lock can be had again after
 * a release or the holder's death. Rival holders are two lock objects in one process and then a
 * forked child, which reports through a pipe. A second test puts other things in the lock file's
 * place and expects Acquire to succeed after moving them aside.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "TestSupport.h"
#include "engine/storage/DataFolderLock.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;

TEST(DataFolderLockTest, OneHolderAtATimeAndNoneAfterItsProcessDies) {
  const nolu::test::TempFolder scratch{"lock"};
  const fs::path dir = scratch / "data";
  // The first Acquire thus finds no folder and must still succeed.
  fs::remove_all(dir);
  DataFolderLock first, second;
  ASSERT_EQ(first.Acquire(dir, nullptr), DataFolderLock::Outcome::Held);
  EXPECT_EQ(second.Acquire(dir, nullptr), DataFolderLock::Outcome::InUse);
  EXPECT_FALSE(second.held());
  first.Release();
  EXPECT_EQ(second.Acquire(dir, nullptr), DataFolderLock::Outcome::Held);
  second.Release();

  // A holder killed outright leaves no lock behind.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DataFolderLock held;
    const char ok = held.Acquire(dir, nullptr) == DataFolderLock::Outcome::Held ? 'y' : 'n';
    // This byte tells the parent that the lock attempt is over; until then the parent waits in
    // read.
    if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  EXPECT_EQ(first.Acquire(dir, nullptr), DataFolderLock::Outcome::InUse);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The child has been waited for, so it is certainly gone by now.
  EXPECT_EQ(first.Acquire(dir, nullptr), DataFolderLock::Outcome::Held);
}

TEST(DataFolderLockTest, WhateverStandsWhereTheLockFileGoesIsMovedAside) {
  const nolu::test::TempFolder scratch{"lock-obstacle"};
  const fs::path dir = scratch / "data";
  const fs::path outside = scratch / "outside.txt";
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a link outside", [&](const fs::path& p) { fs::create_symlink(outside, p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::remove(outside);
    fs::create_directories(dir);
    c.make(dir / DataFolderLock::kFileName);
    DataFolderLock lock;
    EXPECT_EQ(lock.Acquire(dir, nullptr), DataFolderLock::Outcome::Held);
    // symlink_status looks at the entry itself, so a link to a regular file would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / DataFolderLock::kFileName)));
    // The folder is emptied for every case, so the number is 1 each time.
    EXPECT_NE(fs::symlink_status(dir / (std::string(DataFolderLock::kFileName) + ".corrupt-1")).type(), fs::file_type::not_found);
    EXPECT_FALSE(fs::exists(outside));
  }
}

}  // namespace
