#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace ink {

class Button;
class GuideMask;
class GuideProcess;

/// The tutorial's overlay: it darkens the screen, shows a copy of the one control to press with a pointer over it,
/// lets touches through only over that control, and can show a lesson's words or the drag hint. There is at most one;
/// asking for a lesson's step makes it, under the root canvas.
///
/// The lessons themselves are advanced by the screens: a screen checks its lesson's counter in `GuideData`, moves it on
/// and asks the overlay to point at the next control.
class GuideController : public Component {
 public:
  /// The overlay, made from "UI/GuideMask" when there is none.
  static GuideController& Instance();
  /// Whether an overlay is up, without making one. Screens that would get in a lesson's way stay away while it is.
  static bool HaveGuideMask();

  Ref<GuideMask> guideMask;
  Ref<Node> currUI;         ///< the copy of the control pointed at, a child of the overlay
  Ref<Node> srcUI;          ///< the control itself
  Ref<Button> _bindButton;  ///< whose press ends a step with words
  std::function<void()> _btnCallback;

  /// Takes the copy away at once and forgets it and its control.
  void ResetGuide();
  /// Ends the lessons' hold: the battle runs on and the overlay is destroyed.
  void ClearGuide();

  /// The first battle's lesson, with the battle held while it is up.
  void ShowGuide();
  void ShowMallGuide();
  void ShowUpgradeGuide();
  void ShowHeroGuide();
  void ShowStoreGuide();
  void ShowEventGuide();
  void ShowPassGuide();

  /// Points at `ui`, with the pointer `clickPos` from its middle, and holds the battle. Answers the copy.
  Node& GuideClick(Node& ui, Vec3 clickPos);
  /// Points at `ui` with the words `content` at `uiPos` from it; the press of the control's first button ends the
  /// step, leaving an unseen overlay that takes every touch until the next step. Answers the copy.
  Node& GuideDialog(Node& ui, const std::string& content, Vec3 clickPos, Vec3 uiPos);
  /// Ends the step with words when `button` is pressed, after the button's own handler, and runs `callback` if set.
  void BindButton(Button& button, std::function<void()> callback);

  void OnWake() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  /// Algorithm shared by both kinds of step: the copy, the hole and the pointer.
  Node& Focus(Node& ui, Vec3 clickPos);
  /// Where `control` shows on the screen, as a world point of the overlay's canvas.
  Vec3 ShownAt(const Node& control) const;
  /// Runs a lesson's dispatch; an overlay that it made and left with nothing to show goes again.
  void Dispatch(void (GuideProcess::*lesson)());
  void OnClickButton();

  /// Counts the steps shown, so that a bound button whose own handler already asked for the next step leaves it up.
  int steps = 0;
  int boundStep = 0;
};

}  // namespace ink
