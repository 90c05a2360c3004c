#pragma once

#include "core/scene_singleton.h"
#include "platform/scene/signal.h"

namespace ink {

/// A full-screen wipe: the first child turns and shrinks to show the scene, and grows back to hide it.
class LevelLoading : public SceneSingleton<LevelLoading> {
 public:
  void Show(Callback<> callback);
  void Hide(Callback<> callback);

  void OnFirstFrame() override;

 private:
  Ref<Node> _root;
};

/// Makes its button step through the first three scenes.
class ChangeScene : public Component {
 public:
  void OnSelfClicked();

  void OnFirstFrame() override;
};

}  // namespace ink
