#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

enum class OpenOutcome { Ok, Unreadable, Unusable };

struct Store {
  sqlite3* db = nullptr;
  fs::path path;
  bool onDisk = false;
  bool inTransaction = false;
  bool commitFailing = false;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;

  // A normal exit without Close still keeps the last frame's writes. No logging here: the log
  // may already be gone during static destruction.
  ~Store() {
    if (!db) return;
    if (inTransaction) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    for (sqlite3_stmt* st : {get, set, erase, eraseAll})
      if (st) sqlite3_finalize(st);
    sqlite3_close_v2(db);
  }
};

Store& S() {
  static Store s;
  return s;
}

std::string DbError(sqlite3* db, int rc) {
  return db ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(rc));
}

// Codes that mean "this file is not a usable preference database" rather than "cannot get at it".
bool IsUnreadable(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT || primary == SQLITE_ERROR;
}

void Finalize(sqlite3_stmt*& st) {
  if (st) sqlite3_finalize(st);
  st = nullptr;
}

void CloseDb(Store& s) {
  Finalize(s.get);
  Finalize(s.set);
  Finalize(s.erase);
  Finalize(s.eraseAll);
  if (s.db) sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.inTransaction = false;
  s.commitFailing = false;
  s.onDisk = false;
}

OpenOutcome TryOpen(Store& s, const std::string& name, bool onDisk, std::string& error) {
  int rc = sqlite3_open_v2(name.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  auto fail = [&](int code, OpenOutcome outcome) {
    error = DbError(s.db, code);
    CloseDb(s);
    return outcome;
  };
  if (rc != SQLITE_OK) return fail(rc, OpenOutcome::Unusable);
  sqlite3_extended_result_codes(s.db, 1);
  sqlite3_busy_timeout(s.db, 200);

  const char* setup = onDisk ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                               "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                             : "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
  rc = sqlite3_exec(s.db, setup, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, IsUnreadable(rc) ? OpenOutcome::Unreadable : OpenOutcome::Unusable);

  if (onDisk) {
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc, IsUnreadable(rc) ? OpenOutcome::Unreadable : OpenOutcome::Unusable);
    int step = sqlite3_step(check);
    auto* text = step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    bool healthy = text && std::string_view(text) == "ok";
    sqlite3_finalize(check);
    if (!healthy) {
      if (step == SQLITE_ROW) {
        error = "integrity check failed";
        CloseDb(s);
        return OpenOutcome::Unreadable;
      }
      return fail(step, IsUnreadable(step) ? OpenOutcome::Unreadable : OpenOutcome::Unusable);
    }
  }

  struct {
    sqlite3_stmt** st;
    const char* sql;
  } statements[] = {
      {&s.get, "SELECT kind, value FROM prefs WHERE key = ?1"},
      {&s.set, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&s.erase, "DELETE FROM prefs WHERE key = ?1"},
      {&s.eraseAll, "DELETE FROM prefs"},
  };
  for (auto& [st, sql] : statements) {
    rc = sqlite3_prepare_v3(s.db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
    // A prefs table of another shape is as good as unreadable.
    if (rc != SQLITE_OK) return fail(rc, IsUnreadable(rc) ? OpenOutcome::Unreadable : OpenOutcome::Unusable);
  }
  s.onDisk = onDisk;
  s.path = onDisk ? fs::path(name) : fs::path();
  return OpenOutcome::Ok;
}

// Renames the file (and SQLite's side files) to "<file>.corrupt-<n>"; never deletes anything.
bool MoveAside(const fs::path& file, fs::path& movedTo, std::string& error) {
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    fs::path target = file;
    target += ".corrupt-" + std::to_string(n);
    if (fs::exists(target, ec) || fs::exists(fs::path(target) += "-wal", ec)) continue;
    fs::rename(file, target, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    for (const char* side : {"-wal", "-shm", "-journal"}) {
      fs::path from = file;
      from += side;
      if (!fs::exists(from, ec)) continue;
      fs::path to = target;
      to += side;
      fs::rename(from, to, ec);
    }
    movedTo = target;
    return true;
  }
  error = "too many earlier copies";
  return false;
}

void OpenMemory(Store& s) {
  std::string error;
  if (TryOpen(s, ":memory:", false, error) != OpenOutcome::Ok)
    Log::Error("PlayerPrefs: could not start the in-memory store: " + error);
}

Store& Ready() {
  Store& s = S();
  if (!s.db) {
    Log::Info("PlayerPrefs: no preference file open; keeping preferences in memory");
    OpenMemory(s);
  }
  return s;
}

// Resets a statement on every path out of a read or write.
struct Bound {
  sqlite3_stmt* st;
  explicit Bound(sqlite3_stmt* s) : st(s) {}
  ~Bound() {
    if (st) {
      sqlite3_reset(st);
      sqlite3_clear_bindings(st);
    }
  }
  Bound(const Bound&) = delete;
  Bound& operator=(const Bound&) = delete;
};

void BindKey(sqlite3_stmt* st, std::string_view key) {
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

bool KeyTooLong(std::string_view key) {
  if (key.size() <= 1u << 20) return false;
  Log::Error("PlayerPrefs: key too long");
  return true;
}

bool BeginWrite(Store& s) {
  if (s.inTransaction) return true;
  int rc = sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Log::Error("PlayerPrefs: could not start a write: " + DbError(s.db, rc));
    return false;
  }
  s.inTransaction = true;
  return true;
}

void Commit(Store& s) {
  if (!s.db || !s.inTransaction) return;
  int rc = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    s.inTransaction = false;
    s.commitFailing = false;
    return;
  }
  if (sqlite3_get_autocommit(s.db)) {
    // SQLite rolled the transaction back: those writes are gone.
    s.inTransaction = false;
    s.commitFailing = false;
    Log::Error("PlayerPrefs: could not save preferences, recent changes lost: " + DbError(s.db, rc));
    return;
  }
  // Still pending (for instance the disk is full): try again at the next flush, say so once.
  if (!s.commitFailing) Log::Error("PlayerPrefs: could not save preferences yet: " + DbError(s.db, rc));
  s.commitFailing = true;
}

// The stored value when the key holds one of this kind.
template <class Read>
bool Lookup(std::string_view key, Kind kind, int columnType, Read&& read) {
  Store& s = Ready();
  if (!s.get || KeyTooLong(key)) return false;
  Bound b(s.get);
  BindKey(s.get, key);
  int rc = sqlite3_step(s.get);
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) {
    Log::Error("PlayerPrefs: could not read a preference: " + DbError(s.db, rc));
    return false;
  }
  if (sqlite3_column_int(s.get, 0) != kind || sqlite3_column_type(s.get, 1) != columnType) return false;
  read(s.get);
  return true;
}

template <class BindValue>
void Store1(std::string_view key, Kind kind, BindValue&& bind) {
  Store& s = Ready();
  if (!s.set || KeyTooLong(key) || !BeginWrite(s)) return;
  Bound b(s.set);
  BindKey(s.set, key);
  sqlite3_bind_int(s.set, 2, kind);
  bind(s.set);
  int rc = sqlite3_step(s.set);
  if (rc != SQLITE_DONE) Log::Error("PlayerPrefs: could not write a preference: " + DbError(s.db, rc));
}

void Run(sqlite3_stmt* Store::*which, std::string_view key, bool withKey) {
  Store& s = Ready();
  sqlite3_stmt* st = s.*which;
  if (!st || (withKey && KeyTooLong(key)) || !BeginWrite(s)) return;
  Bound b(st);
  if (withKey) BindKey(st, key);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) Log::Error("PlayerPrefs: could not delete: " + DbError(s.db, rc));
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& file) {
  Close();
  Store& s = S();
  std::string error;
  OpenOutcome outcome = TryOpen(s, file.string(), true, error);
  if (outcome == OpenOutcome::Unreadable) {
    fs::path movedTo;
    std::string moveError;
    if (MoveAside(file, movedTo, moveError)) {
      Log::Error("PlayerPrefs: unreadable preference file (" + error + ") moved to " + movedTo.string() +
                 "; starting with empty preferences");
      outcome = TryOpen(s, file.string(), true, error);
    } else {
      error += "; could not move it aside: " + moveError;
    }
  }
  if (outcome != OpenOutcome::Ok) {
    Log::Error("PlayerPrefs: cannot use " + file.string() + " (" + error + "); preferences kept in memory for this run");
    OpenMemory(s);
    return false;
  }
  return true;
}

void PlayerPrefs::Close() {
  Store& s = S();
  Commit(s);
  CloseDb(s);
  s.path.clear();
}

bool PlayerPrefs::isOpen() { return S().db && S().onDisk; }
const fs::path& PlayerPrefs::filePath() { return S().path; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  int out = defaultValue;
  Lookup(key, kInt, SQLITE_INTEGER, [&](sqlite3_stmt* st) {
    auto v = sqlite3_column_int64(st, 1);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) out = static_cast<int>(v);
  });
  return out;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Store1(key, kInt, [&](sqlite3_stmt* st) { sqlite3_bind_int64(st, 3, value); });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  float out = defaultValue;
  Lookup(key, kFloat, SQLITE_FLOAT, [&](sqlite3_stmt* st) { out = static_cast<float>(sqlite3_column_double(st, 1)); });
  return out;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Store1(key, kFloat, [&](sqlite3_stmt* st) { sqlite3_bind_double(st, 3, static_cast<double>(value)); });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string out(defaultValue);
  Lookup(key, kString, SQLITE_TEXT, [&](sqlite3_stmt* st) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    int size = sqlite3_column_bytes(st, 1);
    out.assign(text ? text : "", text ? static_cast<std::size_t>(size) : 0u);
  });
  return out;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store1(key, kString, [&](sqlite3_stmt* st) {
    sqlite3_bind_text64(st, 3, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  });
}

bool PlayerPrefs::HasKey(std::string_view key) {
  Store& s = Ready();
  if (!s.get || KeyTooLong(key)) return false;
  Bound b(s.get);
  BindKey(s.get, key);
  int rc = sqlite3_step(s.get);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Log::Error("PlayerPrefs: could not read a preference: " + DbError(s.db, rc));
  return rc == SQLITE_ROW;
}

PrefKind PlayerPrefs::KindOf(std::string_view key) {
  Store& s = Ready();
  if (!s.get || KeyTooLong(key)) return PrefKind::None;
  Bound b(s.get);
  BindKey(s.get, key);
  if (sqlite3_step(s.get) != SQLITE_ROW) return PrefKind::None;
  switch (sqlite3_column_int(s.get, 0)) {
    case kInt: return PrefKind::Int;
    case kFloat: return PrefKind::Float;
    case kString: return PrefKind::String;
    default: return PrefKind::None;
  }
}

void PlayerPrefs::DeleteKey(std::string_view key) { Run(&Store::erase, key, true); }
void PlayerPrefs::DeleteAll() { Run(&Store::eraseAll, {}, false); }

void PlayerPrefs::Save() { Commit(S()); }
void PlayerPrefs::Flush() { Commit(S()); }

}  // namespace engine
