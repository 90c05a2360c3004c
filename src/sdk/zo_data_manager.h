#pragma once

#include "platform/scene/component.h"
#include "platform/storage/key_value_store.h"

namespace ink {

/// The publisher's own sound and vibration switches. The settings pop-up keeps others.
class ZODataManager : public Component {
 public:
  /// The first one that woke, or null.
  static ZODataManager* Find() { return PerRun<Ref<ZODataManager>>().Get(); }

  int GetSoundSetting() const { return KeyValueStore::Instance().GetInt(kSoundKey, 1); }
  void SetSound(int value) { KeyValueStore::Instance().SetInt(kSoundKey, value); }
  int GetVirbaSetting() const { return KeyValueStore::Instance().GetInt(kVibrationKey, 1); }
  void SetVirba(int value) { KeyValueStore::Instance().SetInt(kVibrationKey, value); }

  void OnWake() override {
    if (Find() == nullptr) PerRun<Ref<ZODataManager>>() = this;
  }

 private:
  static constexpr const char* kSoundKey = "SOUNFKEY";
  static constexpr const char* kVibrationKey = "VIRBATIONKEY";
};

}  // namespace ink
