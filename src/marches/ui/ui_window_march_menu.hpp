// The march menu ("March Menu"): one entry for each of the player's marches, each offensive rally
// the player takes part in, each reinforcement the player sent and each gathering, with what it
// does and where, its troops and commander, a progress bar with a live countdown (or the amount
// gathered) and up to four buttons (recall, see on map, speed up, cancel).
//
// Points of attention:
// - Every rebuild destroys and makes again all entries; the list follows UpdateMarchMenu while the
//   window is shown, and the window closes every screen once no march is left (UpdateMarchCount).
// - An entry ticks on the game clock (each second; a wagon each minute) and removes itself when
//   its countdown passes 0 or its gathering is full; a rally entry counts down on the
//   server-corrected clock.
// - A bar whose total is 0 stays empty; every bar is held within 0..1.
// - Names (players, their alliances) are the players' own text: escaped before they join rich text.
// - The rallies are listed by id (the game's rally table keeps no order).
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/state/march_records.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/rally.hpp"
#include "model/state/reinforcement_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Slider;
class Text;

enum class MarchButtonType : std::int32_t {
    None = 0,
    Recall = 1,
    Troops = 2,
    GoTo = 3,
    SpeedUp = 4,
    Cancel = 5,
    Attack = 6
};
enum class UIMarchMenuItemType : std::int32_t { None = 0, March = 1, Gathering = 2 };

// What an entry shows, worked out from its record (the tests read it as well).
struct MarchMenuEntryView {
    std::string Icon;
    std::string TypeCaption;
    std::optional<bool> WhiteCaption;  // the caption's colour where the entry sets it: white or dark
    std::string Destination;
    std::string Troops;
    std::string City;
    std::vector<MarchButtonType> Buttons;
};

// A subscription a copied component starts without (components are copied field by field).
struct MarchMenuSubscription {
    MarchMenuSubscription() = default;
    MarchMenuSubscription(const MarchMenuSubscription&) {}
    MarchMenuSubscription& operator=(const MarchMenuSubscription&) { return *this; }
    MarchMenuSubscription& operator=(Subscription next) {
        value = std::move(next);
        return *this;
    }
    void Dispose() { value.Dispose(); }
    Subscription value;
};

namespace march_menu {

// The bar of `done` out of `total`: 0 for a total of 0, always within 0..1.
float Progress(double done, double total);
// The troops of a troops object over the troop catalogue (negative counts as 0).
std::int32_t GetNumberOfTroops(const JsonNode& troops);
// The first incoming march aimed at the place, not a wonder march, with target coordinates.
bool HasCollision(GridVector destination);
MarchMenuEntryView DescribeMarch(March::Type type, const std::string& place, std::int32_t troops,
                                 const std::string& city, bool collision);
std::string GatheringResourceName(const PlayerGatheringCacheResource& gathering);
MarchMenuEntryView DescribeGathering(const PlayerGatheringCacheResource& gathering, const std::string& place,
                                     std::int32_t troops, bool collision);
MarchMenuEntryView DescribeRally(const Rally& rally, std::uint64_t playerId);
MarchMenuEntryView DescribeReinforcement(const Reinforcements& reinforcement);

}  // namespace march_menu

class UIMarchMenuEntry : public Component, public ICopyRetargetable {
  public:
    Weak<Text> marchType;
    Weak<Text> marchCity;
    Weak<Text> marchCoordinates;
    Weak<Slider> slider;
    Weak<Text> sliderLabel;
    Weak<Text> marchTroops;
    Weak<Image> marchIcon;
    Weak<Image> commanderButton;
    std::string attackMarchIconName = "attack_icon";
    std::string gatherMarchIconName = "gather_icon";
    std::string scoutMarchIconName = "scout_icon";
    std::string rallyMarchIconName = "queue_rally_icon";
    std::string reinforceMarchIconName = "queue_reinforce_icon";
    float m_TimeTotal = 0;
    float m_TimeLeft = 0;
    float m_Speed = 0;
    std::uint64_t m_Id = 0;
    std::array<Weak<Button>, 4> buttons;
    std::array<Weak<Text>, 4> buttonslabels;
    std::vector<MarchButtonType> _marchButtonTypes;
    UIMarchMenuItemType menuItemType = UIMarchMenuItemType::None;
    std::int32_t activeMarchType = 0;
    std::shared_ptr<Rally> currentRally;
    std::shared_ptr<Reinforcements> currentReinforcement;
    std::shared_ptr<PlayerGatheringCacheResource> _gatheringCacheResource;

    void SetAsOngoingMarch(std::uint64_t id, March::Type type, const std::string& rullingCityAt,
                           GridVector destination, std::int32_t troopsNr, float totalTime, float leftTime,
                           std::uint32_t commanderId);
    void SetAsGather(std::uint64_t id, const std::string& rullingCityAt,
                     std::shared_ptr<PlayerGatheringCacheResource> gathering, GridVector destination,
                     std::int32_t troopsNr, float totalResources, float initResources, float speed,
                     std::uint32_t commanderId, std::int32_t gatherType);
    void SetAsRallyMarch(std::shared_ptr<Rally> rally);
    void SetAsReinforcementMarch(std::shared_ptr<Reinforcements> reinforcement);
    void SetButtons(const std::vector<MarchButtonType>& list);

    void OnRecallMarch();
    void OnGoToMarch();
    void OnSpeedUpMarch();
    void OnCancelMarch();
    void UpdateProgressTimer(std::int64_t tick);
    void UpdateRallyTimer();
    void UpdateCurrentRally();

    const MarchMenuEntryView& Shown() const { return shown_; }
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetUpMarchVisuals(const MarchMenuEntryView& view, std::uint32_t commanderId);
    void SetBar(float value);
    void EndTicks();
    // The entry's time is up: it leaves the list (and the window shows its empty text when it was
    // the last).
    void LeaveList();
    // A wagon's tick: its points since its start at the battlefield's rate, up to its total.
    void UpdateWagonProgress(const PlayerGatheringCacheResource& wagon);
    Routine RecallReinforcement();
    Routine CancelRally();

    MarchMenuEntryView shown_;
    MarchMenuSubscription _timerObservable;
    MarchMenuSubscription rallyUpdates_;
};

class UIWindowMarchMenu : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "March Menu";

    Weak<UIMarchMenuEntry> entryTemplate;
    Weak<SceneObject> scrollContent;
    Weak<SceneObject> noMarchesText;

    void UpdateView();
    void OnUpdateMarchCountCloseWindow();
    std::vector<UIMarchMenuEntry*> Entries() const;
    // Shows the "no marches" text when no entry is left in the list.
    void ShowEmptyTextWhenEmpty();
    // How many times the list was built (the benchmark and the burst test read it).
    std::size_t Rebuilds() const { return rebuilds_; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    UIMarchMenuEntry* AddEntry();
    MarchMenuSubscription marchCount_;
    MarchMenuSubscription marchMenu_;
    std::size_t rebuilds_ = 0;
};

}  // namespace bluegray
