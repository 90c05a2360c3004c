// Every table is an asset that holds one JSON array of records. A record is a struct whose fields are named as its
// keys and listed once more in INK_COLUMNS. A key that names no field is ignored, and an absent one leaves the default.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/resources/json.h"

#define INK_COLUMNS(...) \
  void Read(const Json& row) { detail::ReadColumns(row, #__VA_ARGS__, __VA_ARGS__); }

namespace ink {

namespace detail {
/// The rows of a table, each of them an object.
std::vector<Json> TableRows(std::string_view path);
/// Takes the first name off a list such as "CardId, CardLevel".
std::string_view TakeColumnName(std::string_view& names);

template <class T>
void ReadCell(const Json& cell, T& field) {
  if constexpr (std::is_enum_v<T>) {
    field = static_cast<T>(cell.Or(static_cast<int>(field)));
  } else {
    field = cell.Or(field);
  }
}
template <class T>
void ReadCell(const Json& cell, std::vector<T>& field) {
  field = cell.List<T>();
}

template <class... Fields>
void ReadColumns(const Json& row, std::string_view names, Fields&... fields) {
  (ReadCell(row[TakeColumnName(names)], fields), ...);
}
}  // namespace detail

/// The records of one table, in file order. They stay where they are for the rest of the run, so a lookup gives a
/// plain pointer, which is null when there is no such row.
template <class Record>
class Table {
 public:
  /// Fails with a message that names the file, and the row and key of a bad value.
  explicit Table(std::string_view path) : path(path) {
    for (const Json& row : detail::TableRows(path)) rows.emplace_back().Read(row);
  }

  const std::string& Path() const { return path; }
  const std::vector<Record>& Rows() const { return rows; }

  template <class Test>
  const Record* First(Test test) const {
    const auto found = std::find_if(rows.begin(), rows.end(), test);
    return found != rows.end() ? &*found : nullptr;
  }
  const Record* First(int Record::*key, int value) const {
    return First([=](const Record& row) { return row.*key == value; });
  }
  const Record* First(int Record::*key, int value, int Record::*secondKey, int secondValue) const {
    return First([=](const Record& row) { return row.*key == value && row.*secondKey == secondValue; });
  }

  template <class Test>
  std::vector<const Record*> Where(Test test) const {
    std::vector<const Record*> found;
    for (const Record& row : rows) {
      if (test(row)) found.push_back(&row);
    }
    return found;
  }
  std::vector<const Record*> All() const {
    return Where([](const Record&) { return true; });
  }

  /// Equal keys keep their order.
  template <class Key>
  static std::vector<const Record*> Sorted(std::vector<const Record*> list, Key Record::*key) {
    std::stable_sort(list.begin(), list.end(), [key](const Record* a, const Record* b) { return a->*key < b->*key; });
    return list;
  }

 private:
  std::string path;
  std::vector<Record> rows;
};

/// The variants of a table between which a switch may change at run time. Each is loaded at its first use and then
/// kept, since units still point at its rows.
template <class Record>
class TableVariants {
 public:
  const Table<Record>& At(const std::string& path) { return variants.try_emplace(path, path).first->second; }

 private:
  std::map<std::string, Table<Record>> variants;
};

/// "Doc/android/Wave" for "Wave".
std::string PlatformTablePath(std::string_view name);

}  // namespace ink
