#pragma once

#include <string>

namespace ink {

const char* Version();
/// The assets installed with the running program, or else those of the source tree it was built from.
std::string DefaultAssetFolder();

}  // namespace ink
