// Small components that pick a variant by platform or app store, show the build version, or show
// one signed percentage attribute; and the two colours of expandable list rows. This client runs
// the Android variants. Main thread only.
#pragma once

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;
class WidgetLabel;

// Colours of the collapsed and expanded state of expandable rows.
struct BackgroundColor {
    Color Normal;
    Color Expanded;
};

// Shows or hides its container by platform each time it is enabled; only the Android flag counts here.
class OSContainerActiveState : public Component {
  public:
    bool isAndroidActive = true;
    bool isIOSActive = true;
    bool isWebGLActive = true;
    Weak<SceneObject> container;  // none: its own object

  protected:
    void Awake() override;
    void OnEnable() override;
};

// A text with one variant per app store.
struct OSSpecificString {
    std::string defaultText;
    std::string GoogleText;
    std::string iOSText;
    std::string NaverText;
    std::string GoogleIOSKoreeaText;
    std::string Description;

    OSSpecificString() = default;
    OSSpecificString(std::string defaultValue, std::string googleValue, std::string iosValue,
                     std::string naverValue, std::string googleIosKoreeaValue);

    // The Google Play text when there is one, else the default.
    const std::string& ActiveStoreText() const;
};

// Sets the widget-layer sprite on its object to the Android sprite name whenever enabled.
class OSSpriteSwitcher : public Component {
  public:
    std::string androidSpriteName;
    std::string iOSSpriteName;

  protected:
    void OnEnable() override;
};

// Shows "<version>+<build number>" of the active product when started.
class DisplayGameVersion : public Component {
  public:
    Weak<WidgetLabel> versionLabel;

  protected:
    void Start() override;
};

// One attribute as "name" and "+1.5%": a sign only above zero, coloured by sign (zero counts as positive).
class ItemAttributeSimple : public Component {
  public:
    Weak<WidgetLabel> nameLabel;
    Weak<WidgetLabel> valueLabel;
    Color pozitiveColor = Color::White();
    Color negativeColor = Color::White();

    void Set(const std::string& name, float value);
    // The value text alone, in the current culture ("+2.5%", "0%", "-2.5%").
    static std::string ValueText(float value);
};

}  // namespace bluegray
