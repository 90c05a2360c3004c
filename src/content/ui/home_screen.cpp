#include "content/ui/home_screen.h"

#include "battle_ui/main_canvas.h"
#include "content/ui/kit/kit.h"
#include "content/ui/offers.h"
#include "core/widgets/button_effect.h"
#include "home/fight_btn_anim.h"
#include "home/home_ui.h"
#include "home/level_box_anim.h"
#include "home/treasure_icon.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr int kCircles = 7;
constexpr float kCircleStep = 70;
constexpr Vec2 kIconSize{64, 64};

constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kDot{40, 40};
/// The side columns: their middle from the screen's edge, and their width.
constexpr float kColumnInset = 84;
constexpr float kColumnWidth = 150;
constexpr Vec2 kSideButton{128, 128};
/// The pill under a round button, which reaches a little beyond it on both sides.
constexpr Vec2 kCaptionPill{164, 46};
/// The bottom bar: the main action in the middle, a big button to either side of it.
constexpr float kBarButtonX = 268;
constexpr Vec2 kBarButton{168, 158};
/// The main action between them. It swells to 1.2 times its size as it beats, so at rest it is narrow enough that
/// at the beat's peak it still keeps a finger's gap from both neighbours and their red dots.
constexpr Vec2 kMainAction{264, 156};

/// A red dot at a button's top right corner.
Node& AddDot(Node& button, std::string name) {
  return AddIcon(button, std::move(name), At(kTopRight, -14, -14, kDot.x, kDot.y), "red_dot").GetNode();
}

/// A plus beside a balance: a small sprite, with the room of a finger around it.
Button& AddPlus(Node& pill, std::string name) {
  Image& area = AddCover(pill, std::move(name), kClear);
  Put(area.GetNode(), At(kRightSide, -30, 0, 88, 88));
  AddIcon(area.GetNode(), "icon", At(0, 0, 56, 56), "plus");
  area.GetNode().Add<ButtonEffect>();
  return area.GetNode().Add<Button>();
}

/// A balance in the top bar: its icon, which is where rewards fly to, its number and the way to buy more.
Text& AddBalance(Node& home, const char* name, float x, const char* icon, Ref<Node>& target, Ref<Button>& add) {
  Node& pill = AddPanel(home, name, At(kTop, x, -66, 260, 76), "pill").GetNode();
  target = AddIcon(pill, std::string(name) + "Icon", At(kLeftSide, 30, 2, 70, 70), icon).GetNode();
  Text& number = AddLabel(pill, std::string(name) + "Text", Fill(66, 4, 62, 8), {.size = 38});
  add = AddPlus(pill, std::string(name) + "Add");
  return number;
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
  Button& button = AddButton(home, name, At(kBottom, 0, 106, kMainAction.x, kMainAction.y), Hue::Amber, key);
  Node& caption = *button.GetNode().Find("Text");
  Put(caption, Fill(108, 12, 18, 24));
  caption.Require<Text>().fontSize = 46;
  AddIcon(button.GetNode(), "icon", At(kLeftSide, 60, 8, 88, 88), icon);
  button.GetNode().Add<FightBtnAnim>();
  return button;
}

/// A button of the bottom bar: its icon first, so that the store can dim it with the face, then its caption.
Button& AddBarButton(Node& home, const char* name, float x, const char* icon, const char* key) {
  Button& button = AddIconButton(home, name, At(kBottom, x, 100, kBarButton.x, kBarButton.y), "nav_button");
  AddIcon(button.GetNode(), "icon", At(kTop, 0, -58, 100, 92), icon);
  AddCaption(button.GetNode(), "Text", At(kBottom, 0, 30, kBarButton.x - 20, 40), key, {.size = 30});
  return button;
}

/// Where a button of a side column stands; `slot` counts from the top, below the level strip. The buttons that open
/// later stand lower, so that the columns fill from the top as the player gets on.
Place SideSlot(bool right, int slot, Vec2 size) {
  constexpr float kTopSlot = -330;
  constexpr float kSlotStep = 164;
  return At(right ? kTopRight : kTopLeft, right ? -kColumnInset : kColumnInset,
            kTopSlot - kSlotStep * static_cast<float>(slot), size.x, size.y);
}

/// A round button of a side column, with its caption on a pill below it.
Button& AddSideButton(Node& home, const char* name, bool right, int slot, const char* face, const char* icon,
                      const char* key) {
  Button& button = AddIconButton(home, name, SideSlot(right, slot, kSideButton), face);
  AddIcon(button.GetNode(), "icon", At(0, 8, 96, 96), icon);
  Node& label =
      AddPanel(button.GetNode(), "label", At(kBottom, 0, 2, kCaptionPill.x, kCaptionPill.y), "pill").GetNode();
  AddCaption(label, "Text", Fill(9, 4, 9, 7), key, {.size = 24});
  return button;
}

/// The coin-priced card pack, over the bottom bar at the left: the pack, and its price or "free" on a pill below.
void AddCardPack(Node& home, HomeUI& ui) {
  Button& button = AddIconButton(home, "buyCards", At(kBottomLeft, 100, 308, 150, 160), "card_pack");
  Node& face = button.GetNode();
  Node& price = AddPanel(face, "price", At(kBottom, 0, -4, 200, 56), "pill").GetNode();
  ui.costImage = AddIcon(price, "costImage", At(kLeftSide, 32, 1, 46, 42), "Texture/goldcoinW");
  ui.costText = AddLabel(price, "costText", Fill(58, 4, 14, 8), {.size = 34});
  ui.costFreeText = AddCaption(price, "costFreeText", Fill(54, 4, 6, 8), "general_free", {.size = 32}).GetNode();
  ui.buyRed = AddDot(face, "buyRed");
  ui.buyCards = button;
}

/// The ink offer, over the bottom bar at the right; while a boost runs its ring empties and the time left shows.
void AddInkButton(Node& home, HomeUI& ui) {
  Button& button = AddIconButton(home, "addInkButton", At(kBottomRight, -kColumnInset, 318, 128, 128), "ink_button");
  Node& face = button.GetNode();
  AddIcon(face, "icon", At(0, 8, 66, 80), "ink");
  // The gauge's empty track is the same ring, darkened.
  AddIcon(face, "track", At(0, 0, 142, 142), "ink_ring").color = Color::Hex(0x2c4170);
  Image& ring = AddIcon(face, "addInkTimeImg", At(0, 0, 142, 142), "ink_ring");
  ring.fill = Image::Fill::Clockwise;
  ring.fillAmount = 0;
  ui.addInkTimeImg = ring;
  AddIcon(face, "plus", At(kTopLeft, 14, -14, 42, 42), "plus");
  Node& label = AddPanel(face, "label", At(kBottom, 0, 2, kCaptionPill.x, kCaptionPill.y), "pill").GetNode();
  AddCaption(label, "Text", Fill(9, 4, 9, 7), "ui_home_ink", {.size = 24});
  // The countdown covers the caption while it shows, and beats gently.
  Node& timer = AddPanel(face, "timer", At(kBottom, 0, 2, kCaptionPill.x, kCaptionPill.y), "pill").GetNode();
  ui.addInkTimeText = AddLabel(timer, "addInkTimeText", Fill(10, 4, 10, 7), {.size = 26, .color = kAmber});
  auto& beat = timer.Add<UiClip>();
  beat.Animate(face.Child(0), UiClip::Property::Scale, {{0, 1}, {0.4F, 1.12F}, {0.8F, 1}, {1.6F, 1}});
  ui.addInkTimeAnim = beat;
  ui.addInkButton = button;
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
  home.CoinText = AddBalance(node, "coin", -196, "goldcoin", home.coinTrans, home.addCoinBtn);
  home.DiamText = AddBalance(node, "diam", 100, "gem", home.gemTrans, home.addDiamBtn);
  AddIconButton(node, "settingBtn", At(kTopRight, -62, -66, 92, 92), "gear")
      .onClick.Connect(&root, &MainCanvas::OnClickSetting);
  AddLevelStrip(node, root);

  // The left column: the pass, the wheel, then the crates.
  home.battlePassBtn = AddSideButton(node, "battlePassBtn", false, 0, "pass_button", "pass", "ui_home_pass");
  home.battlePassRed = AddDot(home.battlePassBtn->GetNode(), "battlePassRed");
  home.luckySpinBtn = AddSideButton(node, "luckySpinBtn", false, 1, "spin_button", "wheel", "ui_home_spin");
  home.spinRed = AddDot(home.luckySpinBtn->GetNode(), "spinRed");
  Place crateArea = SideSlot(false, 2, {kColumnWidth, 310});
  crateArea.position.y -= 84;
  Node& crates = AddBox(node, "treasureBox", crateArea);
  home.treasureBox = crates;
  home.normalTreasure = AddCrateSlot(crates, "normalTreasure", At(kTop, 0, -77, kColumnWidth, 154), 1);
  home.maxTreasure = AddCrateSlot(crates, "maxTreasure", At(kBottom, 0, 77, kColumnWidth, 154), 2);

  // The right column: the end of adverts, the idle earnings (unseen until worth a visit) and the event.
  AddSideButton(node, "noAdsBtn", true, 0, "noads_button", "noads", "ui_home_noads")
      .onClick.Connect(&home, &HomeUI::NoAdsClick);
  home.IdleButton = AddSideButton(node, "IdleButton", true, 1, "idle_button", "idle_sack", "ui_home_idle");
  home.idleGroup = home.IdleButton->GetNode().Add<CanvasGroup>();
  home.eventButton = AddSideButton(node, "eventButton", true, 2, "event_button", "event_beetle", "ui_home_event");
  home.eventRed = AddDot(home.eventButton->GetNode(), "eventRed");

  AddCardPack(node, home);
  AddInkButton(node, home);

  // The bottom bar, with the way into a fight in the middle.
  AddPanel(node, "bar", At(kBottom, 0, 74, 790, 150), "nav_bar");
  home.tRoopButton = AddBarButton(node, "tRoopButton", -kBarButtonX, "cards", "ui_home_cards");
  home.troopRed = AddDot(home.tRoopButton->GetNode(), "troopRed");
  home.StoreButton = AddBarButton(node, "StoreButton", kBarButtonX, "store", "ui_home_store");
  home.mallRed = AddDot(home.StoreButton->GetNode(), "mallRed");
  home.fightStart = AddMainAction(node, "fightStart", "ui_home_battle", "swords");
  home.mapBtn = AddMainAction(node, "mapBtn", "ui_home_battle", "map");
  AddFreeCoin(node, home);
}

void RegisterHomeScreen() {
  Template::Register("Effect/gold", [](Node& root) { BuildFlyIcon(root, "goldcoin"); });
  Template::Register("Effect/diam", [](Node& root) { BuildFlyIcon(root, "gem"); });
  Template::Register("Effect/treasure", BuildTreasureIcon);
}

}  // namespace ink::content
