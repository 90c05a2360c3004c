#pragma once

#include <string>

#include "platform/render/texture.h"

namespace ink {

/// The bytes of a PNG file of the picture.
std::string EncodePng(const Pixels& pixels);
/// Logs the reason and answers false when it fails.
bool SavePng(const Pixels& pixels, const std::string& path);

}  // namespace ink
