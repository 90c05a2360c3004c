#include "home/home_ui.h"

#include <fmt/format.h>

#include "battle/field/commander_box.h"
#include "battle/field/defence_boxes.h"
#include "battle/fight_manager.h"
#include "battle_ui/bouns_page.h"
#include "battle_ui/event_page.h"
#include "battle_ui/fight_start.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/main_canvas.h"
#include "core/pool_manager.h"
#include "core/widgets/block_loading.h"
#include "data/enums.h"
#include "data/global_model.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "home/collect_effect.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/base/log.h"
#include "platform/publisher/publisher.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "sdk/ab_test.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "sdk/zo_names.h"
#include "sdk/zo_push_item_limit.h"

namespace ink {
namespace {

constexpr int kCoinIcons = 20;
constexpr int kGemIcons = 20;
/// Chapters of twenty levels; the first has its own map, the later ones cycle through four.
constexpr int kFirstChapterEnd = 20;
constexpr int kChapterLength = 20;
constexpr int kLaterChapterMaps = 4;
/// The event's button shows after this level, some time before the event opens.
constexpr int kEventButtonAfter = 8;
/// The lucky wheel and the idle earnings open after this level.
constexpr int kIdleButtonAfter = 4;

}  // namespace

void HomeUI::OnFirstFrame() {
  fightStart->onClick.Connect(this, &HomeUI::FightStartClick);
  mapBtn->onClick.Connect(this, &HomeUI::MapOpenClick);
  eventButton->onClick.Connect(this, &HomeUI::EventClick);
  IdleButton->onClick.Connect(this, &HomeUI::IdleClick);
  ZOManager& sdk = ZOManager::Instance();
  if (!sdk.reportInMain) {
    sdk.reportInMain = true;
    Log::Info("UI>>>初始化");
    Publisher::Instance().SendEvent(ZoEvent::app_home_show, {});
  }
}

void HomeUI::OnEnabled() {
  if (const Ref<CommanderBox> commander = CommanderBox::Instance()) commander->InitBox();
  ZOManager& sdk = ZOManager::Instance();
  sdk.ShowBanner();
  sdk.ShowPushItem(true);
  ZoGameEvent::Instance().checkPush.Connect(this, [] { ZOManager::Instance().ShowPushItem(true); });
  sdk.SetCloseBanner(false);
  sdk.GetServerConfig();
}

void HomeUI::OnDisabled() {
  ZoGameEvent::Instance().checkPush.Disconnect(this);
  if (ZOManager* sdk = ZOManager::Find()) {
    sdk->ShowPushItem(false);
    sdk->HideBanner();
    sdk->SetCloseBanner(true);
  }
}

void HomeUI::UpdateUI() {
  const bool bigMap = ABTest::FixedConfig().bigMap != 0;
  fightStart->SetActive(!bigMap);
  mapBtn->SetActive(bigMap);
  CoinText->text = fmt::format("{}", GameData::Coin());
  DiamText->text = fmt::format("{}", GameData::Diam());
  eventButton->SetActive(GameData::CurrentLevel() > kEventButtonAfter);
  // The difference is taken in whole seconds first: a float holds today's clock only to about two minutes.
  const auto away = static_cast<float>(PluginManager::Instance().UnixTimeFrom1970() - GameData::LastIdleCoinTime());
  idleGroup->SetAlpha(GloBalModel::Value(Enums::GlobalNum::IdleRewardRemindTime) > away ? 0 : 1);
  ShowTreasure();
  ShowRed();
}

void HomeUI::ShowRed() {
  // The dots of the card, wheel and pass buttons join the home screen with their screens.
  eventRed->SetActive(GameData::EventCount() > 0 && GameData::CurrentLevel() > EventPage::kLockedUpTo);
}

void HomeUI::ShowTreasure() {
  // The crate buttons and the lucky wheel join the home screen with their screens.
  IdleButton->SetActive(GameData::CurrentLevel() > kIdleButtonAfter);
}

void HomeUI::ShowCoinAnim(Vec3 pos) { CollectEffect::CollectCoin(pos, coinTrans->Position(), kCoinIcons); }

void HomeUI::ShowDiamAnim(Vec3 pos) { ShowDiamAnim(pos, kGemIcons); }

void HomeUI::ShowDiamAnim(Vec3 pos, int count) { CollectEffect::CollectDiam(pos, gemTrans->Position(), count); }

void HomeUI::ShowTreasureAnim(Vec3 pos, int type) {
  CollectEffect::CollectTreasure(pos, treasureBox->Child(type - 1).Position(), type);
}

void HomeUI::FightStartClick() {
  PoolManager::Instance()->Clear<ParticleEffect>();
  const int level = GameData::CurrentLevel();
  const LevelVO* row = LevelsModel::Instance().GetLevelsById(level);
  const int bonus = row != nullptr ? row->BonusLevelID : -1;
  if (bonus != -1 && GameData::GetBonusState(bonus) == 0 && ABTest::FixedConfig().bonusLevel != 0) {
    BounsPage::Open(bonus);
  } else {
    StartLevelFight();
  }
  SetActive(false);
}

void HomeUI::MapOpenClick() {
  const int level = GameData::CurrentLevel();
  const std::string map =
      level <= kFirstChapterEnd
          ? "UI/Map"
          : fmt::format("UI/Map{}", (level - kFirstChapterEnd - 1) / kChapterLength % kLaterChapterMaps + 2);
  Template::Load(map).Make(&MainCanvas::Instance()->GetNode());
}

void HomeUI::EventClick() {
  Make("UI/EventPage", &MainCanvas::Instance()->GetNode());
  if (GuideData::GuideEvent() == 1) GuideController::Instance().ShowEventGuide();
}

void HomeUI::IdleClick() {
  BlockLoading::Show();
  PluginManager::Instance().UpdateWorldTime({this, [](bool /*read*/) {
                                               BlockLoading::Hide();
                                               Make("UI/EarningsPop", &MainCanvas::Instance()->GetNode());
                                             }});
}

}  // namespace ink
