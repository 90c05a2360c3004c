#include "content/ui/chapter_map.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "battle_ui/main_map.h"
#include "battle_ui/map_node.h"
#include "content/ui/kit/kit.h"
#include "data/levels/level_models.h"
#include "platform/base/color.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_clip.h"

namespace ink::content {
namespace {

constexpr int kLevels = MainMap::kChapterLevels;
constexpr float kNodeSize = 112;
constexpr float kBossSize = 140;
constexpr float kDotSpacing = 30;
constexpr float kDotClearance = 64;  ///< the trail stops this far from a node's centre
/// A bonus level stands beside its level, in the bend toward the middle of the land.
constexpr float kBonusOffset = 120;
constexpr float kPulse = 1.2F;  ///< seconds of the ring that marks the level to play

/// Where each level of the chapter lies on the trail: five to a row, winding up the land, a boss at each turn.
constexpr std::array<Vec2, kLevels> kTrail{{
    {-260, -380}, {-130, -392}, {0, -376}, {130, -390},  {260, -368},   //
    {260, -140},  {130, -128},  {0, -144}, {-130, -130}, {-260, -118},  //
    {-260, 100},  {-130, 88},   {0, 104},  {130, 90},    {260, 112},    //
    {260, 340},   {130, 352},   {0, 336},  {-130, 350},  {-260, 362},
}};

/// A piece of scenery, in the bends that the trail leaves free.
struct Scenery {
  const char* sprite;
  float x, y, size;
};

/// What makes one chapter's land its own: its name, its ground, the colour of its trail and what stands on it.
struct ChapterLand {
  const char* path;
  const char* titleKey;
  int firstLevel;
  const char* ground;
  Color trail;  ///< tints the cream dots of the trail
  std::span<const Scenery> scenery;
};

constexpr std::array kMeadow{
    Scenery{"map_tree", -305, -530, 120},  Scenery{"map_tree", 305, -520, 130},  Scenery{"map_bush", -250, -470, 80},
    Scenery{"map_pond", -60, -262, 170},   Scenery{"map_tree", -280, -250, 116}, Scenery{"map_flowers", 130, -270, 70},
    Scenery{"map_rock", 150, -222, 56},    Scenery{"map_tree", 285, -10, 120},   Scenery{"map_bush", -140, -20, 84},
    Scenery{"map_rock", -230, 0, 60},      Scenery{"map_tree", -285, 225, 124},  Scenery{"map_bush", 150, 220, 86},
    Scenery{"map_flowers", -140, 230, 66}, Scenery{"map_tree", 290, 465, 120},   Scenery{"map_bush", 110, 470, 80},
    Scenery{"map_flowers", -120, 460, 64}, Scenery{"map_rock", -310, 470, 56},
};
constexpr std::array kDesert{
    Scenery{"map_cactus", -300, -520, 110}, Scenery{"map_mesa", 290, -525, 140},   Scenery{"map_skull", -190, -480, 64},
    Scenery{"map_oasis", -60, -262, 170},   Scenery{"map_palm", -270, -250, 124},  Scenery{"map_cactus", 140, -262, 96},
    Scenery{"map_mesa", 165, -20, 110},     Scenery{"map_cactus", -160, -10, 100}, Scenery{"map_skull", 290, 0, 60},
    Scenery{"map_palm", -285, 225, 126},    Scenery{"map_cactus", -150, 222, 96},  Scenery{"map_mesa", 150, 230, 110},
    Scenery{"map_cactus", 300, 470, 112},   Scenery{"map_oasis", -110, 468, 150},  Scenery{"map_palm", -290, 470, 120},
};
constexpr std::array kSnow{
    Scenery{"map_pine", -305, -525, 126},   Scenery{"map_pine", 300, -520, 136},
    Scenery{"map_snowman", -215, -490, 84}, Scenery{"map_ice_pond", -60, -262, 170},
    Scenery{"map_pine", -280, -250, 122},   Scenery{"map_crystal", 200, -262, 74},
    Scenery{"map_pine", 285, -10, 126},     Scenery{"map_crystal", 140, -20, 70},
    Scenery{"map_snowman", -150, -10, 80},  Scenery{"map_pine", -285, 225, 130},
    Scenery{"map_snowman", 150, 222, 84},   Scenery{"map_crystal", -140, 226, 66},
    Scenery{"map_pine", 290, 465, 128},     Scenery{"map_pine", 120, 470, 104},
    Scenery{"map_crystal", -130, 462, 70},  Scenery{"map_ice_pond", -280, 472, 120},
};
constexpr std::array kMarsh{
    Scenery{"map_willow", -300, -520, 130},  Scenery{"map_reeds", 290, -510, 90},
    Scenery{"map_mushroom", -200, -480, 64}, Scenery{"map_lily_pond", 60, -262, 170},
    Scenery{"map_willow", -280, -250, 124},  Scenery{"map_reeds", -140, -262, 80},
    Scenery{"map_willow", 285, -10, 126},    Scenery{"map_mushroom", 150, -30, 60},
    Scenery{"map_reeds", -150, -10, 84},     Scenery{"map_lily_pond", -250, 225, 140},
    Scenery{"map_reeds", 150, 220, 86},      Scenery{"map_mushroom", -130, 240, 62},
    Scenery{"map_willow", 290, 465, 128},    Scenery{"map_reeds", 110, 470, 80},
    Scenery{"map_mushroom", -120, 460, 62},  Scenery{"map_lily_pond", -290, 470, 120},
};
constexpr std::array kAshland{
    Scenery{"map_dead_tree", -300, -520, 124}, Scenery{"map_vent", 295, -515, 110},
    Scenery{"map_ash_rock", -200, -482, 70},   Scenery{"map_lava", -60, -262, 170},
    Scenery{"map_dead_tree", -285, -250, 116}, Scenery{"map_ash_rock", 150, -240, 66},
    Scenery{"map_vent", 280, -10, 112},        Scenery{"map_ash_rock", 150, -30, 66},
    Scenery{"map_dead_tree", -150, -10, 104},  Scenery{"map_lava", 150, 225, 120},
    Scenery{"map_dead_tree", -285, 225, 124},  Scenery{"map_ash_rock", -140, 230, 64},
    Scenery{"map_dead_tree", 290, 465, 124},   Scenery{"map_vent", 110, 470, 100},
    Scenery{"map_ash_rock", -120, 462, 66},    Scenery{"map_lava", -300, 472, 110},
};

/// The five chapters' lands; the chapters after the fifth walk the second to the fifth again.
const std::array kLands{
    ChapterLand{"UI/Map", "map_chapter_1", 1, "map_meadow", kWhite, kMeadow},
    ChapterLand{"UI/Map2", "map_chapter_2", 21, "map_desert", Color::Hex(0xb07a48), kDesert},
    ChapterLand{"UI/Map3", "map_chapter_3", 41, "map_snow", Color::Hex(0x86a8d4), kSnow},
    ChapterLand{"UI/Map4", "map_chapter_4", 61, "map_marsh", Color::Hex(0xe6dca0), kMarsh},
    ChapterLand{"UI/Map5", "map_chapter_5", 81, "map_ashland", Color::Hex(0xffa04a), kAshland},
};

bool IsBoss(int level) { return level % NormalMapNode::kBossEvery == 0; }

/// Dots from one point to another, leaving out the ends, which the nodes cover.
void AddDots(Node& box, Vec2 from, Vec2 to, float clearance, Color tint) {
  const float length = glm::distance(from, to);
  const int count = static_cast<int>((length - 2 * clearance) / kDotSpacing);
  for (int i = 0; i <= count; ++i) {
    const float along = clearance + (count > 0 ? static_cast<float>(i) * (length - 2 * clearance) / count : 0);
    const Vec2 at = from + (to - from) * (along / length);
    AddIcon(box, "dot", At(at.x, at.y, 22, 18), "map_dot").color = tint;
  }
}

/// What marks the level to play over its waiting node: a ring that pulses outward behind a steady one, round a face
/// of its own colour. (A bonus level may lie just above or below it, so the mark keeps within the ring.)
Node& AddCurrentMark(Node& root, const char* name, float size, const char* face, UiClip& clip) {
  Node& mark = AddBox(root, name, Fill());
  const float ring = size * 1.55F;
  Node& pulse = AddIcon(mark, "ring", At(0, 0, ring, ring), "map_ring").GetNode();
  clip.Animate(pulse, UiClip::Property::Scale, {{0, 0.78F}, {kPulse, 1.1F}}, false);
  clip.Animate(pulse, UiClip::Property::Alpha, {{0, 1}, {kPulse, 0}}, false);
  AddIcon(mark, "halo", At(0, 0, size * 1.2F, size * 1.2F), "map_ring");
  AddIcon(mark, "face", Fill(), face);
  mark.SetActive(false);
  return mark;
}

NormalMapNode& AddLevelNode(Node& box, int level, Vec2 at, UiClip& clip) {
  const bool boss = IsBoss(level);
  const float size = boss ? kBossSize : kNodeSize;
  Node& root = AddBox(box, "node" + std::to_string(level), At(at.x, at.y, size, size));
  auto& node = root.Add<NormalMapNode>();
  // The waiting node is slate; the level to play covers it with its own amber face, under the number.
  node.norNode = AddIcon(root, "norNode", Fill(), "map_node").GetNode();
  node.bossNode = AddIcon(root, "bossNode", Fill(), "map_node_boss").GetNode();
  node.bossNode->SetActive(false);
  node.norAnim = AddCurrentMark(root, "norAnim", size, "map_node_current", clip);
  node.bossAnim = AddCurrentMark(root, "bossAnim", size, "map_node_boss_current", clip);
  node.norNodeText = AddLabel(root, "norNodeText", boss ? Fill(30, 52, 30, 36) : Fill(16, 18, 16, 26), {.size = 44});
  node.norNodeText->text = std::to_string(level);
  node.finishNode = AddIcon(root, "finishNode", Fill(boss ? 12 : 6), "map_node_done").GetNode();
  node.finishNode->SetActive(false);
  return node;
}

void AddBonusNode(Node& box, int index, Vec2 at, UiClip& clip) {
  Node& root = AddBox(box, "bonus" + std::to_string(index), At(at.x, at.y, 104, 104));
  auto& node = root.Add<BonusMapNode>();
  node.unfinishedNode = AddIcon(root, "unfinishedNode", Fill(), "map_bonus").GetNode();
  node.finishNode = AddIcon(root, "finishNode", Fill(), "map_bonus_done").GetNode();
  node.missNode = AddIcon(root, "missNode", Fill(), "map_bonus_miss").GetNode();
  Node& marker = AddIcon(root, "nextVex", At(kTopRight, -2, 8, 50, 58), "map_marker").GetNode();
  node.nextVex = marker;
  clip.Animate(marker, UiClip::Property::Y, {{0, 8}, {0.5F, 22}, {1, 8}});
}

void BuildMap(Node& root, const ChapterLand& land) {
  Put(root, Fill());
  auto& map = root.Add<MainMap>();
  auto& clip = root.Add<UiClip>();
  AddPanel(root, "ground", Fill(), land.ground).raycastTarget = true;

  Node& scenery = AddBox(root, "scenery", Fill());
  for (const Scenery& each : land.scenery) {
    AddIcon(scenery, each.sprite, At(each.x, each.y, each.size, each.size), each.sprite);
  }

  // The trail, and the short paths to the bonus levels that lie beside it.
  Node& trail = AddBox(root, "trail", Fill());
  for (int i = 1; i < kLevels; ++i) {
    AddDots(trail, kTrail.at(i - 1), kTrail.at(i), kDotClearance, land.trail);
  }
  std::vector<Vec2> bonusPlaces;
  for (int i = 0; i < kLevels; ++i) {
    const LevelVO* row = LevelsModel::Instance().GetLevelsById(land.firstLevel + i);
    if (row == nullptr || row->BonusLevelID <= 0) continue;
    const Vec2& beside = kTrail.at(i);
    const Vec2 place = beside + Vec2(0, beside.y < 0 ? kBonusOffset : -kBonusOffset);
    AddDots(trail, beside, place, kDotClearance - 6, land.trail);
    bonusPlaces.push_back(place);
  }

  Node& levelBox = AddBox(root, "normalNodeBox", Fill());
  map.normalNodeBox = levelBox;
  for (int level = 1; level <= kLevels; ++level) AddLevelNode(levelBox, level, kTrail.at(level - 1), clip);

  Node& bonusBox = AddBox(root, "bonusNodeBox", Fill());
  map.bonusNodeBox = bonusBox;
  for (std::size_t j = 0; j < bonusPlaces.size(); ++j) {
    AddBonusNode(bonusBox, static_cast<int>(j) + 1, bonusPlaces[j], clip);
  }
  Node& flag = AddIcon(root, "flag", At(0, 0, 84, 108), "map_flag").GetNode();
  flag.GetRect().SetPivot({0.22F, -0.18F});
  map.flag = flag;

  Node& title = AddPanel(root, "title", At(kTop, 0, -84, 470, 116), "ribbon").GetNode();
  AddCaption(title, "txtTitle", Fill(72, 10, 72, 34), land.titleKey, {.size = 44});
  map.backBtn = AddIconButton(root, "backBtn", At(kTopLeft, 72, -84, 96, 96), "back");
  map.startBtn = AddButton(root, "startBtn", At(kBottom, 0, 104, 380, 124), Hue::Amber, "map_start");
}

}  // namespace

void RegisterChapterMaps() {
  for (const ChapterLand& land : kLands) {
    Template::Register(land.path, [&land](Node& root) { BuildMap(root, land); });
  }
}

}  // namespace ink::content
