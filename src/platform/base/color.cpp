/*
 * Converts colours between hex text, float channels and packed bytes.
 */
#include "platform/base/color.h"

#include <algorithm>
#include <charconv>

namespace ink {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the very end, so "#12x456" is refused at the x.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

std::uint32_t Color::Packed() const {
  // Truncating after 255.99 gives 255 for a full channel and nearly equal shares to all 256
  // values.
  const auto byte = [](float channel) { return static_cast<std::uint32_t>(std::clamp(channel, 0.F, 1.F) * 255.99F); };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace ink
