/*
 * Lets the player pick troops and a commander, then sends a march, starts a rally or saves a march
 * preset. Setup settles the march type and the view state, ApplyPreset picks the commander and
 * rebuilds the rows, and Refresh redraws every figure from `state_`. OnMarch runs the checks and
 * leads through ConfirmStartMarch and its popups to StartMarch or StartRally. One window object
 * serves many openings, so flags such as `sending_` are reset in Setup or OnHide. Callbacks that
 * can outlive the window hold it weakly and do nothing once it is gone.
 */
#include "marches/ui/ui_window_select_troops.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "commanders/ports/select_troops_commanders_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ports/march_items_port.hpp"
#include "map/ports/map_march_costs_port.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/march_figure.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/core/march_start.hpp"
#include "marches/core/march_travel.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/presets/march_presets.hpp"
#include "marches/presets/ui_modal_march_presets.hpp"
#include "marches/rallies/rally_operations.hpp"
#include "marches/ui/select_troops_rules.hpp"
#include "marches/ui/ui_march_presets.hpp"
#include "marches/ui/ui_rally_options_selector.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/march_preset.hpp"
#include "model/state/rally.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/troops_and_commanders_common_data.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using select_troops::TroopRow;

// The distance from one row to the next. BuildRowViews makes the rows 120 high, which leaves 10
// between them.
constexpr float kSelectTroopsRowHeight = 130;
// Stands in for the march speed when no selected troop has a speed above zero, so that the travel
// time is never worked out from a speed of 0.
constexpr float kSelectTroopsSlowestSpeed = 1;

// Reads a JSON key as a whole unsigned number, with 0 for anything else. "12" gives 12, while
// "12a", "-1", an empty key and a number too large for 32 bits give 0. Callers treat 0 as
// unreadable, so a real tier or type has to be above 0.
std::uint32_t SelectTroopsKey(std::string_view key) {
    std::uint32_t value = 0;
    const auto [at, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    return error == std::errc() && at == key.data() + key.size() ? value : 0;
}

// The troops at home from the troops JSON (tier -> type -> count); unreadable entries are left out.
std::vector<TroopRow> SelectTroopsAtHome() {
    // An object such as {"3": {"2": 50}} becomes one row of tier 3, type 2 with 50 troops at home.
    // Counts of zero or less make no row. With no troops JSON, or with one that is not an object,
    // the list is empty.
    std::vector<TroopRow> rows;
    const JsonNode* troops = Game::Instance().UserTroopsJson.get();
    if (troops == nullptr || !troops->is_object()) return rows;
    for (const auto& [tierKey, ofTier] : troops->as_object()) {
        const std::uint32_t tier = SelectTroopsKey(tierKey);
        if (tier == 0 || !ofTier.is_object()) continue;
        for (const auto& [typeKey, count] : ofTier.as_object()) {
            const std::uint32_t type = SelectTroopsKey(typeKey);
            const std::int32_t atHome = tj::Int(&count, "troop count");
            if (type == 0 || atHome <= 0) continue;
            // A troop the catalogue does not know cannot march.
            if (!UIWindowSelectTroops::FiguresOf(tier, type)) continue;
            TroopRow row;
            row.TroopTier = tier;
            row.TroopType = type;
            row.totalTroopCount = atHome;
            rows.push_back(row);
        }
    }
    return rows;
}

// The catalogue's name of the row's troop (its type's name for the tier); without one, the term
// "Troops" with the tier and type, so that the row still tells its troops apart.
std::string SelectTroopsRowName(const TroopRow& row, const std::string& catalogueName) {
    if (!catalogueName.empty()) return catalogueName;
    return texts::Term("Troops") + " " + std::to_string(row.TroopTier) + "-" + std::to_string(row.TroopType);
}

// "{0}: <b>{1}</b>" with a term and a number.
std::string SelectTroopsFigure(const char* term, std::int64_t value) {
    return fmt::format("{}: <b>{}</b>", texts::Term(term), Utils::FormatNumber(value));
}

// SelectTroopsTargetKind tests this resource value before anything else, and DifficultyTerm gives
// a result only for targets that carry it.
constexpr std::int32_t kSelectTroopsMonsterResource = 8;
constexpr std::int32_t kSelectTroopsFasterRallyPreparation = 60;
constexpr std::int32_t kSelectTroopsFortResource = 9;
constexpr std::int32_t kSelectTroopsNormalKingdom = 1;
constexpr std::int32_t kSelectTroopsSuperKingdom = 2;

// The stamina an event running now adds to a monster attack.
std::int32_t SelectTroopsEventsStaminaSurcharge() {
    // The time is read once, so that every event is judged at the same moment. An event counts
    // from its StartDate up to but not including its FinishDate, and the costs of all running
    // events add up.
    const auto now = Clock::ServerNow();
    std::int32_t extra = 0;
    for (const auto& event : Game::Instance().m_GameEvents) {
        if (!event || event->StartDate > now || event->FinishDate <= now) continue;
        // An event without a claim date is not past it.
        if (event->ClaimByDate != kMinDateTime && event->ClaimByDate <= now) continue;
        extra += event->GetMonsterExtraStaminaCost();
    }
    return extra;
}

// The characters of a UTF-8 text (its code points).
std::size_t SelectTroopsCharacters(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. "é" is the two bytes C3
    // A9; A9 & C0 is 80, so only C3 counts and the length is 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The search goes on after the inserted value. A value that contains the placeholder itself is
// therefore not replaced again, which would otherwise loop forever.
void SelectTroopsReplace(std::string& text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

void SelectTroopsHideTop() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// `kind` is a Booster member function such as IsPeaceShield, so one loop serves every sort of
// boost. A boost still in the list with no time left does not count.
bool SelectTroopsHasActiveBoost(bool (Booster::*kind)() const) {
    for (const auto& boost : Game::Instance().ActiveBoosts) {
        if (boost && ((*boost).*kind)() && boost->TimeLeft() > 0) return true;
    }
    return false;
}

// The war frenzy's length at the castle's level, as a friendly time with seconds.
std::string SelectTroopsWarFrenzyDuration() {
    // A castle level without an entry in WarFrenzyDurations is formatted as 0 seconds.
    const Game& game = Game::Instance();
    const auto level = static_cast<std::uint32_t>(march_slots::CastleLevel(game));
    const auto duration = game.WarFrenzyDurations.find(level);
    return Utils::FormatTimeFriendlyWithSeconds(
        duration != game.WarFrenzyDurations.end() ? static_cast<float>(duration->second) : 0.0f);
}

// What settling the march type reads of the tapped tile's object.
select_troops::TargetKind SelectTroopsTargetKind(const std::optional<MapTargetsPort::Target>& target) {
    using Kind = select_troops::TargetKind::Kind;
    // The order of the tests decides tiles that fit more than one case. The monster resource comes
    // first, then castles and wonders, then a tile where gathering is under way, and only then a
    // free gather point. No target gives the default kind.
    select_troops::TargetKind kind;
    if (!target) return kind;
    constexpr std::int32_t kLastResource = 6;  // stone 1 .. gold 6
    if (target->resourceType == kSelectTroopsMonsterResource) {
        kind.kind = Kind::Monster;
    } else if (target->kind == MapTargetsPort::Target::Kind::Castle ||
               target->kind == MapTargetsPort::Target::Kind::Wonder) {
        kind.kind = Kind::Building;
        kind.allianceId = target->allianceId;
    } else if (target->gathering) {
        kind.kind = Kind::Gathering;
    } else if (target->resourceType >= 1 && target->resourceType <= kLastResource) {
        kind.kind = Kind::GatherPoint;
        // The owner flag is filled in for gather points only, as the alliance id is for castles
        // and wonders only. The other kinds leave both at their defaults.
        kind.gatherPointHasOwner = target->hasOwner;
    } else if (target->kind != MapTargetsPort::Target::Kind::Empty) {
        kind.kind = Kind::Other;
    }
    return kind;
}

// Counts as 0 when the hero or its stamina is not loaded, so a march that costs stamina is then
// reported as short rather than let through.
std::uint32_t SelectTroopsHeroStamina() {
    const auto& handler = Game::Instance().HeroHandler;
    return handler && handler->Stamina ? handler->Stamina->Amount() : 0;
}

// The player's commanders as the port lists them, the gathering sums for the tile's resource.
std::vector<SelectTroopsCommandersPort::CommanderCard> SelectTroopsCommanderCards(
    const std::optional<MapTargetsPort::Target>& target) {
    return Ports::Get<SelectTroopsCommandersPort>().Commanders(
        select_troops::GetBonusTypeBasedOnResourceSelected(target ? target->resourceType : 0));
}

// Keeps only the commanders that are resting. SetUpCommander's automatic choices are made from
// this list, so they never fall on a commander who is busy.
std::vector<select_troops::CommanderChoice> SelectTroopsResting(
    const std::vector<SelectTroopsCommandersPort::CommanderCard>& cards) {
    std::vector<select_troops::CommanderChoice> resting;
    for (const auto& card : cards) {
        if (!card.resting) continue;
        resting.push_back({card.id, card.level, card.rarity, card.gathering, card.marchSpeed, card.load});
    }
    return resting;
}

}  // namespace

// A `troopFigures` function, when set, answers in place of the military port. No value means the
// troop is unknown, which SelectTroopsAtHome uses to leave it out of the rows.
std::optional<UIWindowSelectTroops::TroopFigures> UIWindowSelectTroops::FiguresOf(std::uint32_t tier,
                                                                                  std::uint32_t type) {
    if (troopFigures) return troopFigures(tier, type);
    const auto figures = Ports::Get<military::MarchesTroopsPort>().Figures(tier, type);
    if (!figures) return std::nullopt;
    return TroopFigures{figures->realSpeed,
                        static_cast<double>(figures->load),
                        static_cast<double>(figures->power),
                        static_cast<float>(figures->attack),
                        static_cast<float>(figures->defense),
                        static_cast<float>(figures->health),
                        figures->name};
}

// The window itself is one entry of the breadcrumbs. A second entry means it is also waiting
// further down, which happens when a preset slot is edited over a march still being prepared.
bool UIWindowSelectTroops::QueuedBelowTop() const {
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return false;
    const auto queue = screens->Breadcrumbs();
    return std::count(queue.begin(), queue.end(), static_cast<const BaseScreen*>(this)) > 1;
}

// Called for each opening, also when the window is already open. It decides first what becomes of
// a march in preparation, because that needs the old `args_`, `target_` and `viewState_`, which
// are overwritten further down.
void UIWindowSelectTroops::Setup(const SelectTroopsArgs& args) {
    // A slot edited in the window that was sending a march: the march waits beneath the editing.
    const bool editing = args.presetIndex != SelectTroopsArgs::kNoPreset;
    if (!editing) {
        // Opening for a march makes any march kept from before obsolete.
        resumeMarch_.reset();
    } else if (viewState_ == ViewState::Normal && args_.type != March::Type::None &&
               (QueuedBelowTop() || (args.fromPresetsPanel && presetsOverMarch_))) {
        // Keeps the march under the editing, so that OnHide can bring it back. If the window is
        // already editing a slot, neither branch runs: going from one slot to another keeps the
        // march saved at the first.
        resumeMarch_ = SendingMarch{args_, target_};
    } else if (viewState_ == ViewState::Normal) {
        // The window was not preparing a march beneath this editing, so nothing may come back when
        // the editing ends.
        resumeMarch_.reset();
    }
    // Gives each opening its own number. HideAfterStart compares it, so the delayed close of an
    // earlier march cannot shut a window that has been opened again.
    ++openings_;
    // Has to be set after the test above, which still reads `presetsOverMarch_` from the previous
    // state.
    restorePresetsPanel_ = editing && args.fromPresetsPanel;
    presetsOverMarch_ = false;
    args_ = args;
    sending_ = false;
    confirming_ = false;
    ignoreFirstOpen_ = false;
    target_ = Ports::Get<MapTargetsPort>().ActiveTarget();
    Weak<UIWindowSelectTroops> self(this);
    // Assigning the new subscription replaces the one from an earlier opening, and OnHide disposes
    // of it.
    staminaPush_ = GameManagerEvents::OnRefreshPlayerStamina.Subscribe([self] {
        if (UIWindowSelectTroops* window = self.Get()) window->UpdateStamina();
    });
    Ports::Get<SelectTroopsCommandersPort>().HideCommanderPicker(Object());
    // SetPresetsState: a slot given by the opener is edited, with no march type.
    viewState_ = editing ? ViewState::EditPreset : ViewState::Normal;
    // Slot 0 stands for no slot: ApplyPreset treats the index 0 as no preset.
    createPresetIndex_ = editing ? args.presetIndex : 0;
    if (editing) {
        // With type None the window charges no stamina, shows no rally options and needs no load
        // while a preset is edited.
        args_.type = March::Type::None;
        args_.isResourceCenterGather = false;
    } else {
        // A user who is not loaded counts as having alliance id 0 when the type is settled.
        const User* user = Game::Instance().m_User.get();
        args_.type = select_troops::SettleMarchType(args_.type, false, SelectTroopsTargetKind(target_),
                                                    user != nullptr ? user->AllianceId : 0);
    }
    views::SetText(messageLabel, "");
    componentsLocked_ = false;
    RallyRecommendedTroops = 0;
    // Must run before ShowRallyOptions, which looks up the bonus of the commander chosen here.
    ApplyPreset(0);
    ShowRallyOptions();
}

// The selector appears only for the three types listed below; a rally that is joined already has
// its time. The commander's faster preparation is passed on, or 0 when no card matches. A negative
// fortRemainingSeconds means no limit, so the time buttons are then left alone.
void UIWindowSelectTroops::ShowRallyOptions() {
    UIRallyOptionsSelector* selector = rallyOptions.Get();
    if (selector == nullptr) return;
    const bool rally = args_.type == March::Type::RallyFortStart || args_.type == March::Type::RallyStart ||
                       args_.type == March::Type::Rally;
    if (!rally) {
        selector->Hide();
        return;
    }
    const auto cards = SelectTroopsCommanderCards(target_);
    const auto card = std::find_if(cards.begin(), cards.end(),
                                   [this](const auto& c) { return c.id == attachedCommander_; });
    selector->Show(args_.type, Game::Instance().GetAllianceResearchBonus(kSelectTroopsFasterRallyPreparation),
                   card != cards.end() ? card->fasterRallyPreparation : 0.0f);
    // A fort that expires takes no rally that would start after it is gone.
    if (target_ && target_->fortRemainingSeconds >= 0)
        selector->DisableTimeButtons(static_cast<float>(target_->fortRemainingSeconds));
}

// The time is kept for StartRally. Applying preset 0 drops an applied preset and builds the
// selection anew.
void UIWindowSelectTroops::OnRallyTimeChosen(std::int32_t minutes) {
    RallyMarchTime = minutes;
    ApplyPreset(0);
}

// Gives the first preset stored for the slot, or null for a slot never saved or already reset. In
// the editing view that null is what makes the controls editable.
std::shared_ptr<MarchPreset> UIWindowSelectTroops::PresetOf(std::uint8_t slot) {
    for (const auto& preset : Game::Instance().MarchPresetsList) {
        if (preset && preset->PresetIndex == slot) return preset;
    }
    return nullptr;
}

// The common path for rebuilding the window's content. The commander goes first, because the march
// size and the troops' real load depend on him, and the rows come last of the three. Index 0, or a
// slot without a preset, applies none.
void UIWindowSelectTroops::ApplyPreset(std::uint8_t presetIndex) {
    marchPreset_ = presetIndex != 0 ? PresetOf(presetIndex) : nullptr;
    // Only a march can have an applied preset. In the editing view the slot's troops reach the
    // rows through BuildRowsAndSelection instead.
    hasAppliedPreset_ = marchPreset_ != nullptr && viewState_ == ViewState::Normal;
    SetUpCommander();
    ArrangeControls();
    BuildRowsAndSelection();
    // A saved preset is changed only after it has been reset.
    if (viewState_ == ViewState::EditPreset) {
        // Has to follow the building of the rows, since it locks the sliders that now exist. It
        // may also enable the save button with nothing selected; the Refresh after it narrows that
        // to a selection above zero.
        HandleComponentsInteraction(PresetOf(createPresetIndex_) == nullptr);
        Refresh();
    }
}

// Swaps between the march controls and the editing controls, which partly share the same places.
// Save and reset also need a commander, so this runs after SetUpCommander.
void UIWindowSelectTroops::ArrangeControls() {
    const bool editing = viewState_ == ViewState::EditPreset;
    if (InputField* input = presetNameInput.Get()) {
        input->Object().SetActive(editing);
        if (editing) {
            const auto edited = PresetOf(createPresetIndex_);
            // The text is set without notifying, so the field's own listener does not run; the
            // count of characters is therefore updated by hand just below. A slot without a preset
            // gets a default name made of the term and the slot's number, with slot 2 ending in "
            // 2".
            input->SetTextWithoutNotify(edited ? edited->PresetName
                                               : fmt::format("{} {}", texts::Term("MarchPreset"),
                                                             static_cast<int>(createPresetIndex_)));
            UpdateCharsLeftLabel(input->text());
        }
    }
    views::Show(charsLeftLabel, editing);
    views::Show(savePresetButton, editing && attachedCommander_ != 0);
    views::Show(resetPresetButton, editing && attachedCommander_ != 0);
    views::Show(marchButton, !editing);
    views::Show(presetsRow, !editing);
    views::Show(marchPresetsButton, !editing);
    views::Show(clearButton, !editing);
}

// Save and reset are opposites: a locked preset can only be reset, an unlocked one can only be
// saved. The lock is remembered in `componentsLocked_`, because Refresh sets the save button too
// and would otherwise enable it again.
void UIWindowSelectTroops::HandleComponentsInteraction(bool interactable) {
    componentsLocked_ = !interactable;
    if (InputField* input = presetNameInput.Get()) input->interactable = interactable;
    for (RowView& view : rowViews) {
        if (Slider* slider = view.slider.Get()) slider->interactable = interactable;
    }
    if (RectTransform* slot = commanderSlot.Get()) {
        // The commander's button is built by the commanders port, so it is found through the
        // slot's children. The `true` asks for inactive ones as well.
        for (Button* button : slot->Object().GetComponentsInChildren<Button>(true))
            button->interactable = interactable;
    }
    views::SetInteractable(savePresetButton, interactable);
    views::SetInteractable(resetPresetButton, !interactable);
}

// Works only for a slot that holds a preset. It needs a reset item: with one the player is asked
// to confirm, without one the store is offered. The reset runs as a routine of the game manager,
// with the item and slot copied into it, so it does not depend on the window staying open.
void UIWindowSelectTroops::OnResetMarchPreset() {
    if (viewState_ != ViewState::EditPreset || PresetOf(createPresetIndex_) == nullptr) return;
    const std::uint8_t slot = createPresetIndex_;
    const auto hide = [] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    };
    auto item = Ports::Get<MarchItemsPort>().GetResetMarchPresetItem();
    if (!item) {
        // Without the reset item the store is offered, where it is sold.
        UIWindowGeneralPopup::ShowGeneral([] { screen_opener::Open(store_screens::Store, false); }, hide,
                                          texts::Term("ResetMarchPresetItem"),
                                          texts::Term("YouDoNotHaveAResetMarchPresetItem"));
        return;
    }
    UIWindowGeneralPopup::ShowGeneral(
        [item = std::move(item), slot] {
            if (GameManager* manager = GameManager::Instance())
                manager->StartRoutine(march_presets::ResetMarchPreset(item, slot));
        },
        hide, texts::Term("March"), texts::Term("ResetMarchPresetConfirmationDescription"));
}

void UIWindowSelectTroops::OnMarchPresets() {
    // Remembers that the panel was opened over a march. If a slot is then edited from the panel,
    // Setup keeps that march to return to.
    presetsOverMarch_ = viewState_ == ViewState::Normal;
    if (ScreenManager* screens = ScreenManager::Find()) screens->Show(UIModalMarchPresets::kScreenName);
}

void UIWindowSelectTroops::UpdateCharsLeftLabel(const std::string& text) {
    views::SetText(charsLeftLabel, fmt::format("{}/{}", SelectTroopsCharacters(text), kPresetNameLimit));
}

// Needs a commander, the editing view and no request already running. Name, slot, troops and
// commander are passed as they are now, so later changes in the window do not alter what is sent.
void UIWindowSelectTroops::OnSaveMarchPreset() {
    if (attachedCommander_ == 0 || sending_ || viewState_ != ViewState::EditPreset) return;
    const InputField* input = presetNameInput.Get();
    sending_ = true;
    views::SetText(messageLabel, "");
    Refresh();
    if (GameManager* manager = GameManager::Instance()) {
        manager->StartRoutine(SendPreset(input != nullptr ? input->text() : std::string(), createPresetIndex_,
                                         state_.GetSelectedTroopsAsJSON(), attachedCommander_));
    }
}

// The parameters are taken by value because the coroutine goes on after the caller has returned.
// The window may be destroyed while the request runs, so after the wait it is reached only through
// `self`; the stored presets are updated either way.
Routine UIWindowSelectTroops::SendPreset(std::string name, std::uint8_t slot, JsonObject troops,
                                         std::uint32_t commanderId) {
    Weak<UIWindowSelectTroops> self(this);
    auto response = std::make_shared<Response>();
    co_await march_requests::SaveMarchPreset(*response, "march", name, slot, troops, commanderId);
    if (response->Code() == Response::OK) {
        // The slot's entry is replaced only now, so that a refused save leaves no phantom preset.
        auto preset = std::make_shared<MarchPreset>(slot, commanderId, name);
        const JsonNode troopsNode(troops);
        preset->AddTroopsDataFromJson(&troopsNode);
        auto& presets = Game::Instance().MarchPresetsList;
        // Removing the slot's old entry before adding the new one keeps a single preset for each
        // slot. PresetOf returns the first match, so an old entry left in place would hide the new
        // one.
        std::erase_if(presets, [slot](const auto& p) { return p && p->PresetIndex == slot; });
        presets.push_back(std::move(preset));
        // Sent after the list has changed, so that listeners read the new preset.
        GameManagerEvents::OnUpdateMarchPresets.Invoke();
    }
    if (UIWindowSelectTroops* window = self.Get()) window->EndRequest(*response, "march preset");
}

// Rebuilds the troop rows for the chosen commander, whose bonus enters the size of the march, and
// then fills in the first selection. Earlier slider positions are not carried over, which is why a
// change of commander starts the selection anew.
void UIWindowSelectTroops::BuildRowsAndSelection() {
    const auto& commanders = Ports::Get<SelectTroopsCommandersPort>();
    const std::uint32_t size = select_troops::MaxTroopsInMarch(
        commanders.RealMarchSize(Game::Instance().m_MarchSize, attachedCommander_), args_.maxTroops);
    state_.BuildRows(args_.type, size, SelectTroopsAtHome());
    // The load one troop really carries with the commander's and the player's bonuses.
    const auto realLoad = [&commanders, commander = attachedCommander_](const TroopRow& row) {
        const auto figures = FiguresOf(row.TroopTier, row.TroopType);
        return figures ? commanders.RealTroopLoad(static_cast<std::int32_t>(figures->load), commander) : 0.0;
    };
    // The applied preset, else the edited slot's.
    select_troops::PresetCounts counts;
    const auto preset = marchPreset_
                            ? marchPreset_
                            : (viewState_ == ViewState::EditPreset ? PresetOf(createPresetIndex_) : nullptr);
    if (preset) {
        for (const auto& troop : preset->Troops) {
            TroopRow row;
            row.TroopTier = troop.tier;
            row.TroopType = troop.type;
            // A negative stored count becomes 0. Cast directly to unsigned, -5 would turn into
            // more than four billion troops.
            row.CurrentTroopCount = static_cast<std::uint32_t>(std::max(troop.count, 0));
            counts.troops.push_back(row);
        }
    }
    // Without a preset the null pointer leaves the first selection to the rules. They also get the
    // load the tile needs, which is 0 for anything but a gather march.
    state_.SetInitialValues(preset ? &counts : nullptr, hasAppliedPreset_, LoadNeeded(), realLoad);
    BuildRowViews();
    Refresh();
}

// Makes one line of widgets for each row of `state_`, in the same order, so that the index i joins
// a view to its row. Without a content object no views are made and the selection lives in
// `state_` alone.
void UIWindowSelectTroops::BuildRowViews() {
    RectTransform* content = rowsContent.Get();
    if (content == nullptr) return;
    for (RowView& view : rowViews) {
        if (SceneObject* line = view.line.Get()) Destroy(line);
    }
    rowViews.clear();
    const auto& rows = state_.Rows();
    // The content is as tall as all its rows, which is what the scroll moves over: 3 rows give 3 *
    // 130 = 390.
    content->sizeDelta = {content->sizeDelta.x, kSelectTroopsRowHeight * static_cast<float>(rows.size())};
    Weak<UIWindowSelectTroops> self(this);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SceneObject* line = views::MakeRect("Row " + std::to_string(i), &content->Object(), {900, 120});
        auto* rect = line->GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        // The rows hang from the top edge and are placed by their centres, hence the half: row 0
        // sits at -65 and row 1 at -195.
        rect->anchoredPosition = {0, -kSelectTroopsRowHeight * (static_cast<float>(i) + 0.5f)};
        RowView view;
        view.line = Weak<SceneObject>(line);
        Text* name = views::Label("Name", line, {260, 60}, {-310, 0}, 28);
        // A troop's name shrinks to its frame.
        name->enableAutoSizing = true;
        name->fontSizeMax = name->fontSize;
        view.name = Weak<Text>(name);
        Slider* slider = views::MakeSlider("Slider", line, {420, 60}, {40, 0});
        slider->wholeNumbers = true;
        slider->minValue = 0;
        // The maximum is at least 1, so that a row with no troops available still has a range
        // above its minimum of 0.
        slider->maxValue = static_cast<float>(std::max<std::uint32_t>(rows[i].MaxTroopsAvailable, 1));
        // Holds the row's index rather than a reference to the row, because the rows are rebuilt;
        // OnRowChanged checks that the index is still in range.
        slider->onValueChanged.AddListener([self, i](float value) {
            if (UIWindowSelectTroops* window = self.Get()) window->OnRowChanged(i, value);
        });
        view.slider = Weak<Slider>(slider);
        view.count = Weak<Text>(views::Label("Count", line, {180, 60}, {360, 0}, 28));
        rowViews.push_back(view);
    }
}

void UIWindowSelectTroops::OnRowChanged(std::size_t index, float count) {
    // `syncing_` is set while Refresh writes the sliders, so values set by the code are not taken
    // for the player's. The index test covers a listener from a longer, earlier list of rows.
    if (syncing_ || index >= state_.Rows().size()) return;
    // A moved slider ends the applied preset.
    hasAppliedPreset_ = false;
    if (UIMarchPresets* presets = presetsRow.Get()) presets->ClearSelection();
    // The slider gives a float, so the count is rounded to the nearest whole troop. The call after
    // it lets the selection rules react to that row's change, and Refresh shows the result on all
    // sliders.
    state_.Rows()[index].SetTroopCount(std::llround(count));
    state_.OnUserChangedTroopCount(index);
    Refresh();
}

// The button's caption comes from `state_` as well (ClearButtonTerm), so Refresh updates the
// caption along with the counts.
void UIWindowSelectTroops::OnClear() {
    state_.OnClearButtonPressed(false);
    Refresh();
}

// Picks the commander in a fixed order: the edited preset's, the applied preset's, for a gather
// march the best gatherer, else the one already attached if still resting. If that gives 0, the
// rules choose a free commander. SetupCommanderData then draws the result and may put it back to
// 0.
void UIWindowSelectTroops::SetUpCommander() {
    const auto resting = SelectTroopsResting(SelectTroopsCommanderCards(target_));
    std::uint32_t chosen = 0;
    // Null for a slot without a preset. The next branch then leaves the choice at 0, so a new
    // preset starts with a free commander and not the one attached before.
    const auto edited = viewState_ == ViewState::EditPreset ? PresetOf(createPresetIndex_) : nullptr;
    if (edited) {
        chosen = edited->CommanderId;
    } else if (viewState_ == ViewState::EditPreset) {
        chosen = 0;
    } else if (hasAppliedPreset_) {
        chosen = marchPreset_->CommanderId;
    } else if (args_.type == March::Type::Gather) {
        chosen = select_troops::FindCommanderByGatheringBonuses(resting);
    } else {
        // A commander picked by hand survives a rebuild only while he rests. Once he is busy the
        // choice falls through to a free one.
        const bool stillResting = std::any_of(resting.begin(), resting.end(), [this](const auto& choice) {
            return choice.id == attachedCommander_;
        });
        if (attachedCommander_ != 0 && stillResting) chosen = attachedCommander_;
    }
    if (chosen == 0) chosen = select_troops::FindFreeCommander(resting);
    attachedCommander_ = chosen;
    SetupCommanderData();
}

// Rebuilds the commander's button and talents for `attachedCommander_`. The old children go first,
// so a second call does not stack a second button on the first.
void UIWindowSelectTroops::SetupCommanderData() {
    const auto cards = SelectTroopsCommanderCards(target_);
    const auto card = std::find_if(cards.begin(), cards.end(),
                                   [this](const auto& c) { return c.id == attachedCommander_; });
    for (RectTransform* slot : {commanderSlot.Get(), commanderTalentsSlot.Get()}) {
        if (slot == nullptr) continue;
        for (SceneObject* child : slot->Object().Children()) Destroy(child);
    }
    if (attachedCommander_ == 0 || card == cards.end()) {
        // A commander without a card is dropped to 0. Other methods use 0 as the sign of no
        // commander, to disable the march button and to hide the save button.
        attachedCommander_ = 0;
        views::SetText(commanderNameLabel, texts::Term("NoCommanderAvailable"));
        views::SetText(commanderPowerLabel, "");
        return;
    }
    if (RectTransform* slot = commanderSlot.Get()) {
        Weak<UIWindowSelectTroops> self(this);
        Ports::Get<SelectTroopsCommandersPort>().BuildCommanderButton(
            slot->Object(), attachedCommander_, [self] {
                if (UIWindowSelectTroops* window = self.Get()) window->OnTapCommanderButton();
            });
    }
    if (RectTransform* talents = commanderTalentsSlot.Get())
        Ports::Get<SelectTroopsCommandersPort>().BuildCommanderTalents(talents->Object(), attachedCommander_);
    // The name is shown in a rich text label, so tags inside it are escaped and appear as plain
    // characters.
    views::SetText(commanderNameLabel, Utils::EscapeRichText(card->name));
    views::SetText(commanderPowerLabel,
                   SelectTroopsFigure("CommanderPowerKey", static_cast<std::int64_t>(card->power)));
}

// Opening the picker already ends an applied preset, even if the player then keeps the same
// commander.
void UIWindowSelectTroops::OnTapCommanderButton() {
    hasAppliedPreset_ = false;
    if (UIMarchPresets* presets = presetsRow.Get()) presets->ClearSelection();
    // Set before the picker opens, because the picker may report a commander while opening. That
    // first report must not close it again; if the picker was not shown, the flag is taken back.
    ignoreFirstOpen_ = true;
    Weak<UIWindowSelectTroops> self(this);
    const bool shown = Ports::Get<SelectTroopsCommandersPort>().ShowCommanderPicker(
        Object(), attachedCommander_, [self](std::uint32_t id) {
            if (UIWindowSelectTroops* window = self.Get()) window->OnCommanderSelected(id);
        });
    if (!shown) ignoreFirstOpen_ = false;
}

// The same commander, or 0, changes nothing. Another one gives a different march size and load, so
// the rows and the selection are rebuilt. The picker closes on each report except the first after
// opening.
void UIWindowSelectTroops::OnCommanderSelected(std::uint32_t commanderId) {
    if (commanderId != attachedCommander_ && commanderId != 0) {
        attachedCommander_ = commanderId;
        SetupCommanderData();
        BuildRowsAndSelection();
    }
    if (!ignoreFirstOpen_) Ports::Get<SelectTroopsCommandersPort>().HideCommanderPicker(Object());
    ignoreFirstOpen_ = false;
}

GridVector UIWindowSelectTroops::GetFinishCoordinates() const {
    // A rally join goes to the castle of the rally's leader, where the rally gathers; a
    // reinforcement where its opener says; otherwise to the tile tapped, and without one to the
    // opener's position.
    if (args_.type == March::Type::RallyJoin) {
        const auto& rally = Game::Instance().SelectedRally;
        // Without a selected rally, or without its owner, the march falls back to the opener's
        // position.
        return rally && rally->Owner ? rally->Owner->Coordinates : args_.target;
    }
    if (args_.type == March::Type::Reinforce || !target_) return args_.target;
    return target_->position;
}

// Only a gather march has a load to fill. The opener's figure wins; otherwise it is worked out
// from the quantity left on the tile, provided nobody is gathering there. 0 means that no load is
// asked for.
std::int64_t UIWindowSelectTroops::LoadNeeded() const {
    if (args_.type != March::Type::Gather) return 0;
    if (args_.neededLoad > 0) return args_.neededLoad;
    const bool gatherPoint = target_ && !target_->gathering && target_->quantity > 0;
    return gatherPoint ? select_troops::GatherPointLoadNeeded(target_->quantity, target_->resourceType) : 0;
}

// Stamina is charged for attacking a monster, for starting a fort rally and for joining one.
// Joining an ordinary rally is free, which is why the join type needs the extra flag.
bool UIWindowSelectTroops::IsStaminaMarch() const {
    return args_.type == March::Type::AttackMonster || args_.type == March::Type::RallyFortStart ||
           (args_.type == March::Type::RallyJoin && args_.isRallyFort);
}

// Compares in 64 bits, so the unsigned stamina and the signed costs mix without wrapping. With 20
// stamina, a cost of 15 and an event surcharge of 10 the march is short, since 20 < 25; exactly 25
// would be enough.
bool UIWindowSelectTroops::StaminaShort() const {
    return IsStaminaMarch() && static_cast<std::int64_t>(SelectTroopsHeroStamina()) <
                                   static_cast<std::int64_t>(MarchStaminaCost) + MarchStaminaExtraCost;
}

// Has to run before StaminaShort and the stamina label, which read the two members set here. The
// monster's cost is filled in first for every march type, and a fort rally then replaces it; the
// event surcharge applies to monster attacks only.
void UIWindowSelectTroops::WorkOutStaminaCosts() {
    MarchStaminaExtraCost = 0;
    // Without a target the kingdom counts as normal.
    const bool superKingdom = target_ && target_->monsterKingdomType == kSelectTroopsSuperKingdom;
    const auto& costs = Ports::Get<MapMarchCostsPort>();
    MarchStaminaCost =
        costs.MonsterStaminaCost(superKingdom ? kSelectTroopsSuperKingdom : kSelectTroopsNormalKingdom);
    if (!IsStaminaMarch()) return;
    if (args_.type == March::Type::AttackMonster) {
        MarchStaminaExtraCost = SelectTroopsEventsStaminaSurcharge();
        return;
    }
    // A fort rally: the fort's type and level, type 1 level 1 when the target is no fort. Without a
    // target (a rally joined), or forced by the rally window, the fort is the selected rally's target.
    std::int32_t fortType = 1;
    std::int32_t fortLevel = 1;
    if (!target_ || forceSelectFortTarget_) {
        const auto& rally = Game::Instance().SelectedRally;
        if (rally && rally->Target && rally->Target->Type == ReportTargetType::Fort) {
            fortType = rally->Target->TargetSpecificType;
            fortLevel = rally->Target->TargetLevel;
        }
    } else if (target_->resourceType == kSelectTroopsFortResource && target_->fortType > 0) {
        fortType = target_->fortType;
        fortLevel = target_->level;
    }
    MarchStaminaCost = costs.FortStaminaCost(fortType, fortLevel);
}

// Gives the term for how hard the monster fight looks, or an empty text, which makes Refresh hide
// the label. It is empty for any target but a monster, for monsters of the super kingdom and while
// a preset is edited.
std::string UIWindowSelectTroops::DifficultyTerm() const {
    const bool monster = target_ && target_->resourceType == kSelectTroopsMonsterResource;
    if (!monster || target_->monsterKingdomType == kSelectTroopsSuperKingdom ||
        viewState_ != ViewState::Normal)
        return {};
    std::vector<select_troops::FightingTroop> player;
    // Rows with nothing selected are left out, as are troops without figures. The estimate
    // therefore follows the sliders, since Refresh asks for it after each change.
    for (const TroopRow& row : state_.Rows()) {
        if (row.CurrentTroopCount == 0) continue;
        const auto figures = FiguresOf(row.TroopTier, row.TroopType);
        if (!figures) continue;
        player.push_back(
            {figures->attack, figures->defence, figures->health, row.TroopTier, row.CurrentTroopCount});
    }
    std::vector<select_troops::FightingTroop> monsterGroup;
    for (const auto& troop :
         Ports::Get<MapMarchCostsPort>().MonsterTroops(target_->level, kSelectTroopsNormalKingdom)) {
        const auto figures = FiguresOf(troop.tier, troop.type);
        if (!figures || troop.count <= 0) continue;
        monsterGroup.push_back({figures->attack, figures->defence, figures->health, troop.tier,
                                static_cast<std::uint32_t>(troop.count)});
    }
    return select_troops::MonsterFightDifficulty(select_troops::GroupStrength(player),
                                                 select_troops::GroupStrength(monsterGroup));
}

// Works out load, power and travel time from the current selection. It is computed afresh on each
// call, so the label, the checks before sending and the march itself all follow the same rules.
UIWindowSelectTroops::Details UIWindowSelectTroops::CurrentDetails() const {
    Details details;
    double slowest = 0;
    for (const TroopRow& row : state_.Rows()) {
        if (row.CurrentTroopCount == 0) continue;
        const TroopFigures figures = FiguresOf(row.TroopTier, row.TroopType).value_or(TroopFigures{});
        details.load += figures.load * row.CurrentTroopCount;
        details.power += figures.power * row.CurrentTroopCount;
        // The march moves at the pace of its slowest troop. A `slowest` of 0 means none found yet,
        // and troops without a positive speed are passed over: speeds of 10, 0 and 6 give 6.
        if (figures.speed > 0 && (slowest == 0 || figures.speed < slowest)) slowest = figures.speed;
    }
    const auto& commanders = Ports::Get<SelectTroopsCommandersPort>();
    // The bonuses are applied once to the summed base load, not to each troop.
    details.load = commanders.RealTroopLoad(static_cast<std::int32_t>(details.load), attachedCommander_);
    // With nothing selected there is no travel time to work out, so seconds keeps its default.
    if (state_.SelectedMarchSize() == 0) return details;
    const User* user = Game::Instance().m_User.get();
    const GridVector start = user != nullptr ? user->GridPosition : GridVector{};
    // The wonder speed bonus follows where the march ends: a wonder tile standing at the finish (a
    // reinforcement or rally sent there from a list has no tapped tile), or the tapped wonder.
    const GridVector finish = GetFinishCoordinates();
    const bool wonder =
        Ports::Get<MapTargetsPort>().WonderTileType(finish) != 0 ||
        (target_ && target_->kind == MapTargetsPort::Target::Kind::Wonder && target_->position == finish);
    const float speed = commanders.CommanderMarchRealSpeed(
        static_cast<float>(slowest > 0 ? slowest : kSelectTroopsSlowestSpeed), attachedCommander_, args_.type,
        wonder);
    // A preview of 90 seconds becomes 30 during the tutorial. A negative result is raised to 0
    // further down.
    double seconds = march_figures::March::GetMarchTotalTimePreview(start, finish, speed);
    // The tutorial's marches go three times as fast.
    if (Ports::Get<TutorialPort>().IsTutorialActive()) seconds /= 3;
    details.seconds = static_cast<float>(std::max(0.0, seconds));
    return details;
}

// Redraws every figure and button from the state; the methods that change the selection end by
// calling it. The stamina costs are worked out first, because the load label and the march
// button's look depend on them.
void UIWindowSelectTroops::Refresh() {
    // Keeps OnRowChanged from acting while the sliders are written. Otherwise a refresh could end
    // the applied preset as if the player had moved a slider.
    syncing_ = true;
    const auto& rows = state_.Rows();
    // Bounded by both lists, since there are no views at all when the rows' content object is
    // missing.
    for (std::size_t i = 0; i < rowViews.size() && i < rows.size(); ++i) {
        const std::optional<TroopFigures> figures = FiguresOf(rows[i].TroopTier, rows[i].TroopType);
        views::SetText(rowViews[i].name,
                       SelectTroopsRowName(rows[i], figures ? figures->name : std::string()));
        if (Slider* slider = rowViews[i].slider.Get())
            slider->SetValueWithoutNotify(static_cast<float>(rows[i].CurrentTroopCount));
        views::SetText(rowViews[i].count,
                       Utils::FormatNumber(static_cast<std::int64_t>(rows[i].CurrentTroopCount)));
    }
    syncing_ = false;
    WorkOutStaminaCosts();
    const Details details = CurrentDetails();
    const bool selected = state_.SelectedMarchSize() > 0;
    views::SetText(selectedLabel,
                   fmt::format("{}: <b>{} / {}</b>", texts::Term("UnitsKey"),
                               Utils::FormatNumber(static_cast<std::int64_t>(state_.SelectedMarchSize())),
                               Utils::FormatNumber(static_cast<std::int64_t>(state_.MaxTroops()))));
    views::SetText(timeLabel, Utils::FormatTimeHours(selected ? details.seconds : 0));
    views::SetText(powerLabel, SelectTroopsFigure("TroopPowerKey",
                                                  selected ? static_cast<std::int64_t>(details.power) : 0));
    const bool shortOfStamina = StaminaShort();
    // One label serves two figures. Marches that cost stamina show the cost there, in red when the
    // player has too little, and all others show the load.
    if (IsStaminaMarch()) {
        const std::int64_t total = static_cast<std::int64_t>(MarchStaminaCost) + MarchStaminaExtraCost;
        views::SetText(loadLabel,
                       shortOfStamina
                           ? fmt::format("{}:  <color=#{}><b>{}</b></color>", texts::Term("StaminaCost"),
                                         Utils::ColorToHex(Color32{255, 0, 0, 255}), total)
                           : SelectTroopsFigure("StaminaCost", total));
    } else {
        const bool goldTile = target_ && target_->resourceType == select_troops::kGoldKvKResource;
        std::int64_t load = selected ? static_cast<std::int64_t>(details.load) : 0;
        // The result is stored as a whole number, so a remainder is dropped from the load shown
        // for this tile.
        if (goldTile) load /= select_troops::GOLD_TILE_RESOURCE_MODIFIER;
        views::SetText(loadLabel, SelectTroopsFigure("TroopLoadKey", load));
    }
    views::Show(addStaminaButton, shortOfStamina);
    const std::string difficulty = DifficultyTerm();
    views::Show(difficultyBackground, !difficulty.empty());
    if (!difficulty.empty()) {
        views::SetText(difficultyLabel, texts::Term(difficulty));
        if (Image* background = difficultyBackground.Get())
            background->color = TroopsAndCommandersCommonData::Instance().DifficultyColor(difficulty);
    }
    if (Text* caption = views::Caption(clearButton.Get()))
        caption->text = texts::Term(state_.ClearButtonTerm());
    // Being short of stamina is left out on purpose from what disables the button: OnMarch has to
    // receive the tap to show its notification.
    views::SetInteractable(marchButton, selected && attachedCommander_ != 0 && !sending_);
    // Without a commander nothing can march, so the selection is not offered either.
    if (viewState_ == ViewState::Normal) views::SetInteractable(clearButton, attachedCommander_ != 0);
    if (viewState_ == ViewState::EditPreset)
        views::SetInteractable(savePresetButton, selected && !componentsLocked_ && !sending_);
    // Short of stamina the button still takes the tap (which says why), but looks disabled.
    if (Image* face = marchButton ? marchButton->Object().GetComponent<Image>() : nullptr)
        face->material = shortOfStamina ? "grayscale" : std::string();
}

// Runs when the stamina changes and the window is visible. The refresh waits for the end of the
// frame, then checks again that the window is still there and active. It also closes the resources
// screen if that is open, which returns the player to the march.
void UIWindowSelectTroops::UpdateStamina() {
    if (!Object().ActiveInHierarchy()) return;
    Weak<UIWindowSelectTroops> self(this);
    // The weak window is a parameter and not a capture. A coroutine copies its parameters into its
    // frame, while the captures belong to the lambda object, which is gone after this statement.
    StartRoutine([](Weak<UIWindowSelectTroops> window) -> Routine {
        co_await EndOfFrame{};
        UIWindowSelectTroops* open = window.Get();
        if (open == nullptr || !open->Object().ActiveInHierarchy()) co_return;
        open->Refresh();
        ScreenManager* screens = ScreenManager::Find();
        if (screens == nullptr) co_return;
        const auto found = screens->Screens().find(items_screens::Resources);
        BaseScreen* resources = found != screens->Screens().end() ? found->second.Get() : nullptr;
        if (resources != nullptr && resources->Object().ActiveInHierarchy()) screens->Hide(resources);
    }(self));
}

void UIWindowSelectTroops::OnAddStaminaButtonPressed() {
    items_windows::OpenResourcesWindow(ItemCategoryTypeNames::heroStamina, 0);
}

// Ends the opening: it unsubscribes, closes the picker and puts the shared flags back, since the
// same window serves the next march. After an editing it may then resume the march beneath and
// reopen the presets panel.
void UIWindowSelectTroops::OnHide() {
    BaseScreen::OnHide();
    staminaPush_.Dispose();
    Ports::Get<SelectTroopsCommandersPort>().HideCommanderPicker(Object());
    const bool edited = viewState_ == ViewState::EditPreset;
    // Read before the flag is cleared and before Setup runs below, because Setup writes
    // `restorePresetsPanel_` as well.
    const bool restorePanel = edited && restorePresetsPanel_;
    restorePresetsPanel_ = false;
    if (edited) {
        // Unlocks the sliders and the commander's button, so that a locked preset does not leave
        // them locked for the march that follows.
        HandleComponentsInteraction(true);
        viewState_ = ViewState::Normal;
    }
    RallyRecommendedTroops = 0;
    forceSelectFortTarget_ = false;
    if (UIRallyOptionsSelector* selector = rallyOptions.Get()) selector->Hide();
    // The editing over, the window beneath it sends its march again when it comes back on top.
    if (edited && resumeMarch_) {
        // Moved into a local first. Setup resets `resumeMarch_` when it opens for a march, so
        // arguments still living there would be destroyed while Setup reads them.
        const SendingMarch march = std::move(*resumeMarch_);
        resumeMarch_.reset();
        Setup(march.args);
        // Setup has taken the map's active target, which may have changed during the editing. The
        // saved target is put back, and the commander, the rows and the rally options are worked
        // out again for it.
        target_ = march.target;
        ApplyPreset(0);
        ShowRallyOptions();
    }
    // The panel the slot was opened from comes back over whatever the window leaves.
    if (restorePanel) {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Show(UIModalMarchPresets::kScreenName);
    }
}

// The checks go from cheap to costly for the player: nothing selected and too little stamina end
// in a notification, sending the city's defender asks first. What passes goes on to
// ConfirmStartMarch.
void UIWindowSelectTroops::OnMarch() {
    // One confirmation at a time: a second tap during its short wait does nothing.
    if (sending_ || confirming_ || attachedCommander_ == 0) return;
    UINotification* toasts = UINotification::Instance();
    // The button is disabled without a selection, but the check is made here too, so the method
    // does not depend on the button's state.
    if (state_.SelectedMarchSize() == 0) {
        if (toasts != nullptr)
            toasts->Show(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "error_icon");
        return;
    }
    if (StaminaShort()) {
        if (toasts != nullptr)
            toasts->Show(texts::Term("NotEnoughStaminaNotificationTitle"),
                         texts::Term("NotEnoughStaminaNotificationText"), "error_icon");
        return;
    }
    // Sending the city's defender away asks first, outside the tutorial.
    const std::uint32_t defender = Game::Instance().DefenderCommanderId;
    // A defender id of 0 means none is set. The explicit test keeps 0 from being treated as a
    // commander to ask about.
    if (!Ports::Get<TutorialPort>().IsTutorialActive() && defender != 0 && attachedCommander_ == defender) {
        std::string text = texts::Term("SendSherrifAwayText");
        SelectTroopsReplace(text, "{SHERIFF_NAME}", CommanderName());
        Weak<UIWindowSelectTroops> self(this);
        UIWindowGeneralPopup::ShowGeneral(
            [self] {
                // The question is closed before the march goes on, as ConfirmStartMarch may open a
                // popup of its own.
                SelectTroopsHideTop();
                if (UIWindowSelectTroops* window = self.Get())
                    window->StartRoutine(window->ConfirmStartMarch());
            },
            [] { SelectTroopsHideTop(); }, texts::Term("SendSherrifAwayTitle"), text);
        return;
    }
    StartRoutine(ConfirmStartMarch());
}

// Takes the name from the commander's card and gives an empty text when no card matches. The name
// goes into the defender question in place of its placeholder.
std::string UIWindowSelectTroops::CommanderName() const {
    for (const auto& card : SelectTroopsCommanderCards(target_)) {
        if (card.id == attachedCommander_) return card.name;
    }
    return {};
}

// Waits a moment, then picks the path for the march type. Gather and monster marches may go
// straight to StartMarch, fort rallies to StartRally, and the hostile types pass through the peace
// shield check first. `confirming_` covers the wait, so a second tap cannot start this routine
// twice.
Routine UIWindowSelectTroops::ConfirmStartMarch() {
    confirming_ = true;
    co_await WaitSeconds{0.2};
    confirming_ = false;
    Weak<UIWindowSelectTroops> self(this);
    // Taken after the wait, so it matches the selection at the moment the march is judged.
    const float marchTime = CurrentDetails().seconds;
    switch (args_.type) {
        case March::Type::Attack:
        case March::Type::Reinforce:
            CheckAndShowPeaceShieldWarning(true);
            break;
        case March::Type::Gather: {
            if (!args_.isMonumentGather) {
                StartMarch(false);
                break;
            }
            const double left = Utils::GetRemainingTime(args_.timeLeft);
            // The comparison is strict: a load exactly equal to the one needed still brings the
            // warning.
            const bool loadEnough = CurrentDetails().load > static_cast<double>(args_.neededLoad);
            // A monument needs both an arrival before its time runs out and enough load. With 500
            // seconds left, a march of 600 seconds warns even when the load is enough. If both
            // fail, the text about the load is shown.
            if (marchTime < left && loadEnough) {
                StartMarch(false);
                break;
            }
            UIWindowGeneralPopup::ShowGeneral(
                [self] {
                    if (UIWindowSelectTroops* window = self.Get()) window->StartMarch(false);
                    SelectTroopsHideTop();
                },
                [] { SelectTroopsHideTop(); }, texts::Term("MonumentInfoPopupTitle"),
                texts::Term(loadEnough ? "MonumentCollectWarningDescription"
                                       : "MonumentCollectWarning2Description"));
            break;
        }
        case March::Type::AttackMonster:
            StartMarch(false);
            break;
        case March::Type::RallyJoin: {
            const auto& rally = Game::Instance().SelectedRally;
            // The seconds until the rally starts, negative once it has started. Without a selected
            // rally it is 0, so any march that takes time leads to the warning.
            const double left =
                rally ? std::chrono::duration<double>(rally->StartTime - Clock::ServerNow()).count() : 0.0;
            const bool fort = args_.isRallyFort;
            // Shared by the direct path and the popup's confirm button. A fort rally skips the
            // peace shield question; a rally against players goes through it.
            const auto proceed = [self, fort] {
                UIWindowSelectTroops* window = self.Get();
                if (window == nullptr) return;
                if (fort) {
                    window->StartMarch(true);
                } else {
                    window->CheckAndShowPeaceShieldWarning(true);
                }
            };
            if (marchTime <= left) {
                proceed();
                break;
            }
            // The text names the delay, not the whole journey: a march of 300 seconds to a rally
            // that starts in 120 shows 180 seconds.
            std::string text = texts::Term("DelayRallyStartPopupText");
            SelectTroopsReplace(text, "{TIME}",
                                Utils::FormatTimeFriendly(static_cast<float>(marchTime - left)));
            UIWindowGeneralPopup::ShowGeneral(
                [proceed, fort] {
                    if (fort) SelectTroopsHideTop();
                    proceed();
                },
                [] { SelectTroopsHideTop(); }, texts::Term("DelayRallyStartPopupTitle"), text);
            break;
        }
        case March::Type::RallyFortStart:
            StartRally();
            break;
        case March::Type::RallyStart:
            CheckAndShowPeaceShieldWarning(false);
            break;
        default:
            break;
    }
}

// Asks before a march or rally that would touch the peace shield, then goes on. `isMarch` chooses
// between StartMarch and StartRally at the end. Each popup gets the same confirm action, which
// closes the popup and then proceeds; when no popup applies, the method proceeds at once.
void UIWindowSelectTroops::CheckAndShowPeaceShieldWarning(bool isMarch) {
    Weak<UIWindowSelectTroops> self(this);
    const PopupAction proceed = [self, isMarch] {
        UIWindowSelectTroops* window = self.Get();
        if (window == nullptr) return;
        if (isMarch) {
            window->StartMarch(false);
        } else {
            window->StartRally();
        }
    };
    const PopupAction confirm = [proceed] {
        SelectTroopsHideTop();
        proceed();
    };
    const PopupAction cancel = [] { SelectTroopsHideTop(); };
    // A fort rally is never asked about the shield, whichever way the war frenzy stands.
    const bool shielded = SelectTroopsHasActiveBoost(&Booster::IsPeaceShield);
    const bool fortRally = args_.isRallyFort;
    const GameManager* controller = GameManager::Instance();
    // While the war frenzy is on, three cases follow: a shield brings the shield warning with the
    // frenzy's length added, an active frenzy boost or a fort rally goes straight on, and a player
    // with neither shield nor frenzy is told that this march activates it.
    if (controller != nullptr && controller->IsWarFrenzyOn.Value()) {
        const bool frenzied = SelectTroopsHasActiveBoost(&Booster::IsWarFrenzy);
        if (shielded || frenzied || fortRally) {
            if (shielded && !fortRally) {
                std::string second = texts::Term("ActiveShieldPopUpDescription2");
                SelectTroopsReplace(second, "{TIME}", SelectTroopsWarFrenzyDuration());
                UIWindowGeneralPopup::ShowGeneral(
                    confirm, cancel, texts::Term("ActiveShieldPopUp"),
                    texts::Term("ActiveShieldPopUpDescription1") + "\n\n" + second);
                return;
            }
        } else {
            const Settings& settings = Settings::Instance();
            // The notice can be turned off for good: a stored value other than 0 skips it. A
            // missing key counts as not turned off.
            if (!settings.HasKey(MilitaryManager::kShowWarFrenzyPopup) ||
                settings.GetInt(MilitaryManager::kShowWarFrenzyPopup) == 0) {
                std::string first = texts::Term("ActivateWarFrenzyPopUpDescription1");
                SelectTroopsReplace(first, "{TIME}", SelectTroopsWarFrenzyDuration());
                UIWindowGeneralPopupToggle::ShowGeneralToggle(
                    confirm, cancel, texts::Term("ActivateWarFrenzyPopUp"),
                    first + "\n\n" + texts::Term("ContinueQuestion"), MilitaryManager::kShowWarFrenzyPopup,
                    "", false);
                return;
            }
        }
    } else if (shielded && !fortRally) {
        UIWindowGeneralPopup::ShowGeneral(confirm, cancel, texts::Term("ActiveShieldPopUp"),
                                          texts::Term("ActiveShieldPopUpDescription"));
        return;
    }
    proceed();
}

// Sends the march with the selection as it stands. The flag is checked here again because several
// popups lead to this method, and a second confirm must not send the march twice.
void UIWindowSelectTroops::StartMarch(bool isRallyFort) {
    if (sending_) return;
    if (SoundManager* sounds = SoundManager::Existing()) {
        if (args_.type == March::Type::Gather) {
            sounds->PlayGatherMarchSound();
        } else {
            sounds->PlayAttackMarchSound();
        }
    }
    // The game's start routine sends it: the peace shield drops for a hostile march, an accepted
    // march may add the war frenzy, and a refusal is told in its toasts.
    const Details details = CurrentDetails();
    march_requests::StartMarchArgs march = state_.MarchArgs(
        GetFinishCoordinates(), details.seconds, attachedCommander_, args_.isResourceCenterGather, false);
    march_start::StartMarch(march.finish, march.type, march.marchTime, std::move(march.troops), false, false,
                            isRallyFort, std::move(march.extra));
    // Stays set after sending, so the march button remains disabled until the window closes; Setup
    // clears it at the next opening.
    sending_ = true;
    Refresh();
    // The closing runs on the game manager and not on the window that is being closed. It gets the
    // opening's number and a weak window, so it can tell whether there is still something to
    // close.
    if (GameManager* manager = GameManager::Instance())
        manager->StartRoutine(
            HideAfterStart(Weak<UIWindowSelectTroops>(this), openings_, args_.closeAllOnDisable));
}

// Closes the window a short while after the march was sent, trying at most kHideTries times with
// 0.1 seconds between. It ends as soon as the window is gone, inactive or opened again: a march
// sent in opening 4 leaves opening 5 alone.
Routine UIWindowSelectTroops::HideAfterStart(Weak<UIWindowSelectTroops> window, std::uint64_t opening,
                                             bool closeAll) {
    co_await WaitSeconds{kHideAfterStartSeconds};
    // A hide asked for while the window still moves is not taken by the screen manager: it is asked
    // again until the window has gone. The window opened again meanwhile (for another march) is
    // not this one's to close.
    for (int tries = 0; tries < kHideTries; ++tries) {
        ScreenManager* screens = ScreenManager::Find();
        UIWindowSelectTroops* live = window.Get();
        if (screens == nullptr || live == nullptr || live->openings_ != opening ||
            !live->Object().ActiveInHierarchy())
            co_return;
        // A march sent from a tile's popup takes the popup with it: the player is back on the map,
        // not before the popup of the tile the troops just left for.
        const std::vector<BaseScreen*> under = screens->Breadcrumbs();
        // The window itself is skipped in the search, as it may stand in the breadcrumbs too.
        const bool overTilePopup = std::any_of(under.begin(), under.end(), [live](const BaseScreen* screen) {
            return screen != nullptr && screen != live && screen->Object().Name() == kTilePopupScreen;
        });
        if (closeAll || overTilePopup) {
            screens->HideAll();
        } else {
            screens->Hide(live);
        }
        co_await WaitRealtime{0.1};
    }
}

void UIWindowSelectTroops::StartRally() {
    // The rally operations send the start, keep a fort rally's shield, block the interface while
    // the request runs and tell a refusal; the window and the screens under it go at once.
    march_requests::StartRallyArgs body =
        state_.RallyArgs(RallyMarchTime, GetFinishCoordinates(), attachedCommander_, RallyRecommendedTroops);
    rallies::StartRallyArgs args;
    args.minutes = body.minutes;
    args.coordFinished = body.target;
    args.troopsJson = std::move(body.troops);
    args.usedQueueMax = false;
    args.lordInMarch = false;
    // Only a fort rally may keep the peace shield, which matches CheckAndShowPeaceShieldWarning
    // not asking about it.
    args.canKeepShield = args_.isRallyFort;
    args.extraParams = std::move(body.extra);
    rallies::StartRally(std::move(args));
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

// The end of a preset save. Success closes the window, and OnHide then handles the return to a
// waiting march or the panel. A refusal leaves the window open with the selection intact, so the
// player can try again.
void UIWindowSelectTroops::EndRequest(const Response& response, std::string_view what) {
    sending_ = false;
    if (response.Code() == Response::OK) {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide(this);
        return;
    }
    log::Warn("[marches] the {} was refused: {}", what, ResponseCodeName(response.Code()));
    ShowServerRefusal(response);
}

void UIWindowSelectTroops::ShowServerRefusal(const Response& response) {
    // The server's text, as the reply itself or as its "errorMessage".
    const JsonNode& message = response.Message();
    const JsonNode* error = message.is_string() ? &message : tj::Member(message, "errorMessage");
    const std::string text = tj::Text(error);
    // Prefers the server's own words. A reply without any text shows the name of the response
    // code, so the message is never blank.
    const std::string shown = text.empty() ? ResponseCodeName(response.Code()) : text;
    views::SetText(messageLabel, Utils::EscapeRichText(shown));
    // Needed because `sending_` has just been cleared: the redraw enables the save button again.
    Refresh();
}

// Connects the buttons to their methods. Each listener holds the window weakly, and a button that
// was not set is skipped without an error.
void UIWindowSelectTroops::BindButtons() {
    Weak<UIWindowSelectTroops> self(this);
    const auto bind = [self](const Weak<Button>& weak, void (UIWindowSelectTroops::*action)()) {
        if (Button* button = weak.Get()) {
            button->onClick.AddListener([self, action] {
                if (UIWindowSelectTroops* window = self.Get()) (window->*action)();
            });
        }
    };
    bind(clearButton, &UIWindowSelectTroops::OnClear);
    bind(marchButton, &UIWindowSelectTroops::OnMarch);
    bind(addStaminaButton, &UIWindowSelectTroops::OnAddStaminaButtonPressed);
    bind(savePresetButton, &UIWindowSelectTroops::OnSaveMarchPreset);
    bind(resetPresetButton, &UIWindowSelectTroops::OnResetMarchPreset);
    bind(marchPresetsButton, &UIWindowSelectTroops::OnMarchPresets);
    if (InputField* input = presetNameInput.Get()) {
        input->onValueChanged.AddListener([self](const std::string& text) {
            UIWindowSelectTroops* window = self.Get();
            if (window == nullptr) return;
            window->UpdateCharsLeftLabel(text);
        });
    }
    if (Button* close = closeButton.Get()) {
        close->onClick.AddListener([self] {
            ScreenManager* screens = ScreenManager::Find();
            if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
        });
    }
}

// Builds the whole window once, with the march controls and the editing controls side by side in
// the tree. ArrangeControls later shows one set or the other, which is why save shares its place
// with march, and reset with clear.
SceneObject* UIWindowSelectTroops::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowSelectTroops>();
    const auto fromTop = &views::AnchorToTop;
    const auto fromBottom = &views::AnchorToBottom;
    Text* title = Label("Title", root, {500, 80}, {}, 44);
    title->alignment = Text::Alignment::Center;
    title->text = texts::Term("Troops");
    fromTop(title->Object(), -80);
    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    fromTop(close->Object(), -80);
    window->closeButton = Weak<Button>(close);
    // The march presets panel, where the preset slots are filled, over the window.
    Button* presetsPanel = MakeButton("March Presets", root, {230, 90}, {-395, 0}, TermKey{"MarchPresets"});
    fromTop(presetsPanel->Object(), -80);
    window->marchPresetsButton = Weak<Button>(presetsPanel);
    Text* selected = Label("Selected", root, {900, 60}, {}, 32);
    selected->alignment = Text::Alignment::Center;
    fromTop(selected->Object(), -170);
    window->selectedLabel = Weak<Text>(selected);
    // The rows scroll between the header and the details.
    // The monster fight's difficulty under the units, on its colour.
    SceneObject* difficulty = MakeRect("Difficulty", root, {520, 50});
    fromTop(*difficulty, -235);
    auto* difficultyBackground = difficulty->AddComponent<Image>();
    difficultyBackground->raycastTarget = false;
    window->difficultyBackground = Weak<Image>(difficultyBackground);
    Text* difficultyText = Label("Text", difficulty, {500, 50}, {}, 28, Color{0, 0, 0, 1});
    difficultyText->alignment = Text::Alignment::Center;
    window->difficultyLabel = Weak<Text>(difficultyText);
    // Hidden until Refresh finds a monster fight to rate.
    difficulty->SetActive(false);
    ScrollRect* scroll = MakeVerticalScroll("Rows", root, {1000, 880}, {}, 960);
    fromTop(scroll->Object(), -760);
    // The preset buttons between the rows and the commander's line.
    UIMarchPresets* presets = UIMarchPresets::Create(*root, {});
    fromBottom(presets->Object(), 660);
    window->presetsRow = Weak<UIMarchPresets>(presets);
    window->rowsContent = scroll->content;
    // The commander's line between the rows and the details: its button, name and power.
    SceneObject* slot = MakeRect("Commander", root, {120, 120});
    fromBottom(*slot, 460);
    slot->GetComponent<RectTransform>()->anchoredPosition.x = -430;
    window->commanderSlot = Weak<RectTransform>(slot->GetComponent<RectTransform>());
    SceneObject* talents = MakeRect("Commander Talents", root, {320, 70});
    fromBottom(*talents, 560);
    talents->GetComponent<RectTransform>()->anchoredPosition.x = -170;
    window->commanderTalentsSlot = Weak<RectTransform>(talents->GetComponent<RectTransform>());
    Text* commanderName = Label("Commander Name", root, {400, 60}, {-130, 0}, 30);
    fromBottom(commanderName->Object(), 460);
    window->commanderNameLabel = Weak<Text>(commanderName);
    // The figures' texts shrink to their frames: a long term or a large number stays inside.
    const auto shrinks = [](Text* text) {
        text->enableAutoSizing = true;
        text->fontSizeMax = text->fontSize;
        // The smallest size is 18, or the text's own size if that is smaller, so the minimum never
        // exceeds the maximum. A label of 30 may shrink to 18, while one of 16 stays at 16.
        text->fontSizeMin = std::min(text->fontSize, 18.0f);
        return text;
    };
    shrinks(commanderName);
    Text* commanderPower = shrinks(Label("Commander Power", root, {360, 60}, {290, 0}, 30));
    fromBottom(commanderPower->Object(), 460);
    window->commanderPowerLabel = Weak<Text>(commanderPower);
    // The details and the buttons stand at the foot.
    Text* time = shrinks(Label("Time", root, {300, 60}, {-320, 0}, 30));
    fromBottom(time->Object(), 330);
    window->timeLabel = Weak<Text>(time);
    Text* load = shrinks(Label("Load", root, {300, 60}, {0, 0}, 30));
    fromBottom(load->Object(), 330);
    window->loadLabel = Weak<Text>(load);
    Text* power = shrinks(Label("Power", root, {260, 60}, {320, 0}, 30));
    fromBottom(power->Object(), 330);
    window->powerLabel = Weak<Text>(power);
    Button* addStamina = MakeButton("Add Stamina", root, {80, 80}, {490, 0}, std::string("+"));
    fromBottom(addStamina->Object(), 330);
    addStamina->Object().SetActive(false);
    window->addStaminaButton = Weak<Button>(addStamina);
    Text* message = Label("Message", root, {900, 60}, {}, 28);
    message->alignment = Text::Alignment::Center;
    fromBottom(message->Object(), 250);
    window->messageLabel = Weak<Text>(message);
    Button* clear = MakeButton("Clear", root, {380, 110}, {-220, 0}, TermKey{"ClearButton"});
    fromBottom(clear->Object(), 130);
    window->clearButton = Weak<Button>(clear);
    Button* march =
        MakeButton(marches_screens::SelectTroopsMarchButton, root, {380, 110}, {220, 0}, TermKey{"March"});
    fromBottom(march->Object(), 130);
    window->marchButton = Weak<Button>(march);
    // Editing a preset: its name with the characters used, and save and reset in place of the
    // clear and march buttons.
    SceneObject* nameObject = MakeRect("Preset Name", root, {600, 80}, {-120, 0});
    fromTop(*nameObject, -235);
    nameObject->AddComponent<Image>()->spriteName = "input_background";
    auto* nameInput = nameObject->AddComponent<InputField>();
    // The same limit is the second number of the characters label, so the two have to stay tied to
    // one constant.
    nameInput->characterLimit = UIWindowSelectTroops::kPresetNameLimit;
    // The field writes its own text: a label of it as well would draw the name twice.
    window->presetNameInput = Weak<InputField>(nameInput);
    Text* charsLeft = Label("Chars Left", root, {160, 60}, {300, 0}, 28);
    charsLeft->Object().SetActive(false);
    fromTop(charsLeft->Object(), -235);
    window->charsLeftLabel = Weak<Text>(charsLeft);
    nameObject->SetActive(false);
    Button* save = MakeButton("Save Preset", root, {380, 110}, {220, 0}, TermKey{"Save"});
    fromBottom(save->Object(), 130);
    save->Object().SetActive(false);
    window->savePresetButton = Weak<Button>(save);
    Button* reset = MakeButton("Reset Preset", root, {380, 110}, {-220, 0}, TermKey{"Reset"});
    fromBottom(reset->Object(), 130);
    reset->Object().SetActive(false);
    window->resetPresetButton = Weak<Button>(reset);
    // The rally options over the rows, shown for a rally until a time is chosen.
    UIRallyOptionsSelector* selector = UIRallyOptionsSelector::Build(*root);
    window->rallyOptions = Weak<UIRallyOptionsSelector>(selector);
    Weak<UIWindowSelectTroops> self(window);
    selector->onTimeChosen = [self](std::int32_t minutes) {
        if (UIWindowSelectTroops* w = self.Get()) w->OnRallyTimeChosen(minutes);
    };
    // Only stored here, without a redraw; StartRally puts it into the request.
    selector->onRecommendedTroops = [self](std::int32_t type) {
        if (UIWindowSelectTroops* w = self.Get()) w->RallyRecommendedTroops = type;
    };
    presets->onApply = [self](std::uint8_t index) {
        if (UIWindowSelectTroops* w = self.Get()) w->ApplyPreset(index);
    };
    // Comes after the weak links to the buttons are set. BindButtons passes over empty links, so a
    // button linked later would never react.
    window->BindButtons();
    return root;
}

}  // namespace bluegray
