#include "content/ui/mode_pages.h"

#include "battle_ui/bouns_page.h"
#include "battle_ui/event_page.h"
#include "content/ui/kit/kit.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

/// The night behind a page that takes the whole screen.
constexpr Color kBackdrop = Color::Hex(0x0e1528);
constexpr Color kGold = Color::Hex(0xffd23f);
constexpr float kRaysTurn = 24;  ///< seconds for the rays behind a hero of a page to turn once

/// Slow rays that turn behind the thing a page is about.
void AddRays(Node& parent, const Place& place) {
  Node& rays = AddIcon(parent, "rays", place, "victory_rays").GetNode();
  rays.Add<UiClip>().Animate(rays, UiClip::Property::Turn, {{0, 0}, {kRaysTurn, -360}}, false);
}

/// A reward: its icon and its count, in a dark well.
Text& AddReward(Node& parent, const char* name, const Place& place, const char* icon) {
  Node& well = AddPanel(parent, name, place, "well").GetNode();
  AddIcon(well, std::string(name) + "Icon", At(kLeftSide, 52, 2, 76, 76), icon);
  return AddLabel(well, std::string(name) + "Text", Fill(96, 8, 18, 12), {.size = 40, .color = kGold});
}

/// A balance in a page's top bar.
Text& AddBalance(Node& parent, const char* name, const Place& place, const char* icon) {
  Node& pill = AddPanel(parent, name, place, "pill").GetNode();
  AddIcon(pill, std::string(name) + "Icon", At(kLeftSide, 30, 2, 66, 66), icon);
  return AddLabel(pill, std::string(name) + "Text", Fill(66, 4, 20, 8), {.size = 34});
}

/// A page's picture behind everything, at its own shape: as tall as a 20:9 phone, and cut at the sides and the ends
/// on a shorter one.
void AddBackdrop(Node& root, const char* sprite) {
  constexpr Vec2 kTallest{940, 1680};
  AddPanel(root, "backdrop", At(0, 0, kTallest.x, kTallest.y), sprite);
}

void BuildBounsPage(Node& root) {
  Put(root, Fill());
  auto& page = root.Add<BounsPage>();
  AddCover(root, "mask", kBackdrop);
  AddBackdrop(root, "backdrop_arena");

  Node& title = AddPanel(root, "title", At(0, 520, 560, 116), "ribbon").GetNode();
  AddCaption(title, "txtTitle", Fill(72, 10, 72, 34), "ui_bonus_title", {.size = 46});
  AddCaption(root, "txtTip", At(0, 420, 620, 70), "ui_bonus_tip", {.size = 30, .wrap = true});

  // The boss stands on the floor, drawn in front of the page by the preview stage.
  AddRays(root, At(0, 170, 760, 760));
  auto& floor = AddIcon(root, "floor", At(0, -86, 600, 170), "stage_floor");
  floor.GetNode().Add<UiClip>().Animate(floor.GetNode(), UiClip::Property::Alpha, {{0, 0.8F}, {1.2F, 1}, {2.4F, 0.8F}});

  Node& rewards = AddPanel(root, "rewards", At(0, -250, 600, 180)).GetNode();
  AddCaption(rewards, "txtReward", At(kTop, 0, -38, 400, 48), "result_reward", {.size = 32});
  page.diamText = AddReward(rewards, "diam", At(kBottom, -138, 62, 250, 92), "gem");
  page.coinText = AddReward(rewards, "coin", At(kBottom, 138, 62, 250, 92), "goldcoin");

  Button& fight = AddButton(root, "fightBtn", At(kBottom, 0, 250, 480, 136), Hue::Blue, "ui_bonus_fight");
  Put(*fight.GetNode().Find("Text"), Fill(110, 10, 28, 24));
  AddIcon(fight.GetNode(), "video", At(kLeftSide, 70, 8, 84, 68), "video");
  auto& pulse = fight.GetNode().Add<UiClip>();
  pulse.Animate(fight.GetNode(), UiClip::Property::Scale, {{0, 1}, {0.6F, 1.05F}, {1.2F, 1}});
  page.fightBtn = fight;
  page.noBtn = AddButton(root, "noBtn", At(kBottom, 0, 110, 320, 96), Hue::Red, "ui_bonus_no");
}

void BuildEventPage(Node& root) {
  Put(root, Fill());
  auto& page = root.Add<EventPage>();
  // The page's own pictures of its fight button, open and shut: the amber of every screen's main action, like the
  // chapter map's.
  page.atlas.folder = "Atlas/Event";
  AddCover(root, "mask", kBackdrop);
  AddBackdrop(root, "backdrop_hive");
  Node& bg = AddBox(root, "BG", Fill());
  page.BG = bg;

  page.coinText = AddBalance(bg, "coin", At(kTop, 20, -84, 230, 72), "goldcoin");
  page.diamText = AddBalance(bg, "diam", At(kTop, 262, -84, 190, 72), "gem");

  Node& title = AddPanel(bg, "title", At(kTop, 0, -214, 540, 116), "ribbon").GetNode();
  AddCaption(title, "txtTitle", Fill(72, 10, 72, 34), "ui_event_title", {.size = 46});

  // The swarm: one great beetle ahead of two.
  Node& art = AddBox(bg, "art", At(kTop, 0, -440, 700, 320));
  AddRays(art, At(0, 0, 560, 560));
  for (const float side : {-1.F, 1.F}) {
    Node& beetle =
        AddIcon(art, side < 0 ? "beetleLeft" : "beetleRight", At(side * 190, 24, 150, 150), "event_beetle").GetNode();
    beetle.SetLocalAngles({0, 0, -side * 22});
  }
  Node& leader = AddIcon(art, "beetle", At(0, -10, 260, 260), "event_beetle").GetNode();
  leader.Add<UiClip>().Animate(leader, UiClip::Property::Y, {{0, -10}, {0.8F, 2}, {1.6F, -10}});

  AddCaption(bg, "txtDes", At(kTop, 0, -640, 640, 96), "ui_event_des", {.size = 30, .wrap = true});

  Node& rewards = AddPanel(bg, "rewards", At(kTop, 0, -790, 600, 180)).GetNode();
  AddCaption(rewards, "txtReward", At(kTop, 0, -38, 400, 48), "result_reward", {.size = 32});
  page.diamCountText = AddReward(rewards, "diamCount", At(kBottom, -138, 62, 250, 92), "gem");
  page.heroCountText = AddReward(rewards, "heroCount", At(kBottom, 138, 62, 250, 92), "commander_card");

  // Tries and the refill clock below the rewards; the lock covers them while the event is closed.
  Node& tries = AddBox(bg, "tries", At(kTop, 0, -932, 600, 64));
  AddCaption(tries, "txtTries", At(-120, 0, 360, 60), "ui_event_tries", {.size = 34, .alignment = Text::kRight});
  page.countText =
      AddLabel(tries, "countText", At(150, 0, 160, 60), {.size = 40, .color = kGold, .alignment = Text::kLeft});
  Node& clock = AddBox(bg, "TimeBox", At(kTop, 0, -1002, 500, 58));
  AddPanel(clock, "back", Fill(), "pill");
  page.TimeBox = clock;
  page.timeText = AddLabel(clock, "timeText", At(0, 2, 460, 44), {.size = 28});

  // Under the clock, where it also stands on a tall screen rather than far below it.
  Button& fight = AddButton(bg, "fightBtn", At(kTop, 0, -1160, 420, 136), Hue::Amber, "map_start");
  Put(*fight.GetNode().Find("Text"), Fill(100, 10, 28, 24));
  AddIcon(fight.GetNode(), "swords", At(kLeftSide, 68, 8, 88, 88), "swords");
  page.fightBtn = fight;

  Node& mask = AddPanel(bg, "eventMask", At(kTop, 0, -968, 620, 150), "well").GetNode();
  AddIcon(mask, "lock", At(kLeftSide, 70, 2, 84, 100), "lock");
  AddCaption(mask, "txtLock", Fill(130, 14, 26, 20), "ui_event_lock", {.size = 34, .wrap = true});
  page.eventMask = mask;

  page.backBtn = AddIconButton(bg, "backBtn", At(kTopLeft, 72, -84, 96, 96), "back");
}

}  // namespace

void RegisterModePages() {
  Template::Register("UI/BounsPage", BuildBounsPage);
  Template::Register("UI/EventPage", BuildEventPage);
}

}  // namespace ink::content
