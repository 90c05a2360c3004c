#include "content/ui/task_pop.h"

#include "content/ui/home_veil.h"
#include "content/ui/kit/kit.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/mask.h"
#include "store/tasks/task_item_ctr.h"
#include "store/tasks/task_pop_ctr.h"

namespace ink::content {
namespace {

constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kMuted = Color::Hex(0xb9c6e4);
constexpr Color kMint = Color::Hex(0x8fe39a);
constexpr Color kVeil = Color::Hex(0x0b1222, 0.55F);
constexpr Vec2 kRow{640, 150};

void BuildTaskItem(Node& root) {
  Put(root, At(kTop, 0, 0, kRow.x, kRow.y));
  auto& row = root.Add<TaskItemCtr>();
  row.firstBg = Sprite::Load("Atlas/Pass/slot_free");
  row.bg = AddPanel(root, "bg", Fill(), "well");
  row.idText = AddLabel(root, "idText", At(kTopLeft, 70, -24, 120, 30), {.size = 22, .color = kMuted});
  row.descText = AddLabel(root, "descText", Fill(28, 34, 210, 62), {.size = 30, .alignment = Text::kLeft});
  row.progressFill = AddBar(root, "progressFill", Fill(26, 96, 210, 18), kMint);
  row.progressText = AddLabel(*row.progressFill->GetNode().Parent(), "progressText", Fill(6, -2, 6, 2), {.size = 24});
  Button& receive = AddIconButton(root, "receiveBtn", At(kRightSide, -100, 0, 170, 96), "button_green");
  row.receiveBtn = receive;
  AddIcon(receive.GetNode(), "gem", At(kLeftSide, 40, 4, 52, 52), "gem");
  row.diamondText = AddLabel(receive.GetNode(), "diamondText", Fill(70, 8, 14, 18), {.size = 36});
  row.receivedMask = AddPanel(root, "receivedMask", Fill(), "well").GetNode();
  row.receivedMask->Require<Image>().color = kVeil;
  row.receivedMark = AddIcon(root, "receivedMark", At(kRightSide, -100, 0, 84, 84), "check").GetNode();
}

void BuildTaskPop(Node& root) {
  Put(root, Fill());
  auto& pop = root.Add<TaskPopCtr>();
  root.Add<HomeVeil>();
  Node& page = AddPopupPage(root, pop);

  // Every part hangs from the top, which a tall screen moves down clear of the notch.
  Node& header = AddBox(page, "header", At(kTop, 0, -66, 750, 100));
  // A bar of its own behind the balances, reaching past the screen's top and sides, hides the home screen's.
  AddPanel(header, "bar", At(0, 46, 790, 260), "nav_bar");
  Node& coin = AddPanel(header, "coin", At(-196, 0, 260, 76), "pill").GetNode();
  AddIcon(coin, "coinIcon", At(kLeftSide, 30, 2, 70, 70), "goldcoin");
  pop.coinText = AddLabel(coin, "coinText", Fill(66, 4, 24, 8), {.size = 38});
  Node& gem = AddPanel(header, "diamond", At(100, 0, 260, 76), "pill").GetNode();
  pop.diamondIcon = AddIcon(gem, "diamondIcon", At(kLeftSide, 30, 2, 70, 70), "gem").GetNode();
  pop.diamondText = AddLabel(gem, "diamondText", Fill(66, 4, 24, 8), {.size = 38});
  pop.backBtn = AddIconButton(header, "backBtn", At(kRightSide, -62, 0, 92, 92), "close");

  // The panel reaches down behind the wait and the button, which stand apart so that they can make room for the banner.
  Node& panel = AddPanel(page, "panel", At(kTop, 0, -752, 700, 1124), "panel").GetNode();
  Node& view = AddBox(panel, "scroll", Fill(30, 60, 30, 250));
  view.Add<Empty4Raycast>();
  view.Add<RectMask>();
  Node& list = AddBox(view, "list", {.anchorMin = kTopLeft, .anchorMax = kTopRight});
  list.GetRect().SetPivot(kTop);
  view.Add<ScrollView>().content = list;
  pop.list = list;
  pop.emptyTip =
      AddCaption(panel, "emptyTip", At(0, -10, 560, 160), "ui_task_none", {.size = 34, .color = kMuted, .wrap = true})
          .GetNode();
  // A finished clipboard under a moon above the words, which it comes and goes with.
  AddIcon(*pop.emptyTip, "restIcon", At(kTop, 0, 150, 250, 250), "tasks_rest");

  // Over the panel's top edge, which it follows a little further down on a tall screen.
  Node& ribbon = AddPanel(page, "ribbon", At(kTop, 0, -176, 480, 100), "ribbon").GetNode();
  AddCaption(ribbon, "title", Fill(62, 8, 62, 30), "ui_pass_tasks", {.size = 40});

  Node& bottom = AddBox(page, "bottom", At(kTop, 0, -1160, 700, 150));
  pop.refreshText = AddLabel(bottom, "refreshText", At(kTop, 0, -22, 660, 44), {.size = 30, .color = kGold});
  Button& tomorrow = AddButton(bottom, "tomorrowBtn", At(kTop, 0, -108, 400, 100), Hue::Blue, "ui_task_tomorrow");
  pop.tomorrowBtn = tomorrow;
  Put(*tomorrow.GetNode().Find("Text"), Fill(92, 6, 18, 18));
  AddIcon(tomorrow.GetNode(), "video", At(kLeftSide, 56, 4, 66, 53), "video_badge");
}

}  // namespace

void RegisterTaskPop() {
  Template::Register("UI/TaskPop", BuildTaskPop);
  Template::Register(TaskPopCtr::kRowTemplate, BuildTaskItem);
}

}  // namespace ink::content
