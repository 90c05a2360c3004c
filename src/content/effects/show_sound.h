#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ink::content {

/// Plays a sound each time its node comes into view, as an explosion that the rules switch on does.
class ShowSound : public Component {
 public:
  explicit ShowSound(std::string path) : path(std::move(path)) {}

  void OnEnabled() override;

 private:
  std::string path;
};

}  // namespace ink::content
