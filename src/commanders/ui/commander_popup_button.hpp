// The commander avatar that every screen showing a commander uses (`CommanderPopupButton`): the
// portrait on its rarity frame with the specialization icon, the level, the rank stars, the lock
// with the talent parts still needed to summon a commander not owned, the selected marker and the
// notification dot. Each screen sets it up through one of five variants that decide which parts
// show; a tap reports the commander, in line-up mode it chooses or un-chooses it.
// Main thread only.
//
// Points of attention:
// - The portrait loads by address without waiting: it stays transparent under a loading circle
//   until the sprite arrives, and a button gone by then takes nothing.
// - The notification events are subscribed only with `NotificationEnabled`, and dropped when the
//   button is disabled.
// - In line-up mode a commander not yet chosen is chosen only while the line-up has room
//   (`canSelectLineUp`, fewer than three chosen without it); else a toast says so.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine/resource_loader.hpp"
#include "foundation/text/player_side.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Commander;
class Image;
class SceneObject;
class Text;
class UIComponentRedDot;

class CommanderPopupButton : public ResourceLoaderHelper {
  public:
    static constexpr std::int32_t kLineUpLimit = 3;

    Weak<Image> avatarBackgroundFrame, avatar, specIcon;
    Weak<SceneObject> starsContainer, levelContainer, lockedCommanderContainer, selectedCommanderContainer,
        activeArea;
    Weak<Text> levelLabel, partsCounterLabel;
    Weak<UIComponentRedDot> _redDot;
    std::string disabledMaterial = "grayscale";
    bool starsEnabled = true;
    bool levelEnabled = true;
    bool NotificationEnabled = false;
    Event<std::uint32_t> onUserSelectedCommander;
    Event<std::uint32_t, bool> onSelectLineUpCommander;
    std::shared_ptr<Commander> AttachedCommander;
    bool IsSelected = false;
    // Whether another commander may join the line-up; fewer than kLineUpLimit chosen without it.
    std::function<bool()> canSelectLineUp;

    // The set-up variants.
    void Setup(std::shared_ptr<Commander> cmd);
    void SetupForLineUp(std::shared_ptr<Commander> cmd, bool isSelected);
    void SetupForceEnabled(std::shared_ptr<Commander> cmd, bool enableStars, std::int32_t level,
                           PlayerSide side);
    void SetupForReinforcements(std::shared_ptr<Commander> cmd, std::int32_t level, PlayerSide side,
                                bool enableStars, std::int32_t rankByLevel);
    void SetupCommanderAvatar(std::shared_ptr<Commander> cmd);

    void ForceHideElementsForEventPrizeDisplay();
    // A title-only tooltip naming the attached commander, which the button's tap opens instead of
    // choosing it (a piece's wearer in the item rows).
    void SetNameTooltip();
    void ResetGrayscaleMaterial();
    void SetAsSelected(bool selected);
    bool CanCommanderBeUnlocked() const;
    std::string TalentPartsNeededForSummonFormatted() const;
    void RegisterNotificationsEvents();
    bool IsLineUpCommander() const { return _isLineUpCommander; }
    // The stars shown now.
    std::int32_t StarsShown() const;

    void OnClick();
    void OnClickArrow(const std::string& direction);
    void OnSwipe(const std::string& direction);

    // A button with every part, `size` wide and high, under `parent`; its tap runs OnClick.
    static CommanderPopupButton* Build(SceneObject& parent, float size);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetupAvatar(PlayerSide side);
    void SetupDisabledCommander();
    void SetupLevelAndStars(std::int32_t forceLevel, std::int32_t rankByLevel);
    void CheckForNotifications();
    void UnregisterNotificationsEvents();
    void LogAction(const std::string& target);
    std::vector<Weak<Image>> GreyableImages();

    bool _isLineUpCommander = false;
    bool imagesFound_ = false;
    std::vector<Weak<Image>> allImagesInChildren;
    std::vector<Subscription> notificationEvents_;
    Subscription avatarLoad_;
    Weak<SceneObject> spinner_;
};

}  // namespace bluegray
