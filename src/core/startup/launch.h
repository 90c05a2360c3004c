#pragma once

#include "core/startup/pictures_ahead.h"
#include "platform/scene/component.h"

namespace ink {

class CanvasGroup;

/// Shows the first scene for a while, making the large pictures of the screens meanwhile, and then loads "Launch".
class Loading : public Component {
 public:
  float waitTime = 10;  ///< game time

  void OnFrame() override;

 private:
  PicturesAhead pictures;
};

/// The start-up object: it sets the device up, loads "Main" and fades its cover away over it.
class Launch : public Component {
 public:
  static void OnGameStart() { PrevCheckData(); }
  /// Spares a veteran the early lessons, and wipes the save of a player who never finished the first.
  static void PrevCheckData();
  static void OnFBInited();

  // Set by the scene.
  Ref<CanvasGroup> mask;

  void InitSDK() { EnterGame(); }
  void EnterGame();
  void LoadGameScene();

  void OnFirstFrame() override;
};

}  // namespace ink
