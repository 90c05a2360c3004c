#pragma once

#include "platform/publisher/publisher.h"

namespace ink {

/// Analytics events as JSON lines. A full file becomes `path`.old, so the two never take more than twice the cap.
class AnalyticsFile {
 public:
  static constexpr std::uintmax_t kCapBytes = 512UL * 1024;

  explicit AnalyticsFile(std::string path) : path(std::move(path)) {}
  ~AnalyticsFile() { Flush(); }
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  /// Equal events between two flushes are folded into one line with a count.
  void Add(std::string_view name, const Publisher::Attributes& attributes, std::string time);
  void Flush();

 private:
  struct Entry {
    std::string name;
    Publisher::Attributes attributes;
    std::string time;
    int count = 1;
  };

  std::string path;
  std::vector<Entry> pending;
};

}  // namespace ink
