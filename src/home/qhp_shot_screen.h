#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace ink {

/// Writes what the screen shows to a PNG file beside the game's data folder, for the developers of test builds.
class QHPShotScreen : public Component {
 public:
  /// The battlefield as the main camera sees it, without the interface.
  void ShotScreen() { Start(Capture(false)); }
  /// The whole screen with its interface.
  void ShotScreenUI() { Start(Capture(true)); }

  /// The file for a shot taken at that many seconds since 1970: in the folder that holds the data folder. Empty when
  /// the game keeps no files.
  static std::string ShotPath(const std::string& dataFolder, double seconds);

 private:
  static Routine Capture(bool withUi);
};

}  // namespace ink
