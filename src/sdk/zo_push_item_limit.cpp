/*
 * Registers a limiter with ZOManager while it is enabled and withdraws it when disabled; without a
 * manager, neither step does anything.
 */
#include "sdk/zo_push_item_limit.h"

#include "sdk/zo_manager.h"

namespace ink {

void ZoPushItemLimit::OnEnabled() {
  ZOManager* manager = ZOManager::Find();
  if (manager == nullptr) return;
  manager->ShowPushItem(false);
  manager->AddPushLimit(*this);
}

void ZoPushItemLimit::OnDisabled() {
  if (ZOManager* manager = ZOManager::Find()) manager->LessAndCheckPush(*this);
}

}  // namespace ink
