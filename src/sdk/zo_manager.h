#pragma once

#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "sdk/zo_names.h"

namespace ink {

class UIFloatText;
class ZoPushItemLimit;

/// The one object through which the game talks to the publisher: videos, advert slots, analytics and the exit dialog.
class ZOManager : public Component {
 public:
  static constexpr const char* Quality1 = "#50d500";
  static constexpr const char* Quality2 = "#1db1ff";
  static constexpr const char* Quality3 = "#b833e4";
  static constexpr const char* Quality4 = "#fdbe13";

  /// The first one that woke. Instance() fails while there is none, where Find() gives null.
  static ZOManager& Instance();
  static ZOManager* Find();

  // Set by the scene.
  Ref<Node> pushItem;  ///< the cross-promotion slot
  Ref<Node> load_msg;  ///< the native-ad slot
  Ref<Node> quitObj;
  Ref<Node> vivoFkObj;
  Ref<Node> Banner;
  Ref<UIFloatText> floatText;

  /// Multiplies every enemy's hit points and attack.
  float difficultyParam = 1;
  /// The home screen has reported its first showing.
  bool reportInMain = false;

  bool IsADReady(std::string_view placement);
  /// Hides the blocking overlay at once, and answers true for a video that was watched to its end.
  void ShowRewardVideo(std::string_view placement, Callback<bool> callback);
  /// Counts a watched video toward the free gems and the daily task.
  static void CountWatchedVideo();
  /// An interstitial.
  void ShowAD(std::string_view placement);
  void ShowNativeAd();
  void HideNativeAd();
  void ShowPushItem(bool show);
  void AddPushLimit(ZoPushItemLimit& limit);
  void LessAndCheckPush(ZoPushItemLimit& limit);
  bool CheckCanShowPush();
  /// While on, the banner is closed once a second.
  void SetCloseBanner(bool on);
  void ShowBanner() {}
  void HideBanner() {}
  void ShowInterstitial() {}

  void ShowQuit();
  void CloseQuit();
  void QuitGame();

  void TrackGameStart(int level);
  void TrackGameEnd(bool success, int level);
  void TrackShop(std::string_view key, std::string_view value) { Track(ZoEvent::self_shop, key, value); }
  void TrackBattlePass(std::string_view key, std::string_view value) { Track(ZoEvent::self_Bp, key, value); }
  void TrackTask(std::string_view key, std::string_view value) { Track(ZoEvent::self_task, key, value); }

  void GetServerConfig();
  bool IsGameParamInfoGot() const { return isGameParamInfoGot; }

  /// Opens http and https addresses only.
  void ShowWeb(std::string_view address);
  void OpenPrivacyPolicy();
  void OpenUserAgree();
  void OpenMoreGame();
  void ShowVivoFk() { vivoFkObj->SetActive(true); }
  void HideVivoFk() { vivoFkObj->SetActive(false); }
  void ShowFloatText(std::string text, Sprite icon);

  void OnWake() override;
  void OnFrame() override;

 private:
  static void Track(std::string_view event, std::string_view key, std::string_view value);
  static void ShowSlot(Node& slot, std::string_view placement, bool show);
  void OnServerConfig(bool received);
  Routine KeepBannerClosed();

  int gameTime = 0;  ///< whole seconds of game time at the last level's start
  bool showQuitGame = false;
  bool isGameParamInfoGot = false;
  std::vector<Ref<ZoPushItemLimit>> pushLimitArr;
  Ref<RunningRoutine> cor;
};

}  // namespace ink
