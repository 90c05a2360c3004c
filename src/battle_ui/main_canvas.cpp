/*
 * Runs the battle screen: turns a held finger into a stroke of troops paid for with ink, and
 * passes the battle's requests on to the HUD or opens pop-ups for them. SelectHoldType picks the
 * card, then OnFrame refills ink and calls Draw, which casts a ray to the ground, spaces points
 * along the finger's path, pays through InkCheck and places troops. dotList holds the stroke's
 * points, while _uv remembers where its painted trail last ended. The trail goes to a texture that
 * GetGround binds to the map's ground, so that texture must be created first.
 */
#include "battle_ui/main_canvas.h"

#include <fmt/format.h>

#include "battle/entity_factory.h"
#include "battle/field/scene_arrangement_box.h"
#include "battle/field/soldiers_box.h"
#include "battle/fight_manager.h"
#include "battle/units/enemy_entity.h"
#include "battle_ui/enemy_pos_tip.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/revive_pop.h"
#include "battle_ui/skill_pop.h"
#include "battle_ui/upgrade_btn.h"
#include "core/audio/audio_manager.h"
#include "core/game_timer.h"
#include "core/input_util.h"
#include "core/notch.h"
#include "core/settings/setting_data.h"
#include "data/cards/card_upgrade_models.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "home/level_box_anim.h"
#include "platform/base/log.h"
#include "platform/host/input.h"
#include "platform/navigation/path_graph.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_channel.h"
#include "sdk/zo_manager.h"
#include "store/goods/bundle.h"
#include "store/offers/begin_pack_pop.h"

namespace ink {
namespace {

constexpr float kRayLength = 1000;
constexpr float kStrokeHeight = 0.25F;  ///< where the points of a stroke lie
constexpr float kFirstDrop = 6;         ///< the first troop of a stroke falls from this high above its point
constexpr float kLaterDrop = 3;
constexpr float kSampleShare = 0.9F;  ///< of the spacing, between the points tried along the finger's path
constexpr float kProbeHeight = 10;
constexpr float kProbeLength = 100;
constexpr float kReInkSeconds = 1;
constexpr float kTinyDistance = 0.00001F;
/// The pen's disc is drawn in wedges of this many radians.
constexpr float kWedge = 0.2F;
constexpr float kFullTurn = 6.28318F;

constexpr Vec2 kNotchTop{0, -50};
constexpr Vec2 kNotchBottom{0, 45};
constexpr Vec2 kPlainBottom{0, 15};

constexpr float kShakeSeconds = 0.5F;
constexpr float kShakeStrength = 3;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

constexpr float kNextLevelDelay = 0.1F;
constexpr double kDebugTapSeconds = 0.7;
constexpr int kDebugTaps = 5;

// Looked up afresh at the card's current level on each call. The row can be null, which callers
// count as zero ink and zero refill.
const BaseCardUpgradeVO* InkCardRow() {
  return BaseCardUpgradeModel::Instance().GetBaseCardUpgradeByIdLevel(kInkCard, GameData::GetCardLevel(kInkCard));
}

// The mask layer is included so that a mask in front of the ground catches the ray, letting Draw
// refuse the spot instead of seeing through to the ground behind.
Layers DrawLayers() { return LayerNamed("Ground") | LayerNamed("DotMask"); }

}  // namespace

MainCanvas::~MainCanvas() = default;

void MainCanvas::OnWake() {
  FightView::OnWake();
  // The base class may have ended this component during its own wake, in which case nothing more
  // is set up.
  if (!IsAlive()) return;
  SettingData::Init();
  // The game scene starts with no pop-up open, whatever was open when the game was last closed.
  GuideData::ResumeAfterRestart();
  GameData::BalanceChanged().Connect(this, [this] {
    if (homeUI) homeUI->UpdateUI();
  });
  dotList.clear();
  ReInk();
  canDraw = true;
}

void MainCanvas::OnFirstFrame() {
  UpdateUI();
  homeUI->CheckShowFreeDiam();
  AudioManager::Instance().PlayBgMusic("Sound/BGM");
  // paint owns the texture and _rt only refers to it. Ground bound by GetGround before this point
  // would receive no texture.
  paint = std::make_unique<RenderTexture>(IVec2(kPaintSize));
  _rt = paint.get();
  IsDraw = false;
  mainCam = Camera::Main();
  if (!pathFinder) pathFinder = Scene::Instance().FindComponent<PathGraph>();
  if (const Ref<SceneArrangementBox> field = SceneArrangementBox::Instance()) field->ClearBox();
  CheckGuide();
  PluginManager::Instance().InitPurchase();
}

void MainCanvas::OnDestroyed() {
  // The material lets go of the texture before it is freed, so the ground is not left pointing at
  // a destroyed one.
  if (_map) _map->material.SetTexture("_PaintTex", nullptr);
  paint.reset();
}

// The ink pool.

void MainCanvas::ReInk() {
  const BaseCardUpgradeVO* row = InkCardRow();
  MaxInk = GameData::AddInk() + static_cast<float>(row != nullptr ? row->InkVolume : 0);
  // The bonus counts only while at least one whole unit of its time remains. It is tested here
  // alone, so MaxInk keeps the bonus after the time runs out until the pool is next reset.
  if (GameData::AddInkTime() - GameTimer::From1970Timestamp() >= 1) {
    MaxInk += GloBalModel::Value(Enums::GlobalNum::StimpackInk);
  }
  RestInk = MaxInk;
  SetInkFill(1);
}

void MainCanvas::ReInk(float value) {
  RestInk += value;
  SetInkFill(RestInk / MaxInk);
}

void MainCanvas::AutoReInk() {
  RestInk = std::min(RestInk + reInkValue, MaxInk);
  SetInkFill(RestInk / MaxInk);
}

// Takes the whole cost or nothing. With 10 ink and a cost of 4, two calls succeed and leave 2; the
// third returns false and the 2 remain.
bool MainCanvas::InkCheck() {
  if (RestInk < costInk) return false;
  RestInk -= costInk;
  SetInkFill(RestInk / MaxInk);
  return true;
}

void MainCanvas::SetInkFill(float fill) {
  if (inkImg) inkImg->fillAmount = fill;
  if (inkText) inkText->text = fmt::format("{}", RestInk);
}

// The deck.

void MainCanvas::InitBtnbox() {
  // Every child of btnBox must carry an UpgradeBtn, as Require is used on each without a test.
  for (Node* button : btnBox->Children()) button->Require<UpgradeBtn>().InitInfo();
  reInkTime = 0;
  const BaseCardUpgradeVO* row = InkCardRow();
  reInkValue = row != nullptr ? row->InkRegenration : 0;
}

void MainCanvas::SelectHoldType(Enums::EntityType type, const CardVO& card, float cardInk) {
  costInk = cardInk;
  // Only the address is kept, so the card must outlive its selection.
  curCard = &card;
  HoldType = type;
  Gap = card.UnitInterval;
  for (Node* node : btnBox->Children()) {
    auto& button = node->Require<UpgradeBtn>();
    button.entityType == HoldType ? button.Slected() : button.UnSelected();
  }
}

// The stroke.

void MainCanvas::OnFrame() {
  reInkTime += Time::Delta();
  // Resets the clock instead of subtracting a second, so a long frame of 2.5 seconds still gives a
  // single refill. This runs before Draw, letting the new ink pay for this frame's troops.
  if (reInkTime >= kReInkSeconds) {
    reInkTime = 0;
    AutoReInk();
  }
  Draw();
}

void MainCanvas::EndStroke() {
  dotList.clear();
  ClearRT();
}

void MainCanvas::Draw() {
  const bool live = HoldType != Enums::EntityType::Null && !InputUtil::CheckMouseOnUI() && canDraw &&
                    FightManager::Instance().isFightStart && curCard != nullptr;
  if (!live) {
    // Only the painted trail goes here; dotList stays until the next press or release that Draw
    // handles.
    ClearRT();
    return;
  }
  // A press starts from an empty list, so the branch for the first point below is taken even if
  // the last stroke was never closed.
  if (Input::Pressed()) EndStroke();
  if (!Input::Held()) {
    if (Input::Released()) {
      EndStroke();
      // The first battle's lesson ends with the release of its first stroke that placed a troop.
      if (GuideData::GuideCount() == 1 && IsDraw) {
        GuideData::SetGuideCount(2);
        GuideController::Instance().ShowGuide();
      }
    }
    return;
  }
  if (!mainCam) return;
  const std::optional<RayHit> hit = Raycast(mainCam->ScreenRay(Input::Pointer()), kRayLength, DrawLayers());
  // Over a mask or off the ground the frame is skipped but the stroke is kept, so it carries on
  // once the finger is back on open ground.
  if (!hit || hit->collider->GetNode().Tag() == "DotMask") return;

  if (dotList.empty()) {
    const Vec3 point(hit->point.x, kStrokeHeight, hit->point.z);
    // The point is stored before the ink is checked. If the ink falls short, no troop appears and
    // IsDraw stays unchanged, but later frames still measure from this point.
    dotList.push_back(point);
    _uv = hit->uv;
    if (!InkCheck()) return;
    PlaceTroop(point, kFirstDrop);
    IsDraw = true;
    return;
  }

  const Vec3 last = dotList.back();
  const Vec3 toFinger = hit->point - last;
  const float distance = glm::length(toFinger);
  // Guards the division below when the finger has not moved.
  if (distance <= kTinyDistance) return;
  const Vec3 direction = toFinger / distance;
  const float step = kSampleShare * Gap;
  // Tries points from the last placed one towards the finger, so a fast drag leaves no gap. With
  // Gap 1 and 4 units of level path, the tries are at 0, 0.9, 1.8, 2.7 and 3.6; those at 1.8 and
  // 3.6 are far enough from the point before and get troops. Gap must be above zero for the loop
  // to advance.
  for (float along = 0; along < distance; along += step) {
    const Vec3 candidate = last + direction * along;
    if (!CheckPoints(candidate)) continue;
    // Asked after CheckPoints, so refused points cost nothing.
    if (!InkCheck()) {
      // Out of ink, the stroke ends at once; if the finger stays down, the next frame starts a new
      // one.
      EndStroke();
      return;
    }
    dotList.emplace_back(candidate.x, kStrokeHeight, candidate.z);
    PlaceTroop(candidate, kLaterDrop);
    // The first troop placed in a frame paints the whole way to the finger. As _uv then equals the
    // finger's position, further troops in the same frame only repeat the disc there.
    VectorGraphicDraw(hit->uv, _uv);
    _uv = hit->uv;
  }
}

void MainCanvas::PlaceTroop(Vec3 point, float height) {
  Node& troops = SoldiersBox::Instance()->GetNode();
  EntityFactory::Instance().Create(*curCard, point + Vec3(0, height, 0), troops);
}

// A point must be at least Gap from the last one and have no mask on the vertical line through it.
// The probe drops from above because a point worked out between two finger positions has not been
// tested by the camera's ray.
bool MainCanvas::CheckPoints(Vec3 pos) const {
  if (!dotList.empty() && glm::distance(pos, dotList.back()) < Gap) return false;
  const Ray probe{{pos.x, kProbeHeight, pos.z}, {0, -1, 0}};
  return !Raycast(probe, kProbeLength, LayerNamed("DotMask"));
}

void MainCanvas::ClearRT() {
  if (_rt) _rt->Clear();
}

// Paints a line with round ends: a disc at each position, then a quad joining them.
void MainCanvas::VectorGraphicDraw(Vec2 currUV, Vec2 prevUV) {
  if (!_rt) return;
  const Vec2 size(_rt->Size());
  // A texture coordinate's v runs up from the near edge, the texture's rows down from the far one.
  const auto texel = [size](Vec2 uv) { return Vec2(uv.x * size.x, size.y - uv.y * size.y); };
  const Vec2 prev = texel(prevUV);
  const Vec2 curr = texel(currUV);
  const float r = _penScale;
  const auto rim = [r](Vec2 centre, float angle) { return centre + r * Vec2(std::sin(angle), std::cos(angle)); };
  strip.clear();
  // Starts one wedge before zero and runs past the full turn, so the discs close despite rounding
  // in the repeated addition. Each pass adds a wedge of both discs.
  for (float angle = -kWedge; angle < kFullTurn;) {
    strip.push_back(prev);
    strip.push_back(rim(prev, angle));
    angle += kWedge;
    strip.push_back(rim(prev, angle));
    strip.push_back(curr);
    strip.push_back(rim(curr, angle - kWedge));
    strip.push_back(rim(curr, angle));
  }
  _rt->DrawStrip(strip);
  if (glm::distance(currUV, prevUV) > 0) {
    const Vec2 along = curr - prev;
    const float length = glm::length(along);
    const Vec2 unit = length > kTinyDistance ? along / length : Vec2(0);
    // The direction turned by a quarter and scaled to the pen's radius: for a stroke along x with
    // radius 5 it is (0, 5), making the quad 10 wide, as wide as the discs.
    const Vec2 side(-r * unit.y, r * unit.x);
    _rt->DrawQuad({prev + side, prev - side, curr - side, curr + side});
  }
}

void MainCanvas::GetGround(Node& map) {
  Node* ground = map.Find("Ground");
  // A map without this node leaves the earlier _map in place.
  if (ground == nullptr) return;
  _map = ground->GetInChildren<Drawable>();
  if (_map) _map->material.SetTexture("_PaintTex", _rt.Get());
}

// Positions and effects.

Vec2 MainCanvas::UIPosSetMainCanvas(Vec3 targetPos, bool ifUI) const {
  const Camera* camera = ifUI ? UI_Camera.Get() : mainCam.Get();
  if (camera == nullptr) return Vec2(0);
  const Vec2 screen(camera->WorldToScreen(targetPos));
  return Canvas::ScreenToLocal(GetNode(), screen).value_or(Vec2(0));
}

Vec2 MainCanvas::UIPosSetPopCanvas(Vec3 targetPos, bool ifUI) const { return UIPosSetMainCanvas(targetPos, ifUI); }

void MainCanvas::ShakeMainCam() {
  if (mainCam) Tween::Shake(mainCam->GetNode(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
}

// True turns the canvas and drawing on, false turns both off. The two go together so that no
// stroke can be drawn while the canvas is hidden.
void MainCanvas::StopCanvas(bool type) {
  GetNode().Require<Canvas>().SetEnabled(type);
  canDraw = type;
}

void MainCanvas::SetInputEnabled(bool enabled) {
  if (graphicRaycaster) graphicRaycaster->SetEnabled(enabled);
}

void MainCanvas::RescanPaths() {
  if (pathFinder) pathFinder->Scan();
}

void MainCanvas::ShowNextLevel() { CallAfter(kNextLevelDelay, &MainCanvas::ShowNext); }

void MainCanvas::ShowNext() { levelBoxAnim->ShowNext(); }

void MainCanvas::UpdateUI() {
  Rect& home = homeUI->GetRect();
  if (HasNotch()) {
    home.SetOffsets(kNotchBottom, kNotchTop);
  } else {
    // Without a notch just the lower offset is set, and the upper one is handed back as it was.
    home.SetOffsets(kPlainBottom, home.OffsetMax());
  }
  homeUI->UpdateUI();
  fightUI->UpdateUI();
}

void MainCanvas::CheckGuide() {
  // From this level on the beginner pack is offered once a day as the game starts, while it is not bought.
  constexpr int kDailyBeginnerFrom = 26;
  // Unfinished lessons come first, so the pack is not offered while a guide is still running.
  if (GuideData::GuideCount() != GuideData::kDone) {
    GuideController::Instance().ShowGuide();
  } else if (GameData::CurrentLevel() >= kDailyBeginnerFrom && !Bundle::kBeginner.Bought() &&
             ZOManager::Instance().IsADReady(Bundle::kBeginner.product) && GameData::ShowBegin() == 0) {
    // Marked before the pop-up opens, so further calls skip the offer until ShowBegin is 0 again.
    GameData::SetShowBegin(1);
    Make(BeginPackPop::kPath, &GetNode());
  }
}

void MainCanvas::OnClickSetting() { Make("UI/SettingPop", &GetNode()); }

void MainCanvas::OnClickDebugBtn() {
  if (!ZOChannel::Instance().isTest) return;
  const double now = Time::Real();
  if (_clickCount == 0) {
    _clickTime = static_cast<float>(now);
    _clickCount = 1;
  } else if (now - _clickTime < kDebugTapSeconds) {
    // Each tap must follow the one before within 0.7 seconds, so taps at 0, 0.5, 1, 1.5 and 2 open
    // the pop-up though they span more than that. A late tap clears the count and is not itself
    // counted; the one after it starts a new run.
    if (++_clickCount == kDebugTaps) {
      _clickCount = 0;
      Make("UI/DebugPop", &GetNode());
    }
    _clickTime = static_cast<float>(now);
  } else {
    _clickCount = 0;
  }
}

// What the battle asks of the screen.

void MainCanvas::ShowWave() { fightUI->ShowWave(); }
void MainCanvas::UpdateCoin() { fightUI->UpdateCoin(); }
void MainCanvas::BossAnim() { fightUI->BossAnim(); }
void MainCanvas::EventAnim() { fightUI->EventAnim(); }
void MainCanvas::ShowNukeGuide() { fightUI->ShowNukeGuide(); }
void MainCanvas::ShowUnke() { fightUI->ShowUnke(); }
void MainCanvas::CardLight() { fightUI->CardLight(); }
void MainCanvas::CloseLight() { fightUI->CloseLight(); }
void MainCanvas::ClearArrowBox() { fightUI->ClearArrowBox(); }

Node& MainCanvas::MakeLeaderArrow(EnemyEntity& leader) {
  // Placed under the HUD's arrowBox, apart from this canvas's own pop-ups.
  auto& marker = Make<EnemyPosTip>("UI/LeaderArrow", fightUI->arrowBox.Get());
  marker.target = leader;
  return marker.GetNode();
}

void MainCanvas::OpenVictory() { Make("UI/VoctoryPanel", &GetNode()); }

void MainCanvas::OpenDefeat() { Make("UI/DefectPanel", &GetNode()); }

void MainCanvas::OpenRevive(Callback<bool> answer) {
  // The answer is moved into the pop-up, so this canvas holds no copy of it.
  Make<RevivePop>("UI/RevivePop", &GetNode()).SetCallBack(std::move(answer));
}

void MainCanvas::OpenSkillPop(Placement placement, int slot, const CommanderSkillVO& skill, SkillAnswer answer) {
  Make<SkillPop>("UI/SkillPop", &GetNode())
      .InitSkill(static_cast<int>(placement), skill.Param, std::move(answer), slot, skill);
}

}  // namespace ink
