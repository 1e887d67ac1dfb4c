// "Modal - Alliance Research Details": one alliance research with its level, its bonus now and at
// the next level, the prerequisites it still misses, what starting the next level costs from the
// alliance storage, the research the alliance runs, the donation panel and, for officers (rank 4
// and above), the buttons to recommend and to start it.
//
// Points of attention:
// - A research at its maximum level has no next level: only the texts, the level and the in-progress
//   part with its maximum-level text show.
// - The modal rebuilds on every donation and research refresh while shown, with the research it
//   shows.
// Registered in the service locator while it lives (the donation panel reads it). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/state/alliance_research_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class Button;
class Image;
class ScaleButton;
class Text;
}  // namespace bluegray

namespace bluegray::alliance_research {

// One item of the modal: a reward of a donation (its amount as given) or a cost of the next level
// (what it needs from the alliance storage, green when the storage holds it, red over the amount
// held otherwise), and the tooltip a tap on it shows.
class UIAllianceResearchItemListing final : public Component {
  public:
    Weak<Text> _amount;
    Weak<Image> _icon;
    bool HasEnough = false;
    // A reward: the amount shown unchanged, the tooltip's title and description as given.
    void Set(const std::string& amount, const std::string& titleText, const std::string& descriptionText);
    // A cost: the resource by its id ("1" to "5", or the alliance's loyalty points) and the amount
    // the next level needs.
    void Set(const std::string& resourceId, std::int64_t neededAmount);
    void ShowTooltip() const;
    // The cost item under `parent` at `at`.
    static UIAllianceResearchItemListing* BuildCost(SceneObject& parent, const std::string& name, Vector2 at);

  private:
    std::string title_, description_;
};

// What one donation gives: research points, the player's alliance points and the alliance's points.
class UIComponentAllianceResearchItems final : public Component {
  public:
    Weak<Text> _title;
    Weak<UIAllianceResearchItemListing> _researchPointItem, _alliancePointItem, _lpItem;
    void Set();
};

// One result popup of a donation: a critical hit's points with its multiplier, or the points of the
// plain donations with their count.
class UICriticalDonationAnimation final : public Component {
  public:
    Weak<Text> _multiplier, _value;
    void SetCritical(std::int32_t critical);
    void SetPlain(std::int32_t count);
};

// The donation panel: progress towards the next level, the open chances and the countdown to the
// next one, what one donation gives, the three donate buttons (gold, one chance, all chances) with
// their prices, and after a donation a popup per critical hit and one for the plain donations. The
// numbers are those of the last Set.
//
// Points of attention:
// - At the end of the next-chance countdown the panel asks once for the chance data to be read
//   again (the two refresh events); it asks again only after the chance data has changed.
// - One result display runs at a time: a new result cancels the waits of the previous one.
class UIComponentAllianceResearchDonate final : public Component {
  public:
    Weak<ScaleButton> _donateGoldButton, _donateResourcesButton, _donateAllResourcesButton;
    Weak<Text> _goldAmount, _resAmount, _allResAmount;
    Weak<Image> _donateResourceIcon, _donateAllResourcesIcon;
    Weak<Text> _sliderDescription, _chancesAmountLabel;
    Weak<UIComponentAllianceResearchItems> _donateReceiveItems;
    Weak<Text> _nextDonationLabel;
    Weak<SceneObject> _animationPrefab, _animationParent;

    // The result popups of a donation reply with these critical multipliers.
    void ShowDonationResult(const std::vector<std::int32_t>& criticalChances);
    // The popups on screen now.
    std::vector<UICriticalDonationAnimation*> ResultPopups() const;
    // One tick of the next-chance countdown.
    void TickNextChance();
    std::int32_t SecondsLeftTillRefresh() const { return _secondsLeftTillRefresh; }

    void Set(std::shared_ptr<AllianceResearch> research, bool isExpertise);
    void UpdateView();
    // The panel "Donate" under `parent` at `at`, hidden until shown.
    static UIComponentAllianceResearchDonate* Build(SceneObject* parent, Vector2 at);
    // Fraction of the requirement donated so far, at most 1.
    float Progress() const { return progress_; }
    std::int32_t Multiplier() const { return _resourceMultiplier; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool CanAdvance() const;
    void PressGold();
    void DonateResources(bool allChances);
    void TellDisabled() const;
    void StartNextChanceTicker();
    Routine DonationResult(std::vector<std::int32_t> criticalChances, std::int32_t multiplier);
    UICriticalDonationAnimation* MakeResultPopup();
    std::function<void(const std::vector<std::int32_t>&)> ResultCallback();

    std::shared_ptr<AllianceResearch> _allianceResearch;
    std::int32_t _chanceAmount = 0;
    std::int32_t _donateGoldCost = 0;
    std::int32_t _currentResearchTotalPoints = 0;
    std::int32_t _donateMaxChances = 0;
    std::int32_t _donateResourceId = 0;
    std::int32_t _donateResourcesAmount = 0;
    std::int32_t _resourceMultiplier = 1;
    std::int32_t _secondsLeftTillRefresh = 0;
    bool _isExpertise = false;
    float progress_ = 0;
    Subscription refresh_;
    Subscription _timerObservable;
    RoutineHandle _donationCoroutine;
    // The chance data the countdown's refresh was asked for, while that ask is unanswered.
    std::string refreshAskedFor_;
    bool refreshAsked_ = false;
};

class UIModalAllianceResearchDetails final : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Alliance Research Details";

    Weak<Text> _title, _researchTitle, _researchDescription, _progressLabel, _lockedMark;
    Weak<SceneObject> _bonusesArea;
    Weak<Text> _currentLevelLabel, _nextLevelLabel, _bonusName, _bonusCurrentValue, _bonusNextValue;
    Weak<Image> _researchIcon;
    Weak<SceneObject> _stateInProgress;
    Weak<SceneObject> _inProgressArea;
    Weak<Text> _inProgressText;
    Weak<SceneObject> _requirementsArea;
    Weak<Text> _requirementsText;
    Weak<SceneObject> _requirementHolder;
    Weak<SceneObject> _resourcesArea;
    Weak<SceneObject> _prefabHolder;
    Weak<Text> _researchButtonLabel, _neededRankLabel;
    Weak<ScaleButton> _researchButton;
    Weak<ScaleButton> _recommendButton;
    Weak<ScaleButton> _researchInfoButton;
    Weak<UIComponentAllianceResearchDonate> _researchDonate;
    Weak<Button> _closeButton;

    void SetDetails(std::shared_ptr<AllianceResearch> research);
    const std::shared_ptr<AllianceResearch>& Shown() const { return _allianceResearch; }
    bool CanStartResearch() const;
    // The cost items of the next level shown now.
    std::vector<UIAllianceResearchItemListing*> CostItems() const;
    // Seconds left on the running research's countdown.
    float TimeLeft() const { return _time; }
    bool HasEnoughResourcesToDonate(std::int32_t multiplier) const;
    UIComponentAllianceResearchDonate* ResearchDonate() const { return _researchDonate.Get(); }

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);
    // Loads and shows this modal set to the research.
    static void Open(std::shared_ptr<AllianceResearch> research);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Refresh();
    void SetRequirements();
    void SetResources();
    void SetInProgress();

    std::shared_ptr<AllianceResearch> _allianceResearch;
    std::uint32_t _allianceResearchTotalPoints = 0;
    bool _isLocked = false;
    bool _isMaxed = false;
    std::array<Subscription, 3> whileShown_;
    // The running research's countdown, ticking each second while the in-progress part shows.
    float _time = 0;
    Subscription _timerObservable;
};

}  // namespace bluegray::alliance_research
