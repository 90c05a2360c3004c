#include "content/ui/home_screen.h"

#include "battle_ui/main_canvas.h"
#include "content/ui/kit/kit.h"
#include "home/fight_btn_anim.h"
#include "home/home_ui.h"
#include "home/level_box_anim.h"
#include "home/treasure_icon.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"

namespace ink::content {
namespace {

constexpr int kCircles = 7;
constexpr float kCircleStep = 70;
constexpr Vec2 kIconSize{64, 64};

/// A balance in the top bar: its icon, which is where rewards fly to, and its number.
Text& AddBalance(Node& home, const char* name, float x, const char* icon, Ref<Node>& target) {
  Node& pill = AddPanel(home, name, At(kTop, x, -66, 250, 76), "pill").GetNode();
  target = AddIcon(pill, std::string(name) + "Icon", At(kLeftSide, 30, 2, 70, 70), icon).GetNode();
  return AddLabel(pill, std::string(name) + "Text", Fill(70, 4, 24, 8), {.size = 38});
}

void AddLevelStrip(Node& home, MainCanvas& root) {
  // A crate that a level drops hangs below its circle.
  Node& panel = AddPanel(home, "levelPanel", At(kTop, 0, -184, 440, 96), "pill").GetNode();
  Node& strip = AddBox(panel, "levelBox", At(0, 0, 420, 80));
  auto& anim = strip.Add<LevelBoxAnim>();
  anim.atlas = {"Atlas/Level"};
  root.levelBoxAnim = anim;
  for (int i = 0; i < kCircles; ++i) {
    // The outermost two stand hidden behind their neighbours, ready to slide in.
    const int place = std::clamp(i - LevelBoxAnim::kCurrent, -2, 2);
    Image& circle = AddPanel(strip, "circle" + std::to_string(i),
                             At(kCircleStep * static_cast<float>(place), 0, 50, 50), "Atlas/Level/circleB");
    AddLabel(circle.GetNode(), "Text", Fill(0, 0, 0, 3), {.size = 26});
    if (place != i - LevelBoxAnim::kCurrent) circle.GetNode().SetLocalScale(0);
  }
  Node& tips = AddIcon(panel, "tips", At(0, 0, 50, 46), "Atlas/Crates/supply crate").GetNode();
  anim.tips = tips;
}

Button& AddMainAction(Node& home, const char* name, const char* key, const char* icon) {
  Button& button = AddButton(home, name, At(kBottom, 0, 210, 440, 150), Hue::Amber, key);
  Node& caption = *button.GetNode().Find("Text");
  Put(caption, Fill(150, 10, 30, 24));
  caption.Require<Text>().fontSize = 52;
  AddIcon(button.GetNode(), "icon", At(kLeftSide, 92, 8, 104, 104), icon);
  button.GetNode().Add<FightBtnAnim>();
  return button;
}

/// The way to the challenge event, on the right across from the crates, with a dot while tries are left.
void AddEventButton(Node& home, HomeUI& ui) {
  Button& button = AddIconButton(home, "eventButton", At(kRightSide, -84, 120, 128, 128), "event_button");
  Node& face = button.GetNode();
  AddIcon(face, "icon", At(0, 10, 96, 96), "event_beetle");
  Node& label = AddPanel(face, "label", At(kBottom, 0, 2, 150, 46), "pill").GetNode();
  AddCaption(label, "Text", Fill(12, 4, 12, 7), "ui_home_event", {.size = 24});
  ui.eventRed = AddIcon(face, "eventRed", At(kTopRight, -12, -12, 40, 40), "red_dot").GetNode();
  ui.eventButton = button;
}

/// The way to the idle earnings, below the event's; it shows once the troops have earned enough to be worth a visit.
void AddIdleButton(Node& home, HomeUI& ui) {
  Button& button = AddIconButton(home, "IdleButton", At(kRightSide, -84, -70, 128, 128), "idle_button");
  Node& face = button.GetNode();
  ui.idleGroup = face.Add<CanvasGroup>();
  AddIcon(face, "icon", At(0, 8, 100, 100), "idle_sack");
  Node& label = AddPanel(face, "label", At(kBottom, 0, 2, 150, 46), "pill").GetNode();
  AddCaption(label, "Text", Fill(12, 4, 12, 7), "ui_home_idle", {.size = 24});
  ui.IdleButton = button;
}

void BuildFlyIcon(Node& root, const char* sprite) {
  Put(root, At(0, 0, kIconSize.x, kIconSize.y));
  AddIcon(root, "icon", Fill(), sprite);
}

void BuildTreasureIcon(Node& root) {
  Put(root, At(0, 0, 96, 88));
  auto& icon = root.Add<TreasureIcon>();
  icon.atlas = {"Atlas/Crates"};
  icon.icon = AddIcon(root, "icon", Fill(), "Atlas/Crates/supply crate");
}

}  // namespace

void AddHomeScreen(Node& canvas, MainCanvas& root) {
  Node& node = AddBox(canvas, "HomeUI", Fill());
  auto& home = node.Add<HomeUI>();
  root.homeUI = home;
  home.CoinText = AddBalance(node, "coin", -190, "goldcoin", home.coinTrans);
  home.DiamText = AddBalance(node, "diam", 110, "gem", home.gemTrans);
  AddIconButton(node, "settingBtn", At(kTopRight, -62, -66, 92, 92), "gear")
      .onClick.Connect(&root, &MainCanvas::OnClickSetting);
  AddLevelStrip(node, root);

  Node& crates = AddBox(node, "treasureBox", At(kLeftSide, 80, 120, 120, 260));
  home.treasureBox = crates;
  AddBox(crates, "normal", At(kTop, 0, -60, 96, 88));
  AddBox(crates, "prime", At(kBottom, 0, 60, 96, 88));

  home.fightStart = AddMainAction(node, "fightStart", "ui_home_battle", "swords");
  home.mapBtn = AddMainAction(node, "mapBtn", "ui_home_battle", "map");
  AddEventButton(node, home);
  AddIdleButton(node, home);
}

void RegisterHomeScreen() {
  Template::Register("Effect/gold", [](Node& root) { BuildFlyIcon(root, "goldcoin"); });
  Template::Register("Effect/diam", [](Node& root) { BuildFlyIcon(root, "gem"); });
  Template::Register("Effect/treasure", BuildTreasureIcon);
}

}  // namespace ink::content
