#pragma once

#include "platform/scene/node.h"

namespace ink::content {

/// The store page, "UI/MallPage", over the home screen.
void BuildMallPage(Node& root);
void RegisterMallPage();

}  // namespace ink::content
