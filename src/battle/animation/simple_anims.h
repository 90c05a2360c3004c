#pragma once

#include "battle/animation/anim_base.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/image.h"

namespace ink {

/// The images of a hit-point bar that a template may give a facade: hidden at death, and destroyed with the unit.
template <class Base>
class WithGivenBar : public Base {
 public:
  Ref<Image> hpImage;
  Ref<Image> curHpImage;

  void OnDestroyed() override {
    for (const Ref<Image>& image : {hpImage, curHpImage}) {
      if (image) image->GetNode().Destroy();
    }
  }

 protected:
  void HideBar() const {
    for (const Ref<Image>& image : {hpImage, curHpImage}) {
      if (image) image->SetActive(false);
    }
  }
};

/// The facade of a vehicle.
class TankAnim : public WithGivenBar<MachineAnim> {
 public:
  void PlayAttackAnim() override { SetTrigger("isAtk"); }
  void PlayIdleAnim() override { SetBool("isRun", false); }
  void PlayMoveAnim() override { SetBool("isRun", true); }
  void PlaydeadAnim() override {
    HideBar();
    SetBool("isDie", true);
  }
};

/// The facade of infantry, over baked clips.
class GpuAnim : public WithGivenBar<PlayerAnim<ClipPlayer>> {
 public:
  void PlayAttackAnim() override { CrossFade("run"); }
  void PlayIdleAnim() override { CrossFade("idle", 0.8F); }
  void PlayMoveAnim() override { CrossFade("run"); }
  void PlaydeadAnim() override {
    HideBar();
    CrossFade("die", 0);
  }
  void PlayLiftAnim() override { CrossFade("lift"); }
  void PlayFallAnim() override { CrossFade("fall"); }
  void StopAnim() override {
    if (ClipPlayer* clips = GetPlayer()) clips->Stop();
  }
  void PlayFlyAnim() override { CrossFade("fly1"); }
  void PlayShowAnim() override { CrossFade("show", 0); }
  void PlayDropAnim() override { CrossFade("fly2"); }

 private:
  void CrossFade(std::string_view clip, float seconds = 0.2F) {
    if (ClipPlayer* clips = GetPlayer()) clips->CrossFade(clip, seconds);
  }
};

/// The facade of the giant ape, which only shows off.
class KingKongAnim : public MachineAnim {
 public:
  void PlayShow() override { SetTrigger("isShow"); }
  void PlayShowAnim() override { SetTrigger("isShow"); }
};

/// The facade of a unit that at most has a death to show.
class EmptyAnim : public MachineAnim {
 public:
  void PlaydeadAnim() override { SetBool("isDie", true); }
};

}  // namespace ink
