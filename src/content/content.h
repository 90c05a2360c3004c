#pragma once

#include <string>

namespace ink::content {

/// What a build fixes in its first scene.
struct Build {
  /// Starts with a progress bar instead of the title and the start-up object.
  bool bootsWithProgress = false;
  bool isTest = false;
  bool isReview = false;
  std::string policyHost = "https://example.com";
};

/// Registers every template and scene. Scene 0 is the one to start with.
void Register(const Build& build);

}  // namespace ink::content
