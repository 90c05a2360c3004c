/*
 * Checks the shape of a table's JSON before any record is read, and splits the column list whose
 * names pick the cell for each field.
 */
#include "data/table.h"

#include <fmt/core.h>

#include "sdk/ab_test.h"

namespace ink {

std::vector<Json> detail::TableRows(std::string_view path) {
  const Json table = Json::Load(path);
  if (!table.IsArray()) table.Reject("expected an array");
  std::vector<Json> rows = table.Items();
  for (const Json& row : rows) {
    if (!row.IsObject()) row.Reject("expected an object");
  }
  return rows;
}

std::string_view detail::TakeColumnName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  // The comma stays on, so the next call starts at ", CardLevel" and skips to "CardLevel".
  names.remove_prefix(name.size());
  return name;
}

std::string PlatformTablePath(std::string_view name) {
  return fmt::format("Doc/{}/{}", ABTest::PlatformString(), name);
}

}  // namespace ink
