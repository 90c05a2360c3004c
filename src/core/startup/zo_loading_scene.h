#pragma once

#include "core/startup/pictures_ahead.h"
#include "platform/scene/component.h"

namespace ink {

class Image;
class Text;

/// Loads "Main" in the background behind a percentage that climbs by one a frame, making the large pictures of the
/// screens meanwhile.
class ZoLoadingScene : public Component {
 public:
  // Set by the scene.
  Ref<Text> txt;
  Ref<Image> fillImg;

  void OnWake() override;
  void OnEnabled() override;

 private:
  Routine LoadMain();
  void ShowProgress();

  int currentProgress = 0;
  int targetProgress = 0;
  PicturesAhead pictures;
};

}  // namespace ink
