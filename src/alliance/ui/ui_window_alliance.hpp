// "Window - Alliance", the alliance menu of the bottom menu's alliance button: the player's
// alliance with its entries (the members, the help requests, the gifts with their badge and the
// gift level, the research, the warehouse) and the help, gift and warehouse pages it shows over
// itself. A player outside an alliance sees
// the page that chooses or founds one instead. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/state/alliance_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/ports/alliance_windows.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Text;
class UIModalAllianceGifts;
class UIModalAllianceHelpRequests;
class UIModalAllianceWarehouse;

class UIWindowAlliance : public BaseScreen, public UIWindowAllianceSetup {
  public:
    static constexpr const char* kScreenName = alliance_screens::Alliance;

    Weak<Text> _title;
    Weak<SceneObject> _header;
    Weak<SceneObject> _menu;
    Weak<SceneObject> _noAlliance;
    Weak<Button> _profileButton, _membersButton, _helpButton, _giftsButton, _closeButton;
    Weak<Button> _researchButton, _warehouseButton, _storeButton;
    Weak<Text> _helpCount, _giftsBadge, _giftLevel, _donationsBadge;
    Weak<Text> _powerLabel, _leaderLabel, _membersLabel;
    Weak<UIModalAllianceHelpRequests> _helpPage;
    Weak<UIModalAllianceGifts> _giftsPage;
    Weak<UIModalAllianceWarehouse> _warehousePage;

    void Refresh();
    // The header from the alliance's record (an absent record changes nothing).
    void SetAlliance(const std::shared_ptr<Alliance>& alliance);
    // The menu, or one page over it.
    void ShowMenu(bool shown);
    void ShowHelpRequests();
    void ShowGifts();
    void ShowWarehouse();
    // The page an opener asks for (the events' task rows: the gifts, the help requests; the
    // warehouse); the
    // member-list views belong to the members modal, and a player outside an alliance keeps the
    // page that chooses one.
    void SetWindowContentType(AllianceWindowType windowType) override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void WirePages();
    // The subscriptions held while active (not copyable: these screens are never cloned).
    std::array<Subscription, 5> whileActive_;
};

}  // namespace bluegray
