// The wonder content of the tile popup, and the wonder notices.
#include "map/popups/ui_modal_wonder.hpp"

#include <chrono>

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/popups/ui_window_wonder_info.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/map/war_zone.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/rally.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using texts::Term;
using Status = WonderCacheResource::WonderStatus;

// Frames the content waits for the tapped tile's wonder before it gives up.
constexpr int kWonderWaitFrames = 30;

// An ExpireAt equal to kMinDateTime marks a wonder without an end date. DescribeStatus asks this
// before it promises a countdown for a contested wonder.
bool WonderHasEndDate(const WonderCacheResource& wonder) {
    return wonder.ExpireAt != kMinDateTime;
}

// Whole seconds until ExpireAt, rounded down: 90.7 seconds left gives 90. The early return has to
// come before the cast, because a negative difference turned into an unsigned number would wrap: 5
// seconds past the end would read as 4294967291.
std::uint32_t WonderSecondsLeft(const WonderCacheResource& wonder, Clock::TimePoint now) {
    if (wonder.ExpireAt <= now) return 0;
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(wonder.ExpireAt - now).count());
}

std::string WonderReplace(std::string text, const std::string& key, const std::string& value) {
    return Utils::ReplaceAll(std::move(text), key, value);
}

// Without a UINotification instance the toast is dropped silently, so callers need no check of
// their own.
void WonderToast(const std::string& title, const std::string& text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// Reads a string or an integer field as text. A body that is not an object, a missing key and
// other value kinds such as null, bool or double give an empty string, so the notice builders
// below can use a partial body without failing.
std::string WonderBodyText(const JsonNode& body, const char* key) {
    const JsonObject* object = body.if_object();
    const JsonNode* value = object != nullptr ? object->if_contains(key) : nullptr;
    if (value == nullptr) return {};
    if (value->is_string()) return std::string(value->as_string());
    if (value->is_int64()) return std::to_string(value->as_int64());
    if (value->is_uint64()) return std::to_string(value->as_uint64());
    return {};
}

// Reads a number that may arrive as an integer, a double or a string. A double loses its fraction
// (2.9 gives 2). A string is read by std::stoll, which accepts leading digits ("12abc" gives 12)
// and throws on text without a number or out of range, which gives the fallback.
std::int64_t WonderBodyInt(const JsonNode& body, const char* key, std::int64_t fallback) {
    const JsonObject* object = body.if_object();
    const JsonNode* value = object != nullptr ? object->if_contains(key) : nullptr;
    if (value == nullptr) return fallback;
    if (value->is_int64()) return value->as_int64();
    if (value->is_uint64()) return static_cast<std::int64_t>(value->as_uint64());
    if (value->is_double()) return static_cast<std::int64_t>(value->as_double());
    if (value->is_string()) {
        try {
            return std::stoll(std::string(value->as_string()));
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}

// The result becomes the tail of a text key in RefreshTitleNotice, so the spelling of these names
// is part of the key and must match the texts. The empty entry at index 0 lets the id serve
// directly as the index, and a new name needs the upper bound below raised with it.
std::string WonderTitleKindName(std::int32_t id) {
    static const char* const names[] = {"",         "King",      "Queen",        "Hand",        "Gladiator",
                                        "Palladin", "Marksman",  "Squire",       "Philosopher", "Architect",
                                        "Buffoon",  "StableBoy", "DonkeyHerder", "Beggar",      "Convict",
                                        "Madman",   "Fool",      "WhippingBoy"};
    if (id >= 1 && id <= 17) return names[id];
    // 99 lies outside the table and is handled apart. Ids that match neither test give an empty
    // name.
    if (id == 99) return "NotAssigned";
    return {};
}

}  // namespace

namespace wonder_popup {

// The type id is part of the text key: type 3 looks up "WonderName3".
std::string GetWonderName(std::int32_t typeId) {
    return Term(fmt::format("WonderName{}", typeId));
}

// Builds the status line for a given moment. The countdown flag tells Fill whether to start the
// timer, and UpdateTimer calls this again at each tick for the fresh text. Statuses other than
// contested and protected have no line.
std::optional<StatusLine> DescribeStatus(const WonderCacheResource& wonder, Clock::TimePoint now) {
    const std::string name = GetWonderName(wonder.TypeId);
    switch (wonder.Status) {
        case Status::Contested:
            // A contested wonder without an end date uses a text of its own with no time in it,
            // and false keeps Fill from starting a timer for it.
            if (!WonderHasEndDate(wonder))
                return StatusLine{
                    WonderReplace(Term("WonderStatusContestedNoTimer"), "{BUILDING_NAME}", name), false};
            return StatusLine{
                fmt::format("{} {}", WonderReplace(Term("WonderStatusContested"), "{BUILDING_NAME}", name),
                            Utils::FormatTime(static_cast<double>(WonderSecondsLeft(wonder, now)))),
                true};
        case Status::Protected:
            return StatusLine{
                fmt::format(
                    "{} {}", WonderReplace(Term("WonderStatusProtected"), "{BUILDING_NAME}", name),
                    Utils::FormatTimeFriendlyWithSeconds(static_cast<float>(WonderSecondsLeft(wonder, now)))),
                true};
        default:
            return std::nullopt;
    }
}

// Scout, Rally and Attack share this one answer. A player in kingdom 5 may act on a contested
// wonder of kingdom 5, but not on a protected one there, nor on one of kingdom 6.
bool ActionsEnabled(std::int32_t wonderKingdom, std::int32_t playerKingdom, Status status) {
    return wonderKingdom == playerKingdom && status != Status::Protected;
}

// The tests against zero matter because Fill passes alliance 0 when there is no user. Without them
// an unowned wonder with alliance 0 would count as owned by that player's alliance, and Reinforce
// would show in place of Attack.
bool OwnedByAlliance(const WonderCacheResource& wonder, std::int64_t playerAllianceId) {
    return wonder.KingId != 0 && wonder.AllianceID != 0 && wonder.AllianceID == playerAllianceId;
}

// The first matching reason wins, so the order decides which toast a player sees: one with no hall
// of war and no alliance hears about the building first. The pairs are text keys, not finished
// texts, and an empty title means the rally may go on.
Refusal CheckRallyButtonStatus(const RallyState& state) {
    if (!state.hasWonder) return {};
    if (!state.hasHallOfWar) return {"RallyPointNoBuildingTitle", "RallyPointNoBuildingMessage"};
    if (!state.inAlliance) return {"RallyJoinAlliancePopUpTitle", "RallyJoinAlliancePopUpMessage"};
    if (state.leadsRally) return {"OneRallyPerPlayerTitle", "OneRallyPerPlayerMessage"};
    if (state.allianceRalliesHere)
        return {"OneRallyPerPlayerPerAllianceTitle", "OneRallyPerPlayerPerAllianceMessage"};
    if (state.isProtected) return {"CantAttackUserHasShieldTitle", "CantAttackUserHasShieldDescription"};
    return {};
}

// Unlike a Refusal, this holds texts that are already looked up, so the caller must not pass them
// through Term again. A battlefield kingdom is tested first and hides the protected case.
Warning NotSameKingdomWarning(bool avaKingdom, bool isProtected, const std::string& wonderName) {
    if (avaKingdom) return {Term("Warning"), Term("AvaTeleportNotOpenNotificationText"), "_empty"};
    if (isProtected)
        return {Term("CantScoutUserHasShieldTitle") + "*", Term("CantAttackUserHasShieldDescription"),
                "error_icon"};
    return {Term("Warning"), WonderReplace(Term("ErrorWonderMarchProtected"), "{BUILDING_NAME}", wonderName),
            "_empty"};
}

Notice ContestedNotice() {
    return {Term("NotificationWonderContestedTitle"), Term("NotificationWonderContestedText")};
}

Notice ProtectedNotice(const JsonNode& body) {
    // Gives a name such as "<ABC> Bob". The angle brackets would read as a markup tag in rich
    // text, which is why the whole name is escaped below, after it is put together.
    const std::string name =
        fmt::format("<{}> {}", WonderBodyText(body, "kingAllianceAcronym"), WonderBodyText(body, "kingName"));
    return {
        Term("NotificationWonderProtectedTitle"),
        WonderReplace(Term("NotificationWonderProtectedText"), "{PLAYER_NAME}", Utils::EscapeRichText(name))};
}

// Turns the body of a title event into a toast text, and also returns the title id and the owner's
// alliance acronym, which OnRefreshTitle needs for its own decision. It takes the kingdom numbers
// as arguments and so reads no game state.
TitleNotice RefreshTitleNotice(const JsonNode& body, std::int32_t playerDisplayKingdom,
                               std::int32_t superKingdomRealId) {
    TitleNotice result;
    const JsonObject* object = body.if_object();
    result.hasOwnerAllianceAcronym = object != nullptr && object->contains("ownerAllianceAcronym");
    result.ownerAllianceAcronym = WonderBodyText(body, "ownerAllianceAcronym");
    // The bracketed part appears when the key is present: "<ABC> Bob" with an acronym, plain "Bob"
    // without the key.
    const std::string player =
        (result.hasOwnerAllianceAcronym ? fmt::format("<{}> ", result.ownerAllianceAcronym) : std::string()) +
        WonderBodyText(body, "ownerName");
    result.titleId = static_cast<std::int32_t>(WonderBodyInt(body, "id", 0));
    const bool hasType = object != nullptr && object->contains("type");
    // A type in the body settles the question by itself, and kingdomId is read when there is no
    // type.
    const bool super = hasType ? WonderBodyInt(body, "type", 0) == 2
                               : WonderBodyInt(body, "kingdomId", -1) == superKingdomRealId;
    // Title id 1 with type 2 gives the key "SuperWonderTheKing"; the same id with another type
    // gives "TheKing".
    const std::string term =
        fmt::format("{}The{}", super ? "SuperWonder" : "", WonderTitleKindName(result.titleId));
    std::string text = Term("NotificationWonderTitleIssuedText");
    text = WonderReplace(std::move(text), "{PLAYER_NAME}", Utils::EscapeRichText(player));
    text = WonderReplace(std::move(text), "{TITLE_NAME}", Term(term));
    text = WonderReplace(std::move(text), "{KINGDOM_NUMBER}", std::to_string(playerDisplayKingdom));
    result.notice = {Term("NotificationWonderTitleIssuedTitle"), std::move(text)};
    return result;
}

void OnWonderEnteredContestedMode(const JsonNode& /*body*/) {
    const Notice notice = ContestedNotice();
    WonderToast(notice.title, notice.text, "reinforce_icon");
}

void OnWonderEnteredProtectedMode(const JsonNode& body) {
    const Notice notice = ProtectedNotice(body);
    WonderToast(notice.title, notice.text, "reinforce_icon");
}

// Handles a title event in two steps: it may close the reinforcements screen, then it shows the
// toast whether or not a screen was closed.
void OnRefreshTitle(const JsonNode& body) {
    const Game& game = Game::Instance();
    const auto& user = game.m_User;
    const std::int32_t kingdom = user ? user->DisplayKingdomId() : 0;
    const std::int32_t super = game.SuperKingdom ? game.SuperKingdom->RealKingdomID : -1;
    const TitleNotice title = RefreshTitleNotice(body, kingdom, super);
    // A new king of another alliance ends the reinforcing of the wonder.
    ScreenManager* screens = ScreenManager::Find();
    // Title id 1 is the king. Alliances are compared by acronym, and a body without one gives an
    // empty string, which differs from the acronym of a player in an alliance.
    if (title.titleId == 1 && screens != nullptr && user &&
        user->AllianceAcronym != title.ownerAllianceAcronym) {
        const BaseScreen* current = screens->Current.Get();
        // The name check keeps other screens open: a player who is looking at something else gets
        // just the toast.
        if (current != nullptr && current->Object().Name() == kWonderReinforcements) screens->HideAll();
    }
    WonderToast(title.notice.title, title.notice.text, "reinforce_icon");
}

// Tells whether a rally owned by this alliance targets the given place. Both the coordinates and
// the kingdom must agree, so a rally at the same coordinates in another kingdom does not count.
bool AllianceRalliesAt(const Game& game, std::int64_t allianceId, GridVector displayTarget,
                       std::uint32_t displayKingdom) {
    for (const auto& [id, rally] : game.OffensiveRallies()) {
        // The null tests stand before the alliance comparison because it reads through Owner, and
        // the lines below read through Target. Incomplete rallies are skipped.
        if (!rally || !rally->Owner || !rally->Target || rally->Owner->AllianceId != allianceId) continue;
        const float dx = rally->Target->DisplayCoordinates.x - displayTarget.x;
        const float dy = rally->Target->DisplayCoordinates.y - displayTarget.y;
        // The squared distance is compared, so 1e-10 stands for a distance of 0.00001. This is an
        // equality test for floats: a neighbouring tile, one unit away, gives 1 and fails.
        if (dx * dx + dy * dy < 1e-10f && rally->Target->KingdomId == displayKingdom) return true;
    }
    return false;
}

// Collects the live game state into a RallyState and leaves the decision to
// CheckRallyButtonStatus, which needs no Game. The wonder may be null; the fields that depend on
// it then keep their defaults.
Refusal RallyRefusal(const Game& game, const WonderCacheResource* wonder, GridVector displayTarget) {
    const auto& user = game.m_User;
    RallyState state;
    state.hasWonder = wonder != nullptr;
    state.hasHallOfWar = game.hasHallOfWarBuilding;
    state.inAlliance = user && user->IsInAlliance();
    const std::uint64_t player = user ? user->Id : 0;
    // The rallies are looked up by player id, so the map's key is taken as the id of the player
    // who leads the rally.
    state.leadsRally = game.OffensiveRallies().contains(player);
    if (wonder) {
        state.isProtected = wonder->Status == Status::Protected;
        const auto kingdom =
            static_cast<std::uint32_t>(KingdomsHandler::GetDisplayKingdomId(wonder->GridPosition));
        // The alliance 0 passed without a user cannot change the answer: inAlliance is false then,
        // and that refusal comes before this one.
        state.allianceRalliesHere =
            AllianceRalliesAt(game, user ? user->AllianceId : 0, displayTarget, kingdom);
    }
    return CheckRallyButtonStatus(state);
}

}  // namespace wonder_popup

// ---- UIModalWonder

UIModalWonder& UIModalWonder::Attach(SceneObject& panel) {
    using namespace views;
    // The panel is inactive while the parts are made, so that OnEnable does not run on a content
    // whose fields are still empty. The earlier state is put back at the end.
    const bool wasActive = panel.ActiveSelf();
    panel.SetActive(false);
    auto* content = panel.AddComponent<UIModalWonder>();
    content->_title = Weak<Text>(Label("Name", &panel, {600, 56}, {120, 310}, 32));
    content->_wonderImage = Weak<Image>(Picture("Picture", &panel, {200, 200}, {-360, 220}, "wonder-icon"));
    content->_coordinates = Weak<Text>(Label("Coordinates", &panel, {600, 44}, {120, 250}, 26));
    content->_owner = Weak<Text>(Label("Owner", &panel, {600, 90}, {120, 170}, 26));
    content->_status = Weak<Text>(Label("Status", &panel, {900, 90}, {0, 60}, 26));

    const Weak<UIModalWonder> self(content);
    // Wraps a method as a click action. The weak handle turns a click that arrives after the
    // content is gone into nothing, where a raw pointer would dangle.
    const auto call = [self](void (UIModalWonder::*action)()) {
        return [self, action] {
            if (UIModalWonder* popup = self.Get()) (popup->*action)();
        };
    };
    // The second action of Scout, Rally and Attack. It explains why the wonder cannot be acted on,
    // matching the state that Fill sets on these three buttons.
    const auto warn = [self] {
        if (UIModalWonder* popup = self.Get()) popup->NotSameKingdomWarning();
    };
    constexpr Vector2 kButton{290, 100};
    SceneObject* split = MakeRect("Split Buttons", &panel, {620, 110}, {-155, -80});
    content->_splitButtons = Weak<SceneObject>(split);
    auto* scout = MakeButton<ScaleButton>("Scout", split, kButton, {-155, 0}, TermKey{"Scout"});
    scout->SetButtonActions([] { Ports::Get<MapMarchWindowsPort>().StartScout(); }, warn);
    content->_scout = Weak<ScaleButton>(scout);
    auto* rally = MakeButton<ScaleButton>("Rally", split, kButton, {155, 0}, TermKey{"Rally"});
    rally->SetButtonActions(
        [self] {
            UIModalWonder* popup = self.Get();
            // The check shows its own toast when it refuses, so nothing more is needed here on a
            // false result.
            if (popup != nullptr && popup->CheckRallyButtonStatus())
                Ports::Get<MapMarchWindowsPort>().ShowRallyWindow();
        },
        warn);
    content->_rally = Weak<ScaleButton>(rally);
    auto* attack = MakeButton<ScaleButton>("Attack", &panel, kButton, {310, -80}, TermKey{"Attack"});
    attack->SetButtonActions(call(&UIModalWonder::OpenSelectTroopsWindow), warn);
    content->_attack = Weak<ScaleButton>(attack);
    // Reinforce has the same position and size as Attack. SetViewState shows one and hides the
    // other, so they must not be switched on separately.
    auto* reinforce = MakeButton("Reinforce", &panel, kButton, {310, -80}, TermKey{"Reinforce"});
    reinforce->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find())
            screens->HideAndShow(wonder_popup::kWonderReinforcements);
    });
    content->_reinforce = Weak<Button>(reinforce);

    auto* open = MakeButton("Open", &panel, kButton, {-310, -210}, TermKey{"WonderEnterButton"});
    open->onClick.AddListener(call(&UIModalWonder::OpenWonderInfo));
    content->_open = Weak<Button>(open);
    content->_openText = Weak<Text>(Caption(open));
    auto* copy = MakeButton("Copy Coordinates", &panel, kButton, {0, -210}, TermKey{"Copy"});
    copy->onClick.AddListener([self] {
        UIModalWonder* popup = self.Get();
        // The buttons of this row are not hidden while the content waits for its wonder, so a tap
        // can come before there is a position to copy.
        if (popup != nullptr && popup->_cacheResource)
            map_go_to::CopyCoordinates(popup->_cacheResource->GridPosition);
    });
    content->_copyCoordinates = Weak<Button>(copy);
    auto* info = MakeButton("Info", &panel, kButton, {310, -210}, TermKey{"Info"});
    info->onClick.AddListener(call(&UIModalWonder::OpenInformationModal));
    content->_infoButton = Weak<Button>(info);
    panel.SetActive(wasActive);
    return *content;
}

// The content is reused, so the previous wonder and its action buttons are cleared first; Fill may
// run many frames later. The generation must rise before the routine starts, because the routine
// remembers the value it finds and stops once it changes.
void UIModalWonder::OnEnable() {
    _cacheResource = nullptr;
    HideAllButtons();
    ++_generation;
    StartRoutine(ShowWhenReady(Weak<UIModalWonder>(this)));
}

void UIModalWonder::OnDisable() {
    ++_generation;  // the waiting routine stops when the content hides
    _timerObservable.Dispose();
}

// Looks for the wonder of the active tile once per frame, fills the content when it appears, and
// gives up after the wait limit. The weak handle is passed by value, so it lives in the coroutine
// across the waits.
Routine UIModalWonder::ShowWhenReady(Weak<UIModalWonder> self) {
    const std::uint64_t generation = self ? self->_generation : 0;
    for (int frames = 0;; ++frames) {
        // Tested after each wait, before self is used: the content may have been destroyed, or
        // hidden and shown again for another tile, which starts a routine of its own. Without the
        // generation two routines could fill the same content.
        if (!self || self->_generation != generation) co_return;
        SceneObject* active = TouchHandler::activeKingdomTile.Get();
        // With no active tile there is nothing to wait for, and the routine ends without a toast.
        if (active == nullptr) co_return;
        const WorldTile* tile = active->GetComponent<WorldTile>();
        // The cast gives null both for a tile without a resource yet and for a resource of another
        // kind, so both cases wait. The shared pointer keeps the wonder alive for the timer and
        // the buttons even if the tile lets go of it.
        auto wonder =
            tile != nullptr ? std::dynamic_pointer_cast<WonderCacheResource>(tile->cacheResource) : nullptr;
        if (wonder) {
            self->_cacheResource = std::move(wonder);
            self->Fill();
            co_return;
        }
        // The counter starts at 0 and is tested after the look, so there are 31 looks with 30
        // waits between them.
        if (frames >= kWonderWaitFrames) {
            // A tile that holds no wonder: the popup closes with the error toast.
            WonderToast(Term("Error"), Term("PleaseTryAgainLater"), "_empty");
            auto* popup = self->Object().GetComponentInParent<UIWindowMapModals>();
            ScreenManager* screens = ScreenManager::Find();
            if (popup != nullptr && screens != nullptr) screens->Hide(popup);
            co_return;
        }
        co_await NextFrame{};
    }
}

// Needs _cacheResource to be set, as ShowWhenReady does just before the call. It fills the parts
// from one wonder, and starts the countdown after the buttons have been shown.
void UIModalWonder::Fill() {
    const WonderCacheResource& wonder = *_cacheResource;
    const Game& game = Game::Instance();
    const auto& user = game.m_User;
    const std::int32_t wonderKingdom = KingdomsHandler::GetDisplayKingdomId(wonder.GridPosition);
    // The player's kingdom is taken from the user's current coordinates and turned into a display
    // id the same way as the wonder's, so that the two can be compared.
    const std::int32_t playerKingdom =
        user ? KingdomsHandler::GetDisplayKingdomId(static_cast<float>(user->X), static_cast<float>(user->Y))
             : -1;
    const bool enabled = wonder_popup::ActionsEnabled(wonderKingdom, playerKingdom, wonder.Status);
    for (const Weak<ScaleButton>& button : {_scout, _rally, _attack}) {
        if (ScaleButton* b = button.Get()) b->SetState(enabled, false);
    }
    if (GameManager::HasInstance()) {
        JsonObject metric;
        metric["wonderId"] = wonder.TypeId;
        metric["kingdom"] = wonderKingdom;
        GameManager::Instance()->LogMetric("openWonderModal", metric);
    }
    // Brings back the buttons that OnEnable hid. Which group shows depends on the owner, while the
    // enabled state set above depends on kingdom and status.
    SetViewState(wonder_popup::OwnedByAlliance(wonder, user ? user->AllianceId : 0));
    const std::string name = wonder_popup::GetWonderName(wonder.TypeId);
    views::SetText(_title, name);
    views::SetText(_openText,
                   Term(wonder.IsSuperWonder() ? "SuperWonderWonderEnterButton" : "WonderEnterButton"));
    if (Image* image = _wonderImage.Get())
        image->spriteName = wonder.IsSuperWonder() ? "superWonder-icon" : "wonder-icon";
    views::SetText(_coordinates,
                   fmt::format("{}: {}", Term("KingdomCoord"),
                               KingdomsHandler::GetDisplayCoordinatesWithKingdomString(wonder.GridPosition)));
    // Server time is used here and in UpdateTimer, so the first text and the later ticks count
    // against the same clock.
    if (const auto line = wonder_popup::DescribeStatus(wonder, Clock::ServerNow())) {
        views::SetText(_status, line->text);
        // The timer must start after SetViewState: if the end has already passed, its first tick
        // hides the action buttons, and a later SetViewState would show them again.
        if (line->countdown) StartTimer();
    }
    // King id 0 means nobody holds the wonder. Otherwise the king and alliance names are escaped,
    // so that markup characters in them show as plain text.
    if (wonder.KingId != 0) {
        const std::string king =
            WonderReplace(Term(wonder.IsSuperWonder() ? "SuperWonderWonderKing" : "WonderKing"), "{NAME}",
                          Utils::EscapeRichText(wonder.KingName));
        const std::string alliance =
            WonderReplace(Term("WonderAlliance"), "{NAME}",
                          Utils::EscapeRichText(wonder.AllianceAcronym + wonder.AllianceName));
        views::SetText(_owner, king + "\n" + alliance);
    } else {
        views::SetText(_owner, WonderReplace(Term("WonderNotOccupied"), "{BUILDING_NAME}", name));
    }
}

// An alliance does not attack its own wonder: it sees Reinforce, and others see Attack with the
// Scout and Rally pair.
void UIModalWonder::SetViewState(bool wonderOwnedByAlliance) {
    views::Show(_attack, !wonderOwnedByAlliance);
    views::Show(_splitButtons, !wonderOwnedByAlliance);
    views::Show(_reinforce, wonderOwnedByAlliance);
}

// Hides just the action buttons. Open, Copy and Info stay usable while the wonder is awaited and
// after its time has run out.
void UIModalWonder::HideAllButtons() {
    views::Show(_splitButtons, false);
    views::Show(_attack, false);
    views::Show(_reinforce, false);
}

// Ticks once a second and at the start. The earlier timer is disposed of first, so two countdowns
// do not run side by side, and the options tie the new one to this object and to its being
// enabled.
void UIModalWonder::StartTimer() {
    _timerObservable.Dispose();
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    const Weak<UIModalWonder> self(this);
    _timerObservable = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIModalWonder* popup = self.Get()) popup->UpdateTimer();
        },
        options);
}

void UIModalWonder::UpdateTimer() {
    if (!_cacheResource) return;
    const Clock::TimePoint now = Clock::ServerNow();
    // The same limit as in WonderSecondsLeft, which gives 0 from this moment on. The countdown
    // ends, the last status text stays, and the action buttons remain hidden until the content is
    // enabled again.
    if (_cacheResource->ExpireAt <= now) {
        _timerObservable.Dispose();
        HideAllButtons();
        return;
    }
    if (const auto line = wonder_popup::DescribeStatus(*_cacheResource, now))
        views::SetText(_status, line->text);
}

// Returns true when the rally window may open, and otherwise shows the reason as a toast. The keys
// of the Refusal become texts here. The target compared with the alliance's rallies is the war
// zone's centre in display coordinates.
bool UIModalWonder::CheckRallyButtonStatus() const {
    const wonder_popup::Refusal refusal = wonder_popup::RallyRefusal(Game::Instance(), _cacheResource.get(),
                                                                     WarZone::GetCenterDisplayCoordinates());
    if (refusal.title.empty()) return true;
    WonderToast(Term(refusal.title), Term(refusal.text), "error_icon");
    return false;
}

// Without a wonder there is no kingdom, status or name to explain, so a tap during the wait shows
// nothing.
void UIModalWonder::NotSameKingdomWarning() const {
    if (!_cacheResource) return;
    const wonder_popup::Warning warning = wonder_popup::NotSameKingdomWarning(
        AvAMapHandler::IsAvAKingdom(_cacheResource->GridPosition),
        _cacheResource->Status == Status::Protected, wonder_popup::GetWonderName(_cacheResource->TypeId));
    WonderToast(warning.title, warning.text, warning.icon.c_str());
}

void UIModalWonder::OpenWonderInfo() {
    UIWindowWonderInfo::OpenAs(UIWindowWonderInfo::ViewType::WonderInfo);
}

void UIModalWonder::OpenInformationModal() {
    // The flag is shared through Game and is set before the information screen is shown, so the
    // screen finds the value of this wonder. Without a wonder it is reset to false and does not
    // keep the last one's value.
    Game::ActiveTileSuperWonder = _cacheResource && _cacheResource->IsSuperWonder();
    if (ScreenManager* screens = ScreenManager::Find())
        screens->ShowScreen(wonder_popup::kWonderInformationModal, false);
}

void UIModalWonder::OpenSelectTroopsWindow() {
    Ports::Get<MapMarchWindowsPort>().ShowAttackWindow(March::Type::Attack);
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

}  // namespace bluegray
