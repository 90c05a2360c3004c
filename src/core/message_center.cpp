/*
 * Keeps a chain of handlers under each key and calls the chain when a message is sent.
 */
#include "core/message_center.h"

#include <algorithm>

namespace ink {

void MessageCenter::Register(std::string_view key, Handler handler) {
  std::vector<Handler>& chain = dictionaryMessage[std::string(key)];
  // Empty handlers are swept out here, so a chain does not pile them up as owners come and go.
  std::erase_if(chain, [](const Handler& each) { return !each; });
  chain.push_back(std::move(handler));
}

void MessageCenter::Remove(std::string_view key, const Object* owner) {
  const auto entry = dictionaryMessage.find(key);
  if (entry == dictionaryMessage.end()) return;
  std::vector<Handler>& chain = entry->second;
  const auto last =
      std::find_if(chain.rbegin(), chain.rend(), [owner](const auto& each) { return each.BelongsTo(owner); });
  // base() points one past a reverse iterator's element, hence the extra step before erasing.
  if (last != chain.rend()) chain.erase(std::next(last).base());
}

void MessageCenter::Send(std::string_view key, const MessageData* data) const {
  const auto entry = dictionaryMessage.find(key);
  if (entry == dictionaryMessage.end()) return;
  // Handlers may register or remove others while running, which would invalidate iterators into
  // the live chain.
  const std::vector<Handler> snapshot = entry->second;
  for (const Handler& handler : snapshot) handler(data);
}

}  // namespace ink
