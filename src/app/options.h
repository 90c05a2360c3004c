#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/content.h"
#include "core/localization/language.h"
#include "platform/base/math.h"

// NOLINTNEXTLINE(readability-identifier-naming): the parser's own name
namespace CLI {
class App;
}

namespace ink {

/// What the command line sets.
struct LaunchOptions {
  /// Empty: the save lasts for the run only.
  std::string dataFolder;
  /// Empty: the assets that came with the program.
  std::string assetFolder;
  std::optional<IVec2> size;
  std::optional<LanguageCode> language;
  std::string channel;
  content::Build build;
};

/// "en", "zh-Hans" and so on.
std::optional<LanguageCode> LanguageFromTag(std::string_view tag);

/// Gives the status to exit with when the program should not go on: 0 after --help or --version, 2 after a mistake.
std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description,
                                LaunchOptions& options, const std::function<void(CLI::App&)>& addMore = {});

}  // namespace ink
