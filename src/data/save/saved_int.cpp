/*
 * Reads and writes whole numbers straight through the key-value store; Set is Note followed by a
 * request to save.
 */
#include "data/save/saved_int.h"

#include "platform/storage/key_value_store.h"

namespace ink::saved {

int Get(std::string_view key, int fallback) { return KeyValueStore::Instance().GetInt(key, fallback); }

void Set(std::string_view key, int value) {
  Note(key, value);
  KeyValueStore::Instance().Save();
}

void Note(std::string_view key, int value) { KeyValueStore::Instance().SetInt(key, value); }

}  // namespace ink::saved
