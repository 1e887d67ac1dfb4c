/*
 * Shows the saved bookmarks as rows that are thrown away and rebuilt at each refill. Showing the
 * list, choosing a tab and an update of the bookmarks all end in UIModalSavedBookmarks::Set, which
 * takes the rows of the selected tab from the game state and creates one UIBookmarkItem for each.
 * A row keeps its bookmark and hands its four actions to other code: the delete popup, the edit
 * form and the map's go-to and copy functions. The list itself does not change the bookmarks, and
 * a deletion becomes visible through the update event.
 */
#include "map/tools/ui_modal_saved_bookmarks.hpp"

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/items_windows.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/tools/map_bookmarks.hpp"
#include "map/tools/map_tool_frame.hpp"
#include "map/tools/ui_modal_bookmarks.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Avatar = Bookmark::AvatarType;

// The result becomes the end of a sprite name in UIBookmarkItem::Set, for example
// "icon_bookmarks_category_friend", so the words must match the names in the atlas.
const char* BookmarkCategoryName(Avatar avatar) {
    switch (avatar) {
        case Avatar::Favorites:
            return "favorites";
        case Avatar::Friend:
            return "friend";
        case Avatar::Enemy:
            return "enemy";
        case Avatar::None:
            break;
    }
    return "none";
}

// Shared by the rows and by the list's add button. The button is resolved right here, so its field
// must be filled before the call. The target is held weakly, which matters for rows because a
// refill destroys them.
template <typename T>
void BookmarkRowBind(const Weak<Button>& button, T* self, void (T::*action)()) {
    Weak<T> weak(self);
    if (Button* b = button.Get())
        b->onClick.AddListener([weak, action] {
            if (T* target = weak.Get()) (target->*action)();
        });
}

}  // namespace

// ---- UIBookmarkItem

UIBookmarkItem* UIBookmarkItem::Create(SceneObject& parent, float y) {
    using namespace views;
    // The row is 10 shorter than kRowHeight, which leaves a gap between neighbours, since Set
    // places the rows a full kRowHeight apart.
    SceneObject* row = MakeRect("Bookmark", &parent, {960, UIModalSavedBookmarks::kRowHeight - 10});
    if (RectTransform* rect = row->GetComponent<RectTransform>()) {
        rect->anchorMin = {0.5f, 1};
        rect->anchorMax = {0.5f, 1};
        // The anchor is the content's top edge and y counts downwards, hence the minus sign. With
        // a height of 180 the first row (y 0) lands at -90 and the second (y 180) at -270.
        rect->anchoredPosition = {0, -y - UIModalSavedBookmarks::kRowHeight / 2};
    }
    row->AddComponent<Image>()->color = Color{0.16f, 0.16f, 0.2f, 1};
    auto* item = row->AddComponent<UIBookmarkItem>();
    Image* background = Picture("Category", row, {110, 110}, {-405, 0});
    item->_categoryBackground = Weak<Image>(background);
    item->_categoryImage = Weak<Image>(Picture("Icon", &background->Object(), {80, 80}, {0, 0}));
    item->_name = Weak<Text>(Label("Name", row, {440, 56}, {-100, 34}, 32));
    item->_coordinates = Weak<Text>(Label("Coordinates", row, {440, 48}, {-100, -34}, 26));
    item->_goTo = Weak<Button>(MakeButton("Go To", row, {150, 70}, {230, 38}, TermKey{"GoTo"}, 24));
    item->_copy = Weak<Button>(MakeButton("Copy", row, {150, 70}, {390, 38}, TermKey{"Copy"}, 24));
    item->_edit = Weak<Button>(MakeButton("Edit", row, {150, 70}, {230, -42}, TermKey{"Edit"}, 24));
    item->_delete = Weak<Button>(MakeButton("Delete", row, {150, 70}, {390, -42}, TermKey{"Delete"}, 24));
    BookmarkRowBind(item->_goTo, item, &UIBookmarkItem::OnGoTo);
    BookmarkRowBind(item->_copy, item, &UIBookmarkItem::OnCopy);
    BookmarkRowBind(item->_edit, item, &UIBookmarkItem::OnEdit);
    BookmarkRowBind(item->_delete, item, &UIBookmarkItem::OnDelete);
    return item;
}

void UIBookmarkItem::Set(std::shared_ptr<Bookmark> bookmark) {
    _bookmark = std::move(bookmark);
    // A row without a bookmark keeps its old texts and pictures, and its four button handlers do
    // nothing.
    if (!_bookmark) return;
    // Kept for OnEdit and OnCopy. OnGoTo derives its display coordinates from Coordinates1D again.
    _position = KingdomsHandler::GetGridPostionAsVector2(_bookmark->Coordinates1D);
    views::SetText(_name, Utils::EscapeRichText(_bookmark->Name));
    views::SetText(_coordinates, KingdomsHandler::GetDisplayCoordinatesFrom1D(_bookmark->Coordinates1D));
    if (Image* icon = _categoryImage.Get()) {
        icon->spriteName = fmt::format("icon_bookmarks_category_{}", BookmarkCategoryName(_bookmark->Avatar));
        icon->atlasName = "MainInterfaceAtlas";
    }
    if (Image* background = _categoryBackground.Get()) {
        switch (_bookmark->Avatar) {
            case Avatar::Favorites:
                background->color = Color{0.69f, 0.23f, 0.62f, 1};
                break;
            case Avatar::Friend:
                background->color = Color{0.2f, 0.51f, 0.64f, 1};
                break;
            case Avatar::Enemy:
                background->color = Color{0.83f, 0.13f, 0.12f, 1};
                break;
            // A bookmark without a category keeps the colour the picture was built with.
            case Avatar::None:
                break;
        }
    }
}

void UIBookmarkItem::OnDelete() {
    if (!_bookmark) return;
    // The popup callback holds just the slot number. An update that arrives while the popup is
    // open destroys this row, so the callback must not reach back into it.
    const std::int32_t slot = _bookmark->Slot;
    UIWindowGeneralPopup::ShowGeneral(
        [slot] { map_bookmarks::DeleteBookmark(slot); }, [] {},  // the popup closes itself
        texts::Term("BookmarkWindowTitle"), texts::Term("DeleteBookmarkConfirmation"));
}

void UIBookmarkItem::OnEdit() {
    if (!_bookmark) return;
    // The final argument opens the form in edit mode for the slot this bookmark already has.
    UIModalBookmarks::Open(_position, _bookmark->Name, static_cast<std::int32_t>(_bookmark->Avatar),
                           _bookmark->Slot, true);
}

void UIBookmarkItem::OnGoTo() {
    if (!_bookmark) return;
    const GridVector3 at = KingdomsHandler::GetVectorDisplayCoordinatesFrom1D(_bookmark->Coordinates1D);
    map_go_to::GoToMapCoordinates(static_cast<std::int32_t>(at.x), static_cast<std::int32_t>(at.y),
                                  static_cast<std::int32_t>(at.z));
}

void UIBookmarkItem::OnCopy() {
    if (_bookmark) map_go_to::CopyCoordinates(_position);
}

// ---- UIModalSavedBookmarks

void UIModalSavedBookmarks::Awake() {
    SimpleTweenScreen::Awake();
    Weak<UIModalSavedBookmarks> self(this);
    for (const Weak<Toggle>& tab : _tabs) {
        if (Toggle* toggle = tab.Get())
            toggle->onValueChanged.AddListener([self](bool) {
                if (UIModalSavedBookmarks* list = self.Get()) list->OnTabChanged();
            });
    }
    BookmarkRowBind(_addButton, this, &UIModalSavedBookmarks::OnAddSlots);
    if (Button* close = _close.Get())
        close->onClick.AddListener([self] {
            if (UIModalSavedBookmarks* list = self.Get())
                if (ScreenManager* screens = list->screenManager.Get()) screens->Hide();
        });
}

void UIModalSavedBookmarks::OnShow() {
    SimpleTweenScreen::OnShow();
    Weak<UIModalSavedBookmarks> self(this);
    // Subscribed only between show and hide. Changes made while the list is hidden are picked up
    // by the Set call that follows.
    _updates = GameManager::OnUpdateSavedBookmarks.Subscribe([self] {
        if (UIModalSavedBookmarks* list = self.Get()) list->Set();
    });
    Set();
}

void UIModalSavedBookmarks::OnHide() {
    _updates.Dispose();
}

// The rows are looked up among the content's children and not stored. The pointers are good until
// the next Set, which destroys the rows behind them.
std::vector<UIBookmarkItem*> UIModalSavedBookmarks::Rows() const {
    std::vector<UIBookmarkItem*> rows;
    if (RectTransform* content = _content.Get()) {
        for (SceneObject* child : content->Object().Children()) {
            if (auto* row = child->GetComponent<UIBookmarkItem>(); row != nullptr) rows.push_back(row);
        }
    }
    return rows;
}

void UIModalSavedBookmarks::Set() {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    // The old rows go at once and not at the end of the frame, so they are not found beside the
    // new ones by Rows.
    for (SceneObject* child : content->Object().Children()) DestroyImmediate(child);
    const Game& game = Game::Instance();
    views::Show(_footer, game.m_BookmarksCapacity != game.m_MaxBookmarksCapacity);
    const auto rows = map_bookmarks::RowsOfTab(game.m_Bookmarks, _selectedTab);
    // The note follows the selected tab: it appears on an empty friends tab even when other
    // categories have bookmarks.
    views::Show(_emptyNote, rows.empty());
    float y = 0;
    for (const auto& bookmark : rows) {
        UIBookmarkItem::Create(content->Object(), y)->Set(bookmark);
        y += kRowHeight;
    }
    // The content grows to the height of its rows, 540 for three of them, and that is what gives
    // the scroll view its range. The width stays.
    content->sizeDelta = {content->sizeDelta.x, y};
    // The count covers all bookmarks whichever tab is open, so three saved with a capacity of 20
    // end in "(3/20)" on each tab.
    views::SetText(_allTabLabel, fmt::format("{} ({}/{})", texts::Term("BookmarkLabelAll"),
                                             game.m_Bookmarks.size(), game.m_BookmarksCapacity));
}

void UIModalSavedBookmarks::OnTabChanged() {
    // Runs parallel to _tabs, so the two orders must stay equal. None stands for the tab that
    // lists everything.
    static constexpr Avatar kTabs[] = {Avatar::None, Avatar::Favorites, Avatar::Friend, Avatar::Enemy};
    for (std::size_t i = 0; i < _tabs.size() && i < std::size(kTabs); ++i) {
        Toggle* toggle = _tabs[i].Get();
        // Toggles that are off or not visible are passed over. If no toggle qualifies, the
        // selected tab and its rows stay as they are.
        if (toggle == nullptr || !toggle->isOn() || !toggle->Object().ActiveInHierarchy()) continue;
        _selectedTab = kTabs[i];
        if (SceneObject* graphic = toggle->graphic.Get()) Utils::ScaleTarget(*graphic);
        Set();
        return;
    }
}

// Opens the resources window at the bookmark slot items. A capacity gained there shows up here at
// the next Set.
void UIModalSavedBookmarks::OnAddSlots() {
    UIWindow::ShowClean(nullptr, false, false);
    items_windows::OpenResourcesWindow(ItemCategoryTypeNames::bookmarkSlots, 0);
}

SceneObject* UIModalSavedBookmarks::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* frame = nullptr;
    auto* list = BuildMapToolFrame<UIModalSavedBookmarks>(parent, {1040, 1560}, frame);
    Localize(Label("Title", frame, {760, 80}, {0, 710}, 40), "BookmarkWindowTitle");
    list->_close = Weak<Button>(MakeButton("Close", frame, {100, 100}, {450, 710}, "X"));

    SceneObject* tabs = MakeRect("Tabs", frame, {1000, 110}, {0, 580});
    auto* group = tabs->AddComponent<ToggleGroup>();
    const char* names[] = {"All", "Favorites", "Friends", "Enemies"};
    // The first term is empty because the first tab is built with plain text, which Set replaces
    // with the label and the counts.
    const char* terms[] = {"", "BookmarkLabelFavorites", "BookmarkLabelFriends", "BookmarkLabelEnemies"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // The centres come out at -375, -125, 125 and 375; tabs 240 wide leave a gap of 10 between
        // them.
        const Vector2 at{-375 + 250 * static_cast<float>(i), 0};
        Toggle* tab = i == 0 ? MakeToggle(names[i], tabs, {240, 100}, at, std::string("All"))
                             : MakeToggle(names[i], tabs, {240, 100}, at, TermKey{terms[i]});
        tab->SetGroup(group);
        if (i == 0) {
            // Switched on without a notification, in agreement with the initial _selectedTab of
            // None. The first fill comes from OnShow.
            tab->SetIsOnWithoutNotify(true);
            list->_allTabLabel = Weak<Text>(tab->Object().GetComponentInChildren<Text>(true));
        }
        // The order of insertion is what OnTabChanged relies on when it maps a toggle to its
        // category.
        list->_tabs.emplace_back(tab);
    }

    ScrollRect* scroll = MakeVerticalScroll("Scroll", frame, {1000, 1080}, {0, -20}, 980);
    list->_content = scroll->content;
    SceneObject* empty = MakeRect("Empty", frame, {900, 200}, {0, 300});
    Localize(Label("Text", empty, {900, 200}, {0, 0}, 30), "NoBookmarksSaved");
    list->_emptyNote = Weak<SceneObject>(empty);
    SceneObject* footer = MakeRect("Footer", frame, {1000, 140}, {0, -680});
    list->_footer = Weak<SceneObject>(footer);
    list->_addButton =
        Weak<Button>(MakeButton("Add Slots", footer, {480, 110}, {0, 0}, TermKey{"BookmarkSlots"}, 30));
    return &list->Object();
}

}  // namespace bluegray
