#pragma once

namespace ink {

/// The player's settings. Each setter saves and takes effect at once.
class SettingData {
 public:
  /// Applies the saved sound switch and quality level.
  static void Init();

  static bool SoundEnable();
  static void SetSoundEnable(bool enabled);
  static int GraphicQualityLevel();
  static void SetGraphicQualityLevel(int level);
  static bool VibrateEnable();
  static void SetVibrateEnable(bool enabled);
};

}  // namespace ink
