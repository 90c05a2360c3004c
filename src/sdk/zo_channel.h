#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace ink {

enum class Channel { normal, huawei, oppo, vivo, common, sucai, opposd };

/// What kind of build this is, and the store through which it was distributed.
class ZOChannel : public Component {
 public:
  /// The first one that woke. Fails while there is none.
  static ZOChannel& Instance();
  static Channel CheckChannel();

  // Set by the scene.
  bool isTest = false;     ///< a test build, with the developer panel
  bool isPingCe = false;   ///< a review build
  std::string policyHost;  ///< the site of the legal pages

  /// The publisher is asked once a run.
  Channel GetChannel();

  void OnWake() override;

 private:
  std::optional<Channel> channel;
};

}  // namespace ink
