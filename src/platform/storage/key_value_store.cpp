/*
 * Serves reads from memory and queues changed values separately, so that a commit writes only what
 * the disk lacks. Setters never touch the disk; a commit does, at the frame's end or when called
 * directly, and a failed one leaves the queue intact.
 */
#include "platform/storage/key_value_store.h"

#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/storage/save_file.h"
#include "platform/storage/save_folder.h"

namespace ink {

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open(const std::string& folder) {
  // The old folder goes first because its descriptor holds the lock: opening the same folder again
  // would otherwise be refused.
  disk.reset();
  auto opened = std::make_unique<SaveFolder>(folder);
  SaveFolder::Contents contents = opened->Load();
  disk = std::move(opened);
  values = std::move(contents.values);
  cleared = false;
  // Restored values are not in the save yet, so all of them are queued and the commit below writes
  // them.
  unsaved = contents.restored ? values : SavedValues();
  Commit();
}

const SavedValue* KeyValueStore::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found != values.end() ? &found->second : nullptr;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  // get_if gives null for a null pointer as well as for another type, so both cases end in the
  // fallback.
  const int* value = std::get_if<int>(Find(key));
  return value != nullptr ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(Find(key));
  return value != nullptr ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value != nullptr ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, SavedValue value) {
  // Equality includes the type: a float 1 over an int 1 still counts as a change.
  if (const SavedValue* old = Find(key); old != nullptr && *old == value) return;
  if (disk) unsaved.insert_or_assign(std::string(key), value);
  values.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::DeleteAll() {
  values.clear();
  unsaved.clear();
  cleared = true;
}

void KeyValueStore::EndFrame() {
  // While saving fails, only the retry time counts, so repeated save requests do not reach the
  // disk every frame.
  if (failing ? Time::Real() >= retryTime : saveAsked) Commit();
}

void KeyValueStore::Commit() {
  constexpr double kRetrySeconds = 1;
  saveAsked = false;
  if (!disk || (unsaved.empty() && !cleared)) return;
  try {
    disk->Write(unsaved, cleared);
  } catch (const SaveError& error) {
    if (!failing) Log::Error(fmt::format("cannot save, and will keep trying: {}", error.what()));
    failing = true;
    retryTime = Time::Real() + kRetrySeconds;
    return;
  }
  if (failing) Log::Info("saving works again");
  failing = cleared = false;
  unsaved.clear();
}

}  // namespace ink
