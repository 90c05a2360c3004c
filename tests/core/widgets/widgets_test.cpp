/*
 * Runs the shared widgets on a test canvas: button clicks, the alert dialog, toasts, the loading
 * overlay and the floating text rows. Time is advanced by Wait and Frames, so a test can look at a
 * widget just before and just after it changes. The dialog tests share one path: Ask opens the
 * dialog, Tap presses a button found by Part, and the callback adds the answer to a list in the
 * fixture.
 */
#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/input_util.h"
#include "core/localization/localization_control.h"
#include "core/widgets/alert_pop.h"
#include "core/widgets/block_loading.h"
#include "core/widgets/button_effect.h"
#include "core/widgets/global_game_tip.h"
#include "core/widgets/ui_float_text.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "support/ui_test.h"

namespace ink {
namespace {

class WidgetsTest : public UiTest {
 protected:
  Ref<AlertPop> Ask() {
    return AlertPop::Show("Title", "Question", {&RunOwner(), [this](bool yes) { answers.push_back(yes); }});
  }
  static Node& Part(const Ref<AlertPop>& pop, const std::string& name) {
    return *pop->container->Find("Image/" + name);
  }

  std::vector<bool> answers;
};

TEST_F(WidgetsTest, AButtonClicksWhenPressedUnlessItCannotBeOrIsSilent) {
  struct Case {
    const char* what;
    bool withButton;
    bool interactable;
    bool sounds;
    int clicks;
  };
  const Case cases[] = {{"a button", true, true, true, 1},
                        {"a button that cannot be pressed", true, false, true, 0},
                        {"a silent button", true, true, false, 0},
                        {"a touch area with no button", false, true, true, 1}};
  AudioManager& player = AudioManager::Instance();
  player.SetVolume(1);
  // A sound that plays holds a child of the player; a child named "0" waits for the next one.
  const auto sounding = [&player] {
    int count = 0;
    for (const Node* child : player.GetNode().Children()) count += child->Name() != "0" ? 1 : 0;
    return count;
  };
  for (const Case& each : cases) {
    Image& face = content::AddPanel(canvas, each.what, content::At(0, 0, 200, 100));
    face.raycastTarget = true;
    if (each.withButton) face.GetNode().Add<Button>().interactable = each.interactable;
    face.GetNode().Add<ButtonEffect>().ifPlayerSoundEffect = each.sounds;
    Tap(face.GetNode());
    EXPECT_EQ(sounding(), each.clicks) << each.what;
    // Removing the area and waiting two seconds lets the sound end, so the next case counts from
    // zero.
    face.GetNode().Destroy();
    Wait(2);
  }
}

TEST_F(WidgetsTest, DialogIsDeafUntilItHasOpenedEvenInAFrozenGame) {
  // A scale of 0 stops game time, so the dialog can open only by a clock that ignores the scale.
  Time::SetScale(0);
  const Ref<AlertPop> pop = Ask();
  Wait(0.2F);
  Tap(Part(pop, "ButtonOK"));
  EXPECT_TRUE(answers.empty());

  // The tap at 0.2 seconds was dropped; 0.1 more brings the dialog to 0.3, where it answers and
  // closes.
  Wait(0.1F);
  Tap(Part(pop, "ButtonOK"));
  EXPECT_THAT(answers, testing::ElementsAre(true));
  EXPECT_FALSE(pop);
}

TEST_F(WidgetsTest, CancelAndTheOneButtonFormsCloseBothAnswerNo) {
  const Ref<AlertPop> two = Ask();
  Wait(0.4F);
  Tap(Part(two, "ButtonCancel"));

  const Ref<AlertPop> one = Ask()->SetOneButton();
  Wait(0.4F);
  EXPECT_FALSE(Part(one, "ButtonCancel").IsActive());
  EXPECT_NEAR(CenterOf(Part(one, "ButtonOK")).x, 375, 0.1);
  Tap(Part(one, "ButtonClose"));
  // One answer comes from the cancel button, the other from the close button of the one-button
  // form.
  EXPECT_THAT(answers, testing::ElementsAre(false, false));
}

TEST_F(WidgetsTest, ToastRisesAndGoesInAFrozenGameAndBehindAHiddenCanvas) {
  Time::SetScale(0);
  const Ref<GlobalGameTip> tip = GlobalGameTip::Show("Hello");
  Wait(1.9F);
  EXPECT_NEAR(tip->GetNode().LocalPosition().y, 400, 0.1);
  canvas.SetActive(false);
  Wait(0.2F);
  // The toast is still there at 2.1 seconds and gone by 2.25, and the hidden canvas does not hold
  // it back.
  EXPECT_TRUE(tip);
  Wait(0.15F);
  EXPECT_FALSE(tip);
}

TEST_F(WidgetsTest, CannedTipsFitAndHaveGlyphsInEveryLanguage) {
  for (const int code : {10, 14, 15, 22, 23, 30, 40, 41}) {
    LocalizationControl::Instance().SetLanguage(LanguageCode{code});
    for (const char* key : {"ui_Tips_videofailed", "ui_Tips_nogold", "ui_Tips_nodiam", "notice_purchasecomplete"}) {
      const Text& label = *GlobalGameTip::ShowKey(key).txtInfo;
      EXPECT_FALSE(label.text.empty()) << key;
      EXPECT_FALSE(label.Overflows()) << label.text;
      EXPECT_TRUE(label.font.HasGlyphs(label.text)) << label.text;
    }
  }
}

TEST_F(WidgetsTest, OverlayShownTwiceNeedsOneHideAndCanReturnInTheSameFrame) {
  // Parks the pointer at a fixed point, so that the overlay alone decides whether it is over the
  // UI.
  Input::PostMove({20, 20});
  BlockLoading::Show();
  BlockLoading::Show();
  // Shows are not counted: one Hide undoes both.
  BlockLoading::Hide();
  Frames(1);
  EXPECT_FALSE(InputUtil::CheckMouseOnUI());

  BlockLoading::Show();
  BlockLoading::Hide();
  // The last call in the frame wins; a removal that Hide began must not take away the overlay
  // shown after it.
  BlockLoading::Show();
  Frames(1);
  EXPECT_TRUE(InputUtil::CheckMouseOnUI());
}

TEST_F(WidgetsTest, FloatingRowsStackAndAreReused) {
  auto& stack = Make<UIFloatText>("Global/UIFloatText");
  stack.ShowFloatTxt("+100");
  Node& first = stack.GetNode().Child(0);
  Wait(0.5F);
  stack.ShowFloatTxt("+100", Sprite::Load("Atlas/Common/goldcoin"));
  // The newest row takes index 0, which is why both rows are found there.
  Node& second = stack.GetNode().Child(0);
  EXPECT_NEAR(second.GetRect().Size().x - first.GetRect().Size().x, 70, 0.01);

  // The first row is now 1.3 seconds old and hidden, the second 0.8 and still up. The next text
  // reuses the hidden one, so the child count stays 2.
  Wait(0.8F);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  stack.ShowFloatTxt("again");
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(stack.GetNode().ChildCount(), 2);
}

}  // namespace
}  // namespace ink
