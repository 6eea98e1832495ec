/*
 * Sends each message to stderr, a bounded history and the registered sinks, in that order. The
 * stderr level and switch affect only stderr, so history and sinks receive messages of every
 * level. All of this lives in one state object created on first use. LogCapture is a sink that
 * collects entries for as long as it exists.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

constexpr std::size_t kHistoryLimit = 20000;

struct LogState {
  LogLevel stderrLevel = LogLevel::Warning;
  bool stderrOn = true;
  std::vector<LogEntry> history;
  std::map<int, Log::Sink> sinks;
  int nextSink = 1;

  LogState() {
    // Read once, when the state is created. An unset or unknown value leaves warnings and errors
    // on stderr.
    if (const char* env = std::getenv("NOLU_LOG")) {
      std::string v = env;
      if (v == "info") stderrLevel = LogLevel::Info;
      else if (v == "warning") stderrLevel = LogLevel::Warning;
      else if (v == "error") stderrLevel = LogLevel::Error;
      else if (v == "off") stderrOn = false;
    }
  }
};

LogState& State() {
  static LogState s;
  return s;
}

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  LogEntry e{level, std::string(text)};
  // The comparison needs LogLevel to be declared in rising order of severity.
  if (s.stderrOn && level >= s.stderrLevel) std::fprintf(stderr, "[%s] %s\n", LevelName(level), e.text.c_str());
  // At 20000 entries the oldest 10000 go at once, so the cost of shifting the rest is not paid on
  // every message.
  if (s.history.size() >= kHistoryLimit) s.history.erase(s.history.begin(), s.history.begin() + kHistoryLimit / 2);
  s.history.push_back(e);
  if (s.sinks.empty()) return;
  // Copy: a sink may remove itself.
  auto sinks = s.sinks;
  // Sinks run in order of registration, because ids rise and the map is sorted by id. One removed
  // during this loop is still called for the current message if its turn has not come.
  for (auto& [id, sink] : sinks) sink(e);
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
void Log::SetStderrEnabled(bool on) { State().stderrOn = on; }
// The reference is to the live list, so later messages may move or drop the entries it shows.
const std::vector<LogEntry>& Log::History() { return State().history; }
bool Log::Contains(std::string_view text) {
  for (auto& e : State().history)
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}
void Log::ClearHistory() { State().history.clear(); }

int Log::AddSink(Sink sink) {
  auto& s = State();
  int id = s.nextSink++;
  s.sinks[id] = std::move(sink);
  return id;
}
void Log::RemoveSink(int id) { State().sinks.erase(id); }

LogCapture::LogCapture() {
  // The sink holds a pointer to this object, so the destructor must remove it before entries_ is
  // gone.
  sink_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (auto& e : entries_)
    if (e.level == level && e.text.find(text) != std::string::npos) return true;
  return false;
}
// Counts entries that hold the text, not occurrences: one entry with the text twice adds 1.
std::size_t LogCapture::Count(std::string_view text) const {
  std::size_t n = 0;
  for (auto& e : entries_)
    if (e.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
