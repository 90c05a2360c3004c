/*
 * Turns points on the battlefield into pointer input, giving each event one frame to be handled,
 * and reads the paint back from the ground found at construction.
 */
#include "support/battle_ui_test.h"

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "data/cards/card_model.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scene.h"

namespace ink {
namespace {

/// The ground of the map that the game has laid for the next level.
Drawable& LaidGround() {
  const Node& maps = *Scene::Instance().Find("/SceneArrangementBox");
  return *maps.Children().front()->Find("Ground")->GetInChildren<Drawable>();
}

}  // namespace

// PlayTest is constructed before the members, so its setup has run by the time LaidGround searches
// the scene.
BattleUiTest::BattleUiTest() : ground(LaidGround()) { driver.Frames(1); }

Vec2 BattleUiTest::ScreenOf(Vec3 ground) { return Vec2(Camera::Main()->WorldToScreen(ground)); }

Vec2 BattleUiTest::DriverPoint(Vec3 ground) {
  const Vec2 screen = ScreenOf(ground);
  // Flips y: on a screen 1000 high, 300 up from the bottom becomes 700 down from the top.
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
  Input::PostRelease(Input::Pointer());
  driver.Frames(1);
}

void BattleUiTest::HoldRifleman() {
  canvas.SelectHoldType(Enums::EntityType::Pistol, *CardModel::Instance().GetCardById(kRiflemanCard), 1);
  // A fight with waves to come, so that it is not over before it starts.
  FightManager::Instance().InitFightLevel(1);
  FightManager::Instance().isFightStart = true;
}

bool BattleUiTest::PaintedAt(Vec3 point) const {
  const RenderTexture& paint = *ground.material.paint;
  const Vec2 size(paint.Size());
  const Vec3 local = ground.GetNode().ToLocal(point);
  // Local zero falls in the middle of the paint: with an extent of 20, x = 5 gives 5 / 20 + 0.5 =
  // 0.75, column 192 of 256. Rows run the other way, so z = 5 is row 64.
  const Vec2 uv = Vec2(local.x, local.z) / ground.material.paintExtent + 0.5F;
  return paint.IsPainted(IVec2(uv.x * size.x, size.y - uv.y * size.y));
}

int BattleUiTest::TroopCount() { return static_cast<int>(EntityManager::Instance().soldiersEntityList.size()); }

}  // namespace ink
