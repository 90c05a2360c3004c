/*
 * Switches an image's sprite and rectangle size with the language. Waking records the image's own
 * sprite and size as fallbacks, so it must come before the first frame, which applies the current
 * language and then follows later changes.
 */
#include "core/localization/localization_image.h"

#include "core/localization/localization_control.h"

namespace ink {

void LocalizationImage::OnWake() {
  _img = GetNode().Get<Image>();
  if (!_img) return;
  _defaultSprite = _img->sprite;
  _defaultSize = GetRect().Size();
}

void LocalizationImage::OnFirstFrame() {
  if (!_img) return;
  LocalizationControl& control = LocalizationControl::Instance();
  Apply(control.Language());
  control.OnLangChanged.Connect(this, &LocalizationImage::Apply);
}

void LocalizationImage::Apply(LanguageCode language) {
  const LanguageSetting& setting = settings.For(language);
  if (setting.sprite) {
    _img->sprite = setting.sprite;
  } else {
    // The waking sprite is put back when a language names nothing, so the previous language's
    // picture does not linger.
    _img->sprite = setting.url.empty() ? _defaultSprite : Sprite::Find(setting.url);
  }
  GetRect().SetSize(setting.size != Vec2(0) ? setting.size : _defaultSize);
}

}  // namespace ink
