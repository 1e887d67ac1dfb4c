/*
 * Builds the page of alliance buildings and its rows in code and keeps them current. Enabling the
 * page clears the old rows and starts a routine that waits for the buildings; SetBuildings then
 * makes a row for each through Build and fills it with Set. Set picks an inactive look, whose
 * action opens the research window, or an active one, whose countdown calls UpdateExpiration once
 * a second. Build has to come before Set, as it creates the parts and wires the buttons. Callbacks
 * hold their row or page weakly and look it up again before use.
 */
#include "alliance/ui/ui_modal_alliance_buildings.hpp"

#include <chrono>

#include "alliance/ports/alliance_windows.hpp"
#include "alliance/research/ui/ui_window_alliance_research.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "model/state/alliance_research_records.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The distance from one row to the next, not the drawn height: Build makes a row 10 units shorter,
// so 250 units of row leave a gap of 10.
constexpr float kBuildingRowHeight = 260;
// The key looked up in AllianceResearchDefinitions. Every active row takes its title from this one
// entry, whatever its building.
constexpr std::int32_t kResourcePointExpertise = 51;

}  // namespace

// ---- a row

void UIAllianceBuildingListItem::Wire() {
    // Runs once per row, from Build. A second call would add a second pair of listeners, and each
    // click would then act twice.
    Weak<UIAllianceBuildingListItem> self(this);
    if (Button* action = _actionButton.Get())
        action->onClick.AddListener([self] {
            if (UIAllianceBuildingListItem* row = self.Get()) row->OnAction();
        });
    if (Button* location = _locationButton.Get())
        location->onClick.AddListener([self] {
            if (UIAllianceBuildingListItem* row = self.Get()) row->OnLocation();
        });
}

void UIAllianceBuildingListItem::OnDisable() {
    // Drops the countdown. Enabling the row does not start it again, so a row shown anew needs
    // another Set.
    _expirationTimerObservable = {};
}

// Takes a share in the building, because the timer and the clicks read it long after this call. A
// null building changes nothing: the row keeps what it showed.
void UIAllianceBuildingListItem::Set(std::shared_ptr<AllianceBuilding> building) {
    if (!building) return;
    _allianceBuilding = std::move(building);
    const AllianceBuilding& shown = *_allianceBuilding;
    views::SetText(_coordinates, shown.Coordinates_ ? KingdomsHandler::GetDisplayCoordinatesWithKingdomString(
                                                          *shown.Coordinates_)
                                                    : std::string());
    // A centre has a place to go to; the alliance without one has none to show.
    views::Show(_locationButton, shown.IsActive);
    // An inactive building needs only its notice and the button to the research window. The
    // reserve, timer and status marks are not touched here, which relies on Build having hidden
    // the marks.
    if (!shown.IsActive) {
        views::Show(_inactiveState, true);
        views::Show(_activeState, false);
        views::Show(_actionButton, true);
        views::SetText(_actionButtonLabel, texts::Term("AllianceBuildingGoToButton"));
        return;
    }
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto research = definitions.find(kResourcePointExpertise);
    if (research == definitions.end() || !research->second) return;
    if (Image* icon = _icon.Get()) icon->spriteName = shown.GetSpriteName();
    views::Show(_inactiveState, false);
    views::Show(_activeState, true);
    views::SetText(_title, research->second->GetResearchTitle());
    views::SetText(_actionButtonLabel, texts::Term("AllianceBuildingSendTroopsButton"));
    // Status is the player's own standing, while IsActive belongs to the building. At most one of
    // button, gathering mark and marching mark shows: Joined, for example, hides the button and
    // shows the gathering mark, and a status outside these three shows none of them.
    views::Show(_actionButton, shown.Status == AllianceBuildingUserStatus::Active);
    views::Show(_gathering, shown.Status == AllianceBuildingUserStatus::Joined);
    views::Show(_marching, shown.Status == AllianceBuildingUserStatus::Marching);
    views::Show(_marchingIndicatorAnimation, shown.Status == AllianceBuildingUserStatus::Marching);
    views::SetText(_reservesValueLabel, Utils::FormatNumber(static_cast<std::int64_t>(shown.AmountLeft)));
    Weak<UIAllianceBuildingListItem> self(this);
    // The tick at the start fills the label at once instead of a second later. Storing the result
    // in the member replaces an earlier countdown, so a repeated Set leaves one running.
    _expirationTimerObservable = Interval(1,
                                          [self](std::int64_t) {
                                              if (UIAllianceBuildingListItem* row = self.Get())
                                                  row->UpdateExpiration();
                                          },
                                          {.tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

void UIAllianceBuildingListItem::UpdateExpiration() {
    if (!_allianceBuilding) return;
    // A signed difference: an end already passed must not wrap round into a long time left.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::ServerNow().time_since_epoch()).count();
    // Both values are whole seconds since the epoch. With FinishAt 1000 and now 940, 60 seconds
    // are left and shown; at 1000 the result is 0 and the label is emptied.
    const std::int64_t left = static_cast<std::int64_t>(_allianceBuilding->FinishAt) - now;
    if (left > 0) {
        views::SetText(_timerLabel, Utils::FormatTimeWithTicks(static_cast<double>(left)));
        return;
    }
    views::SetText(_timerLabel, "");
    // Ends the countdown from within its own tick; only another Set starts a new one.
    _expirationTimerObservable = {};
}

// Reads the building without a null check, so callers test _allianceBuilding first. A building
// without coordinates leaves the click without effect.
void UIAllianceBuildingListItem::GoToBuilding() const {
    const auto& at = _allianceBuilding->Coordinates_;
    if (at) Ports::Get<MapPort>().GoToMapCoordinates(at->X, at->Y, at->DisplayedK);
}

void UIAllianceBuildingListItem::OnAction() {
    if (!_allianceBuilding) return;
    if (_allianceBuilding->IsActive) {
        // The record is shared, so its status is read at the click and not assumed from the moment
        // Set showed the button.
        if (_allianceBuilding->Status == AllianceBuildingUserStatus::Active) GoToBuilding();
        return;
    }
    // No centre yet: the expertise that creates one.
    using Research = alliance_research::UIWindowAllianceResearch;
    // The tab is chosen in the callback, which receives the window, because this method has no
    // window in hand.
    screen_opener::Open<Research>(alliance_screens::AllianceResearch, false, "SetTab(Expertise)",
                                  [](Research& window) { window.SetTab(Research::ViewType::Expertise); });
}

// Works for every status of the player, unlike OnAction: someone already gathering or marching can
// still look at the place.
void UIAllianceBuildingListItem::OnLocation() {
    if (_allianceBuilding && _allianceBuilding->IsActive) GoToBuilding();
}

UIAllianceBuildingListItem* UIAllianceBuildingListItem::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Row", &parent, {1000, kBuildingRowHeight - 10});
    object->AddComponent<Image>()->spriteName = "list_row";
    auto* row = object->AddComponent<UIAllianceBuildingListItem>();
    row->_icon = Weak<Image>(Picture("Icon", object, {150, 150}, {-400, 20}));
    row->_locationButton = Weak<Button>(MakeButton("Location", object, {330, 60}, {-270, -90}, "", 22));
    // The coordinates are the button's own caption, so they disappear with it when Set hides the
    // button of an inactive building.
    row->_coordinates = Weak<Text>(Caption(row->_locationButton.Get()));

    SceneObject* inactive = MakeRect("Inactive", object, {560, 200}, {0, 20});
    row->_inactiveState = Weak<SceneObject>(inactive);
    Localize(Label("No Centre", inactive, {540, 160}, {0, 0}, 28), "AllianceBuildingNoResourceCenter");

    SceneObject* active = MakeRect("Active", object, {560, 200}, {0, 20});
    row->_activeState = Weak<SceneObject>(active);
    row->_title = Weak<Text>(Label("Title", active, {540, 50}, {0, 70}, 30));
    Localize(Label("Reserve Caption", active, {260, 40}, {-140, 15}, 24), "AllianceBuildingReserves");
    row->_reservesValueLabel = Weak<Text>(Label("Reserve", active, {260, 40}, {140, 15}, 24));
    row->_timerLabel = Weak<Text>(Label("Timer", active, {540, 40}, {0, -35}, 24));
    // The marks: a label each, their own objects, hidden until the player's status at an active
    // centre shows one (a row without a centre shows none).
    SceneObject* gathering = MakeRect("Gathering Mark", object, {200, 60}, {380, 0});
    Localize(Label("Text", gathering, {200, 60}, {}, 24), "AllianceBuildingGathering");
    gathering->SetActive(false);
    row->_gathering = Weak<SceneObject>(gathering);
    SceneObject* marching = MakeRect("Marching Mark", object, {200, 60}, {380, 30});
    Localize(Label("Text", marching, {200, 60}, {}, 24), "AllianceBuildingMarching");
    marching->SetActive(false);
    row->_marching = Weak<SceneObject>(marching);
    SceneObject* animation = MakeRect("Marching Animation", object, {60, 60}, {380, -40});
    animation->AddComponent<Image>()->spriteName = "march_indicator";
    animation->SetActive(false);
    row->_marchingIndicatorAnimation = Weak<SceneObject>(animation);

    Button* action = MakeButton("Action", object, {230, 90}, {370, 0}, "", 24);
    row->_actionButton = Weak<Button>(action);
    row->_actionButtonLabel = Weak<Text>(Caption(action));
    // Wired here: a row is built inside a shown list, where it wakes before its parts are set.
    row->Wire();
    return row;
}

// ---- the page

void UIModalAllianceBuildings::Awake() {
    Weak<UIModalAllianceBuildings> self(this);
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            // Closing only switches the page off. The object stays, and the next enabling fetches
            // the buildings again.
            if (UIModalAllianceBuildings* page = self.Get()) page->Object().SetActive(false);
        });
}

void UIModalAllianceBuildings::OnEnable() {
    // The old rows go before the wait, so outdated reserves are not on show until the answer
    // comes.
    RemoveRows();
    // The weak handle is passed as a parameter, which is copied into the coroutine's frame. A
    // capture would live in the lambda object, a temporary that is gone while the routine still
    // waits.
    StartRoutine([](Weak<UIModalAllianceBuildings> self) -> Routine {
        const std::vector<std::shared_ptr<AllianceBuilding>> buildings =
            co_await alliance_buildings::GetAllianceBuildings();
        if (UIModalAllianceBuildings* page = self.Get()) page->SetBuildings(buildings);
    }(Weak<UIModalAllianceBuildings>(this)));
}

void UIModalAllianceBuildings::RemoveRows() {
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    for (SceneObject* child : content->Children()) {
        // Switching the row off first hides it and stops its timer right away, and keeps it out of
        // Rows even if it still hangs under the content for a while.
        child->SetActive(false);
        Destroy(child);
    }
}

void UIModalAllianceBuildings::SetBuildings(const std::vector<std::shared_ptr<AllianceBuilding>>& buildings) {
    // Clears here too, so that each call replaces the rows. A second call would otherwise lay its
    // rows over the first ones.
    RemoveRows();
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    // The rows are placed at -130, -390, -650 and so on. A null entry is skipped before y moves,
    // so it leaves no gap.
    float y = -kBuildingRowHeight / 2;
    for (const auto& building : buildings) {
        if (!building) continue;
        UIAllianceBuildingListItem* row = UIAllianceBuildingListItem::Build(*content);
        if (auto* rect = row->Object().GetComponent<RectTransform>()) {
            // Anchored to the top centre of the content, so that y counts from its upper edge
            // whatever its height.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, y};
        }
        row->Set(building);
        y -= kBuildingRowHeight;
    }
}

// The pointers are good only until the next RemoveRows, which destroys the rows; take them afresh
// instead of storing them.
std::vector<UIAllianceBuildingListItem*> UIModalAllianceBuildings::Rows() const {
    std::vector<UIAllianceBuildingListItem*> rows;
    if (SceneObject* content = _content.Get())
        for (SceneObject* child : content->Children())
            if (auto* row = child->GetComponent<UIAllianceBuildingListItem>();
                row != nullptr && child->ActiveSelf())
                rows.push_back(row);
    return rows;
}

UIModalAllianceBuildings* UIModalAllianceBuildings::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Alliance Buildings", &parent);
    root->AddComponent<Image>()->spriteName = "window_background";
    // Switched off before the component is added, so that it wakes only when first shown. By then
    // the close button is set for Awake to wire, and building the page sends no request.
    root->SetActive(false);
    auto* page = root->AddComponent<UIModalAllianceBuildings>();
    Localize(Label("Title", root, {700, 80}, {0, 880}, 44), "AllianceBuildingsMenuTitle");
    page->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, {1020, 1600}, {0, -40}, 1000);
    // If the scroll has no content the handle stays empty, and RemoveRows, SetBuildings and Rows
    // then do nothing.
    page->_content =
        Weak<SceneObject>(scroll->content.Get() != nullptr ? &scroll->content.Get()->Object() : nullptr);
    return page;
}

}  // namespace bluegray
