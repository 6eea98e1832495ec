#pragma once
// Engine log: fixed texts at three levels, a stderr sink and in-memory capture for tests and scripts.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines at or above this level go to stderr (Warning by default; NOLU_LOG=info|warning|error|off changes it).
  static void SetStderrLevel(LogLevel level);
  static void SetStderrEnabled(bool on);

  // Everything logged since the last Clear (bounded), for `expect log` and tests. Each run of the
  // application starts and ends with an empty history.
  static const std::vector<LogEntry>& History();
  static bool Contains(std::string_view text);  // any line containing text
  static void ClearHistory();

  using Sink = std::function<void(const LogEntry&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects log lines while alive (RAII), for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  std::size_t Count(std::string_view text) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int sink_ = -1;
};

}  // namespace engine
