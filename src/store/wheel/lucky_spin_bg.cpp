#include "store/wheel/lucky_spin_bg.h"

#include <algorithm>

#include "platform/ui/image.h"

namespace ink {

void LuckySpinBg::RefreshPices(int count) {
  const int shown = std::max(std::min(count, kSlices), 1);
  const float slice = 360.F / static_cast<float>(shown);
  for (int i = 0; i < static_cast<int>(pices.size()); ++i) {
    Image& wedge = *pices[i];
    const bool on = i < shown;
    wedge.GetNode().SetActive(on);
    if (!on) continue;
    wedge.sprite = whiteBg;
    wedge.fill = Image::Fill::Anticlockwise;
    wedge.fillAmount = 1.F / static_cast<float>(shown);
    wedge.color = colors.at(static_cast<std::size_t>(i));
    // Prize i sits i slices anticlockwise of the top; its wedge reaches half a slice to either side of it.
    wedge.GetNode().SetLocalAngles({0, 0, slice * static_cast<float>(i) - slice / 2});
  }
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    Node& line = *lines[i];
    line.SetActive(shown > 1 && i < shown);
    line.SetLocalAngles({0, 0, slice * static_cast<float>(i) + slice / 2});
  }
}

}  // namespace ink
