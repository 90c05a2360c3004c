/*
 * Builds the pop-up that shows the piled-up coins and gems and offers two ways to claim them.
 * RegisterEarnings ties the builder to the path "UI/EarningsPop"; the builder adds the EarningsPop
 * component first, then stores the buttons, changing texts and switchable icons in its fields.
 * Amounts and rates get no text here, so they are blank until those fields are filled.
 */
#include "content/ui/earnings.h"

#include <string>

#include "content/ui/kit/kit.h"
#include "home/earnings_pop.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kSky = Color::Hex(0x7cc8ff);
constexpr Color kMint = Color::Hex(0x8fe39a);
constexpr Vec2 kPopupSize{640, 940};
constexpr Vec2 kBottomRight{1, 0};

/// What one kind of earnings shows: the amount piled up and how fast it grows.
struct EarningsRow {
  // References, so a row must not outlive its labels; BuildEarningsPop hands both on at once.
  Text& amount;
  Text& rate;
};

EarningsRow AddEarningsRow(Node& panel, const std::string& name, float y, std::string_view icon) {
  Node& well = AddPanel(panel, name + "Well", At(kTop, 0, y, 540, 136), "well").GetNode();
  AddIcon(well, "icon", At(kLeftSide, 74, 2, 104, 104), icon);
  // The insets stack the two labels in the 136-high well: the amount takes 12 to 74 from the top,
  // the rate 78 to 122.
  Text& amount = AddLabel(well, "cur" + name + "Text", Fill(146, 12, 28, 62),
                          {.size = 56, .color = kGold, .alignment = Text::kLeft});
  Text& rate = AddLabel(well, "incremental" + name + "Text", Fill(148, 78, 28, 14),
                        {.size = 30, .color = kMint, .alignment = Text::kLeft});
  return {amount, rate};
}

void BuildEarningsPop(Node& root) {
  auto& pop = root.Add<EarningsPop>();
  const PopupFrame frame = AddPopup(pop, kPopupSize, "ui_pop_idlereward_title", "closeBtn");
  Node& panel = frame.panel;
  pop.closeBtn = frame.close;

  // The sack bobs gently above the amounts, to say that the troops keep earning.
  Node& sack = AddIcon(panel, "sack", At(kTop, 0, -190, 156, 156), "idle_sack").GetNode();
  auto& bob = sack.Add<UiClip>();
  // The first and last keys are equal, so the swell has no jump where it repeats.
  bob.Animate(sack, UiClip::Property::Scale, {{0, 1}, {0.8F, 1.06F}, {1.6F, 1}});
  AddCaption(panel, "txtTip", At(kTop, 0, -302, 560, 72), "ui_pop_idlereward_tip",
             {.size = 28, .color = kSky, .wrap = true});

  const EarningsRow coins = AddEarningsRow(panel, "Coin", -414, "goldcoin");
  pop.curCoinText = coins.amount;
  pop.incrementalCoinText = coins.rate;
  // Wells 136 high stand 148 apart, which leaves 12 between them.
  const EarningsRow gems = AddEarningsRow(panel, "Diam", -562, "gem");
  pop.curDiamText = gems.amount;
  pop.incrementalDiamText = gems.rate;

  // The four-fold claim: a video, or a double-coin item while the player has one.
  Button& trible = AddIconButton(panel, "tribleReceiveBtn", At(kBottom, 0, 214, 480, 124), "button_blue");
  pop.tribleReceiveBtn = trible;
  Node& face = trible.GetNode();
  pop.AdIcon = AddIcon(face, "AdIcon", At(kLeftSide, 66, 6, 78, 78), "video_badge").GetNode();
  Node& item = AddIcon(face, "NoAd", At(kLeftSide, 66, 6, 86, 86), "double_coin").GetNode();
  pop.NoAd = item;
  pop.NoAdTimes = AddLabel(item, "NoAdTimes", At(kBottomRight, -4, 10, 70, 34), {.size = 26});
  // The item lies over the video badge's place, so only one of them should show; its count, a
  // child, hides with it.
  item.SetActive(false);
  AddCaption(face, "txtTrible", Fill(118, 12, 118, 22), "ui_pop_idlereward_claimx4", {.size = 40});
  Node& badge = AddPanel(face, "timesBadge", At(kTopRight, -34, 4, 104, 56), "badge_red").GetNode();
  // Follows the pop-up's constant, while the caption's wording comes from its key and must be kept
  // in step.
  AddLabel(badge, "times", Fill(6, 2, 6, 8), {.size = 34}).text = "x" + std::to_string(EarningsPop::kFourFold);
  auto& pulse = face.Add<UiClip>();
  pulse.Animate(face, UiClip::Property::Scale, {{0, 1}, {0.6F, 1.04F}, {1.2F, 1}});

  Button& receive = AddButton(panel, "receiveBtn", At(kBottom, 0, 82, 300, 100), Hue::Green, "result_claim");
  pop.receiveBtn = receive;
  pop.receiveGroup = receive.GetNode().Add<CanvasGroup>();
}

}  // namespace

void RegisterEarnings() { Template::Register("UI/EarningsPop", BuildEarningsPop); }

}  // namespace ink::content
