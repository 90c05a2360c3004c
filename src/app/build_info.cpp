/*
 * Reports the program's version and finds its assets relative to the running executable.
 */
#include "app/build_info.h"

#include <filesystem>

namespace ink {

const char* Version() { return INK_VERSION; }

std::string DefaultAssetFolder() {
  std::error_code error;
  // An executable at /opt/ink/bin/inkfront gives the prefix /opt/ink.
  const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  const auto installed = prefix / "share/inkfront/assets";
  return !error && std::filesystem::is_directory(installed, error) ? installed.string() : INK_SOURCE_ASSETS;
}

}  // namespace ink
