#pragma once

#include <memory>

#include "platform/base/per_run.h"
#include "platform/storage/saved_value.h"

namespace ink {

class SaveFolder;

/// The player's saved values. A key that was never written, or that holds another type, reads as the given default.
/// Until Open() is called the values live in memory alone.
class KeyValueStore {
 public:
  static KeyValueStore& Instance() { return PerRun<KeyValueStore>(); }
  KeyValueStore();
  ~KeyValueStore();

  /// Replaces all values by those saved in the folder. Fails when another copy of the game is using it.
  void Open(const std::string& folder);

  /// Null for a key that was never written.
  const SavedValue* Find(std::string_view key) const;
  const SavedValues& All() const { return values; }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void Set(std::string_view key, SavedValue value);
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteAll();

  /// Asks for all writes so far, and the rest of this frame's, to reach the disk together when the frame ends.
  void Save() { saveAsked = true; }
  /// Commits if anything asked for a save, or if a failed commit is due for another try.
  void EndFrame();
  /// Commits now, asked or not. What cannot be written is reported and kept for the next try.
  void Commit();

 private:
  SavedValues values;
  SavedValues unsaved;
  bool cleared = false;  ///< the disk still holds values that DeleteAll() has dropped
  bool saveAsked = false;
  bool failing = false;
  double retryTime = 0;
  std::unique_ptr<SaveFolder> disk;
};

}  // namespace ink
