#pragma once

#include "platform/scene/component.h"

namespace ink {

/// A marker without behaviour. The guaranteed card of a ten-card draw comes from PoolGem10Model.
class PoolGem10GuaranteeModel : public Component {};

}  // namespace ink
