// One chest of the VIP window for the level on display: the free daily chest (collected once a
// day at the player's own level) or the VIP chest (the level's store pack, bought once the level
// is reached). Main thread only.
//
// Points of attention:
// - The daily chest's day starts as today on the server-corrected clock and moves on only when
//   its countdown passes the day's end.
// - Showing the VIP chest at a level the player has reached marks that level's pack seen.
// - A tap on the chest's picture opens its tooltip: the chest's name and what the chest is over the
//   chest's contents at the level on display (the tooltip style's list of the VIP type).
// - A refused daily chest shows the server's "errorMessage"; the state changes only by the push
//   "onRefreshVip".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/config/config_tables.hpp"
#include "model/state/store_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;

class UIVipLevelChest final : public Component {
  public:
    enum class ChestType : std::int32_t { Daily = 0, Vip = 1 };

    Weak<Button> _collectButton;
    Weak<Text> _label, _priceLabel, _title;
    Weak<SceneObject> _notification, _arrow;
    Weak<Button> _tooltipChestButton;
    Weak<SceneObject> _tooltipStyle;
    ChestType _chestType = ChestType::Daily;
    Clock::TimePoint _todayCollectDay;
    VipLevel _selectedVipLevel;
    std::shared_ptr<IAPStoreProduct> _product;
    // The level the VIP window shows; the player's level when it is not set.
    std::function<std::uint32_t()> shownLevel;
    // The VIP window forgets the level an opener asked for (after a buy).
    std::function<void()> onBought;

    bool CanCollectPoints() const;
    bool NotNextLevels() const;
    bool HasNotification() const;
    void SetVipChests();
    void SetArrow(bool on);
    void ShowTooltip(bool showTooltip);
    void SetTooltip(SceneObject& go, const std::string& title, const std::string& description,
                    bool showTooltip);
    std::string GetChestName(ChestType type) const;
    void UpdateCollectButton();
    void OnCollectChests();
    void OnBuyClick();
    bool CollectInFlight() const { return collecting_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    std::uint32_t ShownLevel() const;
    void CollectDaily();
    Subscription repeat_;
    bool collecting_ = false;
};

// The chests' tooltip style (inactive, under `parent`): the title "%TitleText%" over the line
// "%BodyText%" over a list of the VIP type whose item cells sit three to a row; the tooltip grows
// with the list's rows.
SceneObject* BuildVipChestTooltipStyle(SceneObject& parent);

}  // namespace bluegray
