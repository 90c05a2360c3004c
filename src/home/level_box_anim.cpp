/*
 * Paints and slides a row of circles whose meaning comes from their child order: the child at
 * kCurrent is the current level, and the others count down and up from it. A slide starts its
 * tweens on the old order, then moves the circle at one end to the other end and repaints by the
 * new order. The saved level must therefore have changed before a slide is called.
 */
#include "home/level_box_anim.h"

#include <fmt/format.h>

#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

constexpr Vec2 kCircle{50, 50};
constexpr Vec2 kCurrentCircle{60, 60};
constexpr Vec2 kTrailDot{18, 18};
constexpr float kTrailAlpha = 0.4F;
constexpr float kStep = 70;  ///< canvas units between neighbouring circles
// Two steps of 70 from the middle, on either side: circles shrink away and grow back here.
constexpr float kHiddenEnd = 140;
constexpr float kSlideSeconds = 1;
constexpr Vec3 kTipsOffset{0, -80, 0};

// The label has to stay the circle's first child, even while the tips hang on that circle.
Text& Label(Node& circle) { return circle.Child(0).Require<Text>(); }

}  // namespace

void LevelBoxAnim::UpdateLevel() {
  tips->SetActive(false);
  const int count = GetNode().ChildCount();
  const int level = GameData::CurrentLevel();
  for (int i = 0; i < count; ++i) {
    Node& circle = GetNode().Child(i);
    // At level 5 the first circle shows 5 + 0 - 3 = 2. At level 1 it gets -2, so the first three
    // circles become dots.
    const int number = level + i - kCurrent;
    Text& label = Label(circle);
    auto& image = circle.Require<Image>();
    if (number <= 0) {
      // Before the first level the road starts as a row of dim dots, so that the strip never stands half empty.
      label.text.clear();
      circle.GetRect().SetSize(kTrailDot);
      image.sprite = atlas.Get("circleW");
      image.color = kWhite.WithAlpha(kTrailAlpha);
      continue;
    }
    label.text = fmt::format("{}", number);
    image.color = kWhite;
    circle.GetRect().SetSize(i == kCurrent ? kCurrentCircle : kCircle);
    image.sprite = atlas.Get(i < kCurrent ? "circleW" : i == kCurrent ? "circleY" : "circleB");
    label.color = i < kCurrent ? kBlack : kWhite;
    if (i < kCurrent || i == count - 1) continue;
    const LevelVO* row = LevelsModel::Instance().GetLevelsById(number);
    if (row == nullptr || row->RewardBoxDrop == 0) continue;
    // There is one marker for the whole strip, so with several crate levels ahead the farthest one
    // keeps it.
    tips->SetActive(true);
    tips->SetParent(&circle, Keep::Local);
    tips->SetLocalPosition(kTipsOffset);
    tips->SetLocalScale(1);
  }
}

void LevelBoxAnim::ShowNext() {
  const int count = GetNode().ChildCount();
  for (int i = 1; i < count; ++i) {
    Node& circle = GetNode().Child(i);
    circle.SetActive(true);
    circle.GetRect().SetSize(kCircle);
    Label(circle).color = kWhite;
    const float x = circle.GetRect().AnchoredPosition().x;
    if (i == 1) {
      Tween::AnchoredMove(circle, {-kHiddenEnd, 0}, kSlideSeconds);
      Tween::Scale(circle, 0, kSlideSeconds);
    } else if (i == count - 1) {
      Tween::Scale(circle, 1, kSlideSeconds);
    } else {
      // The target is measured from where the circle stands now, so the strip has to be at rest
      // when a slide starts.
      Tween::AnchoredMove(circle, {x - kStep, 0}, kSlideSeconds);
      circle.SetLocalScale(1);
    }
  }
  Node& first = GetNode().Child(0);
  first.MoveLast();
  first.GetRect().SetAnchoredPosition({kHiddenEnd, 0});
  // Must follow the reorder: going from level 5 to 6, the circle that showed 6 at index 4 is now
  // at index 3 and turns yellow.
  UpdateLevel();
}

void LevelBoxAnim::ShowLast() {
  const int count = GetNode().ChildCount();
  for (int i = count - 2; i >= 0; --i) {
    Node& circle = GetNode().Child(i);
    circle.SetActive(true);
    Label(circle).color = kWhite;
    const float x = circle.GetRect().AnchoredPosition().x;
    if (i == count - 2) {
      Tween::AnchoredMove(circle, {kHiddenEnd, 0}, kSlideSeconds);
      Tween::Scale(circle, 0, kSlideSeconds);
    } else if (i == 0) {
      Tween::Scale(circle, 1, kSlideSeconds);
      break;
    } else {
      Tween::AnchoredMove(circle, {x + kStep, 0}, kSlideSeconds);
      circle.SetLocalScale(1);
    }
  }
  // The mirror of ShowNext: the spare circle from the far end becomes the oldest level, waiting at
  // the left for the next slide back.
  Node& last = GetNode().Child(count - 1);
  last.MoveFirst();
  last.GetRect().SetAnchoredPosition({-kHiddenEnd, 0});
  UpdateLevel();
}

}  // namespace ink
