#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace ink {

class Button;
class Image;
class Text;

/// One row of the battle pass: its level on the track between a free reward and a reward for a video, each with its
/// frame, icon, amount, lock, claimed mark and claim badge.
class ZOBattlePassItem : public Component {
 public:
  /// A reward's picture: its icon, and the card frame behind it when it is a card. No icon shows nothing.
  struct Look {
    Sprite icon;
    Sprite frame;
  };
  /// How a half of the row stands: above the pass level it is locked; reached, it is claimed or claimable.
  enum class State { Locked, Claimable, Claimed };

  // Set by the template.
  Ref<Button> norBtn;
  Ref<Image> norQul;  ///< the card frame
  Ref<Image> norIcon;
  Ref<Text> norCount;
  Ref<Node> norLock;
  Ref<Node> norMark;    ///< claimed
  Ref<Node> norGetBtn;  ///< claimable
  Ref<Text> lvTxt;
  Ref<Node> grayObj;   ///< over a row above the pass level
  Ref<Node> lightObj;  ///< on a row reached
  Ref<Button> videoBtn;
  Ref<Image> videoQul;
  Ref<Image> videoIcon;
  Ref<Text> videoCount;
  Ref<Node> videoLock;
  Ref<Node> videoMark;
  Ref<Node> videoGetBtn;

  void SetLevel(int level, bool reached);
  void ShowNormal(const Look& look, int count, State state);
  void ShowVideo(const Look& look, int count, State state);

 private:
  struct Half {
    Image& qul;
    Image& icon;
    Text& count;
    Node& lock;
    Node& mark;
    Node& getBtn;
  };
  static void Show(const Half& half, const Look& look, int count, State state);
};

}  // namespace ink
