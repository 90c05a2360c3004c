#pragma once

#include <array>

#include "core/localization/language.h"
#include "core/widgets/ui_pop_anim.h"
#include "platform/ui/controls/toggle.h"

namespace ink {

/// The settings pop-up: sound, vibration, the language, restoring purchases and the legal pages.
class SettingPop : public PopupBase {
 public:
  /// In the order of the list.
  static constexpr std::array kLanguages{LanguageCode::English,
                                         LanguageCode::French,
                                         LanguageCode::German,
                                         LanguageCode::Russian,
                                         LanguageCode::Japanese,
                                         LanguageCode::Korean,
                                         LanguageCode::ChineseSimplified,
                                         LanguageCode::ChineseTraditional};

  /// Simplified Chinese for a language that is not in the list.
  static int GetIndexByLang(LanguageCode language);

  // Set by the template. Each switch has the children "Image" (its knob), "TextOn" and "TextOff".
  Ref<Toggle> soundToggle;
  Ref<Toggle> vibrateToggle;
  Ref<Node> vivoFk;
  Ref<Node> oppoBtn;
  Ref<Node> oppoTxt;

  void OnClickClose() { GetNode().Destroy(); }
  void OnClickRestore();
  void OnLocalizationChange(int index);
  void OnYsBtn() { ShowPolicyPage("/brennvik/cn/privacy.html"); }
  void OnYhBtn() { ShowPolicyPage("/brennvik/cn/service.html"); }
  void OnFkBtn() {}
  void OnMoreGame() {}
  void OnClickGDPR() {}
  static void OpenURL(const std::string& url);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

 private:
  static void ShowPolicyPage(std::string_view path);
  void OnShowed();
  void OnClickMusic(bool flag);
  void OnClickVibrate(bool flag);
};

}  // namespace ink
