/*
 * Plays attack sounds through the shared AudioBase and counts the sound events that the driver
 * records, to pin down how often a kind may sound. Old events are taken out before the shots, so
 * that each count covers its own shots only.
 */
#include <algorithm>

#include "battle/audio_base.h"
#include "support/play_test.h"

namespace ink {
namespace {

using AttackSoundsTest = PlayTest;

TEST_F(AttackSoundsTest, EachKindSoundsAtMostOncePerItsIntervalAndTheTankAndTheRocketKeepTheirOwnClocks) {
  using enum Enums::EntityType;
  // Pistol and SHIELD share a clock: 0.03 seconds apart they sound once. Tank and Rocket share a
  // clip but not a clock, so even in the same moment it plays twice.
  const struct {
    Enums::EntityType first;
    Enums::EntityType second;
    float apart;  // seconds of game time between the two shots
    int plays;
    const char* clip;
  } cases[] = {
      {Rpg, Rpg, 0.3F, 1, "Sound/RPGAttack"},
      {Rpg, Rpg, 0.6F, 2, "Sound/RPGAttack"},
      {Pistol, Pistol, 0, 1, "Sound/RiflemanAttack"},
      {Pistol, SHIELD, 0.03F, 1, "Sound/RiflemanAttack"},
      {Pistol, Pistol, 0.1F, 2, "Sound/RiflemanAttack"},
      {Tank, Rocket, 0, 2, "Sound/T34Attack"},
  };
  AudioBase& sounds = AudioBase::Instance();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.clip);
    // The clocks outlive a case, so a second passes first; otherwise the first Rpg case could
    // silence the next.
    driver.Wait(1);
    driver.TakeEvents();
    // Twenty shots at once may add one play, so a count of 2 means that the second kind's shot was
    // heard too.
    for (int shot = 0; shot < 20; ++shot) sounds.PlayAttackSound(each.first);
    if (each.apart > 0) driver.Wait(each.apart);
    sounds.PlayAttackSound(each.second);
    driver.Frames(1);
    const std::vector<Driver::Event> events = driver.TakeEvents();
    EXPECT_EQ(
        std::ranges::count_if(
            events, [&each](const Driver::Event& event) { return event.kind == "sound" && event.name == each.clip; }),
        each.plays);
  }
}

TEST_F(AttackSoundsTest, AFrozenGameSoundsNoKindTwice) {
  AudioBase& sounds = AudioBase::Instance();
  driver.Wait(1);
  driver.TakeEvents();
  AudioBase::StopGame();
  // Frames go by but game time stands still, so the interval does not run out: the first shot
  // sounds and the other 29 are silent.
  for (int frame = 0; frame < 30; ++frame) {
    sounds.PlayAttackSound(Enums::EntityType::Pistol);
    driver.Frames(1);
  }
  AudioBase::ContinueGame();
  const std::vector<Driver::Event> events = driver.TakeEvents();
  EXPECT_EQ(std::ranges::count_if(events,
                                  [](const Driver::Event& event) {
                                    return event.kind == "sound" && event.name == "Sound/RiflemanAttack";
                                  }),
            1);
}

}  // namespace
}  // namespace ink
