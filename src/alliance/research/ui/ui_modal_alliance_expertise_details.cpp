/*
 * Draws the details modal of one alliance expertise and turns its buttons into alliance research
 * operations. Build creates the widgets and stores weak pointers to them, Awake attaches the
 * button actions, and Set keeps the research and draws it through SetView, or leaves that to
 * OnShow while the modal is inactive. SetView derives the state from level, points and timers,
 * shows the areas that fit it and hands the research to the benefit, donation, requirement and
 * countdown parts. RefreshActiveState redraws just the activation part. The resource toggles reach
 * the modal through the static OnSelectResource event, which it hears between OnShow and OnHide.
 */
#include "alliance/research/ui/ui_modal_alliance_expertise_details.hpp"

#include <string>

#include <fmt/core.h>

#include "alliance/research/alliance_research_operations.hpp"
#include "alliance/research/alliance_research_texts.hpp"
#include "alliance/research/ui/alliance_research_view_rules.hpp"
#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"
#include "city/ports/city_stats_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::alliance_research {
namespace {

using views::Label;
using views::MakeRect;
using RowType = UIUpgradeRequirementsHelper::RequirementRowType;

// Rows are 80 high at a pitch of 85, which leaves a gap of 5. Six rows end at 5 * 85 + 80 = 505,
// just inside the 510 high holder that Build makes for the activation cost, so a larger step or a
// seventh row would run out of it.
constexpr float kExpertiseRowHeight = 80;
constexpr float kExpertiseRowStep = 85;

// Falls back to 0 while there is no user, a rank that fails the checks for 4 or more on the
// recommend and activate buttons.
std::int32_t ExpertiseDetailsRank() {
    const auto& user = Game::Instance().m_User;
    return user ? user->AllianceRank : 0;
}

const WidgetAtlas* ExpertiseGameItemsAtlas() {
    ResourcesHelper* resources = FindObjectOfType<ResourcesHelper>();
    return resources != nullptr ? &resources->GameItems : nullptr;
}

// A name-and-value row on the modal's dark frame: the name on the left, the value in green.
UIComponentDynamicValuesRow* ExpertiseBenefitRow(const std::string& name, SceneObject* parent, Vector2 at) {
    // The name spans x -440 to 120 and the value 120 to 440 in a row 900 wide, so the two texts
    // meet without overlapping. Widening one means moving or narrowing the other.
    SceneObject* object = MakeRect(name, parent, {900, 56}, at);
    auto* row = object->AddComponent<UIComponentDynamicValuesRow>();
    Text* label = Label("Name", object, {560, 56}, {-160, 0}, 28);
    label->alignment = Text::Alignment::Left;
    row->_itemName = Weak<Text>(label);
    Text* value = Label("Green", object, {320, 56}, {280, 0}, 28, Color{0.45f, 0.9f, 0.35f, 1});
    value->alignment = Text::Alignment::Right;
    row->_greenText = Weak<Text>(value);
    return row;
}

}  // namespace

// ---- Benefits

void UIAllianceExpertiseBenefits::Set(const AllianceResearch& research) {
    const AllianceExpertise& expertise = research.GetCurrentExpertiseLevel();
    const AllianceResearchLevel& level = research.GetCurrentResearchLevel();
    const auto [name, value] = AllianceExpertiseExtensions::GetBonusValue(
        expertise, level.BonusId, research.Config.Type, research.Player);
    // An empty value stands for no bonus. The row is then hidden and keeps its old text, which
    // can't be seen.
    views::Show(_bonus, !value.empty());
    if (UIComponentDynamicValuesRow* bonus = _bonus.Get(); bonus != nullptr && !value.empty())
        bonus->SetForGreenText(name, value, false, false);
    if (UIComponentDynamicValuesRow* duration = _duration.Get())
        duration->SetForGreenText(texts::Term("Duration"),
                                  Utils::FormatTime(static_cast<double>(expertise.Duration)), false, false);
}

// ---- Requirements and activation cost

std::size_t UIComponentAllianceResearchRequirements::RowCount() const {
    // Counts the holder's children instead of rowsData_, because the row made by
    // SetExpertiseResearchRequirements has no record there.
    const SceneObject* holder = _rowsHolder.Get();
    return holder != nullptr ? holder->Children().size() : 0;
}

// The rows go first and their records after them, because the rows refer to the records while they
// exist. The children must be gone at once, since AddRow places a new row by the number of
// children: a leftover row would push the new ones down.
void UIComponentAllianceResearchRequirements::ClearRows() {
    if (SceneObject* holder = _rowsHolder.Get())
        for (SceneObject* child : holder->Children()) DestroyImmediate(child);
    rowsData_.clear();
}

// Appends an unfilled row under the last one and leaves its content to the caller. Without a
// holder it returns null, so callers have to test the result.
UIComponentDynamicValuesRow* UIComponentAllianceResearchRequirements::AddRow() {
    SceneObject* holder = _rowsHolder.Get();
    if (holder == nullptr) return nullptr;
    // The count is read before MakeRect adds the new child, so it is the zero-based index of the
    // row. The centre of row 0 is at -40, of row 1 at -125 and of row 2 at -210.
    const auto index = static_cast<float>(holder->Children().size());
    SceneObject* object =
        MakeRect(fmt::format("Row {}", holder->Children().size()), holder, {900, kExpertiseRowHeight},
                 {0, -kExpertiseRowHeight / 2 - kExpertiseRowStep * index});
    // Both anchors sit at the middle of the holder's top edge, so the offsets count down from the
    // top whatever the holder's height, 240 for the requirement and 510 for the cost.
    if (auto* rect = object->GetComponent<RectTransform>()) rect->anchorMin = rect->anchorMax = {0.5f, 1};
    // A light plate: the names and amounts are written in the dark met colour or the red unmet one.
    auto* plate = object->AddComponent<Image>();
    plate->spriteName = "requirement_row";
    plate->raycastTarget = false;
    auto* row = object->AddComponent<UIComponentDynamicValuesRow>();
    // An image with zero alpha gives the button a surface to be tapped without being seen. It is
    // created before the icon and the texts, so these are later siblings and draw over it.
    SceneObject* area = views::Stretched("Tap", object);
    area->AddComponent<Image>()->color = Color{1, 1, 1, 0};
    row->_actionArea = Weak<Button>(area->AddComponent<Button>());
    row->_icon = Weak<Image>(views::Picture("Icon", object, {80, 80}, {-400, 0}));
    constexpr Color kInk{0.07f, 0.07f, 0.07f, 1};
    Text* name = Label("Name", object, {640, 80}, {-20, 0}, 28, kInk);
    name->alignment = Text::Alignment::Left;
    row->_itemName = Weak<Text>(name);
    row->_statusIcon = Weak<Image>(views::Picture("Status", object, {50, 50}, {410, 0}));
    return row;
}

// Shows one row for the research that a locked expertise waits for. It leaves _hasEnoughResources
// as it was, so HasEnoughResources has a meaning just on an instance filled by
// SetExpertiseResourceRequirements.
void UIComponentAllianceResearchRequirements::SetExpertiseResearchRequirements(
    const std::shared_ptr<AllianceResearch>& research) {
    ClearRows();
    if (UIComponentDynamicValuesRow* row = AddRow()) row->SetForAllianceExpertiseRequirements(research, "1");
}

// Rebuilds the cost list and works out on the way whether the alliance can pay; one unmet cost
// clears _hasEnoughResources. RefreshActiveState reads that flag right after this call, so the two
// have to stay in this order.
void UIComponentAllianceResearchRequirements::SetExpertiseResourceRequirements(
    const AllianceResearch& research) {
    ClearRows();
    // Starting from true on each fill means that an expertise without activation data or costs
    // counts as affordable, and that a shortage from the research shown before doesn't linger.
    _hasEnoughResources = true;
    const auto& data = research.GetCurrentExpertiseLevel().ActivateData;
    if (!data) return;
    const Game& game = Game::Instance();
    const WidgetAtlas* atlas = ExpertiseGameItemsAtlas();
    for (const auto& [type, amount] : data->ResourceRequirements) {
        // The storage is keyed by the type written as text, and a type missing from it counts as 0
        // held. With 300 held, a cost of 300 is met and a cost of 500 is not.
        const auto held = game.AllianceResearchCurrentResources.find(std::to_string(type));
        const std::int64_t have = held != game.AllianceResearchCurrentResources.end() ? held->second : 0;
        const bool met = have >= amount;
        if (!met) _hasEnoughResources = false;
        auto record = std::make_shared<UpgradeRequirementRowData>();
        // The range test keeps an unknown type from indexing past stringId; its icon name is then
        // just the suffix.
        const bool known = type >= 0 && static_cast<std::size_t>(type) < ResourcesTypes::stringId.size();
        record->IconName =
            std::string(known ? ResourcesTypes::stringId[static_cast<std::size_t>(type)] : "") + "_l";
        record->Status = met;
        record->Atlas = atlas;
        record->ResourceRowData = ResourceRowData{type, amount};
        UIComponentDynamicValuesRow* row = AddRow();
        if (row == nullptr) return;
        // The record is stored before the row sees it, because the row gets a reference to it.
        // Growing the vector moves the shared pointers but not the records they point at, so rows
        // filled earlier keep valid references.
        rowsData_.push_back(std::move(record));
        row->SetForExpertiseResource(RowType::Resource, *rowsData_.back());
    }
    // Alliance points are compared with the loyalty points of the game state, not with the storage
    // map. Costs below 1 get no row, which also keeps a negative number from turning into a huge
    // one in the unsigned cast below.
    if (data->AlliancePoints >= 1) {
        const std::uint32_t have = Game::GetAllianceLoyaltyPoints();
        const bool met = have >= static_cast<std::uint32_t>(data->AlliancePoints);
        if (!met) _hasEnoughResources = false;
        auto record = std::make_shared<UpgradeRequirementRowData>();
        record->IconName = "alliance_loyalty_points";
        record->Status = met;
        record->Atlas = atlas;
        record->ResourceRowData = ResourceRowData{0, data->AlliancePoints};
        UIComponentDynamicValuesRow* row = AddRow();
        if (row == nullptr) return;
        rowsData_.push_back(std::move(record));
        row->SetForExpertiseAlliancePoints(RowType::Special, *rowsData_.back());
    }
}

// ---- Resource selector

void UIAllianceExpertiseResourceSelector::Awake() {
    // The map is built once, so the toggles have to be assigned before Awake runs. Missing toggles
    // share the null key, and erasing it lets the loops here and in OnToggleChanged use the keys
    // without a null test.
    _toggleValues = {{_foodToggle.Get(), ResourcesTypes::FOOD},
                     {_woodToggle.Get(), ResourcesTypes::WOOD},
                     {_stoneToggle.Get(), ResourcesTypes::STONE},
                     {_ironToggle.Get(), ResourcesTypes::IRON},
                     {_silverToggle.Get(), ResourcesTypes::SILVER}};
    _toggleValues.erase(nullptr);
    Weak<UIAllianceExpertiseResourceSelector> self(this);
    for (const auto& [toggle, type] : _toggleValues) {
        toggle->onValueChanged.AddListener([self](bool) {
            if (UIAllianceExpertiseResourceSelector* selector = self.Get()) selector->OnToggleChanged();
        });
    }
}

// Turns a toggle change into one selected resource. If no toggle is on, it returns and keeps the
// previous selection. Otherwise the selection is stored first, then announced, and then the
// toggles are made to match it.
void UIAllianceExpertiseResourceSelector::OnToggleChanged() {
    if (changing_) return;
    Toggle* chosen = nullptr;
    // The first toggle that is on, in the order food, wood, stone, iron, silver.
    for (Toggle* toggle :
         {_foodToggle.Get(), _woodToggle.Get(), _stoneToggle.Get(), _ironToggle.Get(), _silverToggle.Get()}) {
        if (toggle != nullptr && toggle->isOn()) {
            chosen = toggle;
            break;
        }
    }
    if (chosen == nullptr) return;
    _selectedResource = _toggleValues[chosen];
    if (SceneObject* graphic = chosen->graphic.Get()) Utils::ScaleTarget(*graphic);
    OnSelectResource.Invoke(_selectedResource);
    // While changing_ is set, a call that comes back here from a toggle returns at once instead of
    // announcing another choice. After the loop just the toggle of the selected type is on.
    changing_ = true;
    for (const auto& [toggle, type] : _toggleValues) toggle->SetIsOnWithoutNotify(type == _selectedResource);
    changing_ = false;
}

// ---- Countdown

void UIExpertiseInProgress::SetTime(Clock::TimePoint endTime, bool isCooldown) {
    // Takes effect at the next tick: nothing is drawn and no ticker is started here.
    _endTime = endTime;
    _isCooldown = isCooldown;
}

// Ticks on unscaled time, so a changed game speed doesn't slow the countdown. ticking_ is raised
// before Interval is called, because the tick at the start may find the time already over and
// lower it again.
void UIExpertiseInProgress::OnEnable() {
    Weak<UIExpertiseInProgress> self(this);
    ticking_ = true;
    _timerObservable = Interval(
        1,
        [self](std::int64_t) {
            if (UIExpertiseInProgress* part = self.Get()) part->Tick();
        },
        {.time = TimeMode::Unscaled, .tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

void UIExpertiseInProgress::OnDisable() {
    _timerObservable = {};
    ticking_ = false;
}

// Works from the end time and the server clock at each tick instead of counting down, so a late
// tick doesn't shift the remaining time. An empty text means that the countdown is over: the
// ticker stops and the label is cleared.
void UIExpertiseInProgress::Tick() {
    const std::string text = ExpertiseCountdownText(_endTime, _isCooldown, Clock::ServerNow());
    if (text.empty()) {
        _timerObservable = {};
        ticking_ = false;
    }
    views::SetText(_endsInText, text);
}

// ---- Modal

void UIModalAllianceExpertiseDetails::Awake() {
    // A button whose pointer is still empty here gets no action, so the widgets have to be linked
    // before Awake runs. The actions hold the modal weakly and look up its research when pressed,
    // so they follow a later Set and do nothing once the modal is gone.
    BaseScreen::Awake();
    ServiceLocator::Register<UIModalAllianceExpertiseDetails>(this);
    Weak<UIModalAllianceExpertiseDetails> self(this);
    if (ScaleButton* recommend = _recommendButton.Get())
        recommend->SetButtonActions(
            [self] {
                if (UIModalAllianceExpertiseDetails* modal = self.Get(); modal && modal->_allianceResearch)
                    AllianceResearchOperations::RecommendAllianceResearch(modal->_allianceResearch, true);
            },
            {});
    if (ScaleButton* activate = _activateButton.Get())
        activate->SetButtonActions(
            [self] {
                if (UIModalAllianceExpertiseDetails* modal = self.Get()) modal->PressActivate();
            },
            [self] {
                if (UIModalAllianceExpertiseDetails* modal = self.Get()) modal->TellWhyNotActivate();
            });
    if (ScaleButton* info = _infoButton.Get())
        info->SetButtonActions(
            [self] {
                if (UIModalAllianceExpertiseDetails* modal = self.Get(); modal && modal->_allianceResearch)
                    Ports::Get<CityStatsPort>().ShowAllianceResearchStats(
                        *modal->_allianceResearch, true, GetBonusEquivalent(*modal->_allianceResearch),
                        false);
            },
            {});
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIModalAllianceExpertiseDetails* modal = self.Get())
                if (ScreenManager* manager = modal->screenManager.Get()) manager->Hide();
        });
}

void UIModalAllianceExpertiseDetails::OnDestroy() {
    whileShown_ = {};
    // Removes the registration just if it still points at this modal, so an instance that
    // registered itself later keeps its entry.
    if (ServiceLocator::Has<UIModalAllianceExpertiseDetails>() &&
        ServiceLocator::Get<UIModalAllianceExpertiseDetails>() == this)
        ServiceLocator::Unregister<UIModalAllianceExpertiseDetails>();
}

void UIModalAllianceExpertiseDetails::OnShow() {
    BaseScreen::OnShow();
    // Dropping the old subscriptions first keeps a second OnShow without an OnHide in between from
    // handling each event twice.
    whileShown_ = {};
    Weak<UIModalAllianceExpertiseDetails> self(this);
    // Items bought or used change the resources held.
    whileShown_[0] = GameManagerEvents::OnBuyUseItemAmountAction.Subscribe([self] {
        // Items can change whether the cost is covered but not the research itself, so the
        // activation part is refreshed and the rest of the view left alone.
        if (UIModalAllianceExpertiseDetails* modal = self.Get(); modal && modal->_allianceResearch)
            modal->RefreshActiveState();
    });
    if (GameManager* controller = GameManager::Instance()) {
        const auto refresh = [self] {
            if (UIModalAllianceExpertiseDetails* modal = self.Get(); modal && modal->_allianceResearch)
                modal->SetView();
        };
        whileShown_[1] = controller->instanceEvents.UpdateAllianceResearchDonations.Subscribe(refresh);
        whileShown_[2] = controller->instanceEvents.OnRefreshAllianceResearch.Subscribe(refresh);
    }
    whileShown_[3] =
        UIAllianceExpertiseResourceSelector::OnSelectResource.Subscribe([self](std::int32_t type) {
            UIModalAllianceExpertiseDetails* modal = self.Get();
            if (modal == nullptr) return;
            // PressActivate takes the resource from this copy. The button is then judged again
            // with the result of the last cost check, and the cost rows are not rebuilt.
            modal->_selectedResource = type;
            if (const UIComponentAllianceResearchRequirements* cost = modal->_resourcesArea.Get())
                modal->RefreshActivateButton(cost->HasEnoughResources());
        });
    if (_allianceResearch) SetView();
}

void UIModalAllianceExpertiseDetails::OnHide() {
    whileShown_ = {};
}

// Null is ignored and the previous research stays. This is the one place that assigns
// _allianceResearch, so after the first accepted call it doesn't become null again.
void UIModalAllianceExpertiseDetails::Set(std::shared_ptr<AllianceResearch> research) {
    if (!research) return;
    _allianceResearch = std::move(research);
    if (Object().ActiveInHierarchy()) SetView();
}

// The namespace is spelled out because the member of the same name hides the free function inside
// the class.
bool UIModalAllianceExpertiseDetails::CanActivateExpertise() const {
    return _allianceResearch && alliance_research::CanActivateExpertise(*_allianceResearch);
}

// The price comes from the current expertise level, whereas the method of the same name in the
// research modal takes it from the next research level.
bool UIModalAllianceExpertiseDetails::HasEnoughResourcesToDonate(std::int32_t multiplier) const {
    if (!_allianceResearch) return false;
    const AllianceExpertise& level = _allianceResearch->GetCurrentExpertiseLevel();
    return HasEnoughToDonate(level.DonateResourceId, level.DonateResourceAmount, multiplier);
}

bool UIModalAllianceExpertiseDetails::MustSelectResource() const {
    return _allianceResearch && alliance_research::MustSelectResource(*_allianceResearch);
}

// Finds the first research in progress among the definitions and compares it with the shown one by
// pointer. The modal must hold the same object as AllianceResearchDefinitions; a copy with equal
// values would count as a different research.
bool UIModalAllianceExpertiseDetails::IsThisResearchInProgress() const {
    for (const auto& [type, research] : Game::Instance().AllianceResearchDefinitions) {
        if (research && research->Player.ResearchInProgress) return research == _allianceResearch;
    }
    return false;
}

// The state flags are worked out before the parts are filled, because RefreshActiveState reads
// _isLocked and _isActive. When RefreshActiveState is called alone, it works with the flags of the
// last SetView.
void UIModalAllianceExpertiseDetails::SetView() {
    if (!_allianceResearch) return;
    const AllianceResearch& r = *_allianceResearch;
    // Negative points are raised to 0 before the unsigned cast, where -5 would become 4294967291.
    _allianceResearchTotalPoints =
        static_cast<std::uint32_t>(std::max(0, r.Player.CurrentExpertiseResearchPoints));
    _isLocked = r.Player.CurrentExpertiseLevel == 0;
    _isActive = r.IsExpertiseActive();
    _isInCooldown = r.IsExpertiseInCooldown();

    if (Image* icon = _icon.Get())
        icon->spriteName = AllianceResearchConfig::GetAllianceResearchIconName(r.Config.Type);
    const std::string title = Utils::EscapeRichText(r.GetResearchTitle());
    views::SetText(_title, title);
    views::SetText(_researchTitle, title);
    views::SetText(_researchDescription, Utils::EscapeRichText(r.GetResearchDescription()));

    const bool canActivate = CanActivateExpertise();
    const auto& recommended = Game::Instance().RecommendedResearch;
    const bool isRecommended = recommended && recommended->Type == r.Config.Type;
    views::Show(_recommendButton, !_isLocked && ExpertiseDetailsRank() >= 4 && !isRecommended &&
                                      !IsThisResearchInProgress() && !canActivate);

    if (UIAllianceExpertiseBenefits* benefits = _expertiseBenefits.Get()) benefits->Set(r);

    // An active expertise shows the donation panel whether or not its points are complete. One
    // that isn't active shows it while it is unlocked and can't be activated yet.
    const bool donate = _isActive || (!_isLocked && !canActivate);
    views::Show(_expertiseDonate, donate);
    // The panel is shown before Set is called, since Set draws and starts the chance ticker just
    // when the panel's object is active.
    if (donate)
        if (UIComponentAllianceResearchDonate* panel = _expertiseDonate.Get())
            panel->Set(_allianceResearch, true);

    views::Show(_requirementsArea, _isLocked);
    if (_isLocked)
        if (UIComponentAllianceResearchRequirements* requirements = _requirementsArea.Get())
            requirements->SetExpertiseResearchRequirements(_allianceResearch);

    RefreshActiveState();

    // The end time is set before the object is shown, because the ticker starts in OnEnable and
    // would first draw the old end time. An active expertise shows its expiry even if the cooldown
    // flag holds too.
    if (UIExpertiseInProgress* countdown = _expertiseInProgress.Get()) {
        if (_isActive)
            countdown->SetTime(r.GetExpertiseExpireAt(), false);
        else if (_isInCooldown)
            countdown->SetTime(r.GetExpertiseCooldownExpireAt(), true);
    }
    views::Show(_expertiseInProgress, _isActive || _isInCooldown);
}

// One condition governs the cost, the button and the resource toggles, and the toggles also need
// an expertise that asks for a choice. If it fails, the areas are hidden and the cost rows are not
// rebuilt.
void UIModalAllianceExpertiseDetails::RefreshActiveState() {
    if (!_allianceResearch) return;
    const bool canActivateNow =
        CanActivateExpertise() && !_isLocked && !IsThisResearchInProgress() && !_isActive;
    views::Show(_resourcesArea, canActivateNow);
    views::Show(_activateArea, canActivateNow);
    views::Show(_resourceSelector, canActivateNow && MustSelectResource());
    if (!canActivateNow) return;
    if (UIComponentAllianceResearchRequirements* cost = _resourcesArea.Get()) {
        cost->SetExpertiseResourceRequirements(*_allianceResearch);
        RefreshActivateButton(cost->HasEnoughResources());
    }
}

// A selected resource of 0 means that none was chosen yet. TellWhyNotActivate passes on the same
// facts of rank, cost and choice, so a new condition here needs a matching reason there.
void UIModalAllianceExpertiseDetails::RefreshActivateButton(bool enough) {
    const bool chosen = !MustSelectResource() || _selectedResource != 0;
    if (ScaleButton* activate = _activateButton.Get())
        activate->SetState(ExpertiseDetailsRank() > 3 && enough && chosen, false);
}

// Type and resource are copied into the confirm action, so the popup activates what was shown at
// the press even if the modal has moved to another research or is gone by then.
void UIModalAllianceExpertiseDetails::PressActivate() {
    if (!_allianceResearch) return;
    const auto type = static_cast<std::int32_t>(_allianceResearch->Config.Type);
    const std::int32_t resource = _selectedResource;
    UIWindowGeneralPopup::ShowGeneral(
        [type, resource] { AllianceResearchOperations::ActivateExpertise(type, resource); },
        [] {
            if (ScreenManager* manager = ScreenManager::Instance()) manager->Hide();
        },
        texts::Term("ExpertiseActivatePopupTitle"), texts::Term("ExpertiseActivatePopupText"));
}

// Shows one toast for each refusal returned, so several reasons can appear at once. A missing cost
// area counts as resources lacking.
void UIModalAllianceExpertiseDetails::TellWhyNotActivate() const {
    const UIComponentAllianceResearchRequirements* cost = _resourcesArea.Get();
    const bool enough = cost != nullptr && cost->HasEnoughResources();
    UINotification* toasts = UINotification::Instance();
    if (toasts == nullptr) return;
    for (const auto& [title, text] :
         ExpertiseActivateRefusals(ExpertiseDetailsRank(), enough, MustSelectResource(), _selectedResource))
        toasts->Show(title, text, "_empty");
}

void UIModalAllianceExpertiseDetails::Open(std::shared_ptr<AllianceResearch> research) {
    if (!research) return;
    screen_opener::Open<UIModalAllianceExpertiseDetails>(
        kScreenName, false, screen_opener::StepText("Set", static_cast<std::int32_t>(research->Config.Type)),
        [research](UIModalAllianceExpertiseDetails& modal) { modal.Set(research); });
}

// Links the widgets to the modal's weak fields; the scene objects themselves belong to the tree
// under the parent. Areas that depend on the state start inactive and wait for SetView to show
// them.
SceneObject* UIModalAllianceExpertiseDetails::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    SceneObject* frame = MakeRect("Frame", root, {1000, 1700}, {0, 0});
    frame->AddComponent<Image>()->spriteName = "window_background";
    auto* modal = root->AddComponent<UIModalAllianceExpertiseDetails>();
    modal->_title = Weak<Text>(Label("Title", frame, {760, 80}, {0, 790}, 40));
    modal->_closeButton = Weak<Button>(views::MakeButton("Close", frame, {100, 100}, {440, 790}, "X"));
    modal->_icon = Weak<Image>(views::Picture("Icon", frame, {200, 200}, {-340, 620}));
    modal->_researchTitle = Weak<Text>(Label("Research Title", frame, {600, 60}, {120, 680}, 34));
    modal->_researchDescription = Weak<Text>(Label("Description", frame, {600, 130}, {120, 580}, 26));
    modal->_infoButton =
        Weak<ScaleButton>(views::MakeButton<ScaleButton>("Info", frame, {64, 64}, {-260, 540}, "i", 30));

    SceneObject* benefitsObject = MakeRect("Benefits", frame, {900, 130}, {0, 440});
    auto* benefits = benefitsObject->AddComponent<UIAllianceExpertiseBenefits>();
    benefits->_bonus =
        Weak<UIComponentDynamicValuesRow>(ExpertiseBenefitRow("Bonus", benefitsObject, {0, 32}));
    benefits->_duration =
        Weak<UIComponentDynamicValuesRow>(ExpertiseBenefitRow("Duration", benefitsObject, {0, -32}));
    modal->_expertiseBenefits = Weak<UIAllianceExpertiseBenefits>(benefits);

    SceneObject* countdownObject = MakeRect("In Progress", frame, {900, 100}, {0, 310});
    countdownObject->SetActive(false);
    auto* countdown = countdownObject->AddComponent<UIExpertiseInProgress>();
    countdown->_endsInText = Weak<Text>(Label("Ends In", countdownObject, {900, 100}, {}, 28));
    modal->_expertiseInProgress = Weak<UIExpertiseInProgress>(countdown);

    SceneObject* requirementsObject = MakeRect("Requirements", frame, {900, 300}, {0, 100});
    requirementsObject->SetActive(false);
    auto* requirements = requirementsObject->AddComponent<UIComponentAllianceResearchRequirements>();
    Text* requirementsTitle = Label("Title", requirementsObject, {900, 50}, {0, 125}, 28);
    requirementsTitle->text = texts::Term("Requirements");
    requirements->_rowsHolder = Weak<SceneObject>(MakeRect("Rows", requirementsObject, {900, 240}, {0, -30}));
    modal->_requirementsArea = Weak<UIComponentAllianceResearchRequirements>(requirements);

    // The activation cost: up to five resources and the alliance points, six rows.
    SceneObject* costObject = MakeRect("Cost", frame, {900, 560}, {0, -80});
    costObject->SetActive(false);
    auto* cost = costObject->AddComponent<UIComponentAllianceResearchRequirements>();
    cost->_rowsHolder = Weak<SceneObject>(MakeRect("Rows", costObject, {900, 510}, {0, -25}));
    Text* costTitle = Label("Title", costObject, {900, 50}, {0, 255}, 28);
    costTitle->text = texts::Term("Requirements");
    modal->_resourcesArea = Weak<UIComponentAllianceResearchRequirements>(cost);

    SceneObject* selectorObject = MakeRect("Resource Selector", frame, {950, 110}, {0, -420});
    selectorObject->SetActive(false);
    auto* group = selectorObject->AddComponent<ToggleGroup>();
    auto* selector = selectorObject->AddComponent<UIAllianceExpertiseResourceSelector>();
    selector->_togglesGroup = Weak<ToggleGroup>(group);
    // Pairing each field with its type lets one loop create and assign the toggles. The selector's
    // Awake maps the same fields to types again, so the two lists have to agree.
    const std::array<std::pair<Weak<Toggle>*, std::int32_t>, 5> toggles{
        {{&selector->_foodToggle, ResourcesTypes::FOOD},
         {&selector->_woodToggle, ResourcesTypes::WOOD},
         {&selector->_stoneToggle, ResourcesTypes::STONE},
         {&selector->_ironToggle, ResourcesTypes::IRON},
         {&selector->_silverToggle, ResourcesTypes::SILVER}}};
    // The index places the toggles at x -380, -190, 0, 190 and 380. Each is 180 wide, which leaves
    // gaps of 10 and puts the outer edges at 470, inside the selector's half width of 475.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const auto type = static_cast<std::size_t>(toggles[i].second);
        Toggle* toggle = views::MakeToggle(std::string(ResourcesTypes::stringId[type]), selectorObject,
                                           {180, 100}, {-380.0f + 190.0f * static_cast<float>(i), 0},
                                           ResourcesTypes::GetLocalizedResourceName(toggles[i].second));
        toggle->SetGroup(group);
        *toggles[i].first = Weak<Toggle>(toggle);
    }
    modal->_resourceSelector = Weak<UIAllianceExpertiseResourceSelector>(selector);

    SceneObject* activateArea = MakeRect("Activate Area", frame, {900, 120}, {0, -560});
    activateArea->SetActive(false);
    modal->_activateArea = Weak<SceneObject>(activateArea);
    modal->_activateButton = Weak<ScaleButton>(views::MakeButton<ScaleButton>(
        "Activate", activateArea, {400, 110}, {}, views::TermKey{"Activate"}, 28));

    // The donation panel and the requirement row overlap the cost in the frame. The conditions in
    // SetView and RefreshActiveState keep the cost from showing together with either of them.
    auto* donate = UIComponentAllianceResearchDonate::Build(frame, {0, -200});
    modal->_expertiseDonate = Weak<UIComponentAllianceResearchDonate>(donate);

    modal->_recommendButton = Weak<ScaleButton>(views::MakeButton<ScaleButton>(
        "Recommend", frame, {400, 110}, {0, -720}, views::TermKey{"Recommend"}, 28));
    return root;
}

}  // namespace bluegray::alliance_research
