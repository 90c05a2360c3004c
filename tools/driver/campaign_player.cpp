#include "driver/campaign_player.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "data/save/game_data.h"
#include "driver/driver.h"
#include "driver/fight_player.h"
#include "home/guide/guide_controller.h"
#include "platform/base/failure.h"
#include "platform/host/screen.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

constexpr float kLook = 0.25F;     ///< seconds between two looks when nothing asks for a press
constexpr float kSettle = 0.6F;    ///< seconds that a screen is given after a press to answer it
constexpr float kPatience = 90;    ///< seconds with nothing to press that make a dead end
constexpr int kMostPresses = 600;  ///< presses between two fights that make a dead end
constexpr int kVideosALevel = 2;
constexpr float kLongestFight = 600;     ///< seconds of fight after which it counts as stalled
constexpr int kReinforcementPrice = 20;  ///< gems a reinforcement costs, as its card says
constexpr int kDeckSize = 4;
/// Where a player who draws nothing dabs the first battle's lesson, as shares of the screen from the top left, and
/// how long the dab is, in pixels.
constexpr float kDabAcross = 0.5F;
constexpr float kDabDown = 0.64F;
constexpr float kDabLength = 10;

/// Pop-ups that the player dismisses, by their close buttons; the first pressable one is pressed.
constexpr std::string_view kCloseButtons[] = {"closeBtn", "CloseBtn", "laterBtn", "backBtn", "exitBtn", "okBtn"};

bool IsUp(std::string_view name) { return !Driver::FindAll(name).empty(); }

Node* Pressable(std::string_view name) {
  for (Node* node : Driver::FindAll(name)) {
    if (Driver::PressPoint(*node)) return node;
  }
  return nullptr;
}

/// The first control at or below `node` that a touch reaches.
Node* PressableWithin(Node& node) {
  Node* press = nullptr;
  node.Visit([&press](Node& each) {
    if (press == nullptr && Driver::PressPoint(each)) press = &each;
  });
  return press;
}

/// The shown text of the first active node of that name below `root`, or of any when there is no root.
std::string TextOf(std::string_view name) {
  for (Node* node : Driver::FindAll(name)) {
    if (const auto* text = node->Get<Text>()) return text->text;
  }
  return {};
}

/// The first whole number in a text as shown ("Lv.3", "12/20", "1,250"), or -1.
int NumberIn(std::string_view text) {
  std::string digits;
  for (const char letter : text) {
    if (letter >= '0' && letter <= '9') {
      digits += letter;
    } else if (!digits.empty() && letter != ',') {
      break;
    }
  }
  int value = -1;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

std::string SpriteOf(Node& node) {
  const auto* image = node.Get<Image>();
  return image != nullptr && image->sprite ? image->sprite.Path() : std::string();
}

Node* Child(Node& node, std::string_view name) {
  Node* found = nullptr;
  node.Visit([&](Node& each) {
    if (found == nullptr && each.Name() == name) found = &each;
  });
  return found;
}

/// The four troop slots of the deck in the card collection.
std::vector<Node*> DeckViews() {
  std::vector<Node*> views;
  for (Node* deck : Driver::FindAll("BattleCards")) {
    for (Node* slot : deck->Children()) {
      if (slot->IsActiveInHierarchy() && slot->Name().starts_with("BattleCard")) views.push_back(slot);
    }
  }
  return views;
}

}  // namespace

CampaignPlayer::Result CampaignPlayer::PlayTo(int lastLevel) {
  float idle = 0;
  int presses = 0;
  int fightsSeen = 0;
  while (GameData::CurrentLevel() <= lastLevel) {
    if (result.stoppedAt) return result;
    if (Step()) {
      idle = 0;
      presses = fights != fightsSeen ? 0 : presses + 1;
      fightsSeen = fights;
    } else {
      driver.Wait(kLook);
      idle += kLook;
    }
    if (idle > kPatience || presses > kMostPresses) {
      Fail("at level {} there is nothing left to press that leads on; on screen: {}", GameData::CurrentLevel(),
           WhatIsOnScreen());
    }
  }
  return result;
}

bool CampaignPlayer::Step() {
  if (FollowLesson()) return true;
  if (IsUp("VoctoryPanel") || IsUp("DefectPanel")) return Claim();
  // A pop-up that came up over the draw (the video bonus, say) is closed below first.
  if (IsUp("GetCardPanel") && Press("GetCardPanel/closeBtn")) return true;
  if (IsUp("FightUI") && !IsUp("HomeUI/mapBtn")) return InFight();
  if (const Node* page = Pressable("BounsPage/fightBtn")) {
    // A bonus boss costs a video; without one to spare the level's own fight follows.
    (void)page;
    if (CanWatch() && Press("BounsPage/fightBtn")) {
      Watched();
      next = Fighting::Bonus;
      return true;
    }
    return Press("BounsPage/noBtn");
  }
  if (IsUp("EventPage")) {
    if (!eventSeen && Press("EventPage/fightBtn")) {
      eventSeen = true;
      next = Fighting::Event;
      return true;
    }
    if (Press("EventPage/backBtn")) return true;
  }
  for (Node* start : Driver::FindAll("startBtn")) {
    // The chapter map, "Map" and its variants for the later lands.
    if (start->Parent() != nullptr && start->Parent()->Name().starts_with("Map") && Press(*start)) return true;
  }
  if (ClosePopUps()) return true;
  if (IsUp("PopPanel")) return Press("PopPanel/CloseBtn");
  return AtHome();
}

bool CampaignPlayer::FollowLesson() {
  if (!GuideController::HaveGuideMask()) return false;
  const Ref<Node> focused = GuideController::Instance().srcUI;
  if (!focused) return false;
  Node* target = PressableWithin(*focused);
  return target != nullptr && Press(*target);
}

bool CampaignPlayer::Claim() {
  if (Press("continueBtn")) return true;
  // A multiplied claim is worth a video; level 1's and one paid by a held item are free.
  for (const auto& [multiplied, plain, icon] : {std::tuple{"voideReceiveBtn", "receiveBtn", "voideIcon"},
                                                {"eventVoideBtn", "eventReceiveBtn", "EventCoideIcon"}}) {
    Node* button = Pressable(multiplied);
    if (button == nullptr) continue;
    const bool costsAVideo = !Driver::FindAll(icon).empty();
    if (!costsAVideo || CanWatch()) {
      if (costsAVideo) Watched();
      return Press(*button);
    }
    if (Press(plain)) return true;
  }
  return Press("receiveBtn") || Press("eventReceiveBtn");
}

bool CampaignPlayer::InFight() {
  if (IsUp("SupportPop")) return Reinforce();
  Fight();
  return true;
}

bool CampaignPlayer::Reinforce() {
  // The first pick is free; later ones cost gems, spent on a level already lost once.
  const int gems = NumberIn(TextOf("SupportPop/diamText"));
  const bool retry = next == Fighting::Level && !Current().attempts.empty();
  for (Node* card : Driver::FindAll("SupportPop/selfBtn")) {
    if (!Driver::PressPoint(*card)) continue;
    const int price = NumberIn(TextOf(card->Path() + "/freeTxt"));
    const bool free = price < 0;
    if (style != Style::NeverImproves && (free || (retry && gems >= kReinforcementPrice))) return Press(*card);
  }
  return Press("SupportPop/closeBtn");
}

bool CampaignPlayer::Revive() {
  if (CanWatch() && Press("RevivePop/freeBtn")) {
    Watched();
    return true;
  }
  return Press("RevivePop/CloseBtn");
}

void CampaignPlayer::Fight() {
  const Fighting kind = std::exchange(next, Fighting::Level);
  const bool idleTrial = kind == Fighting::Level && style == Style::DrawsNothing && !idleFought;
  FightPlayer fighter(driver);
  Attempt attempt;
  while (!IsUp("VoctoryPanel") && !IsUp("DefectPanel")) {
    if (attempt.seconds > kLongestFight) {
      Fail("a fight at level {} has no result after {} s; on screen: {}", GameData::CurrentLevel(), kLongestFight,
           WhatIsOnScreen());
    }
    if (FollowLesson() || (IsUp("RevivePop") && Revive()) || (IsUp("SupportPop") && Reinforce())) continue;
    if (ClosePopUps()) continue;
    // Drawing nothing, the first battle's lesson is still given the least it waits for: a dab of one troop.
    const bool lessonStroke = GuideController::HaveGuideMask() && !GuideController::Instance().srcUI;
    if (idleTrial) {
      if (lessonStroke) {
        const Vec2 size(Screen::Instance().size);
        const Vec2 dab(size.x * kDabAcross, size.y * kDabDown);
        driver.Drag(dab, dab + Vec2(kDabLength, 0), kLook);
      }
      driver.Wait(kLook);
      attempt.seconds += kLook;
    } else {
      attempt.seconds += fighter.PlayFor(kLook).seconds;
    }
  }
  attempt.won = IsUp("VoctoryPanel");
  ++fights;
  if (kind != Fighting::Level) {
    result.sideFights.push_back({kind == Fighting::Bonus ? "bonus" : "event", GameData::CurrentLevel(), attempt});
  } else if (idleTrial) {
    idleFought = true;
    Current().idle = attempt;
  } else {
    Current().attempts.push_back(attempt);
    if (attempt.won) idleFought = false;
    if (!attempt.won && static_cast<int>(Current().attempts.size()) >= kMostAttempts) {
      if (style != Style::NeverImproves) {
        Fail("level {} was lost {} times; on screen: {}", GameData::CurrentLevel(), kMostAttempts, WhatIsOnScreen());
      }
      result.stoppedAt = GameData::CurrentLevel();
    }
  }
  managed = false;
}

bool CampaignPlayer::ClosePopUps() {
  for (const std::string_view name : kCloseButtons) {
    for (Node* button : Driver::FindAll(name)) {
      // The home screen's own buttons lead elsewhere, and the card collection is seen to on its own.
      const std::string path = button->Path();
      const bool elsewhere = path.find("HomeUI") != std::string::npos || path.find("PopPanel") != std::string::npos ||
                             path.find("/Map") != std::string::npos || path.find("FightUI") != std::string::npos;
      if (elsewhere) continue;
      if (Driver::PressPoint(*button)) return Press(*button);
    }
  }
  return false;
}

bool CampaignPlayer::AtHome() {
  if (!Pressable("HomeUI/mapBtn")) return false;
  if (style != Style::NeverImproves && BuyCardPacks()) return true;
  if (!managed) {
    if (style != Style::NeverImproves) ManageCards();
    managed = true;
    return true;
  }
  return Press("HomeUI/mapBtn");
}

bool CampaignPlayer::BuyCardPacks() {
  const int coins = NumberIn(TextOf("HomeUI/coinText"));
  const bool free = IsUp("buyCards/costFreeText");
  const int price = NumberIn(TextOf("buyCards/costText"));
  // A pack for a video only as the level's first, so that one is left for a bonus boss or a revive.
  if (free && Current().videos == 0 && Press("HomeUI/buyCards")) {
    Watched();
    return true;
  }
  return !free && price > 0 && coins >= price && Press("HomeUI/buyCards");
}

void CampaignPlayer::ManageCards() {
  if (!Press("HomeUI/tRoopButton")) return;
  UpgradeAll(DeckViews);
  UpgradeAll([] { return Driver::FindAll("TroopCard"); });
  if (Press("hqTagBtn")) UpgradeAll([] { return Driver::FindAll("HQCard"); });
  Press("troopTagBtn");
  PickDeck();
  for (int tries = 0; tries < 3 && IsUp("PopPanel"); ++tries) Press("PopPanel/CloseBtn");
}

void CampaignPlayer::UpgradeAll(const std::function<std::vector<Node*>()>& views) {
  constexpr int kMostUpgrades = 40;
  for (int upgrades = 0; upgrades < kMostUpgrades; ++upgrades) {
    Node* ready = nullptr;
    for (Node* card : views()) {
      Node* arrow = Child(*card, "FrameArrow");
      if (arrow != nullptr && arrow->IsActiveInHierarchy() && SpriteOf(*arrow).ends_with("/levelup")) ready = card;
      if (ready != nullptr) break;
    }
    if (ready == nullptr) return;
    Node* button = Child(*ready, "selfBtn");
    if (button == nullptr) return;
    if (!Driver::PressPoint(*button)) driver.Reveal(button->Path());
    if (!Press(*button) || !IsUp("Popup")) return;
    bool upgraded = false;
    while (Node* upgrade = Pressable("Popup/upGradeBtn")) {
      if (!SpriteOf(*upgrade).ends_with("/upgradebutton") || !Press(*upgrade)) break;
      upgraded = true;
    }
    Press("Popup/CloseBtn");
    if (!upgraded) return;
  }
}

void CampaignPlayer::PickDeck() {
  // Judged by the power that each card shows.
  if (!Press("changeShowBtn")) return;
  struct Card {
    Node* view;
    int power;
    bool inDeck;
  };
  std::vector<Card> cards;
  for (const bool inDeck : {true, false}) {
    for (Node* card : inDeck ? DeckViews() : Driver::FindAll("TroopCard")) {
      Node* frame = Child(*card, "Frame");
      Node* power = Child(*card, "PowerText");
      if (frame == nullptr || !frame->IsActiveInHierarchy() || power == nullptr) continue;
      cards.push_back({card, NumberIn(power->Get<Text>()->text), inDeck});
    }
  }
  std::ranges::stable_sort(cards, std::greater{}, &Card::power);
  const auto best = cards.begin() + std::min<std::ptrdiff_t>(kDeckSize, std::ssize(cards));
  std::vector<Ref<Node>> leaving;
  std::vector<Ref<Node>> joining;
  for (auto card = cards.begin(); card != cards.end(); ++card) {
    if (card->inDeck && card >= best) leaving.emplace_back(card->view);
    if (!card->inDeck && card < best) joining.emplace_back(card->view);
  }
  const auto swap = [this](const Ref<Node>& view) {
    if (!view) return;
    Node* button = Child(*view, "selfBtn");
    if (button == nullptr) return;
    if (!Driver::PressPoint(*button)) driver.Reveal(button->Path());
    if (Press(*button) && !Press("Popup/equipBtn")) Press("Popup/CloseBtn");
  };
  // Out before in, so that each newcomer finds a free slot.
  const std::size_t swaps = std::min(leaving.size(), joining.size());
  for (std::size_t i = 0; i < swaps; ++i) swap(leaving[i]);
  for (const Ref<Node>& view : joining) swap(view);
  Press("changeShowBtn");
}

bool CampaignPlayer::Press(std::string_view name) {
  Node* node = Pressable(name);
  return node != nullptr && Press(*node);
}

bool CampaignPlayer::Press(Node& node) {
  const std::optional<Vec2> point = Driver::TapPoint(node);
  if (!point) return false;
  if (std::getenv("INK_CAMPAIGN_TRACE") != nullptr) fmt::print(stderr, "press {}\n", node.Path());
  driver.Tap(*point);
  driver.Wait(kSettle);
  return true;
}

bool CampaignPlayer::CanWatch() const {
  const int level = GameData::CurrentLevel();
  for (const Level& each : result.levels) {
    if (each.level == level) return each.videos < kVideosALevel;
  }
  return true;
}

void CampaignPlayer::Watched() { ++Current().videos; }

CampaignPlayer::Level& CampaignPlayer::Current() {
  const int level = GameData::CurrentLevel();
  if (result.levels.empty() || result.levels.back().level != level) result.levels.push_back({.level = level});
  return result.levels.back();
}

std::string CampaignPlayer::WhatIsOnScreen() {
  std::string pressable;
  for (Node* root : Scene::Instance().Roots()) {
    root->Visit([&pressable](Node& node) {
      if (node.IsActiveInHierarchy() && Driver::PressPoint(node) && node.Get<Control>() != nullptr) {
        pressable += (pressable.empty() ? "" : ", ") + node.Path();
      }
    });
  }
  return pressable.empty() ? "nothing pressable" : "pressable " + pressable;
}

}  // namespace ink
