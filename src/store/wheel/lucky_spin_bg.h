#pragma once

#include <array>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace ink {

class Image;

/// The coloured slices under the wheel's prizes, which turn with it: as many wedges as there are prizes, each centred
/// on its prize, with a line between neighbours.
class LuckySpinBg : public Component {
 public:
  static constexpr int kSlices = 12;

  // Set by the template.
  std::vector<Ref<Image>> pices;  ///< the wedges, each a disc cut by its fill from the top
  std::vector<Ref<Node>> lines;   ///< the lines between wedges, each pointing up from the middle
  Sprite whiteBg;                 ///< the disc that every wedge shows
  Sprite grayBg;
  /// Wedge i's colour, however many wedges show.
  std::array<Color, kSlices> colors{};
  bool IfInit = false;

  /// Lays out the wedges for `count` prizes, at most 12; one alone fills the disc.
  void RefreshPices(int count);
};

}  // namespace ink
