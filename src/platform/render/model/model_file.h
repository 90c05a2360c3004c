#pragma once

#include "platform/render/model/model.h"
#include "platform/resources/json.h"

namespace ink {

/// Builds the model that a model file describes (docs/content.md), reading the files that it names.
std::shared_ptr<const Model> ReadModel(const Json& json, std::string name);

}  // namespace ink
