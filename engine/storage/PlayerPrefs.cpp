/*
 * Keeps key-value preferences in a single SQLite table, reached through one process-wide Store
 * that holds the connection, four prepared statements and the transaction state. Reads and writes
 * first pass through Ready, which falls back to an in-memory database when nothing is open. The
 * first write begins a transaction that later writes join, and Save, Flush or Close commits it;
 * reads use the same connection, so they see uncommitted values. Opening checks the file
 * thoroughly, and one that is damaged or has a different table is renamed, with its readable rows
 * copied into a fresh file.
 */
#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// These numbers are stored in the kind column, so changing one would reinterpret existing files.
// PrefKind numbers its values differently (Int is 1 there, kInt is 0 here), which is why KindOf
// maps them one by one.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// Unreadable makes Open salvage rows and move the file aside; Unusable leaves the file where it is
// and goes straight to the in-memory store.
enum class OpenOutcome { Ok, Unreadable, Unusable };

// The prefs table as we create it, as pragma_table_info describes it.
constexpr std::string_view kShape = "key:TEXT:1:1,kind:INTEGER:1:0,value::0:0";

// A row as stored, for carrying values over from a damaged file.
struct Row {
  std::string key;
  // Selects which one of i, f and text carries the value; the other two keep their defaults.
  int kind = 0;
  std::int64_t i = 0;
  double f = 0;
  std::string text;
};

struct Store {
  sqlite3* db = nullptr;
  fs::path path;
  // Set at the very end of TryOpen, so it is true only for a file that passed every check.
  // CommitAll needs it to report false for the in-memory store.
  bool onDisk = false;
  // Mirrors whether SQLite has our transaction open: BeginWrite sets it, Commit clears it once the
  // transaction has ended.
  bool inTransaction = false;
  bool commitFailing = false;
  bool writeFailed = false;  // a write since the last commit did not happen
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;

  // A normal exit without Close still keeps the last frame's writes. No logging here: the log
  // may already be gone during static destruction.
  ~Store() {
    if (!db) return;
    // Must come before closing, because SQLite rolls back a transaction that is still open when
    // the connection closes.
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
  // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
  // 779 & 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT || primary == SQLITE_ERROR;
}

// Takes the pointer by reference so that the Store's own field becomes null, which readers and
// writers test before using a statement.
void Finalize(sqlite3_stmt*& st) {
  if (st) sqlite3_finalize(st);
  st = nullptr;
}

// Does not commit, so pending writes are lost unless the caller ran Commit first. It also works on
// a half-opened Store, as TryOpen needs when it fails midway.
void CloseDb(Store& s) {
  Finalize(s.get);
  Finalize(s.set);
  Finalize(s.erase);
  Finalize(s.eraseAll);
  if (s.db) sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.inTransaction = false;
  s.commitFailing = false;
  s.writeFailed = false;
  s.onDisk = false;
}

// The first column of the first row of sql as text ("" when there is none).
int SingleText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(st);
  out.clear();
  if (rc == SQLITE_ROW) {
    if (auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) out = t;
    // A row and an empty result both become SQLITE_OK, so callers only have to tell success from a
    // real error.
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  return rc;
}

// Every row of a damaged file that a read would have answered with, in the order written, until
// the file stops giving rows. Never writes to the file.
std::vector<Row> Salvage(const std::string& name) {
  std::vector<Row> rows;
  sqlite3* db = nullptr;
  // Without the CREATE flag a missing file is an error here instead of a new empty database.
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and it has to be closed;
    // closing null does nothing.
    sqlite3_close_v2(db);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  // NOT INDEXED reads the table itself, so a damaged key index cannot hide rows. Rowid order
  // matters for duplicates: if a key sits at rowids 3 and 7, replaying them in order leaves the
  // value from 7.
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs NOT INDEXED ORDER BY rowid", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW && rows.size() < 1000000) {
      Row r;
      auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (!key || sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
      r.key.assign(key, std::size_t(sqlite3_column_bytes(st, 0)));
      r.kind = sqlite3_column_int(st, 1);
      // Fetched before the value, since SQLite leaves the reported type undefined once a read has
      // converted the column.
      const int type = sqlite3_column_type(st, 2);
      // Kind and storage type must agree, the same test Lookup makes. A row of kind 0 holding text
      // would have read as the default, so it is skipped.
      if (r.kind == kInt && type == SQLITE_INTEGER) r.i = sqlite3_column_int64(st, 2);
      else if (r.kind == kFloat && type == SQLITE_FLOAT) r.f = sqlite3_column_double(st, 2);
      else if (r.kind == kString && type == SQLITE_TEXT) {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        r.text.assign(t ? t : "", t ? std::size_t(sqlite3_column_bytes(st, 2)) : 0u);
      } else {
        continue;
      }
      rows.push_back(std::move(r));
    }
  }
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  return rows;
}

// Expects s.db to be null on entry. On any failure it fills error, closes whatever was opened and
// leaves s.db null; on Ok all four statements are ready.
OpenOutcome TryOpen(Store& s, const std::string& name, bool onDisk, std::string& error) {
  int rc = sqlite3_open_v2(name.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  auto fail = [&](int code, OpenOutcome outcome) {
    // The message belongs to the connection, so it has to be copied before CloseDb.
    error = DbError(s.db, code);
    CloseDb(s);
    return outcome;
  };
  if (rc != SQLITE_OK) return fail(rc, OpenOutcome::Unusable);
  sqlite3_extended_result_codes(s.db, 1);
  // Waits up to 200 ms for another connection's lock. If that runs out the code is SQLITE_BUSY,
  // which IsUnreadable rejects, so a merely locked file is not moved aside.
  sqlite3_busy_timeout(s.db, 200);

  // In WAL mode, synchronous=FULL syncs the log at each commit, which is what lets Save promise
  // durability. NORMAL could lose the latest commits in a power cut.
  const char* setup = onDisk ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                               "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                             : "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
  // SQLite does not examine the contents while opening, so a file that is no database first shows
  // up here.
  rc = sqlite3_exec(s.db, setup, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, IsUnreadable(rc) ? OpenOutcome::Unreadable : OpenOutcome::Unusable);

  if (onDisk) {
    // The full check: a damaged key index lets reads miss rows and writes add duplicates.
    std::string verdict;
    rc = SingleText(s.db, "PRAGMA integrity_check(1)", verdict);
    if (rc != SQLITE_OK) return fail(rc, IsUnreadable(rc) ? OpenOutcome::Unreadable : OpenOutcome::Unusable);
    // Damage comes back as a row of text with a successful result code, so checking rc alone would
    // miss it.
    if (verdict != "ok") {
      error = "integrity check failed: " + verdict.substr(0, 200);
      CloseDb(s);
      return OpenOutcome::Unreadable;
    }
    // A table of another shape (extra or missing columns, other constraints) fails writes forever.
    std::string shape;
    rc = SingleText(s.db,
                    "SELECT group_concat(name || ':' || type || ':' || \"notnull\" || ':' || pk, ',') "
                    "FROM pragma_table_info('prefs')",
                    shape);
    if (rc != SQLITE_OK) return fail(rc, IsUnreadable(rc) ? OpenOutcome::Unreadable : OpenOutcome::Unusable);
    // Each column becomes name:type:notnull:pk, joined by commas. An extra nullable column "note
    // TEXT" would append ",note:TEXT:0:0" and fail the match.
    if (shape != kShape) {
      error = "the prefs table has another shape (" + shape.substr(0, 200) + ")";
      CloseDb(s);
      return OpenOutcome::Unreadable;
    }
  }

  // Parameter 1 is the key in each statement that takes one, as BindKey assumes. INSERT OR REPLACE
  // swaps the whole row, so setting a key with another kind replaces its old value.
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
    // Picks the first free number: with "corrupt-1" taken it tries "corrupt-2". A leftover "-wal"
    // also rules a number out, because SQLite pairs side files with a database by name.
    if (fs::exists(target, ec) || fs::exists(fs::path(target) += "-wal", ec)) continue;
    // The main file goes first, so when this fails nothing has been moved.
    fs::rename(file, target, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    // The log may hold commits not yet in the main file, so it belongs with the moved copy and not
    // beside the fresh database.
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

// If this fails, db and the statements stay null; reads then give defaults, writes are marked
// failed, and the next Ready tries again.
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
      // A stepped statement refuses new bindings until it is reset, and bindings survive a reset,
      // so both calls are needed before the next use.
      sqlite3_reset(st);
      sqlite3_clear_bindings(st);
    }
  }
  Bound(const Bound&) = delete;
  Bound& operator=(const Bound&) = delete;
};

void BindKey(sqlite3_stmt* st, std::string_view key) {
  // The length is passed because a string_view need not end in a zero byte, and SQLITE_TRANSIENT
  // makes SQLite take its own copy.
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

bool KeyTooLong(std::string_view key) {
  // The limit is 1,048,576 bytes inclusive, which also keeps the cast to int in BindKey in range.
  if (key.size() <= 1u << 20) return false;
  Log::Error("PlayerPrefs: key too long");
  return true;
}

bool BeginWrite(Store& s) {
  if (s.inTransaction) return true;
  // IMMEDIATE takes the write lock now, so contention with another connection shows up here and
  // not at a later write.
  int rc = sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Log::Error("PlayerPrefs: could not start a write: " + DbError(s.db, rc));
    return false;
  }
  s.inTransaction = true;
  return true;
}

// True when nothing is left pending.
bool Commit(Store& s) {
  if (!s.db || !s.inTransaction) return true;
  int rc = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    s.inTransaction = false;
    s.commitFailing = false;
    return true;
  }
  // Autocommit being on again means no transaction is left. inTransaction has to follow, or
  // BeginWrite would skip BEGIN for the next write.
  if (sqlite3_get_autocommit(s.db)) {
    // SQLite rolled the transaction back: those writes are gone.
    s.inTransaction = false;
    s.commitFailing = false;
    Log::Error("PlayerPrefs: could not save preferences, recent changes lost: " + DbError(s.db, rc));
    return false;
  }
  // Still pending (for instance the disk is full): try again at the next flush, say so once.
  if (!s.commitFailing) Log::Error("PlayerPrefs: could not save preferences yet: " + DbError(s.db, rc));
  // inTransaction stays true, so further writes join the same transaction and the next Commit
  // retries them all.
  s.commitFailing = true;
  return false;
}

// Commits and reports whether every write since the last call is durable.
bool CommitAll(Store& s) {
  const bool committed = Commit(s);
  // Evaluated separately from the return so that the flag is cleared even when the commit failed;
  // one failed write makes only one call report false.
  const bool wrote = !std::exchange(s.writeFailed, false);
  return committed && wrote && s.onDisk;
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
  // After SetInt on a key, GetFloat finds kind 0 instead of 1 and returns false, leaving the
  // caller's default in place.
  if (sqlite3_column_int(s.get, 0) != kind || sqlite3_column_type(s.get, 1) != columnType) return false;
  // Text pointers from the statement die when Bound resets it, so the callback must copy what it
  // needs.
  read(s.get);
  return true;
}

template <class BindValue>
void Store1(std::string_view key, Kind kind, BindValue&& bind) {
  Store& s = Ready();
  // BeginWrite is tested last so that a refused key does not open a transaction.
  if (!s.set || KeyTooLong(key) || !BeginWrite(s)) {
    s.writeFailed = true;
    return;
  }
  Bound b(s.set);
  BindKey(s.set, key);
  sqlite3_bind_int(s.set, 2, kind);
  bind(s.set);
  int rc = sqlite3_step(s.set);
  if (rc != SQLITE_DONE) {
    s.writeFailed = true;
    Log::Error("PlayerPrefs: could not write a preference: " + DbError(s.db, rc));
  }
}

// Takes a member pointer because Ready may only now prepare the statements; a pointer value read
// beforehand could still be null.
void Run(sqlite3_stmt* Store::*which, std::string_view key, bool withKey) {
  Store& s = Ready();
  sqlite3_stmt* st = s.*which;
  if (!st || (withKey && KeyTooLong(key)) || !BeginWrite(s)) {
    s.writeFailed = true;
    return;
  }
  Bound b(st);
  if (withKey) BindKey(st, key);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) {
    s.writeFailed = true;
    Log::Error("PlayerPrefs: could not delete: " + DbError(s.db, rc));
  }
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
    // Has to run before the move, while the file and its log still have the names SQLite expects.
    std::vector<Row> rows = Salvage(file.string());
    if (MoveAside(file, movedTo, moveError)) {
      // A successful TryOpen leaves error untouched, so the log line below still gives the reason
      // the old file was rejected.
      outcome = TryOpen(s, file.string(), true, error);
      std::size_t kept = 0;
      if (outcome == OpenOutcome::Ok && !rows.empty() && BeginWrite(s)) {
        for (const Row& r : rows) {
          Bound b(s.set);
          BindKey(s.set, r.key);
          sqlite3_bind_int(s.set, 2, r.kind);
          if (r.kind == kInt) sqlite3_bind_int64(s.set, 3, r.i);
          else if (r.kind == kFloat) sqlite3_bind_double(s.set, 3, r.f);
          else sqlite3_bind_text64(s.set, 3, r.text.data(), r.text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
          if (sqlite3_step(s.set) == SQLITE_DONE) ++kept;
        }
        // Commits the carried-over rows at once instead of leaving them pending until the first
        // Flush.
        Commit(s);
      }
      Log::Error("PlayerPrefs: unreadable preference file (" + error + ") moved to " + movedTo.string() + "; " +
                 (kept ? std::to_string(kept) + (kept == 1 ? " readable value" : " readable values") + " carried over"
                       : "starting with empty preferences"));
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
  // Comes before CloseDb, which would otherwise drop the pending writes.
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
    // The column can hold 64-bit integers: a stored 3000000000 exceeds the usual int maximum of
    // 2147483647 and gives the default instead of a truncated number.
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
  // SQLite would store NaN as NULL: the key would exist but read as the default.
  if (std::isnan(value)) {
    Log::Error("PlayerPrefs: SetFloat(" + std::string(key.substr(0, 100)) + ", NaN) refused; the key keeps its value");
    return;
  }
  // The value column has no declared type, so 2.0 stays a FLOAT. Numeric affinity could turn it
  // into an integer, and Lookup's type test would then reject it.
  Store1(key, kFloat, [&](sqlite3_stmt* st) { sqlite3_bind_double(st, 3, static_cast<double>(value)); });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string out(defaultValue);
  Lookup(key, kString, SQLITE_TEXT, [&](sqlite3_stmt* st) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    int size = sqlite3_column_bytes(st, 1);
    // Assigning by byte count keeps zero bytes inside the string.
    out.assign(text ? text : "", text ? static_cast<std::size_t>(size) : 0u);
  });
  return out;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store1(key, kString, [&](sqlite3_stmt* st) {
    sqlite3_bind_text64(st, 3, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  });
}

// Looks only for a row, whatever its kind, so it can be true while a getter of another kind
// returns its default.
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
// The empty key is never bound, as withKey is false. Like other writes, the deletion stays pending
// until the next commit.
void PlayerPrefs::DeleteAll() { Run(&Store::eraseAll, {}, false); }

// Uses S() and not Ready, so saving with nothing open does not create an in-memory store; it
// simply returns false.
bool PlayerPrefs::Save() { return CommitAll(S()); }
// Drops the result but still clears writeFailed, so a later Save does not report failures from
// before this call.
void PlayerPrefs::Flush() { (void)CommitAll(S()); }

}  // namespace engine
