/*
 * Gathers events in memory and appends them to the file on a flush, one JSON object per line.
 */
#include "platform/publisher/analytics_file.h"

#include <filesystem>
#include <fstream>

#include "platform/resources/json_text.h"

namespace ink {

void AnalyticsFile::Add(std::string_view name, const Publisher::Attributes& attributes, std::string time) {
  for (Entry& entry : pending) {
    // The time is not compared, so a folded entry keeps that of its first event. Attributes must
    // match in order too.
    if (entry.name != name || entry.attributes != attributes) continue;
    ++entry.count;
    return;
  }
  pending.push_back({std::string(name), attributes, std::move(time)});
}

void AnalyticsFile::Flush() {
  if (pending.empty()) return;
  std::error_code error;
  // For a file that does not exist yet, file_size sets `error` and returns the largest value, so
  // `error` has to be tested after it.
  if (std::filesystem::file_size(path, error) >= kCapBytes && !error)
    std::filesystem::rename(path, path + ".old", error);
  // Analytics are not worth a complaint to the player: what cannot be written is dropped.
  std::ofstream file(path, std::ios::app);
  for (const Entry& entry : std::exchange(pending, {})) {
    JsonText attributes;
    for (const auto& [key, value] : entry.attributes) attributes.Text(key, value);
    JsonText line;
    line.Text("time", entry.time).Text("event", entry.name).Raw("attributes", attributes.Done());
    file << line.Number("count", entry.count).Done() << '\n';
  }
}

}  // namespace ink
