// The wonder titles, their window and the wonder information modal.
#include "map/popups/ui_window_wonder_info.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/popups/ui_modal_wonder.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using texts::Term;

// Distance from the top of one title row to the next. Make builds the row itself 10 less, 180,
// which leaves the gap between rows.
constexpr float kWonderTitleRowHeight = 190;

// Reads the touch handler again on each call, so the answer follows the tile tapped last and can
// change while a window is open. The pointer is borrowed from the tile; null means no tile or no
// cached object.
const MapCacheResource* WonderInfoTappedObject() {
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    const WorldTile* tile = active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
    return tile != nullptr ? tile->cacheResource.get() : nullptr;
}

// Gives -1 while no super kingdom is known, and TakeTitles tests for that before it casts the id
// to unsigned.
std::int32_t WonderInfoSuperKingdom() {
    const Game& game = Game::Instance();
    return game.SuperKingdom ? game.SuperKingdom->RealKingdomID : -1;
}

// A table's titles by id, so that rows come in a fixed order.
std::vector<std::pair<std::uint32_t, std::shared_ptr<WonderTitle>>> WonderInfoSorted(bool superWonder) {
    std::vector<std::pair<std::uint32_t, std::shared_ptr<WonderTitle>>> titles;
    for (const auto& [id, title] : Game::GetWonderTitles(superWonder))
        if (title) titles.emplace_back(id, title);
    std::sort(titles.begin(), titles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return titles;
}

// The whole string is escaped, because a tag such as "<ABC>" before the name would otherwise read
// as rich-text markup. Acronym "ABC" and name "Bob" give "<ABC>Bob" in escaped form; without an
// acronym the name stands alone.
std::string WonderInfoHolder(const Player& player) {
    return Utils::EscapeRichText(
        (player.AllianceAcronym.empty() ? "" : fmt::format("<{}>", player.AllianceAcronym)) +
        player.UserName);
}

// Accepts an id sent as a signed number, an unsigned number or a string. A missing node, a
// negative number, another type, or text that stoull rejects or finds out of range gives 0, so one
// bad field does not throw out of the caller.
std::uint64_t WonderInfoUnsigned(const JsonNode* value) {
    if (value == nullptr) return 0;
    if (value->is_uint64()) return value->as_uint64();
    if (value->is_int64()) return value->as_int64() > 0 ? static_cast<std::uint64_t>(value->as_int64()) : 0;
    if (value->is_string()) {
        try {
            return std::stoull(std::string(value->as_string()));
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

}  // namespace

namespace wonder_titles {

// The empty first entry lets an id index the table directly: 3 gives "Hand". The range test must
// stay in step with the table's length. An unknown id gives an empty name. The spellings go into
// term keys and sprite names, so a changed one would no longer match its text or picture.
std::string TitleKindName(std::uint32_t titleId) {
    static const char* const names[] = {"",         "King",      "Queen",        "Hand",        "Gladiator",
                                        "Palladin", "Marksman",  "Squire",       "Philosopher", "Architect",
                                        "Buffoon",  "StableBoy", "DonkeyHerder", "Beggar",      "Convict",
                                        "Madman",   "Fool",      "WhippingBoy"};
    if (titleId >= 1 && titleId <= 17) return names[titleId];
    if (titleId == 99) return "NotAssigned";
    return {};
}

// Title 1 gives "TheKing", or "SuperWonderTheKing" for the super wonder.
std::string TitleTerm(std::uint32_t titleId, bool superWonder) {
    return fmt::format("{}The{}", superWonder ? "SuperWonder" : "", TitleKindName(titleId));
}

// Differs from TitleTerm in the small "t": title 1 gives "theKing" or "SuperWondertheKing". The
// two results are not interchangeable.
std::string TitleSprite(std::uint32_t titleId, bool superWonder) {
    return fmt::format("{}the{}", superWonder ? "SuperWonder" : "", TitleKindName(titleId));
}

// The id -1 stands for all resources and has a term of its own; other ids are named by the items
// port.
std::string BonusName(std::int32_t bonusId) {
    if (bonusId == -1) return Term("HeroSkillAllResources");
    return Ports::Get<ItemsPort>().BonusName(bonusId);
}

// One line per bonus, with the break put before a line and not after it, so the text has no empty
// last line. A value of -5 shows as "-5%" in the first colour; 0 and above take the second.
std::string BonusLines(const std::vector<std::pair<std::int32_t, std::int32_t>>& bonuses) {
    std::string lines;
    for (const auto& [id, value] : bonuses) {
        if (!lines.empty()) lines += "\n";
        lines += fmt::format("<color=#B9A186>{}:</color> <b><color=#{}>{}%</color></b>", BonusName(id),
                             value < 0 ? "FA545F" : "609C2B", value);
    }
    return lines;
}

JsonObject AssignTitleBody(std::int32_t kingdomId, std::uint64_t userId, std::int32_t titleId) {
    JsonObject body;
    body["kingdomId"] = kingdomId;
    body["userId"] = userId;
    body["titleId"] = titleId;
    return body;
}

// Replaces the holders in both title tables with those of a server answer. The answer is checked
// before anything is reset, so a failed or malformed one returns false and leaves the tables as
// they were. True tells the caller to announce the change.
bool TakeTitles(Game& /*game*/, std::int32_t code, const JsonNode& message) {
    if (code != 200) return false;
    const JsonObject* msg = message.if_object();
    const JsonNode* titles = msg != nullptr ? msg->if_contains("titles") : nullptr;
    if (titles == nullptr || !titles->is_array()) {
        log::Error("Error receiving titles");
        return false;
    }
    for (bool super : {false, true})
        for (auto& [id, title] : Game::GetWonderTitles(super))
            if (title) title->Reset();
    const std::int32_t superKingdom = WonderInfoSuperKingdom();
    for (const JsonNode& entry : titles->as_array()) {
        const JsonObject* object = entry.if_object();
        if (object == nullptr) continue;
        const JsonNode* kingdom = object->if_contains("kingdomId");
        // The kingdom picks the table. With super kingdom 900, an entry whose kingdomId is 900 or
        // "900" goes to the super wonder's table; one with another kingdom, or none, goes to the
        // ordinary table. The test against 0 keeps an unknown super kingdom, -1, from being cast
        // to a huge unsigned id.
        const bool super = kingdom != nullptr && superKingdom >= 0 &&
                           WonderInfoUnsigned(kingdom) == static_cast<std::uint64_t>(superKingdom);
        const std::uint64_t id = WonderInfoUnsigned(object->if_contains("titleId"));
        auto& table = Game::GetWonderTitles(super);
        const auto found = table.find(static_cast<std::uint32_t>(id));
        if (found == table.end() || !found->second) {
            // An unknown title costs this entry alone; the rest of the list is still read.
            log::Error("Title not found! Title id: {}", id);
            continue;
        }
        found->second->AssignPlayer(entry);
    }
    return true;
}

// The routine is started on the game manager and not on a window, so the request does not depend
// on the window that asked. Without a manager nothing is sent.
void GetWonderTitles(std::int32_t realKingdomId) {
    if (GameManager::HasInstance())
        GameManager::Instance()->StartRoutine(IGetAssignableWonderTitles(realKingdomId));
}

void AssignTitle(std::int32_t kingdomId, std::uint64_t userId, std::int32_t titleId,
                 std::function<void(bool)> callback) {
    // Without a game manager nothing is sent and the callback is not called.
    if (GameManager::HasInstance())
        GameManager::Instance()->StartRoutine(IAssignTitle(kingdomId, userId, titleId, std::move(callback)));
}

// Keeps the interface blocked from before the request until the tables are filled and the
// listeners have run. The event is raised only for an answer that TakeTitles accepted, so after a
// failure an open window gets no rows.
Routine IGetAssignableWonderTitles(std::int32_t kingdomId) {
    InterfaceBlocking::Instance().BlockUI("");
    JsonObject body;
    body["kingdomId"] = kingdomId;
    auto response = std::make_shared<Response>();
    co_await RequestManager::Instance().Send(kGetAssignableTitles, std::move(body), *response);
    if (TakeTitles(Game::Instance(), response->Code(), response->Message()))
        GameManagerEvents::UpdateWonderTitles.Invoke();
    InterfaceBlocking::Instance().UnBlockUI("");
}

Routine IAssignTitle(std::int32_t kingdomId, std::uint64_t userId, std::int32_t titleId,
                     std::function<void(bool)> callback) {
    InterfaceBlocking::Instance().BlockUI("");
    auto response = std::make_shared<Response>();
    co_await RequestManager::Instance().Send(kAssignTitle, AssignTitleBody(kingdomId, userId, titleId),
                                             *response);
    // Runs on failure too, with false, and before the interface is released, so what the callback
    // closes or shows is in hand before the player can tap again. An empty callback is allowed.
    if (callback) callback(response->Code() == Response::OK);
    InterfaceBlocking::Instance().UnBlockUI("");
}

}  // namespace wonder_titles

// ---- UIComponentWonderTitle

UIComponentWonderTitle* UIComponentWonderTitle::Make(SceneObject& parent, float y) {
    using namespace views;
    SceneObject* line = MakeRect("Title Row", &parent, {940, kWonderTitleRowHeight - 10});
    auto* rect = line->GetComponent<RectTransform>();
    // Both anchors sit at the top centre of the parent, so y counts from its top edge and goes
    // down as it gets more negative.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->anchoredPosition = {0, y};
    // A dark row: the bonus values' green and red stand out on it.
    auto* background = line->AddComponent<Image>();
    background->color = Utils::HexToColor("1E1E1E");
    auto* row = line->AddComponent<UIComponentWonderTitle>();
    auto* button = line->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    // The listener holds a weak handle, since rows are destroyed and made anew whenever the titles
    // arrive.
    const Weak<UIComponentWonderTitle> self(row);
    button->onClick.AddListener([self] {
        if (UIComponentWonderTitle* r = self.Get()) r->AssignTitle();
    });
    row->_button = Weak<Button>(button);
    row->_image = Weak<Image>(Picture("Picture", line, {140, 140}, {-385, 0}));
    row->_title = Weak<Text>(Label("Name", line, {340, 50}, {-120, 55}, 30));
    row->_bonuses = Weak<Text>(Label("Bonuses", line, {340, 110}, {-120, -25}, 22));
    row->_player = Weak<Text>(Label("Player", line, {380, 60}, {260, 0}, 24));
    Text* none = Label("No Player", line, {380, 60}, {260, 0}, 24);
    Localize(none, "WonderTitleNotAssigned");
    row->_noPlayer = Weak<SceneObject>(&none->Object());
    return row;
}

void UIComponentWonderTitle::SetData(std::int32_t titleKingdomId, std::uint32_t titleKind,
                                     std::shared_ptr<WonderTitle> details, bool isSuperWonder,
                                     bool interactable) {
    // Kept for the confirmation: the kingdom and title id go into the assign request, and the
    // translated name into its question.
    _titleKingdomId = titleKingdomId;
    _titleKind = titleKind;
    _wonderTitle = std::move(details);
    _isSuperWonder = isSuperWonder;
    if (Button* button = _button.Get()) button->interactable = interactable;
    _titleName = Term(wonder_titles::TitleTerm(titleKind, isSuperWonder));
    views::SetText(_title, _titleName);
    views::SetText(_bonuses, _wonderTitle ? wonder_titles::BonusLines(_wonderTitle->BonusesList) : "");
    if (Image* image = _image.Get()) image->spriteName = wonder_titles::TitleSprite(titleKind, isSuperWonder);
    // Exactly one of the two labels shows. Missing details count as a title nobody holds, and the
    // bonus text is then empty.
    const bool held = _wonderTitle && _wonderTitle->AssignedPlayer.has_value();
    views::Show(_player, held);
    views::Show(_noPlayer, !held);
    if (held) {
        const Player& player = *_wonderTitle->AssignedPlayer;
        // Both branches bring the space after the term: acronym "ABC" and name "Bob" add " <ABC>"
        // and then the name, while a player without an alliance gets a plain space and the name.
        views::SetText(
            _player,
            Term("WonderTitleAssignedTo") +
                (player.AllianceAcronym.empty() ? " " : fmt::format(" <{}>", player.AllianceAcronym)) +
                Utils::EscapeRichText(player.UserName));
    }
}

// Offers the title to the owner of the castle tapped last. Nothing happens when that tile holds no
// castle, when the row has no details, or when the owner already holds this title.
void UIComponentWonderTitle::AssignTitle() {
    const auto* castle = dynamic_cast<const CastleCacheResource*>(WonderInfoTappedObject());
    if (castle == nullptr || !_wonderTitle) return;
    const auto& holder = _wonderTitle->AssignedPlayer;
    if (holder && holder->UserId == castle->OwnerID) return;
    // The title goes in before the player, so a player name that happens to contain "{TITLE}" is
    // not replaced in turn.
    const std::string text =
        holder ? Utils::ReplaceAll(Utils::ReplaceAll(Term("ReassignTitle"), "{TITLE}", _titleName),
                                   "{PLAYER}", WonderInfoHolder(*holder))
               : Term("AssignTitleConfirmationText");
    StartRoutine(IConfirm(Weak<UIComponentWonderTitle>(this), text, castle->OwnerID));
}

Routine UIComponentWonderTitle::IConfirm(Weak<UIComponentWonderTitle> self, std::string text,
                                         std::uint64_t ownerId) {
    // The row may be destroyed during the wait, so the handle is tested again before use.
    co_await EndOfFrame{};
    if (!self) co_return;
    // Copied out of the row because the popup outlasts this routine: by the time the player
    // answers, the row may be gone. The callbacks therefore capture plain values and not the row.
    const std::int32_t kingdom = self->_titleKingdomId;
    const auto kind = static_cast<std::int32_t>(self->_titleKind);
    UIWindowGeneralPopup::ShowGeneral(
        [kingdom, kind, ownerId] {
            wonder_titles::AssignTitle(kingdom, ownerId, kind, [](bool completed) {
                ScreenManager* screens = ScreenManager::Find();
                // Arrives with the server's answer, well after the question was answered. Success
                // closes the title window, by name and after a check that it is registered, since
                // other screens may have come up by then. Failure leaves it open and shows a
                // toast.
                if (completed) {
                    if (screens != nullptr && screens->HasScreen(UIWindowWonderInfo::kScreenName))
                        screens->Hide(screens->Screens().at(UIWindowWonderInfo::kScreenName).Get());
                    return;
                }
                if (UINotification* toasts = UINotification::Instance())
                    toasts->Show(Term("ActionNotCompleted"), Term("WonderTitleError"), "error_icon");
            });
            // Closes the question at once, without waiting for the answer to the request.
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
        },
        [] {
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
        },
        Term("AssignTitleConfirmationTitle"), text, false);
}

// ---- UIWindowWonderInfo

void UIWindowWonderInfo::OpenAs(ViewType view) {
    // Set before loading starts, because OnShow takes its view from here.
    nextView = view;
    GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (controller == nullptr) return;
    // The lambda captures nothing: it is a temporary that is gone after this statement, while the
    // routine it started runs on and could not reach captured values.
    controller->StartRoutine([]() -> Routine {
        ScreenManager* screens = ScreenManager::Find();
        if (screens == nullptr) co_return;
        // A screen that fails to load is logged here, so the exception does not leave the routine.
        try {
            co_await screens->LoadAndShowScreen<UIWindowWonderInfo>(kScreenName, true);
        } catch (const std::exception& e) {
            log::Warn("[map] \"{}\" did not open: {}", kScreenName, e.what());
        }
    }());
}

void UIWindowWonderInfo::OnShow() {
    BaseScreen::OnShow();
    _viewType = nextView;
    const MapCacheResource* object = WonderInfoTappedObject();
    const Game& game = Game::Instance();
    const auto& user = game.m_User;
    if (object != nullptr) {
        // The tile's position decides whose titles are shown. In an AvA kingdom the player's
        // original kingdom takes its place, and without a tapped object the player's current
        // kingdom is used.
        _kingdomId = KingdomsHandler::GetRealKingdomId(object->GridPosition);
        if (AvAMapHandler::IsAvAKingdom(_kingdomId) && user) _kingdomId = user->OriginalKingdomId;
    } else if (user) {
        _kingdomId = user->KingdomId;
    }
    _isSuperWonder = _kingdomId == WonderInfoSuperKingdom();
    const bool info = _viewType == ViewType::WonderInfo;
    views::Show(_banner, info);
    views::Show(_reinforceButtonContainer, info);
    // Both stay hidden until the titles arrive; UpdateWonderTitles then shows one of them in the
    // information view.
    views::Show(_kingContainer, false);
    views::Show(_noKingContainer, false);
    // Rows of the last show go first, and the count returns to 0 so that the next row starts at
    // the top again.
    for (UIComponentWonderTitle* row : Rows()) Destroy(&row->Object());
    _rows = 0;
    // Subscribed before the request goes out, so the answer cannot be announced while nobody
    // listens.
    _titlesSubscription = GameManagerEvents::UpdateWonderTitles.Subscribe([this] { UpdateWonderTitles(); });
    wonder_titles::GetWonderTitles(_kingdomId);
    if (info) {
        views::SetText(_title, Term(_isSuperWonder ? "SuperWonderWonderName" : "WonderName"));
        views::SetText(_tip, Term(_isSuperWonder ? "SuperWonderWonderDialogTip" : "WonderDialogTip"));
    } else if (const auto* castle = dynamic_cast<const CastleCacheResource*>(object)) {
        views::SetText(_title,
                       Utils::ReplaceAll(Term("AssignTitleTarget"), "{NAME}",
                                         Utils::EscapeRichText(castle->AllianceAcronym + castle->OwnerName)));
        views::SetText(_tip, Term("AssignTitleTip"));
    }
}

void UIWindowWonderInfo::OnHide() {
    // Ends the updates while the window is hidden; OnShow subscribes anew.
    _titlesSubscription.Dispose();
    BaseScreen::OnHide();
}

// Returns a list of its own, so callers can destroy rows while they walk through it. Children
// without the row component are skipped.
std::vector<UIComponentWonderTitle*> UIWindowWonderInfo::Rows() const {
    std::vector<UIComponentWonderTitle*> rows;
    if (RectTransform* content = _content.Get()) {
        for (SceneObject* child : content->Object().Children())
            if (auto* row = child->GetComponent<UIComponentWonderTitle>()) rows.push_back(row);
    }
    return rows;
}

void UIWindowWonderInfo::AddTitle(std::int32_t kingdomId, std::uint32_t kind,
                                  const std::shared_ptr<WonderTitle>& title, bool isSuperWonder,
                                  bool interactable) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    // The half step puts the row in the middle of its slot: the first three rows get -95, -285 and
    // -475. The count goes up after that, and the content grows to 190 per row, 570 for three, so
    // that the scroll area reaches the last one.
    UIComponentWonderTitle* row = UIComponentWonderTitle::Make(
        content->Object(), -kWonderTitleRowHeight * (static_cast<float>(_rows) + 0.5f));
    ++_rows;
    content->sizeDelta = {content->sizeDelta.x, kWonderTitleRowHeight * static_cast<float>(_rows)};
    row->SetData(kingdomId, kind, title, isSuperWonder, interactable);
}

// Rebuilds the rows from the title tables. The information view shows the king in the banner and
// the other titles as rows that cannot be tapped; the assigning view lists the titles the player
// may give away.
void UIWindowWonderInfo::UpdateWonderTitles() {
    for (UIComponentWonderTitle* row : Rows()) {
        // Switched off first, so an old row does not show beside the new ones even if its
        // destruction takes effect later.
        row->Object().SetActive(false);
        Destroy(&row->Object());
    }
    _rows = 0;
    const Game& game = Game::Instance();
    const auto& user = game.m_User;
    const std::int32_t superKingdom = WonderInfoSuperKingdom();
    if (_viewType == ViewType::WonderInfo) {
        const MapCacheResource* object = WonderInfoTappedObject();
        const auto* wonder = dynamic_cast<const WonderCacheResource*>(object);
        // True implies that the tile holds a wonder, which is why the lines below may read
        // `wonder` after testing this alone.
        const bool hasKing = wonder != nullptr && wonder->KingId != 0;
        views::Show(_kingContainer, hasKing);
        views::Show(_noKingContainer, !hasKing);
        views::Show(_reinforceButtonContainer, hasKing && user && wonder->AllianceID == user->AllianceId);
        const bool superTable =
            object != nullptr && KingdomsHandler::GetRealKingdomId(object->GridPosition) == superKingdom;
        for (const auto& [kind, title] : WonderInfoSorted(superTable)) {
            if (kind != wonder_titles::kKingTitle) {
                AddTitle(_kingdomId, kind, title, _isSuperWonder, false);
                continue;
            }
            // The banner needs both sources: the wonder on the map gives the place, frame and
            // avatar, and the title table gives the king's name and bonuses.
            if (!hasKing || !title->AssignedPlayer) continue;
            _kingCoords[0] = wonder->KingX;
            _kingCoords[1] = wonder->KingY;
            // Stored as the display kingdom, which is what the location button hands to the map
            // jump.
            _kingCoords[2] = KingdomsHandler::GetDisplayKingdomId(wonder->KingK);
            if (Image* frame = _frame.Get()) {
                // The older frame art stands until the remote flag turns the new frames on.
                const auto* remote = FindObjectOfType<RemoteConfigManager>();
                frame->spriteName = remote != nullptr && remote->NewPlayerAvatarEnabled
                                        ? fmt::format("vanity_frame_{}", wonder->FrameId)
                                        : std::string("vanity_old_frame");
            }
            if (Image* avatar = _avatar.Get())
                avatar->spriteName = Utils::GetAvatarIconName(
                    user ? static_cast<int>(user->GetPlayerSide()) : 0, wonder->AvatarId);
            const Player& king = *title->AssignedPlayer;
            // A king without an alliance is named alone, without an empty tag before the name.
            views::SetText(_kingName,
                           Utils::ReplaceAll(Term(_isSuperWonder ? "SuperWonderWonderKing" : "WonderKing"),
                                             "{NAME}", WonderInfoHolder(king)));
            // The banner has one line for the bonuses, so they are joined with commas, value
            // first, unlike the rows' one line per bonus.
            std::string bonus;
            for (const auto& [id, value] : title->BonusesList) {
                if (!bonus.empty()) bonus += ", ";
                bonus += fmt::format("{}% {}", value, wonder_titles::BonusName(id));
            }
            views::SetText(_bonus, bonus);
        }
        return;
    }
    // The two blocks are independent: a player who is king here and super king as well gets the
    // ordinary titles first and the super wonder's below. The king's own title is left out of
    // both, so it cannot be given away here.
    if (!_isSuperWonder && User::IsKing(_kingdomId)) {
        for (const auto& [kind, title] : WonderInfoSorted(false))
            if (kind != wonder_titles::kKingTitle) AddTitle(_kingdomId, kind, title, false, true);
    }
    if (user && user->IsSuperKing()) {
        // These rows carry the super kingdom's id and not that of the tapped tile, because the id
        // goes into the assign request and names the kingdom the title belongs to.
        for (const auto& [kind, title] : WonderInfoSorted(true))
            if (kind != wonder_titles::kKingTitle) AddTitle(superKingdom, kind, title, true, true);
    }
}

SceneObject* UIWindowWonderInfo::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowWonderInfo>();
    Text* title = Label("Title", root, {760, 80}, {}, 42);
    AnchorToTop(title->Object(), -80);
    window->_title = Weak<Text>(title);
    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, std::string("X"));
    AnchorToTop(close->Object(), -80);
    close->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    window->_closeButton = Weak<Button>(close);
    Text* tip = Label("Tip", root, {960, 90}, {}, 26);
    AnchorToTop(tip->Object(), -180);
    window->_tip = Weak<Text>(tip);

    // The banner: the king's block, or the empty throne.
    SceneObject* banner = MakeRect("Banner", root, {1000, 300});
    AnchorToTop(*banner, -390);
    window->_banner = Weak<SceneObject>(banner);
    SceneObject* king = MakeRect("King", banner, {1000, 300});
    window->_kingContainer = Weak<SceneObject>(king);
    window->_frame = Weak<Image>(Picture("Frame", king, {200, 200}, {-380, 20}, "vanity_old_frame"));
    window->_avatar = Weak<Image>(Picture("Avatar", king, {160, 160}, {-380, 20}));
    window->_kingName = Weak<Text>(Label("King Name", king, {700, 60}, {110, 90}, 30));
    window->_bonus = Weak<Text>(Label("Bonus", king, {700, 60}, {110, 20}, 24));
    Button* location = MakeButton("Location", king, {300, 90}, {110, -80}, TermKey{"Location"});
    // Reads the coordinates at the tap and not here: they are filled in when the titles arrive,
    // long after the button is built.
    location->onClick.AddListener([window = Weak<UIWindowWonderInfo>(window)] {
        if (UIWindowWonderInfo* w = window.Get())
            map_go_to::GoToMapCoordinates(w->_kingCoords[0], w->_kingCoords[1], w->_kingCoords[2]);
    });
    window->_locationButton = Weak<Button>(location);
    Text* noKing = Label("No King", banner, {900, 80}, {0, 0}, 30);
    Localize(noKing, "WonderNoKing");
    window->_noKingContainer = Weak<SceneObject>(&noKing->Object());

    ScrollRect* scroll = MakeVerticalScroll("Titles", root, {1000, 1180}, {}, 960);
    AnchorToTop(scroll->Object(), -1150);
    // AddTitle puts the rows into this object and sets its height.
    window->_content = scroll->content;

    SceneObject* reinforce = MakeRect("Reinforce", root, {1000, 120});
    AnchorToBottom(*reinforce, 90);
    window->_reinforceButtonContainer = Weak<SceneObject>(reinforce);
    Button* reinforcements =
        MakeButton("Reinforcements", reinforce, {420, 100}, {}, TermKey{"WonderReinforcements"});
    reinforcements->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find())
            screens->Show(wonder_popup::kWonderReinforcements);
    });
    window->_reinforcementsButton = Weak<Button>(reinforcements);
    return root;
}

// ---- UIModalWonderInformation

void UIModalWonderInformation::OnShow() {
    BaseScreen::OnShow();
    // Read at each show, so one screen serves both wonders; the flag has to be set before the
    // screen opens. The title's key is "WonderInfoTitle" for an ordinary wonder and
    // "SuperWonderWonderInfoTitle" for the super wonder, so a new text needs a term under both
    // prefixes.
    const std::string prefix = Game::ActiveTileSuperWonder ? "SuperWonderWonder" : "Wonder";
    views::SetText(_title, Term(prefix + "InfoTitle"));
    views::SetText(_info, Term(prefix + "InfoOverview"));
    views::SetText(_title1, Term(prefix + "InfoParagraphTitle1"));
    views::SetText(_paragraph1, Term(prefix + "InfoParagraphText1"));
    views::SetText(_title2, Term(prefix + "InfoParagraphTitle2"));
    views::SetText(_paragraph2, Term(prefix + "InfoParagraphText2"));
    views::SetText(_note, Term(prefix + "InfoReinforce"));
}

SceneObject* UIModalWonderInformation::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    auto* modal = root->AddComponent<UIModalWonderInformation>();
    SceneObject* panel = MakeRect("Panel", root, {1000, 1400}, {0, 0});
    panel->AddComponent<Image>()->spriteName = "modal_background";
    // The labels start without text; OnShow fills them, because the wonder is not known when the
    // screen is built.
    modal->_title = Weak<Text>(Label("Title", panel, {800, 70}, {0, 620}, 38));
    modal->_info = Weak<Text>(Label("Info", panel, {920, 200}, {0, 470}, 26));
    modal->_title1 = Weak<Text>(Label("Title 1", panel, {920, 60}, {0, 320}, 30));
    modal->_paragraph1 = Weak<Text>(Label("Paragraph 1", panel, {920, 220}, {0, 170}, 26));
    modal->_title2 = Weak<Text>(Label("Title 2", panel, {920, 60}, {0, 20}, 30));
    modal->_paragraph2 = Weak<Text>(Label("Paragraph 2", panel, {920, 220}, {0, -130}, 26));
    modal->_note = Weak<Text>(Label("Note", panel, {920, 160}, {0, -340}, 24));
    Button* close = MakeButton("Close", panel, {300, 100}, {0, -580}, TermKey{"Ok"});
    close->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    return root;
}

}  // namespace bluegray
