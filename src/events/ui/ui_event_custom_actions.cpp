/*
 * Fills and switches the action block that sits in the event details panel, choosing its parts by
 * the event's scope and type. The details hook finds or builds the block, then calls Show or Hide
 * and reserves room above the prize list according to whether the block ended up active. Show
 * first hides the sub-blocks, then turns on those for the event and starts a member request whose
 * reply fills the three rows and may hide the alliance part again. The block must be active before
 * that request starts, because an inactive block starts none and deactivation stops a running one.
 */
#include "events/ui/ui_event_custom_actions.hpp"

#include "core/game/domain_module.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "core/net/response.hpp"
#include "events/loading/event_requests.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_kvk_kingdom_button_listing.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_player_participation_listing.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

using Scope = GameEvent::EventScope;
namespace tj = tolerant_json;

constexpr const char* kCustomActionsName = "Custom Actions";
// The centre of a kingdom, where the super wonder stands, in displayed coordinates.
constexpr int kSuperWonderX = 256;
constexpr int kSuperWonderY = 512;
constexpr float kKingdomButtonWidth = 150;
// Used both as the root's height in Build and, with 10 added, as the room reserved above the prize
// list, so the two change together.
constexpr float kCustomActionsHeight = 470;

void CustomOpenHelp(const std::shared_ptr<GameEvent>& event, const std::string& type) {
    events_screens::OpenEventModalHowItWorks(event, type, {}, "");
}

// Clears the old listeners first, because Show runs again for later events on the same buttons.
// Without that, one tap would also run the actions that captured earlier events. ShowSuperWonder
// uses it for the go-to button as well as for help.
void CustomSetHelp(const Weak<Button>& weak, std::function<void()> action) {
    if (Button* button = weak.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

// Converts before sorting, since the order of the real ids need not be the order of the numbers
// the player sees.
std::vector<std::int32_t> CustomDisplayNumbers(const std::vector<std::int32_t>& realIds) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t id : realIds) numbers.push_back(KingdomsHandler::GetDisplayKingdomId(id));
    std::stable_sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

// Sorts a copy, so callers may pass the numbers in any order: {12, 3} gives the term followed by
// "3, 12". An empty list leaves the term and its trailing blank.
std::string UIEventCustomActions::KvkTitle(const std::vector<std::int32_t>& displayNumbers) {
    std::vector<std::int32_t> sorted = displayNumbers;
    std::stable_sort(sorted.begin(), sorted.end());
    return fmt::format("{} {}", texts::Term("KvkCombatants"), fmt::join(sorted, ", "));
}

std::vector<UIEventKvkKingdomButtonListing*> UIEventCustomActions::KingdomButtons() const {
    std::vector<UIEventKvkKingdomButtonListing*> buttons;
    // ShowKvk deactivates old buttons before destroying them, so the ActiveSelf test leaves them
    // out even if they are still children of the holder.
    if (SceneObject* holder = _kvkKingdomsHolder.Get())
        for (SceneObject* child : holder->Children())
            if (auto* button = child->GetComponent<UIEventKvkKingdomButtonListing>();
                button != nullptr && child->ActiveSelf())
                buttons.push_back(button);
    return buttons;
}

// Every call starts from hidden sub-blocks, so nothing from the previous event's kind stays
// visible. The kingdoms holder and the alliance status are hidden separately from their parent
// because ShowKvk turns each back on only under its own condition.
void UIEventCustomActions::Show(std::shared_ptr<GameEvent> gameEvent) {
    _activeEvent = std::move(gameEvent);
    for (const Weak<SceneObject>* block :
         {&_kvkCustomActions, &_allianceCustomActions, &_superWonderCustomActions, &_kvkAllianceStatus,
          &_kvkKingdomsHolder, &_miniWonderCustomActions})
        views::Show(*block, false);
    if (Button* viewAll = _viewAllMembersButton.Get()) {
        viewAll->onClick.RemoveAllListeners();
        // Captures nothing, so the listener does not depend on this component's lifetime. The full
        // list relies on the members that IGetEventsMembers stored in Game.
        viewAll->onClick.AddListener([] {
            if (auto* screens = ServiceLocator::Get<ScreenManager>())
                screens->ShowScreen(events_screens::MemberListing, false);
        });
    }
    if (!_activeEvent) return;
    // Mini wonders are told apart by type, not by scope, because they are handled under both the
    // user and the alliance scope. In the alliance scope the help block and the member rows show
    // side by side.
    const bool miniWonders = _activeEvent->Type == "miniWonders";
    switch (_activeEvent->GameEventScope) {
        case Scope::UserEvent:
            if (!miniWonders) return;
            Object().SetActive(true);
            ShowMiniWonder();
            return;
        case Scope::AllianceEvent:
            views::Show(_allianceCustomActions, true);
            // The order matters here and in the cases below: GetEventsMembers returns at once
            // while the object is inactive, so activation has to come first.
            Object().SetActive(true);
            GetEventsMembers();
            if (miniWonders) ShowMiniWonder();
            return;
        case Scope::KVKEvent:
            ShowKvk();
            views::Show(_allianceCustomActions, true);
            Object().SetActive(true);
            GetEventsMembers();
            return;
        case Scope::SuperWonder:
            ShowSuperWonder();
            views::Show(_allianceCustomActions, true);
            Object().SetActive(true);
            GetEventsMembers();
            return;
        case Scope::ShopEvent:
        case Scope::AvA:
            // These have screens of their own; the block does not serve them.
            Hide();
            return;
        default:
            return;
    }
}

void UIEventCustomActions::ShowMiniWonder() {
    views::Show(_miniWonderCustomActions, true);
    // The listener holds its own shared pointer, so the help opens for the event shown when the
    // button was set up and that event stays alive until the listener is replaced.
    std::shared_ptr<GameEvent> event = _activeEvent;
    CustomSetHelp(_miniWonderHowItWorks, [event] { CustomOpenHelp(event, "miniWonders"); });
}

void UIEventCustomActions::ShowKvk() {
    // The cast gives null when the event is not a KvKGameEvent; the title then carries no numbers
    // and no kingdom buttons are made.
    const auto* kvk = dynamic_cast<const KvKGameEvent*>(_activeEvent.get());
    views::SetText(_kvkTitle, KvkTitle(kvk != nullptr ? CustomDisplayNumbers(kvk->AllKingdoms)
                                                      : std::vector<std::int32_t>{}));
    std::shared_ptr<GameEvent> event = _activeEvent;
    CustomSetHelp(_kvkHowItWorks, [event] { CustomOpenHelp(event, ""); });
    if (_activeEvent->IsKillEvent()) {
        views::SetText(_kvkDescription, texts::Term("KvkDescriptionKill"));
        SceneObject* holder = _kvkKingdomsHolder.Get();
        UIEventKvkKingdomButtonListing* prefab = _kvkKingdomsButtonPrefab.Get();
        if (holder != nullptr) {
            // Buttons from an earlier kill event are removed first, otherwise the new row would be
            // laid over them. The template is safe from this loop because Build keeps it under a
            // different parent.
            for (SceneObject* child : holder->Children()) {
                child->SetActive(false);
                Destroy(child);
            }
            holder->SetActive(true);
            const std::vector<std::int32_t> others =
                kvk != nullptr ? CustomDisplayNumbers(kvk->OtherKingdoms()) : std::vector<std::int32_t>{};
            // Centres the row on the holder. With three kingdoms start is -150 and the buttons
            // stand at -150, 0 and 150; with two they stand at -75 and 75. The value is read only
            // inside the loop, which does not run for an empty list.
            const float start = -kKingdomButtonWidth * static_cast<float>(others.size() - 1) / 2;
            for (std::size_t i = 0; prefab != nullptr && i < others.size(); ++i) {
                SceneObject* copy = InstantiateWithReferences(prefab->Object(), holder);
                copy->SetActive(true);
                if (auto* rect = copy->GetComponent<RectTransform>())
                    rect->anchoredPosition = {start + kKingdomButtonWidth * static_cast<float>(i), 0};
                copy->GetComponent<UIEventKvkKingdomButtonListing>()->Set(others[i], false);
            }
        }
    } else {
        views::SetText(_kvkDescription, texts::Term("KvkDescription"));
    }
    const GameEventComponent* alliance = UIEventListing::PartsOf(*_activeEvent).alliance;
    // Without an alliance component the status stays hidden, as Show left it. A rank below 1 is
    // shown as "-" instead of a number.
    if (alliance != nullptr) {
        views::Show(_kvkAllianceStatus, true);
        views::SetText(_kvkAlliancePoints, Utils::FormatNumber(alliance->Points()));
        views::SetText(_kvkAllianceRank,
                       alliance->Rank < 1 ? std::string("-") : Utils::FormatNumber(alliance->Rank));
    }
    views::Show(_kvkCustomActions, true);
}

void UIEventCustomActions::ShowSuperWonder() {
    std::shared_ptr<GameEvent> event = _activeEvent;
    CustomSetHelp(_superWonderHowItWorks, [event] { CustomOpenHelp(event, ""); });
    views::SetInteractable(_superWonderButton, _activeEvent->State() != BasicEvent::EventState::Finished);
    // The go-to listener holds the component weakly, so a tap after its destruction does nothing.
    Weak<UIEventCustomActions> self(this);
    CustomSetHelp(_superWonderButton, [self] {
        if (UIEventCustomActions* actions = self.Get()) actions->GoToSuperWonder();
    });
    views::Show(_superWonderCustomActions, true);
}

void UIEventCustomActions::Hide() {
    Object().SetActive(false);
}

void UIEventCustomActions::OnDisable() {
    _membersRoutine.Stop();
}

// Screens close before the start check, so a tap at or before StartDate closes them and leaves the
// map where it is. The check reads the super wonder event in Game, not the event last shown, and
// nothing after HideAll touches this component's members. Without a SuperKingdom the map call gets
// -1 as the kingdom.
void UIEventCustomActions::GoToSuperWonder() {
    if (auto* screens = ServiceLocator::Get<ScreenManager>()) screens->HideAll();
    const auto& wonder = Game::Instance().SuperWonderEvent;
    const bool active = wonder && Clock::ServerNow() > wonder->StartDate;
    if (!active) return;
    const auto& kingdom = Game::Instance().SuperKingdom;
    Ports::Get<MapPort>().GoToMapCoordinates(kSuperWonderX, kSuperWonderY,
                                             kingdom ? kingdom->DisplayKingdomID : -1);
}

void UIEventCustomActions::GetEventsMembers() {
    if (!_activeEvent || !Object().ActiveInHierarchy()) return;
    // Stops the earlier request so that a late reply for the previous event cannot overwrite the
    // rows of the current one.
    _membersRoutine.Stop();
    _membersRoutine = StartRoutine(IGetEventsMembers(_activeEvent));
}

// Takes the event by value, so it stays alive across the wait even if Show replaces _activeEvent
// meanwhile. Scopes without a member request end before anything is sent.
Routine UIEventCustomActions::IGetEventsMembers(std::shared_ptr<GameEvent> event) {
    Response response;
    switch (event->GameEventScope) {
        case Scope::AllianceEvent:
        case Scope::KVKEvent:
        case Scope::BattleRoyaleEvent:
            co_await EventRequests::GetAllianceEventMembers(response, event->Id);
            break;
        case Scope::SuperWonder:
            co_await EventRequests::GetAllianceSuperWonderEventMembers(response);
            break;
        default:
            co_return;
    }
    if (response.Code() == static_cast<std::int32_t>(ResponseCode::Fail)) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
        log::Error("[events] the event's members were refused: {}",
                   boost::json::serialize(response.Message()));
        co_return;
    }
    // Any code other than Fail and Success ends quietly: no toast, and the stored members and the
    // rows stay as they were.
    if (response.Code() != static_cast<std::int32_t>(ResponseCode::Success)) co_return;
    const JsonNode* members = tj::Member(response.Message(), "members");
    const JsonArray* list = members != nullptr ? members->if_array() : nullptr;
    // A reply without a "members" array clears the stored list, so the full list cannot keep
    // another event's members.
    Game::Instance().AllianceEventMembers = list != nullptr ? std::optional<JsonArray>(*list) : std::nullopt;
    // The emptiness test must come before front(), which needs at least one element. Hiding this
    // block also hides the View All button, which is its child.
    views::Show(_allianceCustomActions, list != nullptr && !list->empty() && !list->front().is_null());
    if (list == nullptr) co_return;
    const Weak<UIPlayerParticipationListing>* rows[] = {&_member1, &_member2, &_member3};
    for (std::size_t i = 0; i < 3; ++i) {
        UIPlayerParticipationListing* row = rows[i]->Get();
        if (row == nullptr) continue;
        // Each row is reset before it is filled, so rows past the end of the list keep nothing
        // from the previous event: with two members, the third row is only reset.
        row->Reset();
        if (i < list->size()) row->Set((*list)[i]);
    }
}

// ---- the block and the hook

UIEventCustomActions* UIEventCustomActions::Build(SceneObject& panel) {
    using namespace views;
    // The two halves are 480 wide and placed 500 apart, which leaves a gap of 20 between them. The
    // three left blocks share one place, as an event shows at most one of them.
    SceneObject* root = MakeRect(kCustomActionsName, &panel, {1000, kCustomActionsHeight}, {0, 75});
    root->AddComponent<Image>()->color = Utils::HexToColor("1E1A14");
    auto* actions = root->AddComponent<UIEventCustomActions>();
    const Color gold = Utils::HexToColor("FFCE54");

    // Left: the kind's own block.
    SceneObject* kvk = MakeRect("KvK", root, {480, 450}, {-250, 0});
    actions->_kvkCustomActions = Weak<SceneObject>(kvk);
    actions->_kvkTitle = Weak<Text>(Label("Title", kvk, {380, 50}, {-40, 195}, 26, gold));
    actions->_kvkHowItWorks = Weak<Button>(MakeButton("How It Works", kvk, {70, 70}, {200, 195}, "?", 34));
    Text* description = Label("Description", kvk, {460, 110}, {0, 105}, 22);
    description->enableAutoSizing = true;
    description->fontSizeMin = 12;
    description->fontSizeMax = 22;
    actions->_kvkDescription = Weak<Text>(description);
    SceneObject* status = MakeRect("Alliance Status", kvk, {460, 80}, {0, 5});
    actions->_kvkAllianceStatus = Weak<SceneObject>(status);
    Localize(Label("Points Label", status, {220, 34}, {-115, 20}, 20), "AlliancePoints");
    Localize(Label("Rank Label", status, {220, 34}, {115, 20}, 20), "AllianceRank");
    actions->_kvkAlliancePoints = Weak<Text>(Label("Points", status, {220, 40}, {-115, -20}, 26));
    actions->_kvkAllianceRank = Weak<Text>(Label("Rank", status, {220, 40}, {115, -20}, 26));
    SceneObject* kingdoms = MakeRect("Kingdoms", kvk, {460, 80}, {0, -90});
    actions->_kvkKingdomsHolder = Weak<SceneObject>(kingdoms);
    // The inactive parent keeps the template button from being drawn. The button is 140 wide
    // against a step of 150 in ShowKvk, which leaves 10 between neighbours.
    SceneObject* templates = MakeRect("Templates", root);
    templates->SetActive(false);
    Button* kingdomButton = MakeButton("Kingdom Button", templates, {140, 70}, {}, "K", 22);
    auto* kingdomListing = kingdomButton->Object().AddComponent<UIEventKvkKingdomButtonListing>();
    kingdomListing->_button = Weak<Button>(kingdomButton);
    kingdomListing->_label = Weak<Text>(Caption(kingdomButton));
    actions->_kvkKingdomsButtonPrefab = Weak<UIEventKvkKingdomButtonListing>(kingdomListing);

    SceneObject* wonder = MakeRect("Super Wonder", root, {480, 450}, {-250, 0});
    actions->_superWonderCustomActions = Weak<SceneObject>(wonder);
    actions->_superWonderButton = Weak<Button>(
        MakeButton("Go To Super Wonder", wonder, {340, 90}, {-30, 80}, TermKey{"GoToSuperWonder"}, 24));
    actions->_superWonderHowItWorks =
        Weak<Button>(MakeButton("How It Works", wonder, {70, 70}, {200, 195}, "?", 34));

    SceneObject* mini = MakeRect("Mini Wonder", root, {480, 450}, {-250, 0});
    actions->_miniWonderCustomActions = Weak<SceneObject>(mini);
    actions->_miniWonderHowItWorks =
        Weak<Button>(MakeButton("How It Works", mini, {70, 70}, {200, 195}, "?", 34));

    // Right: the alliance's three best members.
    SceneObject* alliance = MakeRect("Alliance Members", root, {480, 450}, {250, 0});
    actions->_allianceCustomActions = Weak<SceneObject>(alliance);
    Weak<UIPlayerParticipationListing>* members[] = {&actions->_member1, &actions->_member2,
                                                     &actions->_member3};
    // Rows are 70 high in steps of 80, at 180, 100 and 20, with View All below them at -120.
    for (int i = 0; i < 3; ++i) {
        SceneObject* row = MakeRect(fmt::format("Member {}", i + 1), alliance, {460, 70},
                                    {0, 180 - 80 * static_cast<float>(i)});
        auto* listing = row->AddComponent<UIPlayerParticipationListing>();
        listing->_name = Weak<Text>(Label("Name", row, {250, 50}, {-95, 0}, 24));
        listing->_points = Weak<Text>(Label("Points", row, {120, 50}, {95, 0}, 24, gold));
        listing->_button = Weak<Button>(MakeButton("Message", row, {70, 60}, {195, 0}, "@", 26));
        listing->Reset();
        *members[i] = Weak<UIPlayerParticipationListing>(listing);
    }
    actions->_viewAllMembersButton =
        Weak<Button>(MakeButton("View All", alliance, {300, 80}, {0, -120}, TermKey{"ViewAll"}, 26));

    for (SceneObject* block : {kvk, wonder, mini, alliance}) block->SetActive(false);
    // Starts inactive, so the hook reserves no room until Show activates the block.
    root->SetActive(false);
    return actions;
}

void UIEventCustomActions::InstallHook(DomainContext& context) {
    context.SetHook(UIEventDetails::KindHooks, UIEventDetails::KindPanel::CustomActions,
                    [](const UIEventDetails::KindCall& call) {
                        SceneObject& panel = call.panel.Object();
                        UIEventCustomActions* actions = nullptr;
                        // Looks for a block built by an earlier call, so each panel gets one block
                        // that is reused for later events.
                        for (SceneObject* child : panel.Children())
                            if ((actions = child->GetComponent<UIEventCustomActions>()) != nullptr) break;
                        if (actions == nullptr) actions = Build(panel);
                        // The reserved room follows the block's real state and not call.show,
                        // because Show itself hides the block for shop and
                        // alliance-versus-alliance events. An active block reserves 480, an
                        // inactive one 0.
                        if (call.show) {
                            actions->Show(call.event);
                        } else {
                            actions->Hide();
                        }
                        // The prize list starts under the block while it shows.
                        call.panel.ReserveTop(actions->Object().ActiveSelf() ? kCustomActionsHeight + 10 : 0);
                    });
}

}  // namespace bluegray
