#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text/text_layout.h"

namespace ink {

/// Outlined text that shrinks, and if it may, wraps to fit its rectangle. It is laid out only when drawn or measured.
class Text : public Graphic {
 public:
  /// Shares of the rectangle, y up.
  static constexpr Vec2 kLeft{0, 0.5F};
  static constexpr Vec2 kCenter{0.5F, 0.5F};
  static constexpr Vec2 kRight{1, 0.5F};
  static constexpr Vec2 kTopLeft{0, 1};

  std::string text;  ///< UTF-8
  Font font;
  float fontSize = 30;
  /// The smallest share of `fontSize` that it shrinks to.
  float minShrink = 0.55F;
  bool wrap = false;
  Vec2 alignment = kCenter;
  /// Both in ems. The shadow is the outline drawn out downward. Dark text gets neither.
  float outline = 0;
  float shadow = 0;
  Color outlineColor = kBlack;
  /// Above 0, a row layout makes the rectangle as wide as the text, up to this width.
  float hugWidth = 0;

  /// At the full font size: the width without wrapping, and the height within the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  /// The font size after shrinking.
  float ShownSize() const { return Fitted().size; }
  /// True when the text does not fit even at its smallest.
  bool Overflows() const { return Fitted().overflows; }

  void FillMesh(UiMesh& mesh) const override;

 private:
  /// All that a layout depends on, but for the text.
  struct Setting {
    Font font;
    Font fallback;
    float fontSize = 0;
    float minShrink = 0;
    bool wrap = false;
    Vec2 room;

    bool operator==(const Setting&) const = default;
  };
  struct Fitting {
    std::string text;
    Setting setting;
    TextLayout layout;
    float naturalWidth = 0;  ///< ems
    float size = 0;
    bool overflows = false;
  };

  const Fitting& Fitted() const;
  void AddLetters(UiMesh& mesh, float outlineWidth, float shadowDepth) const;

  mutable std::optional<Fitting> fitting;
};

}  // namespace ink
