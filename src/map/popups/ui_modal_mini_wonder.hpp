// "Modal - Mini Wonder": the popup of the smaller wonder objects of the map (the super kingdom's mini
// wonders, the normal ones and the battlefield's buildings). On each show it waits for the tapped
// tile's wonder, then shows its name, picture, coordinates, holder and state with a countdown, its
// benefits (the wonder's bonus, the points a super-wonder event gives for holding it, or the
// battlefield building's points, bonuses and extra teleports) and the actions scout, attack, rally or
// reinforce, copy coordinates, bookmark and help.
//
// Points of attention:
// - The wait for the tile's wonder ends when the popup is hidden; a tile that still holds no wonder
//   after a few looks closes the popup with the error toast.
// - The benefit rows are rebuilt on every show; the countdown ends when the popup is hidden.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/popups/ui_modal_wonder.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class ScaleButton;
class Text;
class UIComponentDynamicValuesRow;
class WonderCacheResource;
struct AvABuilding;
class AvABuildingRequirement;

namespace mini_wonder_popup {

// The state line when the popup opens; `countdown` says whether it ticks.
struct StatusLine {
    std::string text;
    bool countdown = false;
};
StatusLine OpeningStatus(const WonderCacheResource& wonder, bool ava, Clock::TimePoint now);
// One tick of the countdown: none once the end has passed (the line empties and the ticks stop).
std::optional<std::string> TickStatus(const WonderCacheResource& wonder, Clock::TimePoint now);

// The points a super-wonder event's "protectMiniWonder" gives: a whole value as it is, a fraction
// with its digits read as a whole number (0.5 gives 5, 2.25 gives 225).
std::int64_t ProtectPoints(double value);

// One benefit row: the green-text layout's text and value.
struct BenefitRow {
    std::string text;
    std::string value;
    bool onDarkBackground = true;
};
// The battlefield building's rows: first-occupation and per-minute points, its three bonus tables
// (keys without a translation left out) and its extra teleports; rows of value 0 are left out.
std::vector<BenefitRow> AvARows(const AvABuilding& building, const AvABuildingRequirement* requirement);

// What a tap on a disabled scout, attack or rally says: on the battlefield the building's state
// (not held, or protected), elsewhere that the march cannot leave the kingdom.
wonder_popup::Warning NotSameKingdomWarning(bool avaKingdom, bool isProtected, const std::string& name);

}  // namespace mini_wonder_popup

class UIModalMiniWonder : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Mini Wonder";
    // How often the tapped tile is looked at for its wonder before the popup gives up.
    static constexpr int kWonderLooks = 10;

    Weak<Text> _wonderName, _coordinates, _wonderOwner, _wonderStatusTimer;
    Weak<Image> _wonderImage;
    Weak<SceneObject> _layoutGroup;
    Weak<UIComponentDynamicValuesRow> _prefab;
    Weak<Button> _bookmarkButton, _copyCoordinatesButton, _infoButton, _reinforceButton;
    Weak<ScaleButton> _scoutButton, _attackButton, _rallyButton;
    std::shared_ptr<WonderCacheResource> _cacheResource;
    std::vector<Weak<SceneObject>> _benefits;

    static SceneObject* Build(SceneObject& parent);

    void OnShow() override;
    void OnHide() override;
    bool IsPolling() const { return polling_; }

  private:
    static Routine ISet(Weak<UIModalMiniWonder> self, std::uint64_t generation);
    void Fill();
    void SetBonus();
    void SetEventPoints();
    void SetAvABonuses();
    void SetButtonsStatus();
    void AddRow(const mini_wonder_popup::BenefitRow& row);
    void StartTimer();
    void UpdateTimer();
    bool CheckRallyButtonStatus() const;
    void NotSameKingdomWarning() const;
    void OpenBookmarkModal();
    void OpenInfoModal();
    void Close();

    Subscription _timerObservable;
    std::uint64_t generation_ = 0;
    bool polling_ = false;
};

}  // namespace bluegray
