#include "content/ui/home_veil.h"

#include "battle_ui/main_canvas.h"
#include "home/home_ui.h"
#include "platform/ui/canvas.h"

namespace ink::content {
namespace {

/// Shows or hides the home screen without stopping it, so that its counters, dots and reward targets keep working.
void ShowHome(bool shown) {
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  if (!canvas || !canvas->homeUI) return;
  Node& home = canvas->homeUI->GetNode();
  CanvasGroup* group = home.Get<CanvasGroup>();
  if (group == nullptr) group = &home.Add<CanvasGroup>();
  group->SetAlpha(shown ? 1 : 0);
  group->blocksRaycasts = shown;
}

}  // namespace

void HomeVeil::OnEnabled() {
  hiding = true;
  ShowHome(false);
}

void HomeVeil::OnDisabled() {
  hiding = false;
  // Pages open over one another, such as a card grid over the pass: the home shows again when the last one goes.
  const Ref<MainCanvas> canvas = MainCanvas::Instance();
  if (!canvas) return;
  for (Node* page : canvas->GetNode().Children()) {
    const HomeVeil* veil = page->Get<HomeVeil>();
    if (veil != nullptr && veil != this && veil->hiding) return;
  }
  ShowHome(true);
}

}  // namespace ink::content
