// Every purchase and claim of the game, pressed by touch, in each way that it can end.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/localization/localization_control.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/saved_int.h"
#include "driver/monkey.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/save_file.h"
#include "platform/storage/save_folder.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "store/pass/battle_pass_models.h"
#include "support/play_test.h"
#include "support/purchase_table.h"
#include "support/temp_folder.h"

namespace ink {

// The static is built on the first call, so a caller in another file gets a ready table even while
// static objects are still being initialised.
PurchaseRows& PurchaseTable() {
  static PurchaseRows rows;
  return rows;
}

namespace {

// Name uses these values as indexes into kEndings, so both lists must keep the same order.
enum class Ending { Paid, Refused, DoubleTap };

// One row played to one ending. The row stays owned by PurchaseTable, whose static storage
// outlives the tests.
struct Run {
  const PurchaseCase* row;
  Ending ending;
};

using Numbers = std::map<std::string, int>;

/// Seconds that a purchase is given to settle: a video's answer, a draw's reveal, the fly-ins.
constexpr float kSettleSeconds = 2;
/// Gems to spare for a row paid in gems.
constexpr int kSpareGems = 37;

/// Keys that the game moves on its own while a screen is open.
bool MovesByItself(std::string_view key) {
  // The transparent std::less<> lets contains take the string_view without building a string.
  static const std::set<std::string, std::less<>> kKeys = {"LastPlayTime", "PlayTime", "LastLoginTime"};
  return kKeys.contains(key);
}

const std::string kWatchVideoTask = saved::Key("ZOTASKProgress", TaskID::watchVideo);

// A drawn card may raise either its level or its count, so the test adds up both kinds of key and
// needs no knowledge of which card came.
bool CountsCards(std::string_view key) { return key.starts_with("CardLevel") || key.starts_with("CardCount"); }

// Values of other types are skipped, so only integers take part in the comparisons.
Numbers WholeNumbers(const SavedValues& values) {
  Numbers numbers;
  for (const auto& [key, value] : values) {
    if (const int* whole = std::get_if<int>(&value)) numbers[key] = *whole;
  }
  return numbers;
}

// Gives the difference for each key that moved; a missing key counts as 0. From {Coin 500, A 1} to
// {Coin 4100, B 0} the result is {Coin 3600, A -1}: B is new but still 0, so it is left out.
Numbers Changes(const Numbers& before, const Numbers& after) {
  Numbers changes;
  for (const auto& [key, value] : after) {
    const auto was = before.find(key);
    const int old = was != before.end() ? was->second : 0;
    if (value != old) changes[key] = value - old;
  }
  for (const auto& [key, value] : before) {
    if (!after.contains(key) && value != 0) changes[key] = -value;
  }
  return changes;
}

// Compares with the words in the current language, so the key must go through the same
// localization as the tip on screen.
bool ToastSays(std::string_view key) {
  const std::string words = LocalizationControl::Instance().GetString(key);
  for (Node* node : Driver::FindAll("GlobalGameTip")) {
    const auto* tip = node->Get<GlobalGameTip>();
    if (tip != nullptr && tip->txtInfo && tip->txtInfo->text == words) return true;
  }
  return false;
}

std::string Name(const testing::TestParamInfo<Run>& info) {
  constexpr const char* kEndings[] = {"paid", "refused", "double_tap"};
  return fmt::format("{}_{}", info.param.row->name, kEndings[static_cast<int>(info.param.ending)]);
}

// A free row has no price to fall short of, so it gets no refused run. A free row without once
// gives one run; a paid one with once gives three.
std::vector<Run> AllRuns() {
  std::vector<Run> runs;
  for (const PurchaseCase& row : PurchaseTable()) {
    runs.push_back({&row, Ending::Paid});
    if (row.pay != PurchaseCase::Pay::Free) runs.push_back({&row, Ending::Refused});
    if (row.once) runs.push_back({&row, Ending::DoubleTap});
  }
  return runs;
}

class PurchaseTest : public testing::TestWithParam<Run> {
 protected:
  // The driver is built here but not booted, which leaves the test time to write the row's save
  // first.
  PurchaseTest() : driver(Options()) {
    Log::PrintToConsole(false);
    FinishLessons();
  }

  Driver::Options Options() const {
    Driver::Options options;
    options.launch.dataFolder = folder.Path();
    return options;
  }

  // Reads the file afresh instead of asking the store, so it shows what a restarted game would
  // load.
  Numbers OnDisk() const { return WholeNumbers(SaveFile::Read(folder.Path() + "/" + SaveFolder::kSave)); }

  // Must stay declared before driver: Options reads its path while driver is being initialised,
  // and members are destroyed in reverse, so the driver goes before its folder.
  TempFolder folder;
  Driver driver;
};

TEST_P(PurchaseTest, TakesItsPriceAndGrantsItsGoodsTogetherOrNothing) {
  const PurchaseCase& row = *GetParam().row;
  const Ending ending = GetParam().ending;
  const bool refused = ending == Ending::Refused;
  KeyValueStore& store = KeyValueStore::Instance();
  LocalPublisher& publisher = driver.GetGame().GetPublisher();

  bool gemsSet = false;
  for (const auto& [key, value] : row.save) {
    store.SetInt(key, value);
    gemsSet = gemsSet || key == "Diam";
  }
  // At a price of 20, a refused run starts with 19 gems, one too few, and a paid run with 57. A
  // paid run keeps a Diam value given by the row; a refused run overrides it.
  if (row.pay == PurchaseCase::Pay::Gems && (refused || !gemsSet)) {
    store.SetInt("Diam", refused ? row.price - 1 : row.price + kSpareGems);
  }
  using Mode = LocalPublisher::VideoMode;
  // A player short of gems is offered no video in their place, from the moment the screen is laid out.
  if (refused && row.pay == PurchaseCase::Pay::Gems) publisher.videoMode = Mode::None;
  driver.Boot();
  for (const std::string& control : row.open) {
    driver.Until(control);
    driver.Wait(0.5F);
    driver.Tap(control);
  }
  driver.Wait(0.5F);
  // A button down a list is scrolled into view, as a player would.
  for (Node* node : Driver::FindAll(row.button)) {
    if (node->GetInParents<ScrollView>() != nullptr) {
      driver.Reveal(row.button);
      break;
    }
  }
  driver.Until(row.button);
  driver.Wait(0.5F);

  // A refused video row gets a video that fails, while a refused gem row still has none to offer.
  publisher.videoMode = !refused ? Mode::Watch : row.pay == PurchaseCase::Pay::Gems ? Mode::None : Mode::Fail;
  // Taken after the boot and the opening taps, so that whatever they changed is not counted as
  // part of the purchase.
  const Numbers before = WholeNumbers(store.All());
  int videos = 0;
  publisher.adRequested.Connect(&driver, [&videos](std::string_view /*placement*/) { ++videos; });
  driver.Tap(row.button);
  // The expected goods stay those of a single purchase, so a second grant or charge fails the run.
  if (ending == Ending::DoubleTap) driver.Tap(row.button);

  // Steps 2 * 60 = 120 frames one at a time, so a change that reaches the disk even a frame late
  // is caught.
  for (int frame = 0; frame < static_cast<int>(kSettleSeconds * 60); ++frame) {
    driver.Frames(1);
    // A kill now would leave the disk as it is: it must hold every change made so far.
    const Numbers memory = WholeNumbers(store.All());
    const Numbers disk = OnDisk();
    for (const auto& [key, change] : Changes(before, memory)) {
      if (MovesByItself(key)) continue;
      const auto saved = disk.find(key);
      ASSERT_TRUE(saved != disk.end() && saved->second == memory.at(key))
          << key << " is " << memory.at(key) << " in memory but not on disk, " << frame << " frames after the tap";
    }
  }

  Numbers changes = Changes(before, WholeNumbers(store.All()));
  std::erase_if(changes, [](const auto& each) { return MovesByItself(each.first); });
  if (refused) {
    EXPECT_TRUE(changes.empty()) << "a refused purchase changed " << changes.begin()->first;
    EXPECT_TRUE(ToastSays(row.pay == PurchaseCase::Pay::Gems ? "ui_Tips_nodiam" : "ui_Tips_videofailed"));
    EXPECT_EQ(Scene::Instance().Find("/BlockLoading"), nullptr) << "the blocking overlay was left up";
    // The button may have gone with its screen; only one that is still there has to be pressable.
    if (!Driver::FindAll(row.button).empty()) {
      EXPECT_TRUE(Driver::PressPoint(*Driver::FindAll(row.button).front())) << "something covers the button";
    }
  } else {
    // A drawn prize is known only after the spin, so such a row works out its goods now; the
    // others use the table's.
    const PurchaseCase::Drawn granted = row.drawn ? row.drawn() : PurchaseCase::Drawn{row.goods, row.cards};
    int cards = 0;
    for (const auto& [key, change] : changes) {
      if (CountsCards(key)) cards += change;
    }
    EXPECT_EQ(cards, granted.cards) << "cards drawn";
    // Each video watched moves the video-for-gems marks and the pass's task; one is watched at most.
    EXPECT_EQ(videos, row.pay == PurchaseCase::Pay::Video ? 1 : 0) << "videos asked for";
    std::erase_if(changes, [&row](const auto& each) {
      return CountsCards(each.first) || std::ranges::find(row.moving, each.first) != row.moving.end() ||
             each.first == "VideoForDiamCount" || each.first == kWatchVideoTask;
    });
    // The maps must be equal, so a missing good and an unexpected change both fail.
    const Numbers expected(granted.goods.begin(), granted.goods.end());
    EXPECT_EQ(changes, expected);
  }
  for (const auto& [key, value] : WholeNumbers(store.All())) {
    EXPECT_TRUE(!IsBalance(key) || value >= 0) << key << " is " << value;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PurchaseTest, testing::ValuesIn(AllRuns()), Name);

}  // namespace
}  // namespace ink
