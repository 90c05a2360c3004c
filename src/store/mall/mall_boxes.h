// The store's sections that show or hide their packs by what is bought and which videos are ready, and keep the
// page's scrolling content exactly as tall as what it shows.
#pragma once

#include "platform/scene/component.h"

namespace ink {

class Text;

/// The bundles: a row for each, hidden once bought or while its video is not ready; the whole section goes when none
/// of the coin card, nuke and ink rows is left.
class MallPackBox : public Component {
 public:
  /// Units of the page that a hidden row gives back: its height and the gap below it.
  static constexpr int kRowHeight = 350;
  /// What the section gives back beyond its rows when it hides itself: its heading and its gap to the next section.
  static constexpr int kFrameHeight = 200;
  /// Rows that the section holds, each counted when the whole section hides.
  static constexpr int kRows = 5;

  // Set by the template.
  Ref<Node> beginPack;
  Ref<Node> commanderPack;
  Ref<Node> ultimatePack;
  Ref<Node> inkPack;
  Ref<Node> coinCard;
  Ref<Node> nukePack;
  Ref<Node> ultimatePackText;  ///< the card-only form of the ultimate pack, in its place
  Ref<Text> packTitle;
  Ref<Node> groupBox;  ///< the rows
  Ref<Node> content;   ///< the page's scrolling content
  /// The section's and its rows' heights with every row shown.
  int fullHeight = 1900;
  int groupHeight = 1720;

  /// Rows hidden by the last layout.
  int count = 0;

  /// Lays the section out for a page content of `contheight` with every row shown.
  void InitBox(int contheight);
};

/// The card packs; the free one shows while its video is ready.
class MallCardBox : public Component {
 public:
  // Set by the template.
  Ref<Node> freeCard;

  void InitBox();
};

/// The coin packs; the large one, paid by videos, shows while they are ready.
class MallCoinBox : public Component {
 public:
  // Set by the template.
  Ref<Node> freeCoin;

  void InitBox();
};

/// The row of the gem pack that videos pay for; it goes, with its height, while no video is ready and the next pack
/// is not the gift.
class MallDaimondBox : public Component {
 public:
  /// Units of the page that the hidden row gives back: its height and the gap below it.
  static constexpr int kHeight = 500;

  // Set by the template.
  Ref<Node> freeDiamond;
  Ref<Node> content;  ///< the page's scrolling content

  void InitBox(int contheight);
};

}  // namespace ink
