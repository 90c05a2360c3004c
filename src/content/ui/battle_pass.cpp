#include "content/ui/battle_pass.h"

#include <string>

#include "content/ui/home_veil.h"
#include "content/ui/kit/kit.h"
#include "core/widgets/button_effect.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/mask.h"
#include "platform/ui/ui_clip.h"
#include "store/pass/battle_pass_panel.h"
#include "store/pass/zo_task_item.h"

namespace ink::content {
namespace {

constexpr float kRow = BattlePassPanel::kRowHeight;
constexpr int kRows = BattlePassData::kTopLevel;
/// The two halves of a row stand this far either side of the track, each a slot of this size.
constexpr float kHalfX = 205;
constexpr Vec2 kSlot{250, 176};
constexpr float kNode = 92;
/// The experience video's button, narrower than the gap of 2 × kHalfX − kSlot.x between a row's halves by enough to
/// leave a clear stripe beside the video badges on the halves' corners, even at the top of its pulse.
constexpr Vec2 kExpButton{136, 60};
constexpr float kTouch = 88;
constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kMuted = Color::Hex(0xb9c6e4);
constexpr Color kMint = Color::Hex(0x8fe39a);
constexpr Color kSky = Color::Hex(0x7cc8ff);
constexpr Color kLilac = Color::Hex(0xd9c2ff);
constexpr Color kTrack = Color::Hex(0x121a30);
constexpr Color kVeil = Color::Hex(0x0b1222, 0.6F);
constexpr Color kLockVeil = Color::Hex(0x0b1222, 0.45F);
constexpr Color kShade = Color::Hex(0x000000, 0.6F);

const char* const kRewardIcons[] = {"Atlas/Pass/coins", "Atlas/Pass/gems", "Atlas/Pass/crate_green",
                                    "Atlas/Pass/crate_purple", "Atlas/Pass/nuke"};

Image& AddColor(Node& parent, std::string name, const Place& place, Color color) {
  auto& image = AddBox(parent, std::move(name), place).Add<Image>();
  image.color = color;
  return image;
}

/// A small round sprite in the middle of a clear area the size of a finger.
Button& AddRoundButton(Node& parent, std::string name, const Place& place, std::string_view sprite, float size) {
  Image& area = AddCover(parent, std::move(name), kClear);
  Put(area.GetNode(), place);
  AddIcon(area.GetNode(), "icon", At(0, 0, size, size), sprite);
  area.GetNode().Add<ButtonEffect>();
  return area.GetNode().Add<Button>();
}

void Pulse(Node& node, float by) {
  node.Add<UiClip>().Animate(node, UiClip::Property::Scale, {{0, 1}, {0.5F, by}, {1, 1}});
}

/// What one half of a row holds, for the row's fields.
struct HalfParts {
  Button& button;
  Image& qul;
  Image& icon;
  Text& count;
  Node& lock;
  Node& mark;
  Node& getBtn;
};

HalfParts AddHalf(Node& row, const std::string& prefix, float x, bool video) {
  Button& button = AddIconButton(row, prefix + "Btn", At(x, 0, kSlot.x, kSlot.y),
                                 video ? "Atlas/Pass/slot_video" : "Atlas/Pass/slot_free");
  Node& face = button.GetNode();
  // A card reward shows on its rarity's card; the other rewards stand on the slot itself.
  Image& qul = AddPanel(face, prefix + "Qul", At(0, 20, 90, 121), "Atlas/Cards/CardBG_0");
  Image& icon = AddIcon(face, prefix + "Icon", At(0, 20, 96, 96), "Atlas/Pass/coins");
  Text& count = AddLabel(face, prefix + "Count", At(kBottom, 0, 26, kSlot.x - 20, 40),
                         {.size = 32, .color = video ? kLilac : kGold});
  if (video) AddIcon(face, "videoTag", At(kTopLeft, 30, -24, 46, 37), "video_badge");
  Node& lock = AddIcon(face, prefix + "Lock", At(kTopRight, -28, -30, 38, 46), "lock").GetNode();
  Node& mark = AddPanel(face, prefix + "Mark", Fill(4), "Atlas/Pass/slot_free").GetNode();
  mark.Require<Image>().color = kVeil;
  AddIcon(mark, "check", At(0, 8, 78, 78), "check");
  Node& get = AddBox(face, prefix + "GetBtn", Fill());
  Node& glow = AddPanel(get, "glow", Fill(-9), "Atlas/Pass/glow").GetNode();
  Pulse(glow, 1.04F);
  AddIcon(get, "dot", At(kTopRight, -6, -6, 40, 40), "red_dot");
  return {button, qul, icon, count, lock, mark, get};
}

void BuildRow(Node& root) {
  auto& item = root.Add<ZOBattlePassItem>();
  // The track runs through every row; a reached row lights its piece of it and its level's circle.
  AddColor(root, "track", At(0, 0, 24, kRow), kTrack);
  AddIcon(root, "node", At(0, 0, kNode, kNode), "Atlas/Pass/node_locked");
  Node& light = AddBox(root, "lightObj", Fill());
  item.lightObj = light;
  AddColor(light, "lit", At(0, 0, 12, kRow), kAmber);
  AddIcon(light, "nodeLit", At(0, 0, kNode, kNode), "Atlas/Pass/node_reached");
  item.lvTxt = AddLabel(root, "lvTxt", At(0, 2, kNode - 16, 56), {.size = 42});

  // Behind the video half, so that a row keeps its shape while no video is to be had.
  Node& empty = AddPanel(root, "videoEmpty", At(kHalfX, 0, kSlot.x, kSlot.y), "well").GetNode();
  AddIcon(empty, "video", At(0, 4, 90, 72), "video_badge").color = kWhite.WithAlpha(0.18F);
  const HalfParts nor = AddHalf(root, "nor", -kHalfX, false);
  item.norBtn = nor.button;
  item.norQul = nor.qul;
  item.norIcon = nor.icon;
  item.norCount = nor.count;
  item.norLock = nor.lock;
  item.norMark = nor.mark;
  item.norGetBtn = nor.getBtn;
  const HalfParts video = AddHalf(root, "video", kHalfX, true);
  item.videoBtn = video.button;
  item.videoQul = video.qul;
  item.videoIcon = video.icon;
  item.videoCount = video.count;
  item.videoLock = video.lock;
  item.videoMark = video.mark;
  item.videoGetBtn = video.getBtn;

  Node& gray = AddBox(root, "grayObj", Fill());
  item.grayObj = gray;
  AddPanel(gray, "norVeil", At(-kHalfX, 0, kSlot.x, kSlot.y), "Atlas/Pass/slot_free").color = kLockVeil;
  AddPanel(gray, "videoVeil", At(kHalfX, 0, kSlot.x, kSlot.y), "Atlas/Pass/slot_free").color = kLockVeil;
}

/// The page's top bar: the way back and the two balances, which are where rewards fly to.
void BuildHeader(Node& page, BattlePassPanel& panel) {
  // The balances lie where the home screen's do, so that the page's cover the ones beneath it.
  Node& header = AddBox(page, "header", At(kTop, 0, -66, 750, 100));
  panel.header = header;
  Node& coin = AddPanel(header, "coin", At(-196, 0, 260, 76), "pill").GetNode();
  panel.coinIcon = AddIcon(coin, "coinIcon", At(kLeftSide, 30, 2, 70, 70), "goldcoin").GetNode();
  panel.coinTxt = AddLabel(coin, "coinTxt", Fill(66, 4, 24, 8), {.size = 38});
  Node& gem = AddPanel(header, "gem", At(100, 0, 260, 76), "pill").GetNode();
  panel.diaIcon = AddIcon(gem, "diaIcon", At(kLeftSide, 30, 2, 70, 70), "gem").GetNode();
  panel.diaTxt = AddLabel(gem, "diaTxt", Fill(66, 4, 24, 8), {.size = 38});
  panel.backBtn = AddIconButton(header, "backBtn", At(kRightSide, -62, 0, 92, 92), "close");
}

/// The pass level on its badge, and the experience toward the next.
void BuildLevel(Node& body, BattlePassPanel& panel) {
  Node& badge = AddIcon(body, "levelBadge", At(kTopLeft, 96, -128, 118, 126), "Atlas/Pass/level_badge").GetNode();
  AddCaption(badge, "lvTitle", At(kTop, 0, -34, 112, 30), "ui_pass_level", {.size = 24, .color = Color::Hex(0xfff2b0)});
  panel.lvTxt = AddLabel(badge, "lvTxt", At(0, -8, 96, 64), {.size = 56});
  AddCaption(body, "expTitle", At(kTopLeft, 330, -104, 300, 40), "ui_pass_exp",
             {.size = 28, .color = kSky, .alignment = Text::kLeft});
  panel.expFill = AddBar(body, "expFill", At(kTopLeft, 410, -148, 440, 46), kSky);
  panel.expProgressTxt =
      AddLabel(*panel.expFill->GetNode().Parent(), "expProgressTxt", Fill(10, 0, 10, 4), {.size = 28});
  panel.expTipsBtn = AddRoundButton(body, "expTipsBtn", At(kTopRight, -62, -130, 88, 88), "Atlas/Pass/help", 60);
}

/// The day's tasks beside the box that fills with them.
void BuildTasks(Node& body, BattlePassPanel& panel) {
  Node& well = AddPanel(body, "tasks", At(kTop, 0, -342, 694, 290), "well").GetNode();
  Button& gift = AddIconButton(well, "freeGiftBtn", At(kLeftSide, 100, 0, 176, 266), "Atlas/Pass/slot_free");
  panel.freeGiftBtn = gift;
  Node& box = gift.GetNode();
  // Lit while the box is full and its draw waits to be taken.
  Node& ready = AddBox(box, "freeGiftReady", Fill());
  panel.freeGiftReady = ready;
  Pulse(AddPanel(ready, "glow", Fill(-9), "Atlas/Pass/glow").GetNode(), 1.03F);
  AddIcon(ready, "dot", At(kTopRight, -6, -6, 40, 40), "red_dot");
  panel.freeGiftTitle =
      AddCaption(box, "freeGiftTitle", At(kTop, 0, -36, 156, 56), "ui_pass_taskbox", {.size = 26, .wrap = true})
          .GetNode();
  Node& crate = AddIcon(box, "crate", At(0, 6, 124, 124), "Atlas/Pass/crate_green").GetNode();
  Pulse(crate, 1.05F);
  Node& pill = AddPanel(box, "freeGiftPill", At(kBottom, 0, 36, 148, 52), "pill").GetNode();
  panel.freeGiftProgressTxt = AddLabel(pill, "freeGiftProgressTxt", Fill(8, 2, 8, 6), {.size = 30, .color = kMint});

  AddCaption(well, "tasksTitle", At(kTopLeft, 420, -34, 400, 44), "ui_pass_tasks",
             {.size = 32, .color = kGold, .alignment = Text::kLeft});
  panel.taskTipsBtn = AddRoundButton(well, "taskTipsBtn", At(kTopRight, -44, -34, 88, 88), "Atlas/Pass/help", 52);

  Node& items = AddBox(well, "taskItems", Fill(198, 62, 14, 12));
  panel.taskItems = items;
  for (int slot = 0; slot < BattlePassData::kTaskSlots; ++slot) {
    Node& row = AddPanel(items, "task" + std::to_string(slot),
                         At(kTop, 0, -35 - 72 * static_cast<float>(slot), 482, 68), "pill")
                    .GetNode();
    auto& task = row.Add<ZOTaskItem>();
    task.desc = AddLabel(row, "desc", Fill(24, 4, 148, 32), {.size = 26, .alignment = Text::kLeft});
    task.fill = AddBar(row, "fill", Fill(20, 38, 148, 6), kMint);
    task.progressTxt = AddLabel(*task.fill->GetNode().Parent(), "progressTxt", Fill(6, -4, 6, 0), {.size = 22});
    Node& exp = AddPanel(row, "expChip", At(kRightSide, -72, 0, 132, 52), "pill").GetNode();
    AddCaption(exp, "text", Fill(6, 2, 6, 6), "ui_pass_taskexp", {.size = 24, .color = kSky});
  }

  Node& done = AddBox(well, "noTaskBox", Fill(198, 62, 14, 12));
  panel.noTaskBox = done;
  AddIcon(done, "doneCheck", At(kTopLeft, 40, -40, 64, 64), "check");
  AddCaption(done, "doneText", At(kTopLeft, 270, -40, 380, 56), "ui_pass_alldone",
             {.size = 30, .alignment = Text::kLeft});
  panel.taskRefreshTxt = AddLabel(done, "taskRefreshTxt", At(kTop, 0, -98, 460, 44), {.size = 28, .color = kMuted});
  Button& refresh = AddButton(done, "taskRefreshBtn", At(kBottom, 0, 44, 320, 88), Hue::Blue, "ui_pass_newtasks");
  panel.taskRefreshBtn = refresh;
  Put(*refresh.GetNode().Find("Text"), Fill(82, 6, 16, 18));
  AddIcon(refresh.GetNode(), "video", At(kLeftSide, 48, 4, 62, 50), "video_badge");
}

/// The list of rows, with the experience video between the pass level's row and the next.
void BuildList(Node& body, BattlePassPanel& panel) {
  Node& heads = AddBox(body, "heads", At(kTop, 0, -512, 706, 44));
  AddCaption(heads, "freeHead", At(-kHalfX, 0, kSlot.x, 44), "general_free", {.size = 30, .color = kGold});
  AddCaption(heads, "videoHead", At(kHalfX + 22, 0, kSlot.x - 44, 44), "ui_pass_bonus", {.size = 30, .color = kLilac});
  AddIcon(heads, "videoHeadIcon", At(kHalfX - 100, 2, 46, 37), "video_badge");

  Node& view = AddBox(body, "list", Fill(10, 540, 10, 14));
  view.Add<Empty4Raycast>();
  view.Add<RectMask>();
  Node& content = AddBox(view, "Content", {.anchorMin = kTopLeft, .anchorMax = kTopRight});
  content.GetRect().SetPivot(kTop);
  content.GetRect().SetSizeDelta({0, kRow * kRows});
  auto& scroll = view.Add<ScrollView>();
  scroll.content = content;

  Node& rows = AddBox(content, "itemsRoot", Fill());
  panel.itemsRoot = rows;
  for (int i = 0; i < kRows; ++i) {
    Node& row = AddBox(rows, "row" + std::to_string(i), At(kTop, 0, -(static_cast<float>(i) + 0.5F) * kRow, 706, kRow));
    BuildRow(row);
  }

  // In the gap between a row's two halves, over the track, so that it leaves their corner badges in sight; the video
  // badge rides on its top corner like the video half's. It takes touches a finger's height, above and below its face.
  Node& box = AddBox(content, "getExpBox", At(kTop, 0, -kRow - BattlePassPanel::kExpBoxBelow, kExpButton.x, kTouch));
  panel.getExpBox = box;
  Button& get = AddIconButton(box, "getExpBtn", Fill(), "button_blue");
  get.GetNode().Require<Image>().color = kClear;
  panel.getExpBtn = get;
  Node& face = AddPanel(get.GetNode(), "face", At(0, 0, kExpButton.x, kExpButton.y), "button_blue").GetNode();
  AddCaption(face, "Text", Fill(4, 6, 4, 14), "ui_pass_getexp", {.size = 26});
  AddIcon(face, "video", At(kTopLeft, 14, -2, 36, 29), "video_badge");
  Pulse(face, 1.05F);
}

/// A help panel over the page, with its words and the close button.
Button& AddTips(Node& page, const char* name, const char* closeName, const char* title, const char* words,
                Ref<Node>& field) {
  Image& cover = AddCover(page, name, kShade);
  field = cover.GetNode();
  Node& panel = AddPanel(cover.GetNode(), "panel", At(0, 0, 640, 460)).GetNode();
  Node& ribbon = AddPanel(panel, "ribbon", At(kTop, 0, -6, 480, 108), "ribbon").GetNode();
  AddCaption(ribbon, "title", Fill(62, 8, 62, 30), title, {.size = 40});
  AddCaption(panel, "words", Fill(46, 118, 46, 44), words,
             {.size = 32, .color = kCream, .alignment = Text::kTopLeft, .wrap = true});
  cover.GetNode().SetActive(false);
  return AddIconButton(panel, closeName, At(kTopRight, -18, -16, 88, 88), "close");
}

void BuildBattlePassPanel(Node& root) {
  Put(root, Fill());
  auto& panel = root.Add<BattlePassPanel>();
  root.Add<HomeVeil>();
  panel.cardAtlas.folder = "Atlas/Cards";
  for (const char* icon : kRewardIcons) panel.allSprites.push_back(Sprite::Load(icon));
  Node& page = AddPopupPage(root, panel);

  BuildHeader(page, panel);
  Node& body = AddPanel(page, "body", Fill(12, 148, 12, 16), "panel").GetNode();
  panel.body = body;
  Node& ribbon = AddPanel(body, "ribbon", At(kTop, 0, -4, 440, 92), "ribbon").GetNode();
  AddCaption(ribbon, "title", Fill(60, 8, 60, 30), "ui_pass_title", {.size = 40});
  BuildLevel(body, panel);
  BuildTasks(body, panel);
  BuildList(body, panel);

  panel.closeTaskTipBtn =
      AddTips(page, "taskTipPanel", "closeTaskTipBtn", "ui_pass_tasks", "ui_pass_tasktips", panel.taskTipPanel);
  panel.closeExpTipsBtn =
      AddTips(page, "expTipPanel", "closeExpTipsBtn", "ui_pass_exp", "ui_pass_exptips", panel.expTipPanel);
}

}  // namespace

void RegisterBattlePass() { Template::Register("UI/BattlePassPanel", BuildBattlePassPanel); }

}  // namespace ink::content
