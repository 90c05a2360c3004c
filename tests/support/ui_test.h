#pragma once

#include "content/ui/kit/kit.h"
#include "content/ui/widgets.h"
#include "platform/host/input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "support/engine_test.h"

namespace ink {

/// An engine with a root canvas, the shared widgets and a finger. One canvas unit is one pixel.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    content::RegisterWidgets();
    camera.viewHeight = Canvas::kViewHeight;
    canvas.Add<Canvas>(&camera);
  }

  static Vec2 CenterOf(Node& node) { return Canvas::ScreenArea(node).Center(); }

  void Tap(Node& node) { Drag(CenterOf(node), Vec2(0), 0); }
  void Drag(Vec2 from, Vec2 by, int frames) {
    Input::PostPress(from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      Input::PostMove(from + by * static_cast<float>(i) / static_cast<float>(frames));
      Frames(1);
    }
    Input::PostRelease(from + by);
    Frames(1);
  }

  Camera& camera = Node::Create("UI_Camera").Add<Camera>();
  Node& canvas = Node::Create("Canvas");
};

}  // namespace ink
