/*
 * Plays a character's animations and sounds, and keeps its hit-point bar above it on the root
 * canvas. The play calls set parameters of the animation machine, while the bar follows the hit
 * points of the EntityBase on the same node: it is made on the first frame, brought up to date in
 * OnFrame, and destroyed on death or when the component is disabled.
 */
#include "battle/animation/hero_anims.h"

#include "battle/audio_base.h"
#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "battle/units/entity_base.h"
#include "platform/base/random.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"

namespace ink {

void CharacterAnim::PlayAttackAnim() {
  PlaySound(atkSound);
  SetTrigger("isAtk");
  ScrollTreads(0);
}

void CharacterAnim::PlayIdleAnim() {
  SetBool("isRun", false);
  ScrollTreads(0);
}

void CharacterAnim::PlayMoveAnim() {
  SetBool("isRun", true);
  ScrollTreads(-0.6F);
}

void CharacterAnim::PlaydeadAnim() {
  SetBool("isDie", true);
  PlaySound("Sound/HQExplosion");
  DestroyBar();
}

void CharacterAnim::PlayConjureAnim() {
  PlaySound(skillSound);
  SetTrigger("isSkill");
}

void CharacterAnim::SetAnimSpeed(float speed) {
  if (AnimationMachine* machine = GetPlayer()) machine->SetSpeed(speed);
}

void CharacterAnim::PlayAppear() {
  SetTrigger("isAppear");
  PlaySound("Sound/CommanderSkillSummon");
}

void CharacterAnim::RunAudio() const { PlaySound(runSound); }

void CharacterAnim::HiddenHpImg() const {
  if (hpImage) hpImage->SetActive(false);
}

// Reached from both death and OnDisabled, and by units that never had a bar, so hpImage is tested
// first.
void CharacterAnim::DestroyBar() const {
  if (hpImage) hpImage->Destroy();
}

void CharacterAnim::OnFirstFrame() {
  // Without a bar hpImage stays empty, which is what the other bar methods test.
  if (!isHp) return;
  hpImage = Make(barPath, &FightView::Instance()->RootCanvas());
  curHpImage = hpImage->Child(1).Require<Image>();
  hpText = hpImage->Child(2).Require<Text>();
  HiddenHpImg();
}

void CharacterAnim::OnFrame() {
  if (!hpImage) return;
  const EntityBase& unit = GetNode().Require<EntityBase>();
  if (Position().z < dis) return HiddenHpImg();
  // A unit not yet hurt stops here, so its bar stays hidden as OnFirstFrame left it.
  if (unit.hpValue < 0 || unit.hpValue >= unit.maxHpValue) return;
  hpImage->SetActive(true);
  hpImage->GetRect().SetAnchoredPosition(FightView::Instance()->CanvasPoint(Position()) + Vec2(0, hp_Position));
  curHpImage->fillAmount = static_cast<float>(unit.hpValue / unit.maxHpValue);
  // The cast drops the fraction: 99.7 shows as 99.
  hpText->text = std::to_string(static_cast<std::int64_t>(unit.hpValue));
}

void HeroAnim::PlayShow() {
  if (Random::Cosmetic().Int(0, 10) < 8 && !FightManager::Instance().isFightBouns) CharacterAnim::PlayShow();
}

}  // namespace ink
