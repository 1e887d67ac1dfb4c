// The boosters window ("Window - Boosters"): in four tabs (town, troops, event-wide buffs, alliance
// expertises) the boosts the player can have, each row with whether it runs, its value, its time
// left and a way to get it (the specific inventory of its items). Beside it the player buffs modal
// ("Modal - Player Buffs"): the player's total of every bonus type, by category. Both only read the
// booster catalogue, the running boosts and the bonus totals. Main thread only.
//
// Points of attention:
// - A permanent boost (time left -1) shows the permanent text, never a countdown.
// - The list is rebuilt on every showing, every tab change, every march-view update and after the
//   specific inventory closes over it.
// - A boost sold only for a time, or only in the VIP shop, is listed only while the player can
//   have it (owned, running, on offer).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/items/booster_catalogue.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Booster;
class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;

// One row of the boosters window.
struct BoosterUiData {
    // A custom row of the event-buff tab ("Info" or "Button").
    explicit BoosterUiData(std::string customName)
        : BoosterName(std::move(customName)),
          IsGlobalBuffInfo(true),
          Type(BoosterItemData::BoosterType::GlobalBuffs) {}
    BoosterUiData(const BoosterItemData& entry, std::shared_ptr<Booster> active)
        : BoosterName(entry.Name), ActiveBooster(std::move(active)), Type(entry.Type) {}

    std::string BoosterName;
    std::shared_ptr<Booster> ActiveBooster;
    bool IsGlobalBuffInfo = false;
    bool IsMonumentBooster = false;
    BoosterItemData::BoosterType Type = BoosterItemData::BoosterType::Town;
    std::int32_t ExpertiseId = 0;
};

class UIBoosterItem : public RecyclingCellView {
  public:
    Weak<SceneObject> _boosterArea, _customInfoArea, _customButtonArea;
    Weak<Text> _title, _description, _timeLeft, _customDescription;
    Weak<Image> _icon;
    Weak<SceneObject> _highlight, _timer;
    Weak<Button> _getButton, _goToSuperWonderButton, _infoButton;
    std::uint32_t _timerValue = 0;
    BoosterUiData _data{std::string()};
    BoosterItemData::BoosterType _tab = BoosterItemData::BoosterType::Town;

    void SetData(const BoosterUiData& data, BoosterItemData::BoosterType tab, std::int32_t index);
    void SetCustomData(const BoosterUiData& data, BoosterItemData::BoosterType tab);
    void SetBoostState(bool active);
    void OpenGetItemsWindow();
    // Shows the time left of a running boost: a countdown, or the permanent text for -1.
    void ShowTimeLeft(std::int32_t timeLeft);

    static UIBoosterItem* Build(SceneObject& parent);

  protected:
    void OnDisable() override { timer_.Dispose(); }

  private:
    void SetBoost();
    void SetCitySkinBoost();
    void SetMonumentBoost();
    void SetExpertiseBoost();
    void StartCountdown(std::uint32_t seconds);
    void Tick();

    Subscription timer_;
};

class UIWindowBoosters : public BaseScreen, public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = items_screens::Boosters;
    enum class BoosterCustomData : std::int32_t { Info = 0, Button = 1 };
    using Tab = BoosterItemData::BoosterType;

    Weak<RecyclingList> _scroller;
    Weak<ToggleGroup> _tabsGroup;
    Weak<Toggle> _townToggle, _troopsToggle, _globalBuffsToggle, _expertiseToggle;
    Weak<Text> _globalBuffsLabel;
    float _rowHeight = 170;
    std::vector<BoosterUiData> _data;
    std::map<const Toggle*, Tab> _tabs;
    Tab _currentTab = Tab::Town;
    bool _forceTab = false;

    // Whether the player can have a boost the VIP shop sells (owns items of it, or an offer of it is
    // open to the player's VIP level).
    using VipShopAvailability = std::function<bool(const std::string& boosterName)>;

    // The window when it is loaded, or none.
    static UIWindowBoosters* Instance();
    // The rows of a tab, in catalogue order.
    static std::vector<BoosterUiData> Rows(Tab tab, const VipShopAvailability& vipShopAvailable);
    static bool VipShopBoostAvailable(const std::string& boosterName);
    void LoadView();
    void SetTabs();
    void OnSelectTab(bool isOn);
    void SetTab(Tab tab);

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    void OnShow() override;
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static void AddBoosterData(std::vector<BoosterUiData>& rows, const BoosterItemData& entry);
    Subscription marches_;
    RoutineHandle wait_;
};

// The player's total of every bonus type, grouped by category.
class UIModalPlayerBuffs : public BaseScreen {
  public:
    static constexpr const char* kScreenName = items_screens::PlayerBuffs;

    Weak<SceneObject> _container;
    std::vector<std::pair<Weak<Text>, std::int32_t>> _rows;

    // The value text of a bonus type: the total with the commander, truncated, with "%" (or
    // " Seconds" for the seconds type).
    static std::string ValueText(std::int32_t bonusType);
    void OnShow() override;
    static SceneObject* Build(SceneObject& parent);
};

}  // namespace bluegray
