#pragma once

#include "store/goods/bundle.h"
#include "store/offers/bundle_pop.h"

namespace ink {

/// The beginner pack's pop-up, with the Tesla Tank.
class BeginPackPop : public BundlePop {
 public:
  static constexpr const char* kPath = "UI/BeginPackPop";

  BeginPackPop()
      : BundlePop(Bundle::kBeginner, DDNAUtil::StoreType::BeginerPackPopUp, "Tesla Tank", "beginner_pack_show") {}
};

}  // namespace ink
