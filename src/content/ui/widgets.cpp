#include "content/ui/widgets.h"

#include "content/ui/kit/kit.h"
#include "core/widgets/alert_pop.h"
#include "core/widgets/global_game_tip.h"
#include "core/widgets/ui_float_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr int kToastOrder = 100;
/// A toast starts 200 above the screen's middle and rises 200 more. Drawn this much higher, it comes to rest over a
/// pop-up's title and above the head of a commander on show. It is narrow enough to lie between the home screen's side
/// buttons, which stand about 165 in from either edge with their names, so that it covers none of their names; a long
/// text wraps to two or three lines or shrinks.
constexpr Vec2 kToastSize{400, 124};
constexpr float kToastLift = 120;
/// Seconds after it is raised: the toast pops up for 0.3 s, then rises, fast at first.
constexpr float kToastHidden = 0.22F;
constexpr float kToastShown = 0.36F;
constexpr int kBlockLoadingOrder = 10;

void BuildAlertPop(Node& root) {
  auto& pop = root.Add<AlertPop>();
  const PopupFrame frame = AddPopup(pop, {620, 470}, "", "ButtonClose");
  pop.txtTitle = frame.title;
  frame.close.SetActive(false);
  frame.close.onClick.Connect(&pop, &AlertPop::OnClickNO);

  Node& well = AddPanel(frame.panel, "well", Fill(34, 76, 34, 166), "well").GetNode();
  pop.txtInfo = AddLabel(well, "txtInfo", Fill(26, 16, 26, 16), {.size = 32, .wrap = true});

  Button& no = AddButton(frame.panel, "ButtonCancel", At(kBottom, -143, 92, 266, 104), Hue::Red, "general_no");
  no.onClick.Connect(&pop, &AlertPop::OnClickNO);
  pop.txtNo = no.GetNode().GetInChildren<Text>();
  Button& yes = AddButton(frame.panel, "ButtonOK", At(kBottom, 143, 92, 266, 104), Hue::Green, "general_yes");
  yes.onClick.Connect(&pop, &AlertPop::OnClickYes);
  pop.txtYes = yes.GetNode().GetInChildren<Text>();
}

void BuildToast(Node& root) {
  Put(root, At(0, 0, kToastSize.x, kToastSize.y));
  // A toast stays above a pop-up that opens after it.
  root.Add<Canvas>(nullptr, kToastOrder);
  // It shows as it starts to rise, not while it springs up from the point it rises from.
  root.Add<CanvasGroup>().SetAlpha(0);
  auto& reveal = root.Add<UiClip>();
  reveal.loop = false;
  reveal.Animate(root, UiClip::Property::Alpha, {{0, 0}, {kToastHidden, 0}, {kToastShown, 1}});
  AddPanel(root, "back", At(0, kToastLift, kToastSize.x, kToastSize.y), "toast");
  // Above the middle of the toast's face, which has its lip below.
  root.Add<GlobalGameTip>().txtInfo =
      AddLabel(root, "txtInfo", At(0, kToastLift + 2, kToastSize.x - 60, kToastSize.y - 24), {.wrap = true});
}

void BuildBlockLoading(Node& root) {
  root.Add<Canvas>(nullptr, kBlockLoadingOrder);
  AddCover(root, "mask", kBlack.WithAlpha(0.5F));
  Node& spinner = AddIcon(root, "spinner", At(0, 0, 128, 128), "spinner").GetNode();
  root.Add<UiClip>().Animate(spinner, UiClip::Property::Turn, {{0, 0}, {1, -360}}, false);
}

void BuildFloatTextItem(Node& root) {
  Put(root, At(0, 0, 300, 65));
  root.Add<Image>().sprite = Sprite::Load("Atlas/Common/pill");
  root.Add<CanvasGroup>();
  root.Add<FloatTextItem>();
  Node& label = AddLabel(root, "Text", Fill()).GetNode();
  AddIcon(label, "Icon", At(kLeftSide, 48, 0, 50, 50), "goldcoin");
}

void BuildFloatText(Node& root) {
  root.Add<Canvas>();
  root.Add<UIFloatText>().item = &Template::Load("Global/FloatTextItem");
}

}  // namespace

void RegisterWidgets() {
  Template::Register("UI/AlertPop", BuildAlertPop);
  Template::Register("UI/BlockLoading", BuildBlockLoading);
  Template::Register("Global/GlobalGameTip", BuildToast);
  Template::Register("Global/FloatTextItem", BuildFloatTextItem);
  Template::Register("Global/UIFloatText", BuildFloatText);
}

}  // namespace ink::content
