/*
 * Runs the settings pop-up: it sets the two switches from the saved settings, shows the nodes
 * meant for the current channel, and passes each later change to SettingData. The switch handlers
 * are connected by OnShowed, which PlayOpening gets as its callback. From then on a change saves
 * the setting first and slides the knob after. The native ad is shown while the pop-up is enabled
 * and hidden with it.
 */
#include "core/settings/setting_pop.h"

#include "core/localization/localization_control.h"
#include "core/settings/setting_data.h"
#include "core/transform_extension.h"
#include "core/widgets/block_loading.h"
#include "core/widgets/global_game_tip.h"
#include "platform/host/device.h"
#include "platform/tween/tween.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_channel.h"
#include "sdk/zo_manager.h"

namespace ink {
namespace {

// The knob's distance from the centre of its switch: it rests at x = 40 when on and at x = -40
// when off.
constexpr float kToggleHalfWidth = 40;
constexpr float kKnobSlideSeconds = 0.2F;

Node& KnobOf(const Toggle& toggle) { return *Ref(toggle.GetNode().Find("Image")); }

float KnobX(const Toggle& toggle) { return toggle.IsOn() ? kToggleHalfWidth : -kToggleHalfWidth; }

void HideCaptions(const Toggle& toggle) {
  for (const char* name : {"TextOn", "TextOff"}) Ref(toggle.GetNode().Find(name))->SetActive(false);
}

// Puts the knob in place at once, with no slide, for a switch that is only now being shown.
void Preset(Toggle& toggle, bool on) {
  toggle.SetOn(on);
  SetLocalPosX(KnobOf(toggle), KnobX(toggle));
  HideCaptions(toggle);
}

// The toggle already holds its new value here, so KnobX gives the target. An earlier slide is
// stopped first; otherwise two quick taps would leave two tweens pulling one knob in opposite
// directions.
void Slide(const Toggle& toggle) {
  Tween::StopAll(KnobOf(toggle));
  Tween::LocalMoveX(KnobOf(toggle), KnobX(toggle), kKnobSlideSeconds).Eased(Ease::OutCubic);
  HideCaptions(toggle);
}

}  // namespace

int SettingPop::GetIndexByLang(LanguageCode language) {
  const auto* found = std::ranges::find(kLanguages, language);
  // The fallback searches again and ends because Simplified Chinese is in the list, at index 6.
  // Taking it out of kLanguages would make this recursion endless.
  return found != kLanguages.end() ? static_cast<int>(found - kLanguages.begin())
                                   : GetIndexByLang(LanguageCode::ChineseSimplified);
}

void SettingPop::OnEnabled() { ZOManager::Instance().ShowNativeAd(); }

void SettingPop::OnDisabled() { ZOManager::Instance().HideNativeAd(); }

void SettingPop::OnFirstFrame() {
  // Until OnShowed has run, a changed switch neither saves its setting nor slides its knob.
  PlayOpening({this, &SettingPop::OnShowed});
  Preset(*soundToggle, SettingData::SoundEnable());
  Preset(*vibrateToggle, SettingData::VibrateEnable());
  const Channel channel = ZOChannel::Instance().GetChannel();
  vivoFk->SetActive(channel == Channel::vivo);
  oppoBtn->SetActive(channel == Channel::oppo);
  oppoTxt->SetActive(channel == Channel::oppo);
}

void SettingPop::OnShowed() {
  soundToggle->onValueChanged.Connect(this, &SettingPop::OnClickMusic);
  vibrateToggle->onValueChanged.Connect(this, &SettingPop::OnClickVibrate);
}

void SettingPop::OnClickMusic(bool flag) {
  SettingData::SetSoundEnable(flag);
  Slide(*soundToggle);
}

void SettingPop::OnClickVibrate(bool flag) {
  SettingData::SetVibrateEnable(flag);
  Slide(*vibrateToggle);
}

// The index counts in the order of kLanguages, from 0 to 7; at() throws std::out_of_range for
// anything else, a negative index included.
void SettingPop::OnLocalizationChange(int index) { LocalizationControl::Instance().SetLanguage(kLanguages.at(index)); }

void SettingPop::OnClickRestore() {
  // Shown before the request goes out: were the answer to arrive at once, Hide would otherwise run
  // ahead of Show and leave the overlay up.
  BlockLoading::Show();
  // The overlay must end even if the pop-up has been closed by then.
  PluginManager::Instance().RestorePurchases({&RunOwner(), [](bool restored) {
                                                BlockLoading::Hide();
                                                GlobalGameTip::ShowKey(restored ? "notice_restore_success"
                                                                                : "notice_restore_fail");
                                              }});
}

// The path is joined to policyHost as it is, with no separator put between them.
void SettingPop::ShowPolicyPage(std::string_view path) {
  ZOManager::Instance().ShowWeb(ZOChannel::Instance().policyHost + std::string(path));
}

void SettingPop::OpenURL(const std::string& url) { Device::Instance().openAddress(url); }

}  // namespace ink
