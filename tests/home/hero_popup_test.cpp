/*
 * Opens a commander's card over the main canvas, presses its buttons through the driver and
 * compares texts, saved data and the preview stage with the data tables. Own writes the level and
 * copies, Open reads them back and builds the backdrop and the card, so Own has to come first. The
 * model, the upgrade bursts and the dialogs all hang on the one ModelShowPoint, which outlives a
 * card. Tests that loop over cases therefore close each card and wait a little before they open
 * the next.
 */
#include "home/hero_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/options.h"
#include "battle_ui/main_canvas.h"
#include "core/localization/localization_control.h"
#include "core/widgets/alert_pop.h"
#include "data/save/game_data.h"
#include "home/guide/guide_data.h"
#include "home/model_show_point.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace ink {
namespace {

constexpr int kCaptain = 3001;   // common, a single skill
constexpr int kQuill = 3002;     // rare
constexpr int kVolt = 3003;      // epic
constexpr int kHellfire = 3004;  // legendary
// The highest level with rows of its own in the tables used here; one test goes three beyond it,
// to 13.
constexpr int kLastLevel = 10;
/// A point of the screen over the stage, where nothing is to be pressed.
constexpr Vec2 kEmpty{375, 560};

/// The home screen with a commander's card open, as the collection opens it.
class HeroPopupTest : public PlayTest {
 protected:
  // Set before a card is built, because the tests compare English strings.
  HeroPopupTest() { LocalizationControl::Instance().SetLanguage(LanguageCode::English); }

  // Builds the card from the saved level and leaves it ready to press. The id must be one the
  // commander table knows, since its row is dereferenced.
  HeroPopup& Open(int id) {
    const MainCanvas& canvas = *MainCanvas::Instance();
    Node& backdrop = Make("UI/HeroPopupBG", &canvas.GetNode());
    // Taking modelUI's index puts the backdrop before the card's parent instead of last, where it
    // would cover the card.
    backdrop.SetSiblingIndex(canvas.modelUI->SiblingIndex());
    bg = backdrop;
    auto& made = Make<HeroPopup>("UI/HeroPopup", canvas.modelUI.Get());
    const int level = GameData::GetCardLevel(id);
    const CommanderUpgradeModel& upgrades = CommanderUpgradeModel::Instance();
    const CommanderUpgradeVO* row = upgrades.GetCommanderUpgradeByIdLevel(level);
    // A level without a row, such as 13, falls back to the last row, so the card always gets a
    // valid one. Level 0 is passed on as locked.
    made.InitUI(row != nullptr ? *row : upgrades.Rows().back(), *CommonderModel::Instance().GetCommonderById(id),
                level == 0, &backdrop);
    pop = made;
    driver.Wait(0.5F);  // the pop-up springs open
    return made;
  }

  // Writes straight to the saved data; a card already open is not told, so call it before Open.
  static void Own(int id, int level, int copies) {
    GameData::SetCardLevel(id, level, false);
    GameData::SetCardCount(id, copies);
  }

  // Counts the children of the stage that are not about to be destroyed, less the model: a model
  // and one burst give 2 - 1 = 1. Bursts of an earlier case may still be there, so callers compare
  // a count from before with one from after.
  static int Bursts() {
    int count = 0;
    for (const Node* child : ModelShowPoint::Instance()->GetNode().Children()) count += child->IsDoomed() ? 0 : 1;
    return count - 1;  // the first is the model
  }

  // The pointers last only as long as their dialogs, so call this again after a press that may
  // close one.
  static std::vector<AlertPop*> Dialogs() {
    std::vector<AlertPop*> found;
    for (Node* node : Driver::FindAll("AlertPop")) found.push_back(node->Get<AlertPop>());
    return found;
  }

  // Both are filled by Open and turn empty when their nodes are destroyed, which is how the tests
  // see that the card has closed.
  Ref<HeroPopup> pop;
  Ref<Node> bg;
};

TEST_F(HeroPopupTest, UpgradingTakesCopiesAndCoinsOrSaysWhatIsMissing) {
  const struct {
    const char* name;
    int level;
    int copies;
    int coins;  ///< -1: exactly the price
    bool upgrades;
    // Missing coins decide this: the store is offered when coins are short, even if copies are
    // short too. Missing copies alone bring no dialog, nor does the last level, although that case
    // has no coins at all.
    bool dialog;
  } cases[] = {
      {"enough of both, to the last coin", 3, 3, -1, true, false},
      {"too few copies", 3, 1, 5000, false, false},
      {"too few coins", 3, 3, 100, false, true},
      {"too few of both", 3, 1, 100, false, true},
      {"the last level", kLastLevel, 9, 0, false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Own(kQuill, each.level, each.copies);
    const CommanderUpgradeVO& row = *CommanderUpgradeModel::Instance().GetCommanderUpgradeByIdLevel(each.level);
    const int price = row.CoinCost[1];
    GameData::SetCoin(each.coins == -1 ? price : each.coins);
    const int coinsBefore = GameData::Coin();
    HeroPopup& card = Open(kQuill);
    // Empties the record, so that the later call returns only what happened from the tap on.
    driver.TakeEvents();
    const int bursts = Bursts();
    driver.Tap("upGradeBtn");
    driver.Frames(2);

    EXPECT_EQ(GameData::GetCardLevel(kQuill), each.upgrades ? each.level + 1 : each.level);
    EXPECT_EQ(GameData::GetCardCount(kQuill), each.upgrades ? each.copies - row.CardCost[1] : each.copies);
    // The one case that upgrades starts with exactly the price, so nothing may be left; the others
    // must keep every coin.
    EXPECT_EQ(GameData::Coin(), each.upgrades ? 0 : coinsBefore);
    EXPECT_EQ(card.coinCountText->text, std::to_string(GameData::Coin()));
    EXPECT_EQ(Bursts() - bursts, each.upgrades ? 1 : 0);
    const auto events = driver.TakeEvents();
    const bool sounded = std::ranges::any_of(events, [](const Driver::Event& event) {
      return event.kind == "sound" && event.name == "Sound/CommanderUpgrade";
    });
    EXPECT_EQ(sounded, each.upgrades);
    // Just the first case gets here, going from level 3 to 4. The literal "Lv.4" and the row index
    // 4 depend on that and must change with its starting level.
    if (each.upgrades) {
      // The card shows its new level and what the next one costs.
      EXPECT_EQ(card.LVText->text, "Lv.4");
      EXPECT_EQ(card.FrameText->text, fmt::format("{}/{}", each.copies - row.CardCost[1],
                                                  CommanderUpgradeModel::Instance().Rows()[4].CardCost[1]));
      // The last coin has just been spent, so the price of the next level is already out of reach.
      EXPECT_EQ(card.coinCostText->color, HeroPopup::kTooFewCoins);
    }

    const std::vector<AlertPop*> dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), each.dialog ? 1U : 0U);
    if (each.dialog) {
      // One button, above the preview, leading to the store.
      AlertPop& dialog = *dialogs[0];
      EXPECT_TRUE(dialog.GetNode().IsInside(ModelShowPoint::Instance()->can->GetNode()));
      EXPECT_FALSE(dialog.container->Find("Image/ButtonCancel")->IsActive());
      driver.Wait(0.5F);
      EXPECT_EQ(dialog.txtYes->text, "Go to store");
      EXPECT_FLOAT_EQ(dialog.txtYes->fontSize, HeroPopup::kDialogYesSize);
      driver.Tap("ButtonOK");
      // Asks for the dialogs again instead of using the old list, whose pointer no longer holds
      // once the dialog is gone.
      EXPECT_TRUE(Dialogs().empty());
      // The store opens at its coin packs, and the card and the collection close.
      driver.Frames(2);
      EXPECT_FALSE(pop);
      ASSERT_EQ(Driver::FindAll("MallPage").size(), 1U);
      for (const char* pack : {"minCoinBtn", "normalCoinBtn", "maxCoinBtn"}) {
        EXPECT_TRUE(Driver::PressPoint(*Driver::FindAll(pack)[0])) << pack << " in view";
      }
      driver.Tap("MallPage/topBox/CloseBtn");
      // Long enough for the first case's upgrade burst to be gone before the next case counts them.
      driver.Wait(2);
      // The card went away with the dialog, so there is no CloseBtn left to tap.
      continue;
    }
    driver.Tap("CloseBtn");
    // The preview outlives the card by a moment, and the next card uses the same stage.
    driver.Wait(0.2F);
  }
}

TEST_F(HeroPopupTest, TheCardShowsItsRarityStatsAndSkills) {
  const struct {
    int id;
    const char* title;
    Color color;
    bool secondSkill;
  } cases[] = {
      {kCaptain, "Common", Color::Hex(0x50d500), false},
      {kQuill, "Rare", Color::Hex(0x1db1ff), true},
      {kVolt, "Epic", Color::Hex(0xb833e4), true},
      {kHellfire, "Legendary", Color::Hex(0xfdbe13), true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    // At level 2 the five copies cover the next step, which kQuill gets for one copy, so the gains
    // have to show.
    Own(each.id, 2, 5);
    GameData::SetCoin(10000);
    HeroPopup& card = Open(each.id);
    const CommanderAvatarUpgradeModel& avatars = CommanderAvatarUpgradeModel::Instance();
    // The gains are the differences between the rows of levels 2 and 3, so both rows must exist
    // for each commander listed.
    const CommanderAvatarUpgradeVO& now = *avatars.GetCommanderAvatarUpgradeByIdLevel(each.id, 2);
    const CommanderAvatarUpgradeVO& next = *avatars.GetCommanderAvatarUpgradeByIdLevel(each.id, 3);
    EXPECT_EQ(card.titleText->text, each.title);
    EXPECT_EQ(card.titleImage->color, each.color);
    EXPECT_EQ(card.skill2Btn->IsActive(), each.secondSkill);
    EXPECT_EQ(card.hpText->text, std::to_string(now.CardHP));
    EXPECT_EQ(card.powerText->text, std::to_string(now.Power));
    EXPECT_EQ(card.hpAddText->text, fmt::format("+{}", next.CardHP - now.CardHP));
    EXPECT_EQ(card.atkAddText->text, fmt::format("+{}", next.CardAtk - now.CardAtk));
    EXPECT_TRUE(card.hpAddText->IsActive());
    // The gain stands clear of the stat it adds to.
    const Rect& stat = card.hpText->GetRect();
    EXPECT_GE(card.hpAddText->GetRect().AnchoredPosition().x, stat.AnchoredPosition().x + stat.Size().x);
    // The model must be the stage's first child; Bursts also counts on its being there.
    EXPECT_EQ(ModelShowPoint::Instance()->GetNode().Child(0).Name(),
              CommonderModel::Instance().GetCommonderById(each.id)->ModelName);
    driver.Tap("CloseBtn");
    driver.Wait(0.2F);
  }

  // Without copies enough the gains are hidden and the bar shows how far there is to go.
  Own(kQuill, 2, 0);
  GameData::SetCoin(10);
  HeroPopup& card = Open(kQuill);
  EXPECT_FALSE(card.hpAddText->IsActive());
  // No copies of the one needed gives "0/1" and an empty bar, 0 / 1 = 0; with 10 coins the price
  // is out of reach as well.
  EXPECT_EQ(card.FrameText->text, "0/1");
  EXPECT_FLOAT_EQ(card.FrameValue->fillAmount, 0);
  EXPECT_EQ(card.coinCostText->color, HeroPopup::kTooFewCoins);
}

TEST_F(HeroPopupTest, TheLastLevelAndLevelsBeyondTheTableShowAFullBar) {
  // Level 10 has a row but no next level; 13 has no row at all, and must look the same as 10, down
  // to the hit points.
  for (const int level : {kLastLevel, kLastLevel + 3}) {
    SCOPED_TRACE(level);
    Own(kHellfire, level, 7);
    GameData::SetCoin(100);
    HeroPopup& card = Open(kHellfire);
    // -1 stands for no further upgrade, not for a price.
    EXPECT_EQ(card.costCount, -1);
    EXPECT_EQ(card.FrameText->text, "Max level");
    EXPECT_FLOAT_EQ(card.FrameValue->fillAmount, 1);
    EXPECT_FALSE(card.hpAddText->IsActive());
    // Asks for the hierarchy, because the price may be hidden through a parent while its own flag
    // stays on.
    EXPECT_FALSE(card.coinCostText->GetNode().IsActiveInHierarchy());
    const CommanderAvatarUpgradeVO& last =
        *CommanderAvatarUpgradeModel::Instance().GetCommanderAvatarUpgradeByIdLevel(kHellfire, kLastLevel);
    EXPECT_EQ(card.hpText->text, std::to_string(last.CardHP));
    // The press must change neither level nor copies, and must not offer the store.
    driver.Tap("upGradeBtn");
    driver.Frames(2);
    EXPECT_EQ(GameData::GetCardLevel(kHellfire), level);
    EXPECT_EQ(GameData::GetCardCount(kHellfire), 7);
    EXPECT_TRUE(Dialogs().empty());
    driver.Tap("CloseBtn");
    driver.Wait(0.2F);
  }
}

TEST_F(HeroPopupTest, EquippingReplacesTheCommanderAndRemovingEmptiesTheSlot) {
  Own(kCaptain, 1, 0);
  Own(kQuill, 1, 0);
  // Another commander is in the slot first, so equipping has to replace it and not merely fill an
  // empty place.
  GameData::SetHeroBattleCard(kCaptain);
  HeroPopup& first = Open(kQuill);
  EXPECT_EQ(first.stateText->text, "Equip");
  driver.Tap("equipBtn");
  EXPECT_EQ(GameData::HeroBattleCard(), kQuill);
  EXPECT_FALSE(pop);
  EXPECT_FALSE(bg);
  // The preview stays a moment while the card goes, and takes the stage with it.
  EXPECT_TRUE(ModelShowPoint::Instance()->can->IsActive());
  driver.Wait(0.2F);
  EXPECT_FALSE(ModelShowPoint::Instance()->can->IsActive());

  // The same commander is now the equipped one, so the same button has to take it out; -1 is the
  // empty slot.
  HeroPopup& again = Open(kQuill);
  EXPECT_EQ(again.stateText->text, "Remove");
  EXPECT_EQ(again.equipBtn->GetNode().Require<Image>().sprite, Sprite::Load("Texture/remove"));
  driver.Tap("equipBtn");
  EXPECT_EQ(GameData::HeroBattleCard(), -1);
}

TEST_F(HeroPopupTest, ALockedCommanderOffersTheStoreAndIsNotMarkedSeen) {
  // With the store lesson's counter at 1 the button answers with a tip and does not open the
  // store. No Own call comes first, so kVolt is still at level 0 and the card opens locked.
  GuideData::SetGuideStore(1);
  HeroPopup& locked = Open(kVolt);
  EXPECT_FALSE(locked.equipBtn->IsActive());
  EXPECT_FALSE(locked.upGradeBtn->IsActive());
  EXPECT_TRUE(locked.mallBtn->IsActive());
  driver.Tap("mallBtn");
  ASSERT_EQ(Driver::FindAll("GlobalGameTip").size(), 1U);
  // In front of the model, which the stage draws over the root canvas.
  EXPECT_TRUE(Driver::FindAll("GlobalGameTip")[0]->IsInside(ModelShowPoint::Instance()->can->GetNode()));
  EXPECT_EQ(Driver::FindAll("GlobalGameTip")[0]->Find("txtInfo")->Require<Text>().text,
            "The store opens after the first lessons");
  driver.Tap("CloseBtn");
  // Read after the card has closed, here and below, so neither opening nor closing a locked card
  // may mark it as seen.
  EXPECT_EQ(GameData::GetShowCardcount(kVolt), 0);

  Own(kVolt, 1, 0);
  Open(kVolt);
  EXPECT_TRUE(Driver::FindAll("mallBtn").empty());
  driver.Tap("CloseBtn");
  EXPECT_EQ(GameData::GetShowCardcount(kVolt), 1);
}

TEST_F(HeroPopupTest, TipsOpenOnTheirButtonsAndCloseOnTheNextPress) {
  Own(kHellfire, 4, 0);
  HeroPopup& card = Open(kHellfire);
  // The skill levels come from this row, SkillLevel1[0] for the first button and [1] for the
  // second, so a tip that used another level's skill would show other numbers.
  const CommanderUpgradeVO& row = *CommanderUpgradeModel::Instance().GetCommanderUpgradeByIdLevel(4);
  const CommanderSkillModel& skills = CommanderSkillModel::Instance();
  const struct {
    const char* button;
    const CommanderSkillVO* skill;
    float y;
  } cases[] = {
      {"skill1Btn", skills.GetCommanderSkillByIdLevel(2, row.SkillLevel1[0]), HeroPopup::kSkill1TipY},
      {"skill2Btn", skills.GetCommanderSkillByIdLevel(7, row.SkillLevel1[1]), HeroPopup::kSkill2TipY},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.button);
    ASSERT_NE(each.skill, nullptr);
    driver.Tap(each.button);
    ASSERT_TRUE(card.skillTips->IsActive());
    EXPECT_EQ(card.skillNameText->text, LocalizationControl::Instance().GetString(each.skill->SkillName));
    // The placeholder in the description must have been replaced by a value.
    EXPECT_EQ(card.desNameText->text.find("{0}"), std::string::npos);
    EXPECT_EQ(card.value1Text->text, std::to_string(each.skill->Param[0]));
    EXPECT_EQ(card.value3Text->text, std::to_string(each.skill->CD));
    EXPECT_FLOAT_EQ(card.skillTips->GetRect().AnchoredPosition().y, each.y);
    // The first parameter after the first that has an icon is the second value, if any has.
    const auto second = std::find_if(each.skill->ParamIcon.begin() + 1, each.skill->ParamIcon.end(),
                                     [](const std::string& icon) { return !icon.empty(); });
    EXPECT_EQ(card.value2Icon->IsActive(), second != each.skill->ParamIcon.end());
    // Icons and parameters share their indexes: with icons {a, empty, c} the search starts at
    // index 1, stops at 2, and the text must show Param[2]. Without such an icon the second value
    // stays hidden.
    if (second != each.skill->ParamIcon.end()) {
      EXPECT_EQ(card.value2Text->text,
                std::to_string(each.skill->Param[static_cast<std::size_t>(second - each.skill->ParamIcon.begin())]));
    }
    // A press over the stage hits no button, so it can only close the tip.
    driver.Tap(kEmpty);
    EXPECT_FALSE(card.skillTips->IsActive());
  }
  driver.Tap("desBtn");
  EXPECT_TRUE(card.desTips->IsActive());
  EXPECT_EQ(card.desText->text, LocalizationControl::Instance().GetString("commander_hellfire_des"));
  driver.Tap(kEmpty);
  EXPECT_FALSE(card.desTips->IsActive());
}

TEST_F(HeroPopupTest, EveryTextFitsInEveryLanguage) {
  // Level 9 is the last that still has a next level to show, and the large balances make the
  // number texts long.
  Own(kQuill, 9, 9);
  GameData::SetCoin(123456);
  GameData::SetDiam(98765);
  for (const char* tag : {"en", "de", "fr", "ru", "ja", "ko", "zh-Hans", "zh-Hant"}) {
    SCOPED_TRACE(tag);
    // Set before Open, so that the card is built in that language. Each tag has to be a known one,
    // as the result is dereferenced.
    LocalizationControl::Instance().SetLanguage(*LanguageFromTag(tag));
    HeroPopup& card = Open(kQuill);
    for (const char* tip : {"skill1Btn", "skill2Btn", "desBtn"}) {
      driver.Tap(tip);
      // Walks the whole card again for each tip; texts that are hidden are skipped and get
      // measured in the round that shows them.
      card.GetNode().Visit([](Node& each) {
        if (const auto* text = each.Get<Text>(); text != nullptr && each.IsActiveInHierarchy()) {
          EXPECT_FALSE(text->Overflows()) << each.Path() << ": " << text->text;
        }
      });
    }
    // Puts away the last tip before the close button is pressed.
    driver.Tap(kEmpty);
    driver.Tap("CloseBtn");
    driver.Wait(0.2F);
  }
}

}  // namespace
}  // namespace ink
