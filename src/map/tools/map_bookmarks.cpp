/*
 * Keeps the player's bookmark list in Game::m_Bookmarks in step with the server and holds the
 * checks behind the bookmark form and its tabs. Login data replaces the list as a whole. After
 * that SaveBookmark and DeleteBookmark start coroutines that send a request, change the list only
 * once the reply is OK, and then raise an event for the listeners. OfferBookmark decides from the
 * capacity whether a new bookmark can be entered at all.
 */
#include "map/tools/map_bookmarks.hpp"

#include <algorithm>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "items/ports/items_windows.hpp"
#include "map/tools/ui_modal_bookmarks.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/component.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::map_bookmarks {
namespace {

namespace tj = tolerant_json;

// Both routines block and unblock under this one name; a block and its release must use the same
// one.
constexpr const char* kBookmarkBlock = "bookmarks";

// Takes text keys, not finished texts, and looks them up itself. Without a notification widget
// nothing is shown.
void BookmarkToast(const char* title, const char* text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), icon);
}

// Hands the routine to the controller's host object. Without a host it is dropped, and the error
// names the operation through `what`.
void StartBookmarkRoutine(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[map] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// Erases every entry of the slot, not just the first. Null entries go too, and testing for them
// first keeps the predicate from dereferencing one.
void RemoveSlot(std::int32_t slot) {
    auto& list = Game::Instance().m_Bookmarks;
    std::erase_if(list,
                  [slot](const std::shared_ptr<Bookmark>& b) { return b == nullptr || b->Slot == slot; });
}

}  // namespace

Bookmark Read(const JsonNode& json) {
    Bookmark bookmark;
    tj::ReadIf(json, "slot", bookmark.Slot, tj::Int);
    if (const JsonNode* avatar = tj::Member(json, "avatar"))
        bookmark.Avatar = static_cast<Bookmark::AvatarType>(tj::Int(avatar, "avatar"));
    if (const JsonNode* name = tj::Member(json, "name")) bookmark.Name = tj::Text(name);
    tj::ReadIf(json, "coordinate", bookmark.Coordinates1D, tj::Id64);
    return bookmark;
}

void ReadPostInitBookmarks(const LoginValue& value) {
    // Login data without the key leaves the current list as it is. Once the key is there, the list
    // is emptied before the value's type is looked at, so null clears it without a report.
    if (!value.Message().contains(value.Key())) return;
    auto& list = Game::Instance().m_Bookmarks;
    list = {};
    log::Debug("[map] the bookmarks at login: {}", boost::json::serialize(value.Value()));
    if (const JsonArray* elements = value.Value().if_array()) {
        for (const JsonNode& element : *elements) list.push_back(std::make_shared<Bookmark>(Read(element)));
    } else if (!value.Value().is_null()) {
        value.Report("expected an array");
    }
}

JsonObject SaveBody(std::uint64_t coordinates, std::int32_t category, const std::string& name,
                    std::int32_t slot) {
    JsonObject body;
    body["coordinate"] = coordinates;
    body["avatar"] = category;
    body["name"] = name;
    if (slot != 0) body["slot"] = slot;
    return body;
}

// Counts the bytes whose top two bits are not 10. "añb" has four bytes, but the second byte of "ñ"
// is 0xB1, and 0xB1 & 0xC0 is 0x80, so the result is 3.
std::size_t NameLength(std::string_view name) {
    // Characters, not bytes: a UTF-8 continuation byte starts no character.
    return static_cast<std::size_t>(std::count_if(
        name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The length is checked twice, before and after trimming. "  ab " has 5 characters and passes the
// first check, but trims to "ab" with 2 and is refused. A name of white space alone has no first
// character to trim to and is refused before the substring is taken.
bool NameAccepted(std::string_view name, std::string_view placeholder) {
    if (NameLength(name) < kMinNameLength || name == placeholder) return false;
    const auto first = name.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return false;
    const auto last = name.find_last_not_of(" \t\r\n\v\f");
    return NameLength(name.substr(first, last - first + 1)) >= kMinNameLength;
}

// Null entries are left out while filtering, which the sort relies on because it dereferences
// every row. With categories 2, 1, 2 the None tab gives 1, 2, 2, the two 2s in their old order.
// The rows share their records with `all`, whose order does not change.
std::vector<std::shared_ptr<Bookmark>> RowsOfTab(const std::vector<std::shared_ptr<Bookmark>>& all,
                                                 Bookmark::AvatarType tab) {
    std::vector<std::shared_ptr<Bookmark>> rows;
    for (const auto& bookmark : all) {
        if (bookmark != nullptr && (tab == Bookmark::AvatarType::None || bookmark->Avatar == tab))
            rows.push_back(bookmark);
    }
    if (tab == Bookmark::AvatarType::None) {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a->Avatar < b->Avatar; });
    }
    return rows;
}

// The comparison is >=, so a list longer than the capacity counts as full too: with a capacity of
// 10, 9 saved leaves room, 10 or 11 does not.
bool BookmarksFull() {
    const Game& game = Game::Instance();
    return game.m_Bookmarks.size() >= game.m_BookmarksCapacity;
}

// The parameters are taken by value because the coroutine is suspended during the request and
// still needs them afterwards, when the caller's arguments may be gone. `saved` is kept for the
// same reason of timing: it picks the toast after the interface is released.
Routine ISaveBookmark(std::uint64_t coordinates, std::int32_t category, std::string name, std::int32_t slot) {
    InterfaceBlocking::Instance().BlockUI(kBookmarkBlock);
    Response response;
    co_await RequestManager::Instance().Send(kSaveRoute, SaveBody(coordinates, category, name, slot),
                                             response);
    const bool saved = response.Code() == Response::OK;
    if (saved) {
        auto bookmark = std::make_shared<Bookmark>();
        bookmark->Avatar = static_cast<Bookmark::AvatarType>(category);
        bookmark->Coordinates1D = coordinates;
        bookmark->Name = name;
        // The slot in the reply, not the requested one, becomes the new bookmark's slot.
        if (const JsonNode* newSlot = tj::Member(response.Message(), "slot")) {
            bookmark->Slot = tj::Int(newSlot, "slot");
            Game::Instance().m_Bookmarks.push_back(bookmark);
            GameManager::OnSavedBookmarks.Invoke();
        } else {
            // The old entry is removed before the new one is appended; the other way round,
            // RemoveSlot would erase the new one as well. An edited bookmark therefore moves to
            // the end of the list.
            RemoveSlot(slot);
            bookmark->Slot = slot;
            Game::Instance().m_Bookmarks.push_back(bookmark);
            GameManager::OnUpdateSavedBookmarks.Invoke();
        }
        Ports::Get<ServicesPort>().TrackAttributionEvent("bookmarkSave");
    } else {
        log::Warn("[map] the bookmark save was refused ({})", response.Code());
    }
    co_await NextFrame{};
    InterfaceBlocking::Instance().UnBlockUI(kBookmarkBlock);
    if (saved) {
        BookmarkToast("ConfirmationGetItemTitle", "BookmarkSavedSuccess", "advisor_circle");
    } else {
        BookmarkToast("ActionNotCompleted", "PleaseTryAgainLater", "error_icon");
    }
}

// Follows the same course as ISaveBookmark, but only a failure brings a toast; a success shows
// through the update event alone.
Routine IDeleteBookmark(std::int32_t slot) {
    InterfaceBlocking::Instance().BlockUI(kBookmarkBlock);
    Response response;
    JsonObject body;
    body["slot"] = slot;
    co_await RequestManager::Instance().Send(kDeleteRoute, std::move(body), response);
    const bool deleted = response.Code() == Response::OK;
    if (deleted) {
        RemoveSlot(slot);
        GameManager::OnUpdateSavedBookmarks.Invoke();
    } else {
        log::Warn("[map] the bookmark delete was refused ({})", response.Code());
    }
    co_await NextFrame{};
    InterfaceBlocking::Instance().UnBlockUI(kBookmarkBlock);
    if (!deleted) BookmarkToast("ActionNotCompleted", "PleaseTryAgainLater", "error_icon");
}

void OfferBookmark(GridVector position, const std::string& name, std::int32_t category) {
    if (!BookmarksFull()) {
        // Slot 0 marks a new bookmark, the same value for which SaveBody leaves "slot" out.
        UIModalBookmarks::Open(position, name, category, 0, false);
        return;
    }
    // The resources window opens only from the popup's first callback; the second does nothing.
    UIWindowGeneralPopup::ShowGeneral(
        [] {
            UIWindow::ShowClean(nullptr, false, false);
            items_windows::OpenResourcesWindow(ItemCategoryTypeNames::bookmarkSlots, 0);
        },
        [] {},  // the popup closes itself
        texts::Term("BookmarkWindowTitle"), texts::Term("NoBookmarkItemAvailableInformation"));
}

// The name is moved into the routine, which then owns it for as long as it runs.
void SaveBookmark(std::uint64_t coordinates, std::int32_t category, std::string name, std::int32_t slot) {
    StartBookmarkRoutine(ISaveBookmark(coordinates, category, std::move(name), slot), "SaveBookmark");
}

void DeleteBookmark(std::int32_t slot) {
    StartBookmarkRoutine(IDeleteBookmark(slot), "DeleteBookmark");
}

}  // namespace bluegray::map_bookmarks
