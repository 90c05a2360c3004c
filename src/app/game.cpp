/*
 * Builds the game on the engine in a fixed order: publisher, save, language, content, tables, and
 * last the request for the first scene. Without a folder or size in the options, the default
 * assets and the Screen's own size are used.
 */
#include "app/game.h"

#include "app/build_info.h"
#include "app/table_check.h"
#include "core/localization/localization_control.h"
#include "platform/host/device.h"
#include "platform/host/screen.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"

namespace ink {

Game::Game(const LaunchOptions& options, std::uint64_t seed)
    : Engine({.assetFolder = options.assetFolder.empty() ? DefaultAssetFolder() : options.assetFolder,
              .seed = seed,
              .screenSize = options.size.value_or(Screen().size)}) {
  auto local = std::make_unique<LocalPublisher>();
  // Taken before the move, which leaves local null; Install receives the object, and publisher
  // stays a plain pointer to it.
  publisher = local.get();
  publisher->channel = options.channel;
  Publisher::Install(std::move(local));

  if (!options.dataFolder.empty()) {
    KeyValueStore::Instance().Open(options.dataFolder);
    Device::Instance().dataFolder = options.dataFolder;
    publisher->KeepAnalyticsIn(options.dataFolder + "/analytics.jsonl");
  }
  if (options.language) LocalizationControl::Instance().SetLanguage(*options.language);

  content::Register(options.build);
  ReadEveryTable();
  Scene::Instance().Load(0);
}

}  // namespace ink
