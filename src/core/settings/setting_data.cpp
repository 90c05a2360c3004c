/*
 * Keeps three player settings as integers in the key-value store and hands sound and quality on to
 * the audio manager and the screen. No copy is held here: each getter reads the store again. Init
 * passes two getters through their own setters, so the first run also writes the defaults down.
 */
#include "core/settings/setting_data.h"

#include "core/audio/audio_manager.h"
#include "platform/host/screen.h"
#include "platform/storage/key_value_store.h"

namespace ink {
namespace {

constexpr std::string_view kSoundKey = "SoundEnable";
constexpr std::string_view kQualityKey = "GraphicQualityLevel";
constexpr std::string_view kVibrateKey = "VibrateEnable";

// Saves the store after each write, so a change does not wait for some later save.
void Save(std::string_view key, int value) {
  KeyValueStore::Instance().SetInt(key, value);
  KeyValueStore::Instance().Save();
}

}  // namespace

void SettingData::Init() {
  SetSoundEnable(SoundEnable());
  SetGraphicQualityLevel(GraphicQualityLevel());
}

bool SettingData::SoundEnable() { return KeyValueStore::Instance().GetInt(kSoundKey, 1) > 0; }

void SettingData::SetSoundEnable(bool enabled) {
  Save(kSoundKey, enabled ? 1 : 0);
  AudioManager::Instance().SetVolume(enabled ? 1 : 0);
}

// With nothing saved, the screen's current level is the answer, and Init then stores it as the
// player's own.
int SettingData::GraphicQualityLevel() {
  return KeyValueStore::Instance().GetInt(kQualityKey, Screen::Instance().qualityLevel);
}

void SettingData::SetGraphicQualityLevel(int level) {
  Save(kQualityKey, level);
  Screen::Instance().qualityLevel = level;
}

bool SettingData::VibrateEnable() { return KeyValueStore::Instance().GetInt(kVibrateKey, 1) > 0; }

void SettingData::SetVibrateEnable(bool enabled) { Save(kVibrateKey, enabled ? 1 : 0); }

}  // namespace ink
