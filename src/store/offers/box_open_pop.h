#pragma once

#include "platform/render/sprite.h"
#include "store/offers/offer_pop.h"

namespace ink {

class Button;
class Image;
class Text;

/// The crate pop-up: a crate of one kind opens for free once its timer has run out, at once for a gem for every two
/// whole minutes left, or at once after a video. An opened crate pays a few gems and a draw from its pool, and the
/// next crate of the kind waits the full time again.
class BoxOpenPop : public OfferPop {
 public:
  static constexpr const char* kPath = "UI/BoxOpen";
  static constexpr const char* kVideo = "fast_mfzs";
  /// What a slot and the open button say once the crate may be opened.
  static constexpr const char* kReadyKey = "ui_pop_supplycrate_open";
  /// Seconds of waiting that one gem buys off.
  static constexpr int kSecondsPerGem = 120;

  /// Opens the pop-up for crates of `type` under the root canvas.
  static BoxOpenPop& Open(int type);

  // Set by the template.
  Ref<Button> CloseBtn;
  Ref<Button> OpenBtn;
  Ref<Button> SpeedBtn;  ///< by video
  Ref<Button> DiamOpenBtn;
  Ref<Text> DiamOpenText;
  Ref<Image> Icon;
  Ref<Text> timeText;
  Ref<Node> timeIcon;
  Ref<Node> tipsIcon;  ///< says that the prime crate holds three cards
  SpriteAtlas atlas;   ///< "supply crate" and "supply crateP"

  // Set by the opener.
  int type = 1;

  int curTime = 1;   ///< seconds left
  int DiamCost = 0;  ///< gems to open it now
  bool adReady = false;

  void CloseClick();
  /// Opens a crate whose time has come; does nothing before then or with none waiting.
  void OpenClick();
  void DiamOpenClick();
  void SpeedClick();

  BoxOpenPop() : OfferPop(true) {}
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  /// The time left and what it offers.
  void Refresh();
  /// Pays the crate's gems and its draw, counts it and restarts the kind's timer, all in this frame, and closes.
  void OpenCrate();

  bool opened = false;
  bool videoPending = false;
};

}  // namespace ink
