/*
 * Fills two panels with a row per blocked player and takes a row away once that player is
 * unblocked. On enable, either panel copies its template row for the users read from GameManager,
 * records the copy in blockedUsersGo by user id and subscribes to UnblockUserEvent. A row's button
 * sends the request through MailActions::UnblockUser and leaves the row alone; the event then
 * reaches OnUnblockUser, which finds the row by that id. On disable the table and the subscription
 * are dropped, so the next showing starts from the controller's table again. Both Build functions
 * return a panel whose root is still inactive.
 */
#include "mail/ui/ui_blocked_users.hpp"

#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/mail_actions.hpp"
#include "model/state/blocked_user.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The distance from one row's centre to the next. The template rows are 10 less in height, 90,
// which leaves a gap of 10 between neighbours.
constexpr float kBlockedRowHeight = 100;

// The controller's table in its order; none without a controller.
std::vector<std::shared_ptr<BlockedUser>> ListedBlockedUsers() {
    // Holds copies of the shared pointers, so the panels' loops do not walk the controller's own
    // table and the users stay alive while rows are made from them. Null entries are left out, so
    // callers use the users unchecked.
    std::vector<std::shared_ptr<BlockedUser>> users;
    if (const GameManager* controller = GameManager::Instance()) {
        for (const auto& [id, user] : controller->blockedUsers) {
            if (user) users.push_back(user);
        }
    }
    return users;
}

// A missing controller counts as nobody blocked, so the panels then show their empty state and not
// a blank list.
bool NoneBlocked() {
    const GameManager* controller = GameManager::Instance();
    return controller == nullptr || controller->blockedUsers.empty();
}

// An id without a row does nothing. The object is destroyed before the entry is erased, because
// `row` points into the table and must not be used after Erase. An entry whose object is already
// gone is still erased.
void DestroyBlockedRow(OrderedTable<std::uint64_t, Weak<SceneObject>>& rows, std::uint64_t userId) {
    if (Weak<SceneObject>* row = rows.Find(userId)) {
        if (SceneObject* object = row->Get()) Destroy(object);
        rows.Erase(userId);
    }
}

}  // namespace

// ---- the canvas panel

std::string UIModalBlockedUsers::RowText(const std::string& allianceAcronym, const std::string& userName) {
    if (allianceAcronym.empty()) return Utils::EscapeRichText(userName);
    // The joined text is escaped as a whole, because the tag's own angle brackets could otherwise
    // pass for rich text markup. Tag "ABC" and name "Ann" give "<ABC> Ann" before escaping.
    return Utils::EscapeRichText("<" + allianceAcronym + "> " + userName);
}

// Removes whatever lies under the scroll's content, whether or not the table knows it, so a new
// showing starts from an empty list. The table is cleared even without a scroller.
void UIModalBlockedUsers::DestroyRows() {
    if (ScrollRect* scroll = _scroller.Get()) {
        if (RectTransform* content = scroll->content.Get()) {
            for (SceneObject* child : content->Object().Children()) DestroyImmediate(child);
        }
    }
    blockedUsersGo.Clear();
}

void UIModalBlockedUsers::OnEnable() {
    DestroyRows();
    // Subscribed ahead of the early return below, so a panel without content or template still
    // updates its empty state. The handler holds a bare `this`, which is why OnDisable has to drop
    // the subscription.
    unblocked_ = GameManager::UnblockUserEvent.Subscribe([this](std::uint64_t id) { OnUnblockUser(id); });
    views::Show(_noBlockedUsers, NoneBlocked());
    ScrollRect* scroll = _scroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    const UIComponentDynamicValuesRow* prototype = _template.Get();
    if (content == nullptr || prototype == nullptr) return;
    // The first centre lies half a row below the content's top and the next ones 100 lower each:
    // -50, -150, -250.
    float y = -kBlockedRowHeight / 2;
    for (const auto& user : ListedBlockedUsers()) {
        SceneObject* object = InstantiateWithReferences(prototype->Object(), &content->Object());
        object->SetName(user->UserName());
        object->SetActive(true);
        if (auto* rect = object->GetComponent<RectTransform>()) {
            // Both anchors sit at the middle of the content's top edge, so y counts down from the
            // top whatever height the content gets after the loop.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, y};
        }
        y -= kBlockedRowHeight;
        // Copied out so that the click handler needs neither the user object nor this panel.
        const std::uint64_t id = user->UserId();
        if (auto* row = object->GetComponent<UIComponentDynamicValuesRow>())
            row->SetForUserDisplay(RowText(user->AllianceAcronym(), user->UserName()),
                                   texts::Term("UnblockUser"), "",
                                   [id] { mail::MailActions::UnblockUser(id); });
        blockedUsersGo.Set(id, Weak<SceneObject>(object));
    }
    // After n rows y is -50 - 100n, so the height comes to 100n: three rows leave y at -350 and
    // give 350 - 50 = 300, and no rows give 0.
    content->sizeDelta.y = -y - kBlockedRowHeight / 2;
}

void UIModalBlockedUsers::OnDisable() {
    DestroyRows();
    // Assigning an empty Subscription ends the old one, so an unblock that happens while the panel
    // is hidden does not reach it.
    unblocked_ = Subscription();
}

void UIModalBlockedUsers::OnUnblockUser(std::uint64_t userId) {
    DestroyBlockedRow(blockedUsersGo, userId);
    // Read from the controller's table and not from the rows left here, so the user must have left
    // that table by the time the event is raised for the empty state to show.
    views::Show(_noBlockedUsers, NoneBlocked());
}

UIModalBlockedUsers* UIModalBlockedUsers::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Blocked Users", &parent, {1000, 1200});
    // Inactive while it is put together, so OnEnable does not run before the scroller and the
    // template are set.
    root->SetActive(false);
    auto* panel = root->AddComponent<UIModalBlockedUsers>();
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", root, {1000, 1200}, {});
    panel->_scroller = Weak<ScrollRect>(scroll);
    SceneObject* empty = MakeRect("No Blocked Users", root, {900, 120});
    Text* emptyText = Label("Text", empty, {900, 120}, {}, 32);
    emptyText->alignment = Text::Alignment::Center;
    Localize(emptyText, "NoBlockedUsers");
    panel->_noBlockedUsers = Weak<SceneObject>(empty);
    SceneObject* templates = MakeRect("Templates", root, {});
    // The inactive parent keeps the template row out of sight; copies go under the scroll's
    // content instead and so can show.
    templates->SetActive(false);
    SceneObject* rowObject = MakeRect("Row", templates, {960, kBlockedRowHeight - 10});
    auto* row = rowObject->AddComponent<UIComponentDynamicValuesRow>();
    row->_itemName = Weak<Text>(Label("Name", rowObject, {600, kBlockedRowHeight - 10}, {-170, 0}, 30));
    Button* unblock = MakeButton("Unblock", rowObject, {280, 80}, {330, 0}, "");
    row->_button = Weak<Button>(unblock);
    row->_buttonText = Weak<Text>(Caption(unblock));
    row->_icon = Weak<Image>(Picture("Icon", rowObject, {70, 70}, {-430, 0}));
    panel->_template = Weak<UIComponentDynamicValuesRow>(row);
    return panel;
}

// ---- the older panel's row

std::string UIBlockedUser::RowText(const std::string& allianceAcronym, const std::string& name) {
    if (allianceAcronym.empty()) return Utils::EscapeRichText(name);
    return Utils::EscapeRichText("<" + allianceAcronym + ">" + name);
}

// A copied row would still refer to the template's label and button, and Set would then write into
// the template. This points both at the copy's own parts; a further reference to a part of the row
// needs its own line here.
void UIBlockedUser::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(userName, originalRoot, copyRoot);
    RetargetToCopy(unblockButton, originalRoot, copyRoot);
}

void UIBlockedUser::Set(const std::string& allianceAcronym, const std::string& name, std::uint64_t id) {
    views::SetText(userName, RowText(allianceAcronym, name));
    // UnblockUser reads this at the click, so a refilled row acts for its latest player.
    userId = id;
    if (Button* button = unblockButton.Get()) {
        // Removed first, so a row filled twice does not send its request twice for one click.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { UnblockUser(); });
    }
}

void UIBlockedUser::UnblockUser() {
    mail::MailActions::UnblockUser(userId);
}

// ---- the older panel

void UIBlockedUsers::OnEnable() {
    views::Show(noBlockedUsersStatus, NoneBlocked());
    SceneObject* list = grid.Get();
    const UIBlockedUser* prototype = blockedUserTemplate.Get();
    if (list != nullptr && prototype != nullptr) {
        for (const auto& user : ListedBlockedUsers()) {
            SceneObject* object = InstantiateWithReferences(prototype->Object(), list);
            object->SetName(user->UserName());
            object->SetActive(true);
            if (auto* row = object->GetComponent<UIBlockedUser>())
                row->Set(user->AllianceAcronym(), user->UserName(), user->UserId());
            // Stretched to the anchor's width, 20 in from each edge.
            if (auto* rect = object->GetComponent<RectTransform>()) {
                rect->anchorMin = {0, 1};
                rect->anchorMax = {1, 1};
                rect->pivot = {0.5f, 0.5f};
                rect->sizeDelta = {-40, kBlockedRowHeight - 10};
            }
            blockedUsersGo.Set(user->UserId(), Weak<SceneObject>(object));
        }
    }
    Reposition();
    unblocked_ = GameManager::UnblockUserEvent.Subscribe([this](std::uint64_t id) { OnUnblockUser(id); });
}

void UIBlockedUsers::OnDisable() {
    // During shutdown the row objects are left alone; the table and the subscription are dropped
    // in either case.
    if (!GameManager::isShuttingDown) {
        if (SceneObject* list = grid.Get()) {
            for (SceneObject* child : list->Children()) DestroyImmediate(child);
        }
    }
    blockedUsersGo.Clear();
    unblocked_ = Subscription();
}

// Lays the rows out in the table's order, so those below a removed row move up: of rows at -50,
// -150 and -250, losing the middle one leaves -50 and -150. An entry whose object is gone takes no
// space. The offsets count from the grid's top edge because of the anchors OnEnable gives the
// rows.
void UIBlockedUsers::Reposition() {
    float y = -kBlockedRowHeight / 2;
    for (const auto& [id, row] : blockedUsersGo) {
        SceneObject* object = row.Get();
        if (object == nullptr) continue;
        if (auto* rect = object->GetComponent<RectTransform>()) rect->anchoredPosition = {0, y};
        y -= kBlockedRowHeight;
    }
}

void UIBlockedUsers::OnUnblockUser(std::uint64_t userId) {
    DestroyBlockedRow(blockedUsersGo, userId);
    Reposition();
}

UIBlockedUsers* UIBlockedUsers::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Blocked Users List", &parent, {1000, 1200});
    root->SetActive(false);
    auto* panel = root->AddComponent<UIBlockedUsers>();
    SceneObject* list = MakeRect("Grid", root, {1000, 1100}, {0, 0});
    panel->grid = Weak<SceneObject>(list);
    panel->anchorObject = Weak<SceneObject>(list);
    SceneObject* empty = MakeRect("No Blocked Users", root, {900, 120});
    Text* emptyText = Label("Text", empty, {900, 120}, {}, 32);
    emptyText->alignment = Text::Alignment::Center;
    Localize(emptyText, "NoBlockedUsers");
    panel->noBlockedUsersStatus = Weak<SceneObject>(empty);
    SceneObject* templates = MakeRect("Templates", root, {});
    templates->SetActive(false);
    SceneObject* rowObject = MakeRect("Blocked User", templates, {960, kBlockedRowHeight - 10});
    auto* row = rowObject->AddComponent<UIBlockedUser>();
    row->userName = Weak<Text>(Label("Name", rowObject, {600, kBlockedRowHeight - 10}, {-170, 0}, 30));
    row->unblockButton =
        Weak<Button>(MakeButton("Unblock", rowObject, {280, 80}, {330, 0}, TermKey{"UnblockUser"}));
    panel->blockedUserTemplate = Weak<UIBlockedUser>(row);
    return panel;
}

}  // namespace bluegray
