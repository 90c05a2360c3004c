/*
 * Puts flat practice ground under the game's home screen and turns points of that ground into
 * pointer input, which goes through the same input queue as a player's touch.
 */
#include "battle_ui/battle_ui_test.h"

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "data/cards/card_model.h"
#include "driver/practice_field.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace ink {
namespace {

Drawable& StageGround() {
  // The battlefield has to be built before the ground is looked up by its path.
  BuildBareBattlefield();
  BuildPracticeGround();
  return *Scene::Instance().Find("/practice/Ground")->GetInChildren<Drawable>();
}

}  // namespace

BattleUiTest::BattleUiTest() : ground(StageGround()) { driver.Frames(1); }

Vec2 BattleUiTest::ScreenOf(Vec3 ground) { return Vec2(Camera::Main()->WorldToScreen(ground)); }

Vec2 BattleUiTest::DriverPoint(Vec3 ground) {
  // Flips the height: on a screen 1334 high, y = 1000 becomes 334.
  const Vec2 screen = ScreenOf(ground);
  return {screen.x, static_cast<float>(Screen::Instance().size.y) - screen.y};
}

void BattleUiTest::Press(Vec3 ground) {
  Input::PostPress(ScreenOf(ground));
  driver.Frames(1);
}

void BattleUiTest::Move(Vec3 ground) {
  Input::PostMove(ScreenOf(ground));
  driver.Frames(1);
}

void BattleUiTest::Release() {
  // Lets go wherever the pointer last was, so a Move decides where a stroke ends.
  Input::PostRelease(Input::Pointer());
  driver.Frames(1);
}

void BattleUiTest::HoldRifleman() {
  canvas.SelectHoldType(Enums::EntityType::Pistol, *CardModel::Instance().GetCardById(kRiflemanCard), 1);
  FightManager::Instance().isFightStart = true;
}

int BattleUiTest::TroopCount() { return static_cast<int>(EntityManager::Instance().soldiersEntityList.size()); }

}  // namespace ink
