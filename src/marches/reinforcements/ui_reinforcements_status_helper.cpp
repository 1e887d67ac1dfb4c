// The reinforcement status view and the garrison view that shows it for the player's city.
#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/reinforcements_reading.hpp"
#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

using reinforcements_view::ReinforcementsType;

// Shows the reinforcements of one place: LoadView stores the place, gathers the game state into a
// StatusInputs, lets DescribeStatusView decide what is visible, and builds one row for the
// stationed troops and one for those on their way. The separate reinforcement list reads these
// same static fields, so the view loaded last decides what that list shows. The buttons act on the
// result of that last load. The garrison window hosts the view, loading it for the player's city
// when shown and again on reinforcement updates.
ReinforcementsType UIReinforcementsStatusHelper::ReinforcementsViewType = ReinforcementsType::Player;
std::uint64_t UIReinforcementsStatusHelper::WonderId = 0;
std::int32_t UIReinforcementsStatusHelper::WonderType = 0;

// Rebuilds the view on each call; the old rows go first, so repeated loads do not pile up. The
// place is stored before the rules run, and a lacking user, GameManager or content only leaves its
// part out.
void UIReinforcementsStatusHelper::LoadView(ReinforcementsType type, std::uint64_t wonderId,
                                            std::int32_t wonderType, WonderStatus wonderStatus) {
    RemoveListedReinforcements();
    ReinforcementsViewType = type;
    WonderId = wonderId;
    WonderType = wonderType;
    _placeType = type;
    reinforcements::ViewedWonderId() = wonderId;

    Game& game = Game::Instance();
    ReinforcementsManager& manager = *game.Reinforcements;
    reinforcements_view::StatusInputs inputs;
    inputs.type = type;
    inputs.wonderType = wonderType;
    inputs.wonderStatus = wonderStatus;
    // Without a user the id is 0 and inAlliance is false.
    inputs.playerId = game.m_User ? game.m_User->Id : 0;
    inputs.inAlliance = game.m_User && game.m_User->IsInAlliance();
    // The inputs borrow raw pointers for the one call below. wonderDetails is null when the game
    // holds none, and both march lists keep their default without a GameManager.
    inputs.manager = &manager;
    inputs.wonderDetails = game.WonderDetails.get();
    GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (controller != nullptr) {
        inputs.playerIncoming = &controller->PlayerIncomingMarches();
        inputs.wonderIncoming = &controller->WonderIncomingMarches;
    }
    _shown = reinforcements_view::DescribeStatusView(inputs);
    _reinforceEnabled = _shown.reinforceEnabled;
    views::Show(_wonderPanel, _shown.showWonderPanel);

    SceneObject* content = _content.Get();
    if (content != nullptr && !_shown.stationed.empty()) {
        ExpandableListItemData row;
        row.title = texts::Term("GarrisonedTroops");
        row.troopAmount = _shown.stationedAmount;
        row.troops = _shown.stationed;
        row.particlesSortingOrder = 151;
        row.expanded = true;
        UIExpandableTroopsItem::Create(*content)->Setup(std::move(row));
    }
    if (content != nullptr && _shown.hasIncomingReinforcement) {
        // Runs before the row is filled, because row.troops is read from the manager's
        // AggregatedIncomingReinforcements, while the amount comes from _shown.
        reinforcements::GetAggregatedIncomingReinforcements(manager, _shown.incoming);
        ExpandableListItemData row;
        row.title = texts::Term("EnRouteTroops");
        row.troopAmount = _shown.incomingAmount;
        row.troops = manager.AggregatedIncomingReinforcements->troops;
        row.particlesSortingOrder = 151;
        row.showParticles = true;
        row.expanded = true;
        UIExpandableTroopsItem::Create(*content)->Setup(std::move(row));
    }
    if (content != nullptr) {
        for (UIExpandableTroopsItem* item : Rows()) {
            // The callback outlives this call, so it holds the content weakly: a resize after the
            // content is gone does nothing.
            const Weak<SceneObject> list(content);
            item->onResized = [list] {
                if (SceneObject* c = list.Get()) reinforcements_view::StackRows(*c);
            };
        }
        // The first layout is done here, once both rows exist; later ones follow from onResized.
        reinforcements_view::StackRows(*content);
    }
    views::Show(_emptyScreen, _shown.showEmpty);
    views::SetText(_emptyText, texts::Term(_shown.emptyTerm));
    views::Show(_viewDetails, _shown.showDetails);
    views::Show(_sendAllHome, _shown.showSendAllHome);
    views::Show(_reinforce, _shown.showReinforce);
    if (ScaleButton* reinforce = _reinforce.Get()) reinforce->SetState(_reinforceEnabled, false);
}

// Children go at once, not at the end of the frame: LoadView adds new rows to the same content
// right after, and Rows and StackRows must not meet the old ones.
void UIReinforcementsStatusHelper::RemoveListedReinforcements() {
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    for (SceneObject* child : content->Children()) DestroyImmediate(child);
}

// Collects the rows by component, skipping other children. The pointers are not owned and dangle
// after RemoveListedReinforcements, so fetch them anew after a load.
std::vector<UIExpandableTroopsItem*> UIReinforcementsStatusHelper::Rows() const {
    std::vector<UIExpandableTroopsItem*> rows;
    if (SceneObject* content = _content.Get()) {
        for (SceneObject* child : content->Children())
            if (auto* row = child->GetComponent<UIExpandableTroopsItem>()) rows.push_back(row);
    }
    return rows;
}

// Drops the rows but keeps the static place and _shown. Enabling the view again does not refill
// it; that takes another LoadView.
void UIReinforcementsStatusHelper::OnDisable() {
    RemoveListedReinforcements();
}

// No place is passed along: the list takes it from the static ReinforcementsViewType and WonderId.
void UIReinforcementsStatusHelper::OnViewDetails() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Show("Reinforcements List");
}

// Uses the static WonderId of the last load, which is 0 when the garrison window loaded the view.
void UIReinforcementsStatusHelper::OnSendAllReinforcementsHome() {
    reinforcements::SendReinforcementsHome(WonderId);
}

void UIReinforcementsStatusHelper::OnReinforce() {
    // The flag is tested here as well as in the button's state, so a direct call cannot open the
    // window while reinforcing is off.
    if (!_reinforceEnabled) {
        ShowReinforceNotification();
        return;
    }
    const Game& game = Game::Instance();
    // The march goes to the map's active target, not to a position kept by this view. Without a
    // target the position is a default GridVector, and without wonder details the capacity is 0.
    const auto target = Ports::Get<MapTargetsPort>().ActiveTarget();
    MilitaryManager::ShowReinforceWindow(target ? target->position : GridVector{},
                                         game.WonderDetails ? game.WonderDetails->TroopCapacity : 0);
}

void UIReinforcementsStatusHelper::ShowReinforceNotification() {
    UINotification* toasts = UINotification::Instance();
    if (toasts == nullptr) return;
    std::string text = texts::Term("ErrorWonderReinforceProtected");
    // The wonder's name: the term "WonderName" followed by its type.
    const std::string name = texts::Term(fmt::format("WonderName{}", WonderType));
    // 15 is the length of "{BUILDING_NAME}" with its braces; change both together. With WonderType
    // 3 the term "WonderName3" takes its place. Only the first occurrence is replaced, and a text
    // without it is shown unchanged.
    if (const auto at = text.find("{BUILDING_NAME}"); at != std::string::npos) text.replace(at, 15, name);
    toasts->Show(texts::Term("Error"), text, "error_icon");
}

// Positions are offsets from the frame's centre. With a height of 1240, top is 620, the scroll
// area is 1080 high around y = 60 (from 600 down to -480), and the buttons are centred at -550,
// reaching up to -500, which leaves a gap of 20.
UIReinforcementsStatusHelper* UIReinforcementsStatusHelper::Create(SceneObject& parent, Vector2 size,
                                                                   Vector2 at) {
    using namespace views;
    SceneObject* frame = MakeRect("Reinforcements Status", &parent, size, at);
    auto* helper = frame->AddComponent<UIReinforcementsStatusHelper>();
    const float top = size.y / 2;
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", frame, {size.x, size.y - 160}, {0, 80 - 20}, 980);
    helper->_content = Weak<SceneObject>(&scroll->content.Get()->Object());
    // Placed under the frame and not in the scroll content, since RemoveListedReinforcements
    // destroys everything in there.
    SceneObject* empty = MakeRect("Empty", frame, {900, 200}, {0, top - 300});
    Text* emptyText = Label("Text", empty, {900, 120}, {0, 0}, 32);
    emptyText->alignment = Text::Alignment::Center;
    helper->_emptyScreen = Weak<SceneObject>(empty);
    helper->_emptyText = Weak<Text>(emptyText);
    SceneObject* wonderPanel = MakeRect("Wonder Panel", frame, {size.x, 10}, {0, top});
    wonderPanel->SetActive(false);
    helper->_wonderPanel = Weak<SceneObject>(wonderPanel);
    const float buttons = -size.y / 2 + 70;
    Button* details = MakeButton("View Details", frame, {300, 100}, {-320, buttons}, TermKey{"ViewDetails"});
    Button* sendHome = MakeButton("Send All Home", frame, {300, 100}, {0, buttons}, TermKey{"SendAllHome"});
    auto* reinforce =
        MakeButton<ScaleButton>("Reinforce", frame, {300, 100}, {320, buttons}, TermKey{"Reinforce"});
    helper->_viewDetails = Weak<Button>(details);
    helper->_sendAllHome = Weak<Button>(sendHome);
    helper->_reinforce = Weak<ScaleButton>(reinforce);
    // The listeners hold the helper weakly, so a click that arrives after its destruction is
    // ignored.
    const Weak<UIReinforcementsStatusHelper> self(helper);
    details->onClick.AddListener([self] {
        if (UIReinforcementsStatusHelper* h = self.Get()) h->OnViewDetails();
    });
    sendHome->onClick.AddListener([self] {
        if (UIReinforcementsStatusHelper* h = self.Get()) h->OnSendAllReinforcementsHome();
    });
    // The second action shows the same notice that OnReinforce falls back to when
    // _reinforceEnabled is false.
    reinforce->SetButtonActions(
        [self] {
            if (UIReinforcementsStatusHelper* h = self.Get()) h->OnReinforce();
        },
        [self] {
            if (UIReinforcementsStatusHelper* h = self.Get()) h->ShowReinforceNotification();
        });
    return helper;
}

// ---- the garrison view

void UIWindowGarrison::LoadView() {
    // Also sets the static WonderId and WonderType back to 0, so a list opened from here no longer
    // follows a wonder viewed earlier.
    if (UIReinforcementsStatusHelper* status = _status.Get())
        status->LoadView(ReinforcementsType::Player, 0, 0, reinforcements_view::WonderStatus::Protected);
}

void UIWindowGarrison::OnShow() {
    BaseScreen::OnShow();
    const Weak<UIWindowGarrison> self(this);
    // Subscribed on each showing and replaced by an empty Subscription in OnHide, so updates
    // reload the rows only while the window is shown.
    _updates = GameManager::OnUpdateReinforcements.Subscribe([self] {
        if (UIWindowGarrison* window = self.Get()) window->LoadView();
    });
    LoadView();
}

void UIWindowGarrison::OnHide() {
    // The subscription goes before the rows; in the other order an update could fill the list
    // again while the window is closing.
    _updates = Subscription();
    if (UIReinforcementsStatusHelper* status = _status.Get()) status->RemoveListedReinforcements();
    BaseScreen::OnHide();
}

// _status is set here, before any showing; while it is empty, LoadView and OnHide skip the status
// view.
SceneObject* UIWindowGarrison::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowGarrison>();
    // Laid out in the details window's content frame (1080 x 1300).
    window->_status =
        Weak<UIReinforcementsStatusHelper>(UIReinforcementsStatusHelper::Create(*root, {1000, 1240}, {0, 0}));
    return root;
}

}  // namespace bluegray
