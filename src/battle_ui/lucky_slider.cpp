/*
 * Builds a multiplier bar from the middle outwards, swings an arrow across it and reads the
 * multiplier from the arrow's position. InitSlider must come first: it stores TotalLenth, which
 * sets how far ArrowStart swings, and each item's right-hand node, which GetRewardTimes measures
 * against.
 */
#include "battle_ui/lucky_slider.h"

#include <cmath>

#include "core/math/math_util.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

void PlaceSegment(Node& segment, float x, float width, Color color) {
  segment.GetRect().SetSize({width, segment.GetRect().Size().y});
  segment.GetRect().SetAnchoredPosition({x, 0});
  if (auto* image = segment.Get<Image>()) image->color = color;
}

void PlaceLabel(const Template& label, Node& parent, float x, float times) {
  Node& node = label.Make(&parent);
  node.GetRect().SetAnchoredPosition({x, 0});
  if (auto* text = node.GetInChildren<Text>()) text->text = "x" + MathUtil::ShortestString(times);
}

}  // namespace

bool LuckySlider::ItemsArrCheck() {
  if (items.empty()) {
    Log::Warning("未能设置items ");
    GetNode().Destroy();
    return false;
  }
  float sum = 0;
  for (const SliderItem& item : items) sum += item.percentage;
  for (SliderItem& item : items) item.calPercentage = item.percentage / sum;
  return true;
}

void LuckySlider::InitSlider() {
  if (!ItemsArrCheck()) return;
  TotalLenth = bgLayer->GetRect().Size().x;
  Node& parent = bgLayer->GetNode();
  float edge = 0;
  // Runs from the last item back, since the last one lies in the middle. With shares 0.25, 0.25
  // and 0.5 on a bar 400 wide, the last item covers 0 to 100 on the right, the next 100 to 150 and
  // the first 150 to 200.
  for (auto i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
    SliderItem& item = items[static_cast<std::size_t>(i)];
    const float width = TotalLenth * item.calPercentage * 0.5F;
    const float centre = edge + width / 2;
    Node& right = percentImg->Make(&parent);
    PlaceSegment(right, centre, width, item.color);
    Node& left = percentImg->Make(&parent);
    PlaceSegment(left, -centre, width, item.color);
    item.rect = right;
    // The two halves of the middle item meet at zero, so one label serves both.
    if (edge == 0) {
      PlaceLabel(*percentText, parent, 0, item.rewardTimes);
    } else {
      PlaceLabel(*percentText, parent, centre, item.rewardTimes);
      PlaceLabel(*percentText, parent, -centre, item.rewardTimes);
    }
    edge = centre + width / 2;
  }
  arrow->GetRect().SetAnchoredPosition({-TotalLenth / 2, arrow->GetRect().AnchoredPosition().y});
}

void LuckySlider::ArrowStart() {
  swing.Stop();
  swing = Tween::AnchoredMoveX(*arrow, TotalLenth / 2, arrowDuration).Eased(ease).Looped(Tween::Loop::Yoyo);
}

void LuckySlider::ArrowStop() { swing.Stop(); }

float LuckySlider::GetRewardTimes() const {
  if (items.empty()) return 1;
  // Dropping the sign folds the left half onto the right, so only the right-hand nodes need
  // testing.
  const float x = std::abs(arrow->GetRect().AnchoredPosition().x);
  for (const SliderItem& item : items) {
    if (!item.rect) continue;
    const float centre = item.rect->GetRect().AnchoredPosition().x;
    const float half = item.rect->GetRect().Size().x / 2;
    if (x >= centre - half && x < centre + half) return item.rewardTimes;
  }
  // Reached at the very end of the bar, as each segment leaves out its outer edge; the first item
  // is the outermost.
  return items.front().rewardTimes;
}

}  // namespace ink
