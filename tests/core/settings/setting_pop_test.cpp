/*
 * Drives the settings pop-up by tapping its nodes by name, and reads the results from the audio
 * volume, the key-value store, the labels on screen and the driver's event list.
 */
#include "core/settings/setting_pop.h"

#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/settings/setting_data.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace ink {
namespace {

class SettingPopTest : public PlayTest {
 protected:
  // The member initializer below runs before this body, so the wait falls after the pop-up has
  // been opened.
  SettingPopTest() { driver.Wait(0.5F); }

  Node& pop = driver.Open("UI/SettingPop");
};

TEST_F(SettingPopTest, TheSoundSwitchSilencesTheGameAndIsRemembered) {
  driver.Tap("soundToggle");
  EXPECT_EQ(AudioManager::Instance().Volume(), 0);
  EXPECT_TRUE(SettingData::VibrateEnable());
  EXPECT_TRUE(Driver::FindAll("oppoBtn").empty());
  driver.Tap("CloseBtn");
  driver.Open("UI/SettingPop");
  driver.Wait(0.5F);
  // Read from a pop-up opened afresh, so the switch must have taken its position from what was
  // remembered.
  EXPECT_EQ(Driver::FindAll("soundToggle/Image").at(0)->LocalPosition().x, -40);
}

TEST_F(SettingPopTest, EachLanguageIsSavedAndRedrawsTheOpenPopUpWithTextsThatFit) {
  std::string lastTitle;
  for (const LanguageCode language : SettingPop::kLanguages) {
    driver.Tap("language");
    driver.Tap(LanguageName(language));
    EXPECT_EQ(KeyValueStore::Instance().GetInt("_LOCALIZATION_"), static_cast<int>(language));
    const std::string title = Driver::FindAll("txtTitle").at(0)->Require<Text>().text;
    // std::exchange hands back the previous title while storing the new one, so two languages in a
    // row may not share a title; the first is compared with an empty string.
    EXPECT_NE(std::exchange(lastTitle, title), title);
    for (const Ref<Text>& label : pop.GetAllInChildren<Text>()) {
      EXPECT_FALSE(label->Overflows()) << label->text;
      EXPECT_TRUE(label->font.HasGlyphs(label->text)) << label->text;
    }
  }
}

TEST_F(SettingPopTest, ARestoreEndsItsOverlayAndTheLegalPagesOpen) {
  driver.Tap("restoreBtn");
  driver.Until("GlobalGameTip", 1);
  driver.Frames(1);
  driver.TakeEvents();
  driver.Tap("ysBtn");
  EXPECT_THAT(driver.TakeEvents(),
              testing::Contains(testing::Field(&Driver::Event::name, testing::EndsWith("/brennvik/cn/privacy.html"))));
}

}  // namespace
}  // namespace ink
