#pragma once

#include <string>

namespace ink {

/// Draws every model of the unit, enemy and base folders side by side on a neutral ground, each under its name, and
/// saves the picture as a PNG. Models added later appear by themselves.
void SaveContactSheet(const std::string& file);

}  // namespace ink
