#pragma once

#include "store/goods/bundle.h"
#include "store/offers/bundle_pop.h"

namespace ink {

/// The commander pack's pop-up, with Hellfire.
class CommanderPackPop : public BundlePop {
 public:
  static constexpr const char* kPath = "UI/CommanderPackPop";

  CommanderPackPop() : BundlePop(Bundle::kCommander, DDNAUtil::StoreType::CommanderPackPopup, "Hellfire", nullptr) {}
};

}  // namespace ink
