#pragma once

#include <string>

#include "core/localization/language.h"
#include "platform/ui/image.h"

namespace ink {

/// Gives the image on its node the sprite and size of the player's language.
class LocalizationImage : public Component {
 public:
  /// What is left unset keeps what the image woke with.
  struct LanguageSetting {
    Sprite sprite;
    std::string url;  ///< a resource path, used when there is no sprite
    Vec2 size;
  };

  PerLanguage<LanguageSetting> settings;

  void OnWake() override;
  void OnFirstFrame() override;

 private:
  void Apply(LanguageCode language);

  Ref<Image> _img;
  Sprite _defaultSprite;
  Vec2 _defaultSize;
};

}  // namespace ink
