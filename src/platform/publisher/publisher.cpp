/*
 * Holds the run's one publisher, made on first use.
 */
#include "platform/publisher/publisher.h"

#include "platform/base/per_run.h"
#include "platform/publisher/local_publisher.h"

namespace ink {

Publisher& Publisher::Instance() {
  auto& installed = PerRun<std::unique_ptr<Publisher>>();
  if (!installed) installed = std::make_unique<LocalPublisher>();
  return *installed;
}

// Destroys the publisher installed before, so references that Instance gave out earlier must not
// be used afterwards.
void Publisher::Install(std::unique_ptr<Publisher> publisher) {
  PerRun<std::unique_ptr<Publisher>>() = std::move(publisher);
}

}  // namespace ink
