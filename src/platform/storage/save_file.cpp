/*
 * Stores saved values as rows of one SQLite table. Reading opens the file read-only, checks its
 * integrity and then collects the rows; writing puts all changes in a single transaction. Result
 * codes go through one check, which tells rows from completion and turns failures into exceptions
 * that say whether the contents are at fault.
 */
#include "platform/storage/save_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace ink {
namespace {

std::string TextOf(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length comes from SQLite and not from a terminator, so text with zero bytes inside
  // survives. It is asked for after the text, since fetching the text may convert the value.
  return text != nullptr ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

SavedValue ValueOf(sqlite3_stmt* row, int column) {
  using Limits = std::numeric_limits<int>;
  // The value column has no declared type, so the type stored with each value picks the
  // alternative. Integers too large for an int are clamped: 3000000000 reads as 2147483647.
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return static_cast<int>(
          std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    default:
      return TextOf(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int place, int value) { return sqlite3_bind_int(statement, place, value); }
int Bind(sqlite3_stmt* statement, int place, float value) { return sqlite3_bind_double(statement, place, value); }
int Bind(sqlite3_stmt* statement, int place, const std::string& value) {
  // The null destructor tells SQLite not to copy the text, so the string must stay alive and
  // unchanged until the statement has been stepped.
  return sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), nullptr);
}

/// The address of a file that is to be read without making the log files that go with it.
std::string UnchangingAddress(std::string_view path) {
  std::string address = "file:";
  // Escaping every byte keeps characters such as '?' and '#' in a path from being taken as address
  // syntax: '?' becomes %3f.
  for (const char each : path) address += fmt::format("%{:02x}", static_cast<unsigned char>(each));
  return address + "?immutable=1";
}

}  // namespace

SavedValues SaveFile::Read(const std::string& path) {
  try {
    return SaveFile(path, path, SQLITE_OPEN_READONLY).ReadAll();
  } catch (const SaveError& error) {
    // Another way of opening cannot mend damaged contents, so only other failures go on to the
    // second attempt.
    if (error.damaged) throw;
  }
  // The folder may be read-only or the disk full.
  return SaveFile(path, UnchangingAddress(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
}

SaveFile::SaveFile(const std::string& path) : SaveFile(path, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
  // In WAL mode, FULL syncs the log at each commit, so a finished commit outlasts a power cut.
  Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
}

SaveFile::SaveFile(std::string path, const std::string& address, int flags)
    : path(std::move(path)), database(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
  // SQLite can hand back a connection even when opening fails. Owning it before the check means
  // that a throw still closes it.
  database.reset(opened);
  Check(result);
}

SavedValues SaveFile::ReadAll() {
  const Statement verdict = Prepare("PRAGMA integrity_check(1)");
  // A sound file yields one row that reads "ok". No row, or any other text, is reported as
  // corruption.
  if (!Check(sqlite3_step(verdict.get())) || TextOf(verdict.get(), 0) != "ok") Check(SQLITE_CORRUPT);

  SavedValues values;
  const Statement rows = Prepare("SELECT key, value FROM saved");
  while (Check(sqlite3_step(rows.get()))) values.emplace(TextOf(rows.get(), 0), ValueOf(rows.get(), 1));
  return values;
}

void SaveFile::Write(const SavedValues& changes, bool clearFirst) {
  // IMMEDIATE claims the right to write at once, before any change. When a later step throws, the
  // transaction stays open until the connection closes, so a SaveFile that failed must be dropped
  // and not used again.
  Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS saved(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  if (clearFirst) Execute("DELETE FROM saved");
  const Statement put = Prepare("REPLACE INTO saved VALUES(?, ?)");
  for (const auto& [key, value] : changes) {
    Check(Bind(put.get(), 1, key));
    Check(std::visit([&put](const auto& held) { return Bind(put.get(), 2, held); }, value));
    Check(sqlite3_step(put.get()));
    // A statement that has been stepped must be reset before new values can be bound for the next
    // key.
    Check(sqlite3_reset(put.get()));
  }
  Execute("COMMIT");
}

SaveFile::Statement SaveFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  // sqlite3_close refuses to close while statements remain, so none may outlive the SaveFile.
  return {statement, sqlite3_finalize};
}

void SaveFile::Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

bool SaveFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW) return result == SQLITE_ROW;
  // The statements are sound, so a plain error means that the table is not what it should be.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw SaveError(fmt::format("{}: {}", path, sqlite3_errstr(result == SQLITE_ERROR ? SQLITE_CORRUPT : result)),
                  damaged);
}

}  // namespace ink
