#pragma once

#include "battle/animation/anim_base.h"
#include "platform/render/drawable.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

class AudioClip;

/// The facade of a character with sounds of its own and a hit-point bar on the root canvas.
class CharacterAnim : public MachineAnim {
 public:
  // Set by the template.
  bool isHp = false;     ///< it has a bar
  int hp_Position = 40;  ///< the bar's height above the unit, in canvas units
  float dis = -200;      ///< below this z the bar hides
  const AudioClip* atkSound = nullptr;
  const AudioClip* skillSound = nullptr;
  const AudioClip* runSound = nullptr;

  void PlayAttackAnim() override;
  void PlayIdleAnim() override;
  void PlayMoveAnim() override;
  void PlaydeadAnim() override;
  void PlayConjureAnim() override;
  void PlayBreatheShow() override { SetBool("uiShow", true); }
  void PlayShow() override { SetTrigger("isShow"); }
  void PlayShowAnim() override { SetTrigger("isShow"); }
  void StopAnim() override { SetAnimSpeed(0); }
  void SetAnimSpeed(float speed) override;
  void PlayAppear();
  void RunAudio() const;
  void HiddenHpImg() const;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override { DestroyBar(); }

 protected:
  explicit CharacterAnim(const char* barPath) : barPath(barPath) {}
  virtual void ScrollTreads(float /*speed*/) {}

 private:
  void DestroyBar() const;

  const char* barPath;
  Ref<Node> hpImage;
  Ref<Image> curHpImage;
  Ref<Text> hpText;
};

/// The commander's facade.
class CommderAnim : public CharacterAnim {
 public:
  CommderAnim() : CharacterAnim("Other/HeroHpBar") {}
};

/// The facade of bosses and summoned robots.
class HeroAnim : public CharacterAnim {
 public:
  HeroAnim() : CharacterAnim("Other/BossHpBar") {}

  // Set by the template.
  Ref<Drawable> uv;  ///< its treads run while it moves

  void PlayShow() override;

 private:
  void ScrollTreads(float speed) override {
    if (uv) uv->material.SetFloat("_XScrollSpeed1", speed);
  }
};

}  // namespace ink
