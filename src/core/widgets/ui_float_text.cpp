/*
 * Shows short floating messages with rows that are used again. ShowFloatTxt takes a row from the
 * pool, or makes one if the pool is empty; enabling the row restarts its animation, and a timer
 * later disables it and returns it. A row is in either itemPool or curShow, and moves between them
 * only in ShowFloatTxt.
 */
#include "core/widgets/ui_float_text.h"

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {
constexpr float kRowHeight = 65;
constexpr float kPlainMargin = 100;
constexpr float kIconMargin = 170;
constexpr float kRise = 300;
constexpr float kShownSeconds = 1.2F;
// A row comes in half its size and a little faded, and grows, brightens and rises as it shows.
constexpr float kStartScale = 0.5F;
constexpr float kStartAlpha = 0.75F;
constexpr float kGrowSeconds = 0.75F;
constexpr float kBrightenSeconds = 0.5F;
constexpr float kRiseSeconds = 0.8F;
}  // namespace

void FloatTextItem::OnEnabled() {
  Node& row = GetNode();
  auto& group = row.Require<CanvasGroup>();
  // A row that was shown while the game was frozen still has its tweens.
  Tween::StopAll(row);
  // The fade is bound to the group and not to the node, so it has to be stopped separately.
  Tween::StopAll(group);
  row.SetLocalScale(kStartScale);
  // A used row still stands where its last rise left it, up to 300 higher.
  row.SetLocalPosition(Vec3(0));
  group.SetAlpha(kStartAlpha);
  Tween::Scale(row, 1, kGrowSeconds);
  Tween::Fade(group, 1, kBrightenSeconds);
  Tween::LocalMoveY(row, kRise, kRiseSeconds).Eased(Ease::OutBack);
}

void FloatTextItem::SetText(std::string txt, Sprite img) {
  // The template must nest the label as the row's first child and the icon as the label's first
  // child.
  auto& label = GetNode().Child(0).Require<Text>();
  auto& icon = label.GetNode().Child(0).Require<Image>();
  label.text = std::move(txt);
  icon.sprite = img;
  icon.SetActive(static_cast<bool>(img));
  // Measured after the text is set: a label 120 wide makes a row of 220, or of 290 with an icon.
  GetRect().SetSize({(img ? kIconMargin : kPlainMargin) + label.PreferredWidth(), kRowHeight});
}

void UIFloatText::ShowFloatTxt(std::string txt, Sprite img) {
  // Made inactive, so that a new row is enabled by the SetActive below, just like one from the
  // pool.
  if (itemPool.empty()) itemPool.emplace_back(item->MakeInactive(&GetNode()).Require<FloatTextItem>());
  const Ref<FloatTextItem> row = itemPool.back();
  itemPool.pop_back();
  curShow.push_back(row);
  row->SetActive(true);
  row->SetText(std::move(txt), img);
  row->GetNode().MoveFirst();

  const auto putAway = [this, row] {
    row->SetActive(false);
    std::erase(curShow, row);
    itemPool.push_back(row);
  };
  // The wait ignores game time but the row's own tweens do not, so in a frozen game the row is put
  // away after 1.2 s with those tweens unfinished.
  Tween::Wait(*row, kShownSeconds).Unscaled().Then({this, putAway});
}

}  // namespace ink
