// The player's saved bookmarks: reading them from the post-init data, the rules of the bookmark
// form and list (the name check, the rows of a tab), and the save and delete operations
// (GameManager::SaveBookmark and DeleteBookmark) with their requests.
//
// Points of attention:
// - Only 200 is a success. A refused save or delete changes nothing and says so in a toast
//   ("ActionNotCompleted" / "PleaseTryAgainLater"), so the player is not left believing it worked.
// - A save whose reply carries "slot" is a new bookmark (appended, OnSavedBookmarks); one without it
//   replaces every bookmark of the requested slot (OnUpdateSavedBookmarks).
// - The interface stays blocked while a request is in flight and is unblocked one frame after the
//   reply, whatever it said.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/grid_vector.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/map_tools_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::map_bookmarks {

inline constexpr const char* kSaveRoute = "city.bookmarkHandler.save";
inline constexpr const char* kDeleteRoute = "city.bookmarkHandler.delete";
inline constexpr std::size_t kNameLimit = 12;
inline constexpr std::size_t kMinNameLength = 3;

// BookmarkFormatter: every key optional ("slot", "avatar", "name", "coordinate").
Bookmark Read(const JsonNode& json);
// The post-init data's "bookmarks", when present (even as null): they replace the player's; a value
// that is not a list is reported and leaves none.
void ReadPostInitBookmarks(const LoginValue& value);

// The save request's body; "slot" only for an edit (slot not 0).
JsonObject SaveBody(std::uint64_t coordinates, std::int32_t category, const std::string& name,
                    std::int32_t slot);

// The length of a name in characters (UTF-8 code points).
std::size_t NameLength(std::string_view name);
// Whether the form may submit `name`: 3 characters or more, also after trimming white space, and
// not the placeholder's own text.
bool NameAccepted(std::string_view name, std::string_view placeholder);

// The rows of a tab: for None every bookmark by category (stable), else that category's in order.
std::vector<std::shared_ptr<Bookmark>> RowsOfTab(const std::vector<std::shared_ptr<Bookmark>>& all,
                                                 Bookmark::AvatarType tab);

// The capacity rule of the popups that offer a bookmark: full when the saved count reaches it.
bool BookmarksFull();

// A tile popup's bookmark button: with every slot taken, the offer of more slots (the resources
// window on the bookmark-slot items); otherwise the form for a new bookmark of `position`.
void OfferBookmark(GridVector position, const std::string& name, std::int32_t category);

// GameManager::SaveBookmark and DeleteBookmark, started on the controller's routine host.
void SaveBookmark(std::uint64_t coordinates, std::int32_t category, std::string name, std::int32_t slot);
void DeleteBookmark(std::int32_t slot);
Routine ISaveBookmark(std::uint64_t coordinates, std::int32_t category, std::string name, std::int32_t slot);
Routine IDeleteBookmark(std::int32_t slot);

}  // namespace bluegray::map_bookmarks
