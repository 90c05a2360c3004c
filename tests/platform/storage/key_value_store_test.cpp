/*
 * Checks what a save holds after focus loss, quitting, a kill, damage and a failed write. The
 * tests share one pattern: change values through the store, bring about the event, open the same
 * folder again and read back. Opening drops uncommitted values, so whatever is read back came from
 * disk.
 */
#include "platform/storage/key_value_store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace ink {
namespace {

using testing::Contains;
using testing::HasSubstr;

class KeyValueStoreTest : public EngineTest {
 protected:
  /// Starts on the save anew, forgetting whatever was not committed.
  void Restart() { store.Open(folder.Path()); }

  TempFolder folder;
  KeyValueStore& store = KeyValueStore::Instance();
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirTypesAndAnotherTypeReadsAsTheDefault) {
  Restart();
  store.SetInt("Coin", -7);
  store.SetFloat("AddInk", 2);
  store.SetString("Date", "12");
  // Losing focus must commit by itself, since nothing here calls Save or Commit.
  engine.SetFocus(false);
  Restart();
  EXPECT_EQ(store.GetInt("Coin"), -7);
  EXPECT_EQ(store.GetFloat("AddInk"), 2);
  EXPECT_EQ(store.GetString("Date"), "12");
  EXPECT_EQ(store.GetInt("Date", 5), 5);
  EXPECT_EQ(store.GetInt("AddInk", 5), 5);

  store.DeleteAll();
  engine.Quit();
  Restart();
  EXPECT_FALSE(store.Has("Coin"));
}

TEST_F(KeyValueStoreTest, AKillKeepsEveryFinishedFrameWholeAndNothingOfTheLast) {
  const pid_t game = fork();
  if (game == 0) {
    Restart();
    for (int frame = 1;; ++frame) {
      store.SetInt("Price", frame);
      store.Save();
      // Save only asks for a commit, which comes with the frame. Price 4 therefore dies with the
      // process, while Goods 3, set after its Save, was still written with Price 3.
      if (frame == 4) raise(SIGKILL);
      store.SetInt("Goods", frame);
      Frames(1);
    }
  }
  waitpid(game, nullptr, 0);
  Restart();
  EXPECT_EQ(store.GetInt("Price"), 3);
  EXPECT_EQ(store.GetInt("Goods"), 3);
}

TEST_F(KeyValueStoreTest, ADamagedSaveIsKeptAsideAndTheCopyOfTheLastStartComesBack) {
  Restart();
  store.SetInt("Coin", 250);
  store.Commit();
  // The spare copy is taken when the store opens, so this second start is what puts 250 into it.
  Restart();
  const std::string garbage(5000, '?');
  folder.Write("save.db", garbage);
  Restart();
  EXPECT_EQ(store.GetInt("Coin"), 250);
  EXPECT_EQ(std::filesystem::file_size(folder.Path() + "/save.damaged-1.db"), garbage.size());
  EXPECT_THAT(logLines, Contains(HasSubstr("restored")));
}

TEST_F(KeyValueStoreTest, AFailedWriteIsReportedAndTriedAgain) {
  folder.Write("blocked", "a file where the folder belongs");
  const std::string place = folder.Path() + "/blocked";
  store.Open(place + "/save");
  store.SetInt("Coin", 40);
  store.Save();
  Frames(1);
  EXPECT_THAT(logLines, Contains(HasSubstr("cannot save")));

  std::filesystem::remove(place);
  // With the obstacle gone, the pending write must succeed on a later try without another Save.
  Wait(2);
  store.Open(place + "/save");
  EXPECT_EQ(store.GetInt("Coin"), 40);
}

TEST_F(KeyValueStoreTest, ASecondCopyOfTheGameIsRefused) {
  Restart();
  KeyValueStore second;
  EXPECT_THAT([&] { second.Open(folder.Path()); }, testing::ThrowsMessage<Failure>(HasSubstr("another copy")));
}

}  // namespace
}  // namespace ink
