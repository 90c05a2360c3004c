/*
 * Stops time, asks AimFrame on each frame until it yields a ground point, then puts a Nuke there
 * and removes itself; ExitClick leaves without one.
 */
#include "battle_ui/nuke_pop.h"

#include "battle/skills/strikes.h"
#include "battle_ui/target_ground.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"

namespace ink {

void NukePop::OnFirstFrame() {
  Time::SetScale(0);
  isUI = false;
  exitBtn->onClick.Connect(this, &NukePop::ExitClick);
  if (aim) aim->SetActive(false);
}

void NukePop::OnFrame() {
  const std::optional<Vec3> point = AimFrame(isUI, aim.Get());
  if (!point) return;
  auto& nuke = Template::Load("Other/Nuke").MakeAt(*point).Require<Nuke>();
  GetNode().Destroy();
  nuke.point = *point;
}

void NukePop::ExitClick() {
  // The first frame set the scale to 0, so giving up has to start time again.
  Time::SetScale(1);
  GetNode().Destroy();
  isUI = true;
}

}  // namespace ink
