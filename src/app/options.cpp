/*
 * Turns the command line into LaunchOptions through CLI11. Plain values are bound straight to
 * fields, while the size, language and boot scene go through callbacks that convert them during
 * the parse. The size and language callbacks refuse bad text by throwing the parser's own error,
 * so that it ends in the same handler as a mistake the parser finds itself.
 */
#include "app/options.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <charconv>

#include "app/build_info.h"

namespace ink {
namespace {

/// The sides that --size takes, in pixels.
constexpr int kSmallest = 100;
constexpr int kLargest = 8192;

IVec2 ParseSize(std::string_view text) {
  const auto side = [](std::string_view digits) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    // Trailing text is refused because the end pointer stops early, as in "12a"; empty or
    // overflowing digits are refused because from_chars then leaves value at 0, below kSmallest.
    if (std::from_chars(digits.data(), end, value).ptr != end || value < kSmallest || value > kLargest) {
      throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
    }
    return value;
  };
  const std::size_t cross = text.find('x');
  // "750x1334" gives (750, 1334). Without an x the first side gets the whole text and the second
  // an empty one, so "750" is refused.
  return {side(text.substr(0, cross)), side(cross != std::string_view::npos ? text.substr(cross + 1) : "")};
}

}  // namespace

std::optional<LanguageCode> LanguageFromTag(std::string_view tag) {
  using enum LanguageCode;
  constexpr std::pair<std::string_view, LanguageCode> kTags[] = {
      {"en", English},
      {"fr", French},
      {"de", German},
      {"ru", Russian},
      {"ja", Japanese},
      {"ko", Korean},
      {"zh-Hans", ChineseSimplified},
      {"zh-Hant", ChineseTraditional},
  };
  // The match is exact: "EN" and "zh" give nothing.
  for (const auto& [known, language] : kTags) {
    if (known == tag) return language;
  }
  return std::nullopt;
}

std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description,
                                LaunchOptions& options, const std::function<void(CLI::App&)>& addMore) {
  constexpr int kUsageStatus = 2;
  const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
  const auto setLanguage = [&options](const std::string& tag) {
    options.language = LanguageFromTag(tag);
    if (!options.language) throw CLI::ValidationError("--language", "there is no language " + tag);
  };
  // The IsMember check below lets two values through, so what is not "progress" is "launch".
  const auto setBoot = [&options](const std::string& boot) { options.build.bootsWithProgress = boot == "progress"; };

  CLI::App app(description);
  app.set_version_flag("--version", std::string("Inkfront ") + Version());
  app.failure_message(CLI::FailureMessage::help);
  app.add_option("--data-dir", options.dataFolder, "Where the save is kept")->type_name("DIR");
  app.add_option("--assets", options.assetFolder, "Where the assets are")->check(CLI::ExistingDirectory);
  app.add_option_function<std::string>("--size", setSize, "The screen's size in pixels")->type_name("WxH");
  app.add_option_function<std::string>("--language", setLanguage, "en, fr, de, ru, ja, ko, zh-Hans or zh-Hant");
  app.add_option_function<std::string>("--boot", setBoot, "The first scene")
      ->check(CLI::IsMember({"launch", "progress"}));
  app.add_option("--channel", options.channel, "The store that the publisher reports");
  app.add_flag("--test-build", options.build.isTest, "Behave as a test build");
  app.add_flag("--review-build", options.build.isReview, "Behave as a build for a store's reviewers");
  app.add_option("--policy-host", options.build.policyHost, "The site of the legal pages")->type_name("URL");
  // Before the parse, so that the caller's own options are known to it.
  if (addMore) addMore(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11's exit prints the help, version or error text. It gives 0 for help and version; its
    // other codes all become 2.
    return app.exit(error) == 0 ? 0 : kUsageStatus;
  }
  return std::nullopt;
}

}  // namespace ink
