#pragma once

#include "platform/host/screen.h"

namespace ink {

/// Height over width above which a phone is taken to have a notch and rounded corners, so that screens move their top
/// and bottom parts clear of them.
inline constexpr float kNotchTallness = 2.09F;

/// Whether the screen is tall enough to have a notch.
inline bool HasNotch() { return Screen::Instance().Tallness() > kNotchTallness; }

}  // namespace ink
