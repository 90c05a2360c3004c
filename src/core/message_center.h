#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/signal.h"

namespace ink {

/// What a message may carry.
struct MessageData {
  explicit MessageData(bool value) : valueBool(value) {}
  explicit MessageData(int value) : valueInt(value) {}
  explicit MessageData(float value) : valueFloat(value) {}

  bool valueBool = false;
  int valueInt = 0;
  float valueFloat = 0;
};

/// The names of the messages.
struct MessageName {
  static constexpr std::string_view Update_UI = "Update_UI";
  static constexpr std::string_view Update_SHOWPOWER = "Update_SHOWPOWER";
  static constexpr std::string_view Update_CardBoxUI = "Update_CardBoxUI";
  static constexpr std::string_view OpenScroll = "OpenScroll";
  static constexpr std::string_view ClosePop = "ClosePop";
  static constexpr std::string_view UpdateMall = "UpdateMall";
  static constexpr std::string_view CloseMall = "CloseMall";
};

/// Broadcasts named messages, through which open views redraw one another without holding references.
class MessageCenter : public Singleton<MessageCenter> {
 public:
  /// The data is null when a message carries none. A handler is dropped with its owner.
  using Handler = Callback<const MessageData*>;

  void Register(std::string_view key, Handler handler);
  /// Removes the handler that this owner registered last under the key.
  void Remove(std::string_view key, const Object* owner);
  /// Calls the handlers in the order of registering. Changes that they make count from the next message.
  void Send(std::string_view key, const MessageData* data = nullptr) const;
  void Send(std::string_view key, const MessageData& data) const { Send(key, &data); }
  void Clear() { dictionaryMessage.clear(); }

 private:
  std::map<std::string, std::vector<Handler>, std::less<>> dictionaryMessage;
};

}  // namespace ink
