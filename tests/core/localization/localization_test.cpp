#include "core/localization/localization_control.h"
#include "platform/storage/key_value_store.h"
#include "support/ui_test.h"

namespace ink {
namespace {

using LocalizationTest = UiTest;

TEST_F(LocalizationTest, StartsInChineseAndALanguageChangeIsSavedAndRedrawsAtOnce) {
  const Text& label = content::AddCaption(canvas, "label", content::Fill(), "general_yes");
  Frames(1);
  EXPECT_EQ(label.text, "确定");

  LocalizationControl::Instance().SetLanguage(LanguageCode::Chinese);
  EXPECT_FALSE(KeyValueStore::Instance().Has("_LOCALIZATION_"));
  LocalizationControl::Instance().SetLanguage(LanguageCode::Russian);
  EXPECT_EQ(label.text, "Да");
  EXPECT_EQ(KeyValueStore::Instance().GetInt("_LOCALIZATION_"), 30);
}

TEST_F(LocalizationTest, AnUnknownLanguageReadsEnglishAndAnUnknownKeyIsLogged) {
  LocalizationControl::Instance().SetLanguage(LanguageCode{34});
  EXPECT_EQ(LocalizationControl::Instance().GetString("general_yes"), "Yes");

  Text& label = content::AddCaption(canvas, "label", content::Fill(), "no_such_key");
  label.text = "kept";
  Frames(1);
  EXPECT_EQ(label.text, "kept");
  ASSERT_FALSE(logLines.empty());
  EXPECT_EQ(logLines.back(), "[Localization] Error: Unknown  no_such_key");
}

}  // namespace
}  // namespace ink
