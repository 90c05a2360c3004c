// Pictures the battle pass page at the start, midway and at its top, with its tasks open, done and overdue, and its
// help, on a 16:9 and a 20:9 phone in English, German and Chinese; and the older task list with a few rows.
// Usage: inkfront-pass-shots FOLDER
#include <fmt/format.h>

#include <filesystem>

#include "battle_ui/main_canvas.h"
#include "data/save/game_data.h"
#include "driver/driver.h"
#include "platform/base/log.h"
#include "platform/host/device.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/template.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_manager.h"
#include "store/tasks/task_pop_ctr.h"

namespace ink {
namespace {

constexpr std::int64_t kHalfDay = 12 * LocalTime::kHour;

struct Phone {
  const char* name;
  IVec2 size;
};

Driver& Booted(Driver& driver, int exp) {
  Log::PrintToConsole(false);
  Driver::FinishLessons();
  GameData::SetCurrentLevel(12);
  GameData::SetCoin(1840);
  GameData::SetDiam(265);
  BattlePassData::SetExp(exp);
  driver.Boot();
  return driver;
}

void OpenPass(Driver& driver) {
  driver.Tap("battlePassBtn");
  driver.Until("backBtn");
  driver.Wait(0.5F);
}

void FinishTasks() {
  BattlePassManager& pass = BattlePassManager::Instance();
  if (BattlePassData::GetTaskID(0) == 0) pass.SetTask();
  for (int slot = 0; slot < BattlePassData::kTaskSlots; ++slot) {
    const int id = BattlePassData::GetTaskID(slot);
    pass.AddTaskProgress(id, BattlePassData::GetTaskCondition(id));
  }
}

void PassPictures(const std::string& folder, const char* language, const Phone& phone) {
  const auto file = [&](const char* what) {
    return fmt::format("{}/{}-{}-{}.png", folder, language, phone.name, what);
  };
  const LaunchOptions launch{.size = phone.size, .language = LanguageFromTag(language)};
  {
    Driver driver({.launch = launch, .draws = true});
    Booted(driver, 100);
    OpenPass(driver);
    driver.Shot(file("exp100"));
    driver.Tap("expTipsBtn");
    driver.Wait(0.3F);
    driver.Shot(file("exptips"));
    driver.Tap("closeExpTipsBtn");
    driver.Tap("taskTipsBtn");
    driver.Wait(0.3F);
    driver.Shot(file("tasktips"));
  }
  {
    Driver driver({.launch = launch, .draws = true});
    Booted(driver, 850);
    // Some progress on the day's tasks, and two of them toward the gift.
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.SetTask();
    const int first = BattlePassData::GetTaskID(0);
    pass.AddTaskProgress(first, BattlePassData::GetTaskCondition(first));
    const int second = BattlePassData::GetTaskID(1);
    pass.AddTaskProgress(second, BattlePassData::GetTaskCondition(second) / 2);
    BattlePassData::AddTaskBoxProgress();
    BattlePassData::SetNormalItemGot(5);
    BattlePassData::SetVideoItemGot(5);
    BattlePassData::SetNormalItemGot(6);
    OpenPass(driver);
    driver.Shot(file("exp850"));
    // The claimed rows above, and a claim with its fly-in and its toast.
    driver.Reveal("row4/norBtn");
    driver.Tap("row7/norBtn");
    driver.Wait(0.4F);
    driver.Shot(file("exp850-claimed"));
    // With no video to be had, the video halves and the experience video stand down.
    driver.GetGame().GetPublisher().videoMode = LocalPublisher::VideoMode::None;
    driver.Tap("backBtn");
    OpenPass(driver);
    driver.Shot(file("exp850-novideo"));
  }
  {
    Driver driver({.launch = launch, .draws = true});
    Booted(driver, 3000);
    FinishTasks();
    BattlePassData::SetRefreshTaskTime((Device::Instance().localTime() + kHalfDay).ToString());
    OpenPass(driver);
    driver.Shot(file("exp3000-done"));
  }
}

void TaskListPicture(const std::string& folder, const char* language, const Phone& phone) {
  Driver driver({.launch = {.size = phone.size, .language = LanguageFromTag(language)}, .draws = true});
  Booted(driver, 100);
  auto& pop = driver.Open("UI/TaskPop").Require<TaskPopCtr>();
  driver.Wait(0.5F);
  driver.Shot(fmt::format("{}/{}-{}-tasklist-empty.png", folder, language, phone.name));
  // The list that a model of daily tasks would give it.
  const auto task = [](int id, double count, bool received) {
    return TaskVO{.id = id, .currCount = count, .received = received};
  };
  const auto item = [](int id, int target, const char* words, int gems) {
    return TaskItemVO{.id = id, .missionNum = target, .missionCons = words, .diamondAmount = gems};
  };
  pop.ShowRows({{task(1, 3, true), item(1, 3, "task_win_levels", 10)},
                {task(2, 150, false), item(2, 400, "task_kill_enemies", 15)},
                {task(3, 5, false), item(3, 4, "task_buy_cards", 20)},
                {task(4, 0, false), item(4, 2, "task_watch_videos", 25)}});
  driver.Wait(0.3F);
  driver.Shot(fmt::format("{}/{}-{}-tasklist.png", folder, language, phone.name));
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "build/pass-shots";
  std::filesystem::create_directories(folder);
  const ink::Phone phones[] = {{"16x9", {750, 1334}}, {"20x9", {720, 1600}}};
  for (const char* language : {"en", "de", "zh-Hans"}) {
    for (const ink::Phone& phone : phones) {
      ink::PassPictures(folder, language, phone);
      ink::TaskListPicture(folder, language, phone);
    }
  }
  return 0;
}
