// The root canvas of the game scene: the hub through which the game reaches the screen, and the player's one verb in a
// fight, drawing troops on the ground with ink.
#pragma once

#include <memory>
#include <vector>

#include "battle/fight_view.h"
#include "data/cards/card_model.h"
#include "data/enums.h"
#include "platform/render/render_texture.h"

namespace ink {

class Camera;
class Drawable;
class FightUI;
class HomeUI;
class Image;
class LevelBoxAnim;
class PathGraph;
class Raycaster;
class Text;

/// The root canvas. Every pop-up is made under it, and its fields hold the screens that others reach through it.
///
/// It is the one screen behind `FightView`, so `Instance()` is empty in a scene that holds another kind of view.
class MainCanvas : public FightView {
 public:
  /// Texels on each side of the paint texture.
  static constexpr int kPaintSize = 1024;

  static Ref<MainCanvas> Instance() { return dynamic_cast<MainCanvas*>(FightView::Instance().Get()); }

  // Set by the template.
  Ref<HomeUI> homeUI;
  Ref<FightUI> fightUI;
  Ref<LevelBoxAnim> levelBoxAnim;
  Ref<Node> btnBox;   ///< child i is the deck button of slot i
  Ref<Node> modelUI;  ///< the layer of the 3D previews
  Ref<Node> popCanvas;
  Ref<Camera> UI_Camera;
  Ref<Raycaster> graphicRaycaster;
  Ref<Image> inkImg;
  Ref<Text> inkText;

  Ref<Camera> mainCam;  ///< taken on the first frame
  Ref<PathGraph> pathFinder;

  Enums::EntityType HoldType = Enums::EntityType::Null;  ///< of the card held; Null holds none
  const CardVO* curCard = nullptr;
  float costInk = 0;          ///< paid for each troop of the card held
  float Gap = 2;              ///< world units between the troops of a stroke
  float _penScale = 3;        ///< texels: the stroke's radius
  std::vector<Vec3> dotList;  ///< the points of the stroke, in order
  float MaxInk = 0;
  float RestInk = 0;
  float reInkTime = 0;  ///< seconds since the last refill tick
  float reInkValue = 0;
  bool canDraw = false;
  bool IsDraw = false;  ///< a stroke has placed its first troop since the scene started

  // The ink pool.
  void ReInk() override;
  void ReInk(float value) override;
  void AutoReInk();
  /// Pays for one troop; false, changing nothing, when the ink is short.
  bool InkCheck();
  void SetInkFill(float fill);

  // The deck and the start of a fight.
  void InitBtnbox();
  void SelectHoldType(Enums::EntityType type, const CardVO& card, float cardInk);

  // The stroke.
  void ClearRT() override;
  void VectorGraphicDraw(Vec2 currUV, Vec2 prevUV);
  void GetGround(Node& map) override;
  bool CheckPoints(Vec3 pos) const;

  /// A point of the world (or of the interface camera's view) on the root canvas; (0, 0) when it cannot be turned.
  Vec2 UIPosSetMainCanvas(Vec3 targetPos, bool ifUI) const;
  Vec2 UIPosSetPopCanvas(Vec3 targetPos, bool ifUI) const;
  void ShakeMainCam() override;
  void StopCanvas(bool type) override;
  void StopDraw(bool type) { canDraw = type; }
  void ShowNextLevel();
  void ShowNext();
  /// Fits the screens to a tall display.
  void UpdateUI();
  void CheckGuide();
  void OnClickSetting();
  void OnClickDebugBtn();

  // What the battle asks of the screen.
  Node& RootCanvas() override { return GetNode(); }
  Node& PopCanvas() override { return *popCanvas; }
  Vec2 CanvasPoint(Vec3 worldPoint) override { return UIPosSetMainCanvas(worldPoint, false); }
  void SetInputEnabled(bool enabled) override;
  void RescanPaths() override;
  void ShowWave() override;
  void UpdateCoin() override;
  void BossAnim() override;
  void EventAnim() override;
  void ShowNukeGuide() override;
  void ShowUnke() override;
  void CardLight() override;
  void CloseLight() override;
  Node& MakeLeaderArrow(EnemyEntity& leader) override;
  void ClearArrowBox() override;
  void OpenVictory() override;
  void OpenDefeat() override;
  void OpenRevive(Callback<bool> answer) override;
  void OpenSkillPop(Placement placement, int slot, const CommanderSkillVO& skill, SkillAnswer answer) override;

  ~MainCanvas() override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Draw();
  /// Lays a troop of the card held at a point of the stroke, `height` above the ground.
  void PlaceTroop(Vec3 point, float height);
  /// Forgets the stroke and wipes its paint.
  void EndStroke();

  std::unique_ptr<RenderTexture> paint;
  std::vector<Vec2> strip;  ///< reused for each piece of the stroke

  Ref<RenderTexture> _rt;
  Ref<Drawable> _map;  ///< the ground of the battlefield, which shows the stroke
  Vec2 _uv;            ///< of the last painted point
  float _clickTime = 0;
  int _clickCount = 0;
};

}  // namespace ink
