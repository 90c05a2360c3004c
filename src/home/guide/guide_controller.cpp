#include "home/guide/guide_controller.h"

#include "battle/fight_manager.h"
#include "battle_ui/main_canvas.h"
#include "home/guide/guide_copy.h"
#include "home/guide/guide_mask.h"
#include "home/guide/guide_process.h"
#include "platform/base/per_run.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace ink {
namespace {

/// The one overlay of the run.
struct GuideInstance {
  Ref<GuideController> overlay;
};

Ref<GuideController>& Held() { return PerRun<GuideInstance>().overlay; }

}  // namespace

GuideController& GuideController::Instance() {
  if (!Held()) {
    Node& node = Make("UI/GuideMask", &MainCanvas::Instance()->GetNode());
    node.SetLocalScale(1);
    node.SetLocalPosition(Vec3(0));
    Held() = node.Get<GuideController>();
  }
  return *Held();
}

bool GuideController::HaveGuideMask() { return static_cast<bool>(Held()); }

void GuideController::OnWake() {
  if (Held() && Held() != this) {
    GetNode().DestroyNow();
    return;
  }
  Held() = this;
  guideMask = GetNode().Get<GuideMask>();
  if (guideMask) guideMask->Rest();
}

void GuideController::ResetGuide() {
  if (currUI) currUI->DestroyNow();
  currUI = nullptr;
  srcUI = nullptr;
}

void GuideController::ClearGuide() {
  if (Held() == this) Held() = nullptr;
  FightManager::Instance().isPau = false;
  GetNode().Destroy();
}

void GuideController::ShowGuide() {
  FightManager::Instance().isPau = true;
  Dispatch(&GuideProcess::CountProcess);
}

void GuideController::ShowMallGuide() { Dispatch(&GuideProcess::MallProcess); }
void GuideController::ShowUpgradeGuide() { Dispatch(&GuideProcess::UpgradeProcess); }
void GuideController::ShowHeroGuide() { Dispatch(&GuideProcess::HeroProcess); }
void GuideController::ShowStoreGuide() { Dispatch(&GuideProcess::StoreProcess); }
void GuideController::ShowEventGuide() { Dispatch(&GuideProcess::EventProcess); }
void GuideController::ShowPassGuide() { Dispatch(&GuideProcess::PassProcess); }

void GuideController::Dispatch(void (GuideProcess::*lesson)()) {
  // A step whose control is not on the screen shows nothing; a new overlay must not then stay up unseen, keeping
  // other screens away.
  const auto unused = [this] { return steps == 0 && !guideMask->dragHint->IsActive(); };
  const bool fresh = unused();
  (GetNode().Require<GuideProcess>().*lesson)();
  if (!fresh || !unused() || GetNode().IsDoomed()) return;
  if (Held() == this) Held() = nullptr;
  GetNode().Destroy();
}

Node& GuideController::GuideClick(Node& ui, Vec3 clickPos) {
  FightManager::Instance().isPau = true;
  guideMask->CloseDialog();
  return Focus(ui, clickPos);
}

Node& GuideController::GuideDialog(Node& ui, const std::string& content, Vec3 clickPos, Vec3 uiPos) {
  guideMask->ShowDialog(ui, content, uiPos);
  Button* button = ui.Get<Button>();
  if (button == nullptr) button = ui.GetInChildren<Button>();
  Node& copy = Focus(ui, clickPos);
  if (button != nullptr) BindButton(*button, nullptr);
  return copy;
}

Node& GuideController::Focus(Node& ui, Vec3 clickPos) {
  ResetGuide();
  ++steps;
  // Above the screens opened since the overlay was made, one of which holds the control.
  GetNode().MoveLast();
  srcUI = ui;
  Node& copy = MakeGuideCopy(ui, GetNode());
  copy.SetPosition(ShownAt(ui));
  // Above the dark layer, which its cut-out draws, and below the pointer and the dialog.
  copy.SetSiblingIndex(guideMask->touchZone->SiblingIndex() + 1);
  currUI = copy;
  guideMask->MaskRect(copy, clickPos);
  return copy;
}

Vec3 GuideController::ShownAt(const Node& control) const {
  // Root canvases of different cameras stand apart in the world while covering the same screen, so a control's
  // place is carried over through its canvas when the overlay lies on another (the commander lesson raises it to the
  // preview's canvas).
  const Canvas* from = Canvas::RootOf(control);
  const Canvas* to = Canvas::RootOf(GetNode());
  if (from == nullptr || to == nullptr || from == to) return control.Position();
  return to->GetNode().ToWorld(from->GetNode().ToLocal(control.Position()));
}

void GuideController::BindButton(Button& button, std::function<void()> callback) {
  if (_bindButton) _bindButton->onClick.Disconnect(this);
  _btnCallback = std::move(callback);
  _bindButton = button;
  boundStep = steps;
  button.onClick.Connect(this, &GuideController::OnClickButton);
}

void GuideController::OnClickButton() {
  if (_bindButton) _bindButton->onClick.Disconnect(this);
  _bindButton = nullptr;
  if (_btnCallback) std::exchange(_btnCallback, nullptr)();
  // The button's own handler may already have moved the lesson on; its step stays.
  if (steps != boundStep || GetNode().IsDoomed()) return;
  ResetGuide();
  guideMask->Block();
}

void GuideController::OnFrame() {
  if (!srcUI || !currUI) return;
  const Vec3 at = ShownAt(*srcUI);
  const Vec3 moved = at - currUI->Position();
  currUI->SetPosition(at);
  currUI->SetLocalScale(srcUI->LocalScale());
  if (moved == Vec3(0)) return;
  // The hole and the pointer go with it.
  guideMask->touchZone->Move(moved);
  guideMask->chickImage->Move(moved);
  guideMask->PlaceShade();
}

void GuideController::OnDestroyed() {
  if (Held() == this) Held() = nullptr;
  if (_bindButton) _bindButton->onClick.Disconnect(this);
}

}  // namespace ink
