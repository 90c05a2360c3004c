#pragma once

#include <string>
#include <string_view>

#include "platform/base/per_run.h"

namespace ink {

/// The player's saved values. A key that was never written, or that holds another type, reads as the given default.
/// Until Open() is called the values live in memory alone.
class KeyValueStore {
 public:
  static KeyValueStore& Instance() { return PerRun<KeyValueStore>(); }

  void Open(const std::string& folder);

  bool Has(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteAll();

  /// Asks for all writes so far, and the rest of this frame's, to reach the disk together when the frame ends.
  void Save();
  /// Commits if anything asked for a save.
  void EndFrame();
  /// Commits now, asked or not.
  void Commit();
};

}  // namespace ink
