#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "platform/host/device.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "store/mall/store_ui.h"
#include "support/play_test.h"

namespace ink {
namespace {

class StorePageTest : public PlayTest {
 protected:
  StoreUI& Open() {
    page = driver.Open("UI/MallPage").Require<StoreUI>();
    driver.Wait(0.2F);
    return *page;
  }
  Ref<StoreUI> page;
};

TEST_F(StorePageTest, Smoke) {
  GameData::SetCurrentLevel(12);
  StoreUI& store = Open();
  EXPECT_NE(StoreData::RarityCard(0), -1);
  EXPECT_NE(store.cardRefreshTime->text, "");
}

}  // namespace
}  // namespace ink
