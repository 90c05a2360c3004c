/*
 * Spoils one table in a copy of the game's assets, runs the game on it until it stops with a
 * failure, and then opens the save folder to see that no starting values were written. The
 * failure's message must name the spoiled table.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "app/build_info.h"
#include "app/game.h"
#include "platform/base/failure.h"
#include "platform/storage/key_value_store.h"
#include "support/temp_folder.h"

namespace ink {
namespace {

/// Runs a first start of the whole game on its own assets, with one table spoiled; gives the message it stopped with.
std::optional<std::string> FirstStartWith(const std::string& table, const TempFolder& assets, const TempFolder& save) {
  constexpr int kFrames = 600;
  std::filesystem::copy(DefaultAssetFolder(), assets.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The array is never closed, so this is not valid JSON. It is written after the copy, which
  // would otherwise overwrite it.
  assets.Write(table + ".json", R"([{"Id": "one"})");
  try {
    // The game lives inside the try block, so it is destroyed before the caller opens the same
    // save folder.
    Game game({.dataFolder = save.Path(), .assetFolder = assets.Path()}, 1);
    for (int frame = 0; frame < kFrames; ++frame) game.Step();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return std::nullopt;
}

TEST(BrokenTable, StopsTheFirstStartAndLeavesTheSaveEmpty) {
  for (const char* table : {"Doc/Global", "Doc/BaseCard", "Doc/Commander"}) {
    // Fresh folders for each table keep an earlier round's spoiled file and save out of this one.
    const TempFolder assets;
    const TempFolder save;
    const auto message = FirstStartWith(table, assets, save);
    ASSERT_TRUE(message) << table << " was read without complaint";
    EXPECT_THAT(*message, testing::HasSubstr(std::string(table) + ".json"));

    const Engine later{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
    KeyValueStore::Instance().Open(save.Path());
    for (const char* key : {"GmaeCount", "CardLevel1001", "BattleCard0", "LastGameDay", "FreeCardCount"}) {
      EXPECT_FALSE(KeyValueStore::Instance().Has(key)) << key << " was saved before " << table << " failed";
    }
  }
}

}  // namespace
}  // namespace ink
