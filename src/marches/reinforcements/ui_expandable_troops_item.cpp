// The reinforcement views' rows and their troop grids.
#include "marches/reinforcements/ui_expandable_troops_item.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_records.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/rallies/rally_details_rules.hpp"
#include "marches/rallies/rally_operations.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/march_records.hpp"
#include "model/state/rally.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/loop/routine.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Builds and runs the expandable rows of the reinforcement and rally lists, each with a header, a
// countdown, buttons and a troop grid. Create makes the widgets and wires the clicks, Setup then
// hands the row its data, and RefreshData swaps in a newer march. Expanding goes through
// ApplyExpandedLook, which fills the grid, sets the buttons, resizes the row and calls onResized
// so that its owner can restack the list. The widgets are held by weak references and looked up at
// each use, and ticker_ tells the current countdown routine from outdated ones.
constexpr float kExpandableCellWidth = 230;
// A row's background, collapsed and expanded.
const Color kExpandableRowNormal{0.12f, 0.13f, 0.17f, 1};
const Color kExpandableRowExpanded{0.2f, 0.23f, 0.3f, 1};

}  // namespace

// ---- the troop item

void UIGarrisonTroopItem::Setup(std::shared_ptr<TroopsData::TroopData> entry, bool estimatedTroops) {
    // The name and the definition flag are cleared before the lookup, so an item that is set up
    // again never keeps the name of its previous troop. Without figures for the tier and type the
    // name stays empty, and the picture and count are still shown.
    _entry = std::move(entry);
    _estimated = estimatedTroops;
    _troopName.clear();
    _hasDefinition = false;
    if (_entry) {
        if (const auto figures =
                Ports::Get<military::MarchesTroopsPort>().Figures(_entry->tier, _entry->type)) {
            _troopName = figures->name;
            _hasDefinition = true;
        }
    }
    RefreshView();
}

// Replaces the entry's own count with the port's total for the same tier and type. It needs the
// definition found in Setup; without one the count already shown stays.
void UIGarrisonTroopItem::RefreshTroopCount() {
    if (!_entry || !_hasDefinition) return;
    views::SetText(_count, Utils::FormatNumberKilo(Ports::Get<military::MarchesTroopsPort>().TotalTroops(
                               _entry->tier, _entry->type)));
}

void UIGarrisonTroopItem::RefreshView() {
    if (!_entry) return;
    views::SetText(_name, Utils::EscapeRichText(_troopName));
    const std::string count = Utils::FormatNumberKilo(static_cast<std::int64_t>(_entry->count));
    views::SetText(_count, _estimated ? fmt::format("~ {}", count) : count);
    if (Image* picture = _picture.Get())
        picture->spriteName = fmt::format("troop_tier_{}_{}", _entry->tier, _entry->type);
}

// ---- the grid

void UIGarrisonTroopsGrid::LoadTroops(const reinforcements_view::TroopEntries& entries) {
    SceneObject& grid = Object();
    // The old cells have to be gone before new ones are added, because Height counts the grid's
    // children and ApplyExpandedLook asks for it right after loading.
    for (SceneObject* child : grid.Children()) DestroyImmediate(child);
    const auto sorted = reinforcements_view::SortedForGrid(entries);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const float column = static_cast<float>(i % kPerLine);
        const float line = static_cast<float>(i / kPerLine);
        SceneObject* cell =
            views::MakeRect(fmt::format("Troop {}", i), &grid, {kExpandableCellWidth, kCellHeight},
                            {(column - 1.5f) * (kExpandableCellWidth + 10), -line * kCellHeight});
        if (auto* rect = cell->GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->pivot = {0.5f, 1};
        }
        auto* item = cell->AddComponent<UIGarrisonTroopItem>();
        item->_picture = Weak<Image>(views::Picture("Picture", cell, {80, 80}, {-70, 0}));
        item->_name = Weak<Text>(views::Label("Name", cell, {140, 40}, {40, 20}, 20));
        item->_count = Weak<Text>(views::Label("Count", cell, {140, 40}, {40, -20}, 24));
        // Grid cells show plain counts, without the "~" of an estimate. SortedForGrid has removed
        // null entries, so each cell has a troop to show.
        item->Setup(sorted[i], false);
    }
}

std::vector<UIGarrisonTroopItem*> UIGarrisonTroopsGrid::Items() const {
    std::vector<UIGarrisonTroopItem*> items;
    for (SceneObject* child : Object().Children())
        if (auto* item = child->GetComponent<UIGarrisonTroopItem>()) items.push_back(item);
    return items;
}

float UIGarrisonTroopsGrid::Height() const {
    const std::size_t count = Object().ChildCount();
    // Adding kPerLine - 1 rounds the division up, so a partly filled line takes its full height;
    // an empty grid has height 0.
    return static_cast<float>((count + kPerLine - 1) / kPerLine) * kCellHeight;
}

// ---- the row

void UIExpandableTroopsItem::Setup(ExpandableListItemData data) {
    _data = std::move(data);
    _isExpanded = _data.expanded;
    SetView();
    SetTimer();
}

// Replaces the march of a row that is already on screen. A null update, or one that is not an
// IncomingMarch, leaves the amount and troops as they were. SetButtons is called outright because
// SetView reaches it just for an expanded row, and the choice of buttons depends on whether there
// is a march.
void UIExpandableTroopsItem::RefreshData(std::shared_ptr<BaseIncomingMarch> update) {
    _data.incomingMarch = std::move(update);
    if (const auto* incoming = dynamic_cast<const IncomingMarch*>(_data.incomingMarch.get())) {
        _data.troopAmount = reinforcements_view::IncomingTroopsNumber(*incoming);
        auto troops = reinforcements_view::IncomingTroopEntries(*incoming);
        // An update without troop entries keeps the troops known so far instead of emptying the
        // grid.
        if (!troops.empty()) _data.troops = std::move(troops);
    }
    SetView();
    SetTimer();
    SetButtons();
}

void UIExpandableTroopsItem::SetView() {
    views::SetText(_title, Utils::EscapeRichText(_data.title));
    views::SetText(_troopsAmount,
                   fmt::format("{} {}", Utils::FormatNumberKilo(_data.troopAmount), texts::Term("Troops")));
    if (ParticleSystem* particles = _incomingMarchParticles.Get()) {
        particles->Object().SetActive(_data.showParticles && _data.incomingMarch != nullptr);
        if (ParticleSystemRenderer* renderer = particles->renderer())
            renderer->sortingOrder = _data.particlesSortingOrder;
    }
    // Reapplying the expanded look also reloads the grid, so changed troops show at once in an
    // open row.
    if (_isExpanded) ApplyExpandedLook();
}

void UIExpandableTroopsItem::SetTimer() {
    const bool marching = _data.incomingMarch != nullptr;
    views::Show(_timerContainer, marching);
    views::Show(_ralliedIndicator,
                !marching && _data.kind == ExpandableListItemData::Kind::RallyReinforcement);
    // Raising the ticker retires any earlier countdown even when no new one starts, since a
    // running routine compares its own number with the current one on each pass. Without this,
    // repeated calls would leave several routines writing the same label. A hidden row starts
    // none; OnEnable calls this again when it appears.
    const std::uint64_t mine = ++ticker_;
    if (!marching || !Object().ActiveInHierarchy()) return;
    // The weak reference and the number are passed as parameters, not captured, because a
    // coroutine keeps its parameters in its own frame while the lambda object is gone after this
    // statement. The row is looked up anew after each wait, as it may have been destroyed
    // meanwhile.
    StartRoutine([](Weak<UIExpandableTroopsItem> self, std::uint64_t generation) -> Routine {
        while (true) {
            UIExpandableTroopsItem* row = self.Get();
            if (row == nullptr || row->ticker_ != generation || !row->_data.incomingMarch) co_return;
            views::SetText(
                row->_timer,
                Utils::FormatTime(static_cast<double>(std::max(0, row->_data.incomingMarch->TimeLeft()))));
            co_await WaitRealtime{1.0};
        }
    }(Weak<UIExpandableTroopsItem>(this), mine));
}

// Matches the row's march by id against the player's own marches. The answer picks the recall
// caption, the right to recall, and the kind of recall that is requested.
bool UIExpandableTroopsItem::OwnMarch() const {
    if (!_data.incomingMarch || !GameManager::HasInstance()) return false;
    for (const auto& own : GameManager::Instance()->PlayerMarchesInfo())
        if (own && own->MarchID() == _data.incomingMarch->Id) return true;
    return false;
}

void UIExpandableTroopsItem::SetButtons() {
    Game& game = Game::Instance();
    // With no user the id is 0, and the checks below treat 0 as nobody, so a row or wonder with an
    // id of 0 does not pass for the player's own.
    const std::uint64_t playerId = game.m_User ? game.m_User->Id : 0;
    rally_details::MemberButtons shown;
    // Rally rows take their buttons from the rally rules and leave the send-home caption as it is.
    // Other rows use ButtonsForRow, whose caption depends on whose troops or march they are.
    if (_data.kind == ExpandableListItemData::Kind::RallyReinforcement) {
        const std::shared_ptr<Rally>& selected = game.SelectedRally;
        rally_details::MemberFacts facts;
        facts.RowUserId = _data.userId;
        facts.RowWonderId = _data.wonderId;
        facts.HolderId = _data.holderId;
        facts.HasMarch = _data.incomingMarch != nullptr;
        facts.PlayerId = playerId;
        facts.PlayerIsTargetKing = selected && selected->Target &&
                                   User::IsKing(static_cast<std::int32_t>(selected->Target->RealKingdomId));
        facts.RallyMarching = selected && selected->IsMarching();
        shown = rally_details::ButtonsForMember(facts);
    } else {
        const EmbassyBuildingDetails* wonder = game.WonderDetails.get();
        reinforcements_view::RowFacts facts;
        facts.wonderView = UIReinforcementsStatusHelper::ReinforcementsViewType ==
                           reinforcements_view::ReinforcementsType::Wonder;
        facts.hasMarch = _data.incomingMarch != nullptr;
        facts.ownMarch = OwnMarch();
        facts.ownTroops = playerId != 0 && _data.userId == playerId;
        facts.showButtons = _data.showButtons;
        facts.playerOwnsWonder = wonder != nullptr && playerId != 0 && wonder->TargetOwner == playerId;
        facts.playerDefendsWonder = wonder != nullptr && playerId != 0 && wonder->TargetDefender == playerId;
        const reinforcements_view::RowButtons buttons = reinforcements_view::ButtonsForRow(facts);
        shown = {buttons.sendHome, buttons.speedUp, buttons.area};
        if (Text* caption = views::Caption(_sendHomeButton.Get()))
            views::Localize(caption, buttons.captionTerm, true);
    }
    buttons_ = shown;
    views::Show(_sendHomeButton, shown.SendHome);
    views::Show(_speedUpButton, shown.SpeedUp);
    views::Show(_buttonsContainer, shown.Area);
}

void UIExpandableTroopsItem::OnToggle() {
    _isExpanded = !_isExpanded;
    ApplyExpandedLook();
}

void UIExpandableTroopsItem::HandleExpandedState(bool state) {
    _isExpanded = state;
    if (_isExpanded) ApplyExpandedLook();
}

void UIExpandableTroopsItem::ApplyExpandedLook() {
    if (SceneObject* icon = _toggleIcon.Get()) {
        if (auto* rect = icon->GetComponent<RectTransform>()) {
            // The tween outlives this call, so its functions hold the row weakly and do nothing
            // once it is gone. It starts from toggleAngle_, the last angle set, so a toggle during
            // the turn does not jump. SetTarget ties it to the icon's rect, by which OnDisable
            // finds and kills it.
            const Weak<UIExpandableTroopsItem> self(this);
            TweenTo(
                [self] {
                    const UIExpandableTroopsItem* row = self.Get();
                    return row != nullptr ? row->toggleAngle_ : 0.0f;
                },
                [self](float angle) {
                    UIExpandableTroopsItem* row = self.Get();
                    if (row == nullptr) return;
                    row->toggleAngle_ = angle;
                    if (SceneObject* target = row->_toggleIcon.Get()) {
                        if (auto* r = target->GetComponent<RectTransform>())
                            r->localRotation = Quaternion::AboutZ(angle);
                    }
                },
                _isExpanded ? -90.0f : 0.0f, 0.3f)
                ->SetTarget(rect);
        }
    }
    if (Image* background = _background.Get())
        background->color = _isExpanded ? kExpandableRowExpanded : kExpandableRowNormal;
    if (UIGarrisonTroopsGrid* grid = _expandedView.Get()) {
        // The grid must be loaded before the row is resized, because Height reads the number of
        // cells. onResized comes last, so a listener that restacks the rows sees the new height.
        if (_isExpanded) grid->LoadTroops(_data.troops);
        grid->Object().SetActive(_isExpanded);
    }
    SetButtons();
    if (auto* rect = Object().GetComponent<RectTransform>()) rect->sizeDelta = {kWidth, Height()};
    if (onResized) onResized();
}

float UIExpandableTroopsItem::Height() const {
    const UIGarrisonTroopsGrid* grid = _expandedView.Get();
    // The extra 10 matches the grid's placement in Create: it starts 5 below the header, which
    // leaves 5 under its last line.
    return kHeaderHeight + (_isExpanded && grid != nullptr ? grid->Height() + 10 : 0);
}

// A row with a march hands over to the recall dialog and is done. For stationed troops a
// confirmation is shown first, and the release is sent from its confirm callback: as a rally
// member when the row belongs to an offensive rally, otherwise as a reinforcing member of the
// place.
void UIExpandableTroopsItem::OnSendReinforcementsHome() {
    if (_data.incomingMarch) {
        // The player's own march is recalled as the player's; any other as an alliance march.
        MilitaryManager::HandleMarchRecallModal(_data.incomingMarch->Id, !OwnMarch());
        return;
    }
    const Game& game = Game::Instance();
    const bool own = game.m_User && _data.userId == game.m_User->Id;
    const rally_details::SendHomeConfirmation confirm = rally_details::ConfirmSendHome(own, _data.title);
    const bool offensiveRally = _data.kind == ExpandableListItemData::Kind::RallyReinforcement &&
                                game.SelectedRally && game.SelectedRally->IsOffensive;
    const rally_details::Release release = rally_details::ReleaseFor(offensiveRally);
    // The ids are copied out because the callback runs when the player answers, and by then the
    // row may hold other data or no longer exist.
    const std::uint64_t userId = _data.userId;
    const auto wonderId = static_cast<std::int32_t>(_data.wonderId);
    UIWindowGeneralPopup::ShowGeneral(
        [release, userId, wonderId] {
            if (release == rally_details::Release::RallyMember) {
                rallies::ReleaseRallyMember(userId);
            } else {
                reinforcements::ReleaseReinforcingMember(userId, wonderId);
            }
            if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
        },
        [] {
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
        },
        texts::Term(confirm.HeaderTerm), confirm.Text);
}

void UIExpandableTroopsItem::OnSpeedUp() {
    if (!_data.incomingMarch || !_data.incomingMarch->MarchTimer) return;
    auto& items = Ports::Get<ItemsPort>();
    // The timer and the march kind are handed to the items port before the screen opens, so that
    // it finds them in place.
    items.SetSpeedupTimer(_data.incomingMarch->MarchTimer);
    items.SetSpeedupForReinforcementMarch();
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAllAndShow("SpeedUps");
}

// SetTimer refuses to start a countdown for an inactive row and OnDisable ends a running one, so
// becoming visible has to start it again.
void UIExpandableTroopsItem::OnEnable() {
    Component::OnEnable();
    SetView();
    SetTimer();
}

void UIExpandableTroopsItem::OnDisable() {
    // Ends the running countdown routine at its next pass.
    ++ticker_;
    // Hidden, the row is collapsed: its look too, at once.
    _isExpanded = false;
    // _isExpanded is cleared here while _data.expanded is not, so the row comes back collapsed
    // unless Setup runs again or something expands it.
    toggleAngle_ = 0;
    if (SceneObject* icon = _toggleIcon.Get()) {
        if (auto* rect = icon->GetComponent<RectTransform>()) {
            // The tween has to be killed before the rotation is reset; a turn still in progress
            // would otherwise write its own angle over the reset one.
            TweenRunner::Instance().KillTweensOf(rect);
            rect->localRotation = Quaternion::Identity();
        }
    }
    if (Image* background = _background.Get()) background->color = kExpandableRowNormal;
    if (UIGarrisonTroopsGrid* grid = _expandedView.Get()) grid->Object().SetActive(false);
    if (ParticleSystem* particles = _incomingMarchParticles.Get()) particles->Object().SetActive(false);
    views::Show(_timerContainer, false);
    Component::OnDisable();
}

// Builds the whole row under the parent and returns it without data; the caller follows with
// Setup. The row is anchored and pivoted at its top edge, so expanding it grows it downwards while
// the header stays in place.
UIExpandableTroopsItem* UIExpandableTroopsItem::Create(SceneObject& parent) {
    using namespace views;
    SceneObject* row = MakeRect("Row", &parent, {kWidth, kHeaderHeight});
    if (auto* rect = row->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
    }
    auto* item = row->AddComponent<UIExpandableTroopsItem>();
    SceneObject* header = MakeRect("Header", row, {kWidth, kHeaderHeight});
    if (auto* rect = header->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
    }
    Image* background = header->AddComponent<Image>();
    background->color = kExpandableRowNormal;
    item->_background = Weak<Image>(background);
    // Placed from the header's centre: the title over the amount on the left, the countdown (or the
    // rallied marker) in the middle, the buttons and the toggle on the right; the grid below.
    item->_title = Weak<Text>(Label("Title", header, {360, 44}, {-280, 25}, 28));
    item->_troopsAmount = Weak<Text>(Label("Amount", header, {360, 36}, {-280, -25}, 24));
    SceneObject* timerArea = MakeRect("Timer Area", header, {150, 40}, {-20, 0});
    item->_timerContainer = Weak<SceneObject>(timerArea);
    item->_timer = Weak<Text>(Label("Timer", timerArea, {150, 40}, {0, 0}, 24));
    SceneObject* effect = MakeRect("Marching Effect", timerArea, {40, 40}, {0, 0});
    effect->AddComponent<ParticleSystemRenderer>();
    item->_incomingMarchParticles = Weak<ParticleSystem>(effect->AddComponent<ParticleSystem>());
    // The marker shares its spot with the countdown. SetTimer shows it just for a rally row
    // without a march, so the two are not shown together.
    Text* rallied = Label("Rallied", header, {60, 40}, {-20, 0}, 28, Color{0.6f, 1, 0.6f, 1});
    rallied->text = "\xE2\x9C\x93";
    item->_ralliedIndicator = Weak<SceneObject>(&rallied->Object());
    rallied->Object().SetActive(false);
    SceneObject* buttons = MakeRect("Buttons", header, {320, 70}, {215, 0});
    item->_buttonsContainer = Weak<SceneObject>(buttons);
    Button* sendHome =
        MakeButton("Send Home", buttons, {150, 70}, {-80, 0}, TermKey{"SendReinforcementsHome"}, 20);
    Button* speedUp = MakeButton("Speed Up", buttons, {150, 70}, {80, 0}, TermKey{"SpeedUp"}, 22);
    item->_sendHomeButton = Weak<Button>(sendHome);
    item->_speedUpButton = Weak<Button>(speedUp);
    // The layout's own state until the row is expanded: no buttons.
    buttons->SetActive(false);
    Button* toggle = MakeButton("Toggle", header, {80, 70}, {430, 0}, std::string(" "), 22);
    item->_toggleButton = Weak<Button>(toggle);
    // The icon is an object of its own inside the button, so it can be turned without turning the
    // button.
    Text* icon = Label("Toggle Icon", &toggle->Object(), {60, 60}, {0, 0}, 30);
    icon->alignment = Text::Alignment::Center;
    icon->text = "\xE2\x97\x80";
    if (Text* caption = Caption(toggle)) caption->Object().SetActive(false);
    item->_toggleIcon = Weak<SceneObject>(&icon->Object());
    SceneObject* grid = MakeRect("Grid", row, {kWidth, 10}, {0, -kHeaderHeight - 5});
    if (auto* rect = grid->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
    }
    item->_expandedView = Weak<UIGarrisonTroopsGrid>(grid->AddComponent<UIGarrisonTroopsGrid>());
    grid->SetActive(false);
    // The listeners hold the row weakly, so a click that arrives after its destruction does
    // nothing.
    const Weak<UIExpandableTroopsItem> self(item);
    toggle->onClick.AddListener([self] {
        if (UIExpandableTroopsItem* i = self.Get()) i->OnToggle();
    });
    sendHome->onClick.AddListener([self] {
        if (UIExpandableTroopsItem* i = self.Get()) i->OnSendReinforcementsHome();
    });
    speedUp->onClick.AddListener([self] {
        if (UIExpandableTroopsItem* i = self.Get()) i->OnSpeedUp();
    });
    return item;
}

namespace reinforcements_view {

// Places the rows one below the other from the top, by their current heights, so it has to run
// again whenever a row expands or collapses. Children that are not rows take no space. Two rows of
// height 100 land at 0 and -110 and make the content 220 high, as the gap of 10 also follows the
// last row.
void StackRows(SceneObject& content) {
    float y = 0;
    for (SceneObject* child : content.Children()) {
        auto* row = child->GetComponent<UIExpandableTroopsItem>();
        auto* rect = child->GetComponent<RectTransform>();
        if (row == nullptr || rect == nullptr) continue;
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, -y};
        y += row->Height() + 10;
    }
    if (auto* rect = content.GetComponent<RectTransform>()) rect->sizeDelta.y = y;
}

}  // namespace reinforcements_view
}  // namespace bluegray
