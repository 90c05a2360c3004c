/*
 * Maps the publisher's channel text to a Channel, keeps the answer for later calls, and gives a
 * review build its starting currency on first wake.
 */
#include "sdk/zo_channel.h"

#include "platform/publisher/publisher.h"
#include "platform/storage/key_value_store.h"

namespace ink {

ZOChannel& ZOChannel::Instance() { return *PerRun<Ref<ZOChannel>>(); }

Channel ZOChannel::CheckChannel() {
  constexpr std::pair<std::string_view, Channel> kChannels[] = {
      {"oppo", Channel::oppo},     {"vivo", Channel::vivo},   {"huawei", Channel::huawei},
      {"common", Channel::common}, {"sucai", Channel::sucai}, {"opposd", Channel::opposd},
  };
  const std::string reported = Publisher::Instance().ChannelText();
  for (const auto& [text, each] : kChannels) {
    if (text == reported) return each;
  }
  // Text that matches no entry exactly, such as "OPPO" or an empty string, counts as normal.
  return Channel::normal;
}

Channel ZOChannel::GetChannel() {
  if (!channel) channel = CheckChannel();
  return *channel;
}

void ZOChannel::OnWake() {
  constexpr int kReviewersPurse = 99999;
  if (auto& instance = PerRun<Ref<ZOChannel>>(); !instance) instance = this;
  KeyValueStore& store = KeyValueStore::Instance();
  // The stored flag limits the grant to once, so amounts already spent are not topped up at the
  // next start.
  if (!isPingCe || store.GetInt("Pingce") != 0) return;
  store.SetInt("Coin", kReviewersPurse);
  store.SetInt("Diam", kReviewersPurse);
  store.SetInt("Pingce", 1);
  store.Save();
}

}  // namespace ink
