#pragma once

#include <memory>

#include "platform/base/failure.h"
#include "platform/storage/saved_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ink {

/// A save could not be read or written.
class SaveError : public Failure {
 public:
  SaveError(const std::string& message, bool damaged) : Failure(message), damaged(damaged) {}

  /// The fault lies in the file's contents, and not in the disk or its permissions.
  bool damaged;
};

/// One SQLite database of saved values. Every operation throws a SaveError when it fails.
class SaveFile {
 public:
  /// Reads and checks a whole file, leaving it as it is.
  static SavedValues Read(const std::string& path);

  /// Opens the file for writing, and makes it if there is none.
  explicit SaveFile(const std::string& path);
  /// One transaction: all of it reaches the disk, or none.
  void Write(const SavedValues& changes, bool clearFirst);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  SaveFile(std::string path, const std::string& address, int flags);
  SavedValues ReadAll();
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  /// True when the result is a row.
  bool Check(int result) const;

  std::string path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace ink
