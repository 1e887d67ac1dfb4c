/*
 * Picks the Android or Google variant of an object's visibility, a sprite name or a store text,
 * and fills labels with the build version or a signed percentage. The components act in their
 * scene callbacks and skip the work when their target is gone, while ItemAttributeSimple acts only
 * when its owner calls Set, which gets its text from ValueText.
 */
#include "ui/core/platform_variants.hpp"

#include <charconv>
#include <cstdlib>

#include "model/config/game_switcher_settings.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray {

void OSContainerActiveState::Awake() {
    if (!container) container = Weak<SceneObject>(&Object());
}

void OSContainerActiveState::OnEnable() {
    // With no container assigned, a false flag makes the object switch itself off as soon as it is
    // enabled.
    if (SceneObject* target = container.Get()) target->SetActive(isAndroidActive);
}

OSSpecificString::OSSpecificString(std::string defaultValue, std::string googleValue, std::string iosValue,
                                   std::string naverValue, std::string googleIosKoreeaValue)
    : defaultText(std::move(defaultValue)),
      GoogleText(std::move(googleValue)),
      iOSText(std::move(iosValue)),
      NaverText(std::move(naverValue)),
      GoogleIOSKoreeaText(std::move(googleIosKoreeaValue)) {}

// The reference points into this object, so it must not outlive it.
const std::string& OSSpecificString::ActiveStoreText() const {
    return GoogleText.empty() ? defaultText : GoogleText;
}

void OSSpriteSwitcher::OnEnable() {
    if (WidgetSprite* sprite = GetComponent<WidgetSprite>()) sprite->spriteName = androidSpriteName;
}

void DisplayGameVersion::Start() {
    WidgetLabel* label = versionLabel.Get();
    if (!label) return;
    const auto& data = ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData();
    label->text = data.Version + "+" + data.BuildNumber;
}

std::string ItemAttributeSimple::ValueText(float value) {
    // The shortest text that reads back as the same float, so 0.1f shows as 0.1 and not as the
    // double it widens to; then the culture's separators.
    char digits[32];
    // to_chars writes no terminating zero, hence the string built from written.ptr. For 0.1f the
    // digits are "0.1"; widening directly would give 0.10000000149..., which the ten-decimal
    // format would show as 0.1000000015.
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    const double shortest = std::strtod(std::string(digits, written.ptr).c_str(), nullptr);
    // Only the plus is added here, since the formatter writes the minus itself.
    std::string text = value > 0 ? "+" : "";
    text += Localization::Instance().CurrentCulture().FormatCustom(shortest, "0.##########");
    return text + "%";
}

void ItemAttributeSimple::Set(const std::string& name, float value) {
    if (WidgetLabel* label = nameLabel.Get()) label->text = name;
    if (WidgetLabel* label = valueLabel.Get()) {
        label->text = ValueText(value);
        label->color = value < 0 ? negativeColor : pozitiveColor;
    }
}

}  // namespace bluegray
