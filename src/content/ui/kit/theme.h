#pragma once

#include "platform/base/color.h"

namespace ink::content {

inline constexpr Color kInk = Color::Hex(0x141c33);  ///< outlines
inline constexpr Color kNavy = Color::Hex(0x1d2b4a);
inline constexpr Color kCream = Color::Hex(0xfff6e0);
inline constexpr Color kAmber = Color::Hex(0xffb627);

/// Amber is a screen's one main action, green confirms, blue plays a video, red declines.
enum class Hue { Amber, Green, Blue, Red, Grey };

}  // namespace ink::content
