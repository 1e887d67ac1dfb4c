// The alliance menu, the home page of "Window - Alliance" for a member: the alliance's name, flag,
// power, leader and members against the capacity, and one entry per alliance feature with a badge
// where there is something to act on. An entry either switches the window to another page (through
// Callback) or opens a screen of its own. Main thread only.
//
// Points of attention:
// - The acronym and the name come from the server and are escaped before they reach rich text.
// - The flag entry acts only for the leader of the shown alliance; the pages and screens the other
//   entries open check the ranks themselves (and the server checks them again).
// - The rally entries show only while the city has a hall of war.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "alliance/ports/alliance_windows.hpp"
#include "model/state/alliance_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class Text;

class UIWindowAllianceMenu : public Component {
  public:
    // The hall of war and the marketplace, as the city's building types.
    static constexpr std::int32_t kHallOfWar = 17;
    static constexpr std::int32_t kMarketplace = 14;

    Weak<CanvasGroup> _canvasGroup;
    Weak<Button> _allianceFlagButton;
    Weak<Image> _allianceFlag;  // the country flag on the flag button
    Weak<Text> _nameLabel, _powerLabel, _leaderLabel, _membersLabel, _giftsLevelLabel;
    Weak<Text> _giftsNotification, _allRallyNotification, _offensiveRallyNotification,
        _defensiveRallyNotification, _applicationNotification, _donationsNotification, _helpAllNotification;
    Weak<Button> _allianceGiftsButton, _allianceMessageAllButton, _offensiveRallyButton,
        _defensiveRallyButton, _profileButton, _researchButton, _reinforceButton, _allianceStoreButton,
        _warehouseButton, _helpButton, _membersButton, _rallyButton, _sendResourcesButton,
        _manageAllianceButton, _allianceBuildingsButton;
    std::function<void(AllianceWindowType)> Callback;
    std::shared_ptr<Alliance> CurrentAlliance;

    void SetCallback(std::function<void(AllianceWindowType)> action) { Callback = std::move(action); }
    // Shows the alliance (an absent one changes nothing) and refreshes every badge.
    void SetAlliance(const std::shared_ptr<Alliance>& alliance);
    void CheckRalliesStatus();
    void CheckAllianceGifts();
    void CheckAllianceApplications();
    void CheckAllianceDonations();
    void CheckAllianceHelpRequests();
    void RefreshAll();

    void ChangeCountryFlag();
    void OpenAllianceProfile();
    void ShowOffensiveRallies();
    void ShowDefensiveRallies();
    void MailAll();
    void TradeResources();

    static UIWindowAllianceMenu* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CallBack(AllianceWindowType type) const {
        if (Callback) Callback(type);
    }
    // The subscriptions held while active (not copyable: these pages are never cloned).
    std::array<Subscription, 7> whileActive_;
};

}  // namespace bluegray
