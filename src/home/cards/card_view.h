#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace ink {

class Button;
class Image;
class Text;
struct MessageData;

/// Draws a card's progress toward its next level, for the card views and the card pop-up alike: at the last level
/// (`cost` -1) a full bar and the max-level text without the arrow; below it the arrow, greyed until there are copies
/// enough, a bar filled by copies over cost and "copies/cost". Answers whether the card can be upgraded, which is when
/// the arrow should bob.
bool DrawCardProgress(Image& bar, Image& arrow, Text& text, int copies, int cost);

/// Words a card's upgrade button: "upgrade", or at the last level, where there is nothing more to buy, "max level".
void WordUpgradeButton(Button& button, bool lastLevel);

/// One step of an upgrade arrow's sway: it rises by sin(frame count x 0.04) x `height`, so that over the steps it
/// swings about where it stands.
void BobArrow(Node& arrow, float height);

/// Points the lesson's overlay at a control of the collection or of a card's pop-up, bringing the overlay over any
/// pop-up opened since the overlay was made.
void PointLessonAt(Node& control);

/// What the five card views of the collection share. A view shows one card (or one deck slot): its picture on its
/// rarity, its level or its power, and the progress toward the next level. It redraws on "Update_UI", follows the
/// level/power switch on "Update_SHOWPOWER", answers a tap on its own button, and while the card can be upgraded its
/// arrow bobs.
///
/// A view reads everything it shows again on each redraw; `count` and `level` are what the last one read.
class CardView : public Component {
 public:
  static constexpr float kBobSpeed = 0.04F;

  // Set by the template.
  Ref<Button> selfBtn;
  Ref<Node> Frame;  ///< the progress frame, shown only for a card that is owned
  Ref<Image> FrameValue;
  Ref<Image> FrameArrow;
  Ref<Text> FrameText;
  Ref<Text> LVText;
  Ref<Text> PowerText;
  Ref<Node> PowerIcon;
  SpriteAtlas atlas;  ///< the card pictures and the rarity sprites "ColorBG_n" and "Color_n"

  bool isCanUpLevel = false;
  bool isShowPower = false;
  int count = 0;
  int level = 0;
  /// The view's place in its grid's list, by which owned cards keep their order when they gather in front.
  int listPlace = 0;

  /// Takes the switch's value from the message and shows the level text or the power figure by it.
  void ChangeShowPower(const MessageData* data);

  /// Registers for the two messages, wires the view's button and draws the view for the first time.
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnPhysicsStep() override;

  /// The lesson's focus on this view.
  void ShowGuide();
  /// Moves the view to the front of its grid, where a lesson can point at it.
  void SetFirst() { GetNode().MoveFirst(); }

 protected:
  /// `bobHeight` is how far the arrow sways.
  explicit CardView(float bobHeight) : bobHeight(bobHeight) {}

  /// Reads the card again and redraws all of the view.
  virtual void Redraw() = 0;
  /// The view's button was pressed.
  virtual void OnTap() = 0;
  /// The switch's value when the view starts.
  virtual bool StartingShowPower() const;

  /// `LVText` shows the level as "ui_units_cards_level" words it, `PowerText` the power; the switch picks one.
  void ShowLevelAndPower(int cardLevel, int power);
  /// Shows the switch's choice: the level text, or the power figure with its icon.
  void ApplyShowPower();
  /// The progress toward `cost` copies, -1 at the last level; sets `isCanUpLevel` and, when the arrow stops, puts it
  /// back where it stands.
  void ShowProgress(int copies, int cost);
  /// The background "ColorBG_" and the level frame "Color_" of a rarity, from the view's atlas.
  void ShowRarity(Image& background, Image& levelFrame, int rarity) const;
  /// An owned card moves in front of those not owned, behind the owned ones that come before it in the list.
  void GatherInFront();
  /// Points a lesson at the view once it has settled: first in its grid when `moveFirst`, and with the page's scroll
  /// held still when `holdScroll`.
  void FocusLesson(bool moveFirst, bool holdScroll);

 private:
  float bobHeight;
};

/// A card of the collection's grids: until it is owned a veil with a lock and words lie over it, and once owned a dot
/// may say that it is new.
class GridCardView : public CardView {
 public:
  // Set by the template. Only a view whose card has a lock level has the level to clear.
  Ref<Node> lockMask;
  Ref<Node> lockIcon;
  Ref<Node> newRed;
  Ref<Text> LevelLock;
  Ref<Node> lockText;
  Ref<Text> lockLevelText;

 protected:
  using CardView::CardView;

  /// An owned card shows its progress frame and its level frame; one not owned its lock's veil and icon instead,
  /// and its arrow stops.
  void ShowOwnership(bool owned, Node& levelFrame);
  /// The words on a card not owned: until the player reaches its lock level, "locked" over the level to clear;
  /// after that, "to be found". A view without the level texts always says "to be found".
  void ShowLockWords(int id) const;
};

}  // namespace ink
