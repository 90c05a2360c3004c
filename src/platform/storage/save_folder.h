#pragma once

#include <memory>

#include "platform/storage/saved_value.h"

namespace ink {

class SaveFile;

/// Guards the player's save: keeps other copies of the game out, copies it at each start, and restores that copy
/// when the save is damaged.
class SaveFolder {
 public:
  static constexpr const char* kSave = "save.db";
  static constexpr const char* kGoodCopy = "save.good.db";

  struct Contents {
    SavedValues values;
    bool restored = false;  ///< the values are the good copy's, and the save does not hold them yet
  };

  explicit SaveFolder(std::string folder);
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  /// Fails when the folder is in use, or when a save is there but out of reach: playing on would overwrite it.
  Contents Load();
  /// Throws a SaveError when nothing was written.
  void Write(const SavedValues& changes, bool clearFirst);

 private:
  std::string PathOf(std::string_view name) const;
  /// False while the folder cannot be made.
  bool Lock();
  Contents Restore() const;
  void KeepGoodCopy(const SavedValues& values) const;
  void MoveDamagedSaveAside();

  std::string folder;
  int lock = -1;
  bool damaged = false;  ///< a damaged save still lies where the new one belongs
  std::unique_ptr<SaveFile> file;
};

}  // namespace ink
