// The flag displays: a canvas image (UIComponentCountryFlag) or a widget-kit sprite
// (UISetCountryFlag) that shows the player's or the alliance's country flag and follows its change.
// In player mode a display first shows the logged-in player's code, then each code the game
// announces; in alliance mode it shows nothing until a code arrives or its screen hands one in
// (OnCountryCodeChange, also for another alliance's flag). Main thread only.
//
// Points of attention:
// - On a canvas image a code the flags atlas has no sprite of shows no flag (the sprite name is
//   cleared); without a loaded atlas the code is taken as the sprite's name. The widget-kit sprite
//   takes the code as the name of its own atlas's sprite.
// - Codes come from the server: only a name the atlas would accept is shown.
#pragma once

#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class WidgetSprite;

namespace country_flags {

// The sprite name that shows `code`'s flag: the code when the flags atlas has it (or no atlas is
// loaded), else the empty name.
std::string FlagSpriteName(const std::string& code);

}  // namespace country_flags

class UIComponentCountryFlag : public Component {
  public:
    Weak<Image> _flag;
    bool IsAlliance = false;

    void OnCountryCodeChange(const std::string& code);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription changes_;
};

class UISetCountryFlag : public Component {
  public:
    Weak<WidgetSprite> flag;
    bool isAlliance = false;

    void OnCountryCodeChange(const std::string& code);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription changes_;
};

}  // namespace bluegray
