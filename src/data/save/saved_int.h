#pragma once

#include <string>
#include <string_view>

/// The accessors `Name()` and `SetName(value)` of the whole number saved under the key "Name".
#define INK_SAVED_INT(Name, fallback)                       \
  static int Name() { return saved::Get(#Name, fallback); } \
  static void Set##Name(int value) { saved::Set(#Name, value); }

/// Whole numbers in the save. Nothing is cached, so every screen reads what any other has written.
namespace ink::saved {

int Get(std::string_view key, int fallback = 0);
/// Writes, and asks for a save.
void Set(std::string_view key, int value);
/// Writes; the value reaches the disk with the next save.
void Note(std::string_view key, int value);

/// One key of a family: "CardLevel1001".
inline std::string Key(std::string_view stem, int index) { return std::string(stem) + std::to_string(index); }

}  // namespace ink::saved
