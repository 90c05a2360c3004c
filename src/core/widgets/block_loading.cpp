#include "core/widgets/block_loading.h"

#include "platform/base/per_run.h"
#include "platform/scene/template.h"

namespace ink {

void BlockLoading::Show() {
  Ref<Node>& overlay = PerRun<BlockLoading>()._instance;
  if (!overlay) overlay = Make("UI/BlockLoading");
}

void BlockLoading::Hide() {
  // Forgotten at once, so that a Show later in this frame makes a new one.
  if (const Ref<Node> overlay = std::exchange(PerRun<BlockLoading>()._instance, nullptr)) overlay->Destroy();
}

}  // namespace ink
