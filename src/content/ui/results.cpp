/*
 * Builds the victory and defeat screens and the two small templates from which their multiplier
 * slider is made, and registers all four by path. Both screens go through the same helpers for the
 * slider, the amounts and the multiplied claim button, then copy the returned parts into their UI
 * component's fields. The victory screen stacks three alternative boxes in one panel, of which the
 * coin box starts active; the defeat screen has a single layout. Children are added from back to
 * front, so the order of the calls decides what covers what.
 */
#include "content/ui/results.h"

#include <vector>

#include "battle_ui/defect_ui.h"
#include "battle_ui/lucky_slider.h"
#include "battle_ui/victory_ui.h"
#include "content/ui/home_veil.h"
#include "content/ui/kit/kit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr Color kBlue = Color::Hex(0x38a1f0);
constexpr Color kGreen = Color::Hex(0x4cc35a);
constexpr Color kRed = Color::Hex(0xe5484d);
constexpr Color kViolet = Color::Hex(0xa45ee5);
constexpr Color kGold = Color::Hex(0xffd23f);

constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kSliderSize{520, 44};
// Equal to the height in kSliderSize, so that a segment fills the bar from top to bottom; change
// both together.
constexpr float kSegmentHeight = 44;
constexpr float kRaysTurn = 24;  ///< seconds for a full turn of the rays behind the title

/// From the ends of the bar inwards: the best multiplier is the narrowest, in the middle, where the arrow runs fastest.
std::vector<SliderItem> VictorySegments() {
  // The shares add up to 100, the whole bar: 34 + 30 + 22 + 14. At a bar width of 520 the x5 part
  // gets 14 percent, or 72.8. Keep the sum when changing one share.
  return {{.color = kBlue, .percentage = 34, .rewardTimes = 2},
          {.color = kGreen, .percentage = 30, .rewardTimes = 3},
          {.color = kAmber, .percentage = 22, .rewardTimes = 4},
          {.color = kRed, .percentage = 14, .rewardTimes = 5}};
}

std::vector<SliderItem> DefeatSegments() {
  // Again 100 in all, but with three steps that stop at x4. The best part is 16 percent, or 83.2
  // of 520, a little wider than the best one after a victory.
  return {{.color = kBlue, .percentage = 50, .rewardTimes = 2},
          {.color = kGreen, .percentage = 34, .rewardTimes = 3},
          {.color = kViolet, .percentage = 16, .rewardTimes = 4}};
}

void BuildSliderSegment(Node& root) {
  Put(root, At(0, 0, 10, kSegmentHeight));
  root.Add<Image>().sprite = Sprite::Load("Atlas/Common/slider_cell");
}

void BuildSliderLabel(Node& root) {
  Put(root, At(0, 0, 90, kSegmentHeight));
  AddLabel(root, "Text", Fill(), {.size = 26});
}

LuckySlider& AddSlider(Node& parent, std::string name, const Place& place, std::vector<SliderItem> items) {
  Node& node = AddBox(parent, std::move(name), place);
  auto& slider = node.Add<LuckySlider>();
  // Negative insets let the trough stick out by 12 at the sides and 10 above and below. It is
  // added before bgLayer and the arrow, so both are drawn over it.
  AddPanel(node, "trough", Fill(-12, -10, -12, -10), "pill");
  slider.bgLayer = AddBox(node, "bgLayer", Fill()).Add<Image>();
  slider.bgLayer->color = kNavy;
  // The slider keeps pointers to the loaded templates and does not own them, so they have to stay
  // loaded for as long as it exists. Both paths must be registered before a screen with a slider
  // is built.
  slider.percentImg = &Template::Load("Global/SliderSegment");
  slider.percentText = &Template::Load("Global/SliderLabel");
  slider.arrow = AddIcon(node, "arrow", At(0, 34, 46, 56), "slider_arrow").GetNode();
  slider.items = std::move(items);
  slider.arrowDuration = 0.9F;
  // This ease is slowest at both ends and fastest halfway, which is what makes the middle segment
  // the hardest to hit; another curve would change the odds of the multipliers.
  slider.ease = Ease::InOutSine;
  return slider;
}

/// A coin, gem or card beside its amount, in a well.
Text& AddAmount(Node& parent, std::string name, const Place& place, std::string_view icon, float size = 56) {
  // Uses `name` before the label below moves it away; swapped, the well would be named from a
  // moved-from string. "coinText" gives a well "coinTextWell" around a label "coinText".
  Node& well = AddPanel(parent, name + "Well", place, "well").GetNode();
  AddIcon(well, "icon", At(kLeftSide, 62, 2, 92, 92), icon);
  return AddLabel(well, std::move(name), Fill(112, 8, 20, 8), {.size = size, .color = kGold});
}

/// The parts of a multiplied claim's button: what it pays, how (a video or an item), and the multiplier in a badge.
struct MultipliedButton {
  // References to parts that the node tree owns, gathered so that the normal, event and defeat
  // claims can each copy them into their own fields.
  Button& button;
  Text& amount;
  Node& videoIcon;
  Node& itemIcon;
  Text& itemCount;
  Text& times;
};

MultipliedButton AddMultipliedButton(Node& parent, std::string name, const Place& place) {
  Button& button = AddIconButton(parent, std::move(name), place, "button_blue");
  Node& face = button.GetNode();
  // Seen only where neither a video nor an item pays: the claim is a gift.
  AddIcon(face, "giftIcon", At(kLeftSide, 64, 6, 50, 50), "star");
  // Gift, video and item icons share one spot, in rising sizes of 50, 76 and 84, and a later one
  // covers an earlier one. With the video icon active the star stays behind it; the star shows
  // once both others are off.
  Node& video = AddIcon(face, "videoIcon", At(kLeftSide, 64, 6, 76, 76), "video_badge").GetNode();
  Node& item = AddIcon(face, "itemIcon", At(kLeftSide, 64, 6, 84, 84), "double_coin").GetNode();
  // The video is the way of paying shown at first. The item's count is a child of its icon, so it
  // appears and disappears with it.
  item.SetActive(false);
  Text& count = AddLabel(item, "itemCount", At(kBottomRight, -4, 10, 70, 34), {.size = 26});
  AddIcon(face, "coin", At(kLeftSide, 150, 6, 62, 62), "goldcoin");
  Text& amount = AddLabel(face, "amount", Fill(186, 10, 24, 18), {.size = 50, .alignment = Text::kLeft});
  Node& badge = AddPanel(face, "timesBadge", At(kTopRight, -30, 4, 104, 56), "badge_red").GetNode();
  Text& times = AddLabel(badge, "times", Fill(6, 2, 6, 8), {.size = 34});
  return {button, amount, video, item, count, times};
}

Node& AddTitle(Node& container, std::string_view key, std::string_view ribbon) {
  Node& title = AddPanel(container, "title", At(kTop, 0, -70, 560, 132), ribbon).GetNode();
  AddCaption(title, "txtTitle", Fill(74, 10, 74, 38), std::string(key), {.size = 58});
  // Returned so that a caller can move the title, as the defeat screen does.
  return title;
}

void AddRays(Node& container, UiClip& clip) {
  Node& rays = AddIcon(container, "rays", At(kTop, 0, -70, 820, 820), "victory_rays").GetNode();
  // The clip belongs to the caller and drives several nodes at once: rays, middle star and crate.
  // At 360 degrees in 24 seconds the end pose matches the start.
  clip.Animate(rays, UiClip::Property::Turn, {{0, 0}, {kRaysTurn, -360}}, false);
}

void AddStars(Node& container, UiClip& clip) {
  struct Star {
    float x, y, size, turn;
  };
  // Two smaller stars mirror each other at 168 to either side, tilted by 16 degrees; the larger
  // upright one comes last and so lies over them.
  for (const Star star : {Star{-168, -6, 104, 16}, Star{168, -6, 104, -16}, Star{0, 34, 138, 0}}) {
    Node& node = AddIcon(container, "star", At(kTop, star.x, star.y, star.size, star.size), "star").GetNode();
    node.SetLocalAngles({0, 0, star.turn});
    // A turn of 0 marks the middle star, the one that pulses. Another upright star added to the
    // list would pulse as well.
    if (star.turn == 0) clip.Animate(node, UiClip::Property::Scale, {{0, 1}, {0.7F, 1.12F}, {1.4F, 1}});
  }
}

void BuildVictory(Node& root) {
  auto& ui = root.Add<VoctoryUI>();
  root.Add<HomeVeil>();
  Put(root, Fill());
  ui.mask = AddCover(root, "mask", kBlack.WithAlpha(UIPopAnim::kMaskAlpha));
  Node& container = AddBox(root, "container", At(0, 30, 680, 920));
  ui.container = container;
  auto& clip = container.Add<UiClip>();
  // Rays, panel, stars, title: the rays come out from behind the panel, while the stars lie on it
  // and the title's ribbon lies over the stars.
  AddRays(container, clip);
  Node& panel = AddPanel(container, "panel", Fill(0, 150, 0, 0)).GetNode();
  AddStars(container, clip);
  AddTitle(container, "result_victory", "ribbon");
  ui.levelText = AddLabel(panel, "levelText", At(kTop, 0, -64, 440, 52), {.size = 36});

  // A normal level: the coins, the bar, the two claims; and the crate that may follow.
  Node& coinBox = AddBox(panel, "coinBox", Fill());
  ui.coinBox = coinBox;
  ui.coinText = AddAmount(coinBox, "coinText", At(kTop, 0, -170, 420, 128), "goldcoin", 64);
  ui.luckySlider = AddSlider(coinBox, "luckySlider", At(0, 40, kSliderSize.x, kSliderSize.y), VictorySegments());
  const MultipliedButton normal = AddMultipliedButton(coinBox, "voideReceiveBtn", At(0, -100, 500, 128));
  ui.voideReceiveBtn = normal.button;
  ui.voidCoinText = normal.amount;
  ui.voideIcon = normal.videoIcon;
  ui.coinX3Icon = normal.itemIcon;
  ui.coinX3CountText = normal.itemCount;
  ui.rewardText = normal.times;
  ui.receiveBtn = AddButton(coinBox, "receiveBtn", At(kBottom, 0, 104, 300, 104), Hue::Green, "result_claim");

  Node& treasureBox = AddBox(panel, "treasureBox", Fill());
  ui.treasureBox = treasureBox;
  Node& glow = AddIcon(treasureBox, "glow", At(0, 110, 520, 520), "victory_rays").GetNode();
  // Turns the opposite way to the rays behind the title, at the same speed.
  clip.Animate(glow, UiClip::Property::Turn, {{0, 0}, {kRaysTurn, 360}}, false);
  ui.treasureIcon = AddIcon(treasureBox, "treasureIcon", At(0, 110, 280, 250), "Atlas/Crates/supply crateB");
  clip.Animate(ui.treasureIcon->GetNode(), UiClip::Property::Scale, {{0, 1}, {0.6F, 1.08F}, {1.2F, 1}});
  AddCaption(treasureBox, "crateText", At(0, -100, 560, 60), "result_crate", {.size = 40});
  ui.continueBtn = AddButton(treasureBox, "continueBtn", At(kBottom, 0, 104, 340, 110), Hue::Amber, "result_continue");
  // Switched off after its contents are built and bound, so the fields are valid before the crate
  // is first shown.
  treasureBox.SetActive(false);

  // A bonus boss or the event: coins, gems and, for the event, a commander card.
  Node& eventBox = AddBox(panel, "eventBox", Fill());
  ui.eventBox = eventBox;
  ui.eventCoinText = AddAmount(eventBox, "eventCoinText", At(kTop, -150, -170, 290, 118), "goldcoin", 48);
  ui.eventDiamText = AddAmount(eventBox, "eventDiamText", At(kTop, 150, -170, 250, 118), "gem", 48);
  // A box of its own around the card's amount, so that a result without a commander card can hide
  // icon, well and number with one switch.
  Node& card = AddBox(eventBox, "CardIcon", At(kTop, 0, -285, 250, 100));
  ui.CardIcon = card;
  ui.eventHeroText = AddAmount(card, "eventHeroText", Fill(), "commander_card", 48);
  // A second slider with a fresh list of the same segments; the two share no state, and the claim
  // button next to each reports to separate fields.
  ui.eventLuckySlider =
      AddSlider(eventBox, "eventLuckySlider", At(0, -20, kSliderSize.x, kSliderSize.y), VictorySegments());
  const MultipliedButton bonus = AddMultipliedButton(eventBox, "eventVoideBtn", At(0, -150, 500, 128));
  ui.eventVoideBtn = bonus.button;
  ui.eventVoideCoinText = bonus.amount;
  ui.EventCoideIcon = bonus.videoIcon;
  ui.EventCoinX3Icon = bonus.itemIcon;
  ui.EventCoinX3CountText = bonus.itemCount;
  ui.eventRewardText = bonus.times;
  ui.eventReceiveBtn =
      AddButton(eventBox, "eventReceiveBtn", At(kBottom, 0, 104, 300, 104), Hue::Green, "result_claim");
  eventBox.SetActive(false);

  // Added last and filling the root, it lies over all the buttons, so it has to start inactive for
  // the claims to be within reach.
  ui.block = AddBox(root, "block", Fill()).Add<Empty4Raycast>();
  ui.block->SetActive(false);
}

void BuildDefeat(Node& root) {
  auto& ui = root.Add<DefectUI>();
  root.Add<HomeVeil>();
  Put(root, Fill());
  // A darker cover than the victory screen's. There is no shared clip here either: nothing on this
  // screen is animated by the builder.
  ui.mask = AddCover(root, "mask", kBlack.WithAlpha(UIPopAnim::kDarkMaskAlpha));
  Node& container = AddBox(root, "container", At(0, 0, 680, 1100));
  ui.container = container;
  Node& panel = AddPanel(container, "panel", Fill(0, 70, 0, 0)).GetNode();
  AddIcon(container, "headquarters", At(kTop, 0, -20, 210, 170), "defeat_base");
  // Moves the ribbon down from AddTitle's -70 to -190, to make room above it for the headquarters
  // picture. The level text and the tip start lower on the panel for the same reason.
  AddTitle(container, "result_defeat", "ribbon_blue").GetRect().SetAnchoredPosition({0, -190});
  ui.levelText = AddLabel(panel, "levelText", At(kTop, 0, -208, 440, 52), {.size = 36});

  Node& tip = AddPanel(panel, "tip", At(kTop, 0, -330, 600, 150), "well").GetNode();
  AddIcon(tip, "upgradeIcon", At(kLeftSide, 76, 0, 112, 112), "upgrade_card");
  AddCaption(tip, "tipText", Fill(146, 14, 24, 14), "result_defeat_tip", {.size = 32, .wrap = true});

  ui.coinText = AddAmount(panel, "coinText", At(0, 15, 380, 112), "goldcoin", 60);
  ui.luckySlider = AddSlider(panel, "luckySlider", At(0, -115, kSliderSize.x, kSliderSize.y), DefeatSegments());
  const MultipliedButton claim = AddMultipliedButton(panel, "voideReceiveBtn", At(kBottom, 0, 260, 500, 128));
  ui.voideReceiveBtn = claim.button;
  ui.voidCoinText = claim.amount;
  ui.voideIcon = claim.videoIcon;
  ui.coinX3Icon = claim.itemIcon;
  ui.coinX3CountText = claim.itemCount;
  ui.rewardText = claim.times;
  ui.receiveBtn = AddButton(panel, "receiveBtn", At(kBottom, 0, 100, 300, 104), Hue::Green, "result_claim");

  ui.block = AddBox(root, "block", Fill()).Add<Empty4Raycast>();
  ui.block->SetActive(false);
}

}  // namespace

void RegisterResults() {
  // The slider parts are registered ahead of the panels whose builders load them by these very
  // strings. A path changed here has to change in AddSlider too.
  Template::Register("Global/SliderSegment", BuildSliderSegment);
  Template::Register("Global/SliderLabel", BuildSliderLabel);
  Template::Register("UI/VoctoryPanel", BuildVictory);
  Template::Register("UI/DefectPanel", BuildDefeat);
}

}  // namespace ink::content
