/*
 * Gives event and placement names one spelling, so callers pass a constant instead of typing the
 * text. Event names go to SendEvent, directly or through ZOManager's Track methods; placement
 * names open and close advert slots, and some also serve as the products that the store's packs
 * and bundles sell. A constant's text is what reaches the publisher, so changing it is not a mere
 * rename.
 */
#pragma once

namespace ink {

/// The names of analytics events.
struct ZoEvent {
  static constexpr const char* ad_video_ready = "ad_video_ready";
  static constexpr const char* app_loading_show = "app_loading_show";
  static constexpr const char* app_home_show = "app_home_show";
  // Sent when a level ends, with the level, its capped time and the result; self_Start goes out at
  // the beginning.
  static constexpr const char* self_InGame = "self_InGame";
  static constexpr const char* self_Start = "self_Start";
  static constexpr const char* self_shop = "self_shop";
  static constexpr const char* self_Bp = "self_Bp";
  static constexpr const char* self_task = "self_task";
};

/// The names of ad placements.
struct ZoVideoStr {
  static constexpr const char* banner = "banner";
  static constexpr const char* mini_video = "mini_video";
  static constexpr const char* load_msg = "load_msg";
  static constexpr const char* level_win = "level_win";
  static constexpr const char* level_fail = "level_fail";
  static constexpr const char* game_win = "game_win";
  static constexpr const char* item_mfzs = "item_mfzs";
  // Carries the same text as gold_mfzs, so the publisher cannot tell the two apart.
  static constexpr const char* gold_mfzs2 = "gold_mfzs";
  static constexpr const char* box_mfzs = "box_mfzs";
  static constexpr const char* gift_mfzs = "gift_mfzs";
  static constexpr const char* shop_mfzs = "shop_mfzs";
  static constexpr const char* gold_mfzs = "gold_mfzs";
  static constexpr const char* level_win_mfzs = "level_win_mfzs";
  static constexpr const char* out_mfzs = "out_mfzs";
  static constexpr const char* dj_mfzs = "dj_mfzs";
  static constexpr const char* buff_mfzs = "buff_mfzs";
  static constexpr const char* extra_mfzs = "extra_mfzs";
  static constexpr const char* mission_mfzs = "mission_mfzs";
  static constexpr const char* fast_mfzs = "fast_mfzs";
  static constexpr const char* level_up_mfzs = "level_up_mfzs";
  static constexpr const char* level_fail_mfzs = "level_fail_mfzs";
  static constexpr const char* home_mfzs = "home_mfzs";
  static constexpr const char* rotary_mfzs = "rotary_mfzs";
  static constexpr const char* double_mfzs = "double_mfzs";
  // Doubles as the beginner bundle's product, under which its purchase is stored; other text would
  // make a sold bundle look unsold.
  static constexpr const char* skin_mfzs = "skin_mfzs";
  static constexpr const char* pass_mfzs = "pass_mfzs";
  static constexpr const char* add_energy_mfzs = "add_energy_mfzs";
  static constexpr const char* skin = "skin";
  static constexpr const char* sign_mfzs = "sign_mfzs";
  static constexpr const char* coin_mfzs = "coin_mfzs";
  static constexpr const char* revive_video = "revive_video";
  static constexpr const char* city_mfzs = "city_mfzs";
  static constexpr const char* qhb = "qhb";
  static constexpr const char* upgrade_dj_mfzs = "upgrade_dj_mfzs";
};

}  // namespace ink
