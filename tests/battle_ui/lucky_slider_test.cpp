/*
 * Builds a reward bar 400 long by hand and checks which multiplier lies under its arrow, how the
 * arrow swings and what a bar without items does. The items must be set before InitSlider, which
 * lays out the segments and puts the arrow at the left end; only then is the arrow started.
 */
#include "battle_ui/lucky_slider.h"

#include "content/ui/results.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/ui_test.h"

namespace ink {
namespace {

class LuckySliderTest : public UiTest {
 protected:
  static constexpr float kLength = 400;

  LuckySliderTest() {
    content::RegisterResults();
    slider.bgLayer = content::AddBox(node, "bgLayer", content::Fill()).Add<Image>();
    slider.arrow = content::AddBox(node, "arrow", content::At(0, 30, 20, 20));
    slider.percentImg = &Template::Load("Global/SliderSegment");
    slider.percentText = &Template::Load("Global/SliderLabel");
  }

  void ArrowAt(float x) const { slider.arrow->GetRect().SetAnchoredPosition({x, 30}); }

  // Declared before the slider, which is added to it as the members are initialised in this order.
  Node& node = content::AddBox(canvas, "slider", content::At(0, 0, kLength, 40));
  LuckySlider& slider = node.Add<LuckySlider>();
};

TEST_F(LuckySliderTest, TheMultiplierIsTheSegmentUnderTheArrowMirroredAboutTheMiddle) {
  // Shares 1 : 1 : 2 of a bar 400 long: x5 spans 0..100 from the middle on each side, x3 100..150, x2 150..200.
  slider.items = {
      {.percentage = 1, .rewardTimes = 2}, {.percentage = 1, .rewardTimes = 3}, {.percentage = 2, .rewardTimes = 5}};
  // Each half is 200 long for 4 shares, so one share is 50. The last item lies in the middle and
  // the first at the ends.
  slider.InitSlider();
  EXPECT_EQ(slider.TotalLenth, kLength);
  EXPECT_EQ(slider.arrow->GetRect().AnchoredPosition().x, -kLength / 2);

  // A border belongs to the outer segment: 99.9 is still x5, 100 is x3. Beyond the end, as at 260,
  // the outermost one counts.
  const struct {
    float x;
    float times;
  } cases[] = {{0, 5},   {99.9F, 5}, {-99.9F, 5}, {100, 3},  {-149.9F, 3},
               {150, 2}, {-199, 2},  {200, 2},    {-200, 2}, {260, 2}};
  for (const auto& each : cases) {
    ArrowAt(each.x);
    EXPECT_EQ(slider.GetRewardTimes(), each.times) << each.x;
  }

  std::vector<std::string> labels;
  for (const Ref<Text>& label : slider.bgLayer->GetNode().GetAllInChildren<Text>()) labels.push_back(label->text);
  // Three items make five labels: the middle segment is one piece, the others appear on both
  // sides.
  EXPECT_EQ(labels, (std::vector<std::string>{"x5", "x3", "x3", "x2", "x2"}));
}

TEST_F(LuckySliderTest, TheArrowSwingsToAndFroUntilStopped) {
  slider.items = {{.percentage = 1, .rewardTimes = 2}, {.percentage = 1, .rewardTimes = 4}};
  // The duration of one crossing, so after 1 second the arrow is at the right end and after 1.5 on
  // its way back.
  slider.arrowDuration = 1;
  slider.InitSlider();
  slider.ArrowStart();
  Wait(1);
  EXPECT_NEAR(slider.arrow->GetRect().AnchoredPosition().x, kLength / 2, 1);
  Wait(0.5F);
  const float halfWayBack = slider.arrow->GetRect().AnchoredPosition().x;
  EXPECT_LT(halfWayBack, kLength / 2 - 50);
  slider.ArrowStop();
  Wait(0.5F);
  EXPECT_EQ(slider.arrow->GetRect().AnchoredPosition().x, halfWayBack);
}

TEST_F(LuckySliderTest, ABarWithoutItemsRemovesItself) {
  // Outlives the node, so it can tell that the bar is gone after the next frame.
  const Ref<Node> bar = node;
  EXPECT_FALSE(slider.ItemsArrCheck());
  Frames(1);
  EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace ink
