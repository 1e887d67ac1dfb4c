// The castle content of the tile popup.
#include "map/popups/ui_modal_castle.hpp"

#include <fmt/format.h>

#include <cctype>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/popups/ui_modal_terrain.hpp"
#include "map/popups/ui_window_wonder_info.hpp"
#include "map/ports/map_alliance_port.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "map/tools/map_bookmarks.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using texts::Term;

// The first level at which a castle without an alliance may be rallied: 14 is refused, 15 passes.
constexpr std::int32_t kRallyWithoutAllianceFromLevel = 15;
constexpr std::int32_t kInviteFromRank = 4;
// This kind in the first entry of a castle's titles means that no title line is shown.
constexpr std::int32_t kCastleTitleNotAssigned = 99;
// Kinds below this are drawn in green, the rest in red: 9 is green, 10 is red.
constexpr std::int32_t kCastleFavourableTitlesBelow = 10;

void CastlePopupToast(const std::string& title, const std::string& text) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, "error_icon");
}

// Shared by MarchSlotLeft and OnRally, so that a lack of march slots is announced alike for every
// action.
void CastlePopupCapacityNotice() {
    InterfaceBlocking::Instance().ShowGeneralModal(Term("MaxMarchCapacityReached"), "",
                                                   Term("MaxMarchCapacityReachedDescription"), false);
}

}  // namespace

namespace castle_popup {

// Decides from plain values which buttons and groups Show makes visible. At most one of
// openCastle, ally and enemy is true, which lets their three button sets occupy the same place in
// the panel. A castle in another kingdom that isn't the player's own gets none of the three, even
// when it belongs to the same alliance.
Flags Describe(const Relation& relation) {
    Flags flags;
    flags.openCastle = relation.own;
    flags.ally = !relation.own && relation.allied && relation.sameKingdom;
    flags.enemy = !relation.own && relation.sameKingdom && !relation.allied;
    flags.attack = flags.enemy;
    // An id below 1 means the castle has no alliance, so a castle that is already a member
    // somewhere is not offered an invitation.
    flags.invite = relation.playerCanInvite && relation.castleAllianceId < 1;
    flags.bookmark = !relation.bookmarked;
    flags.message = !relation.own;
    flags.assignTitle = !relation.own && relation.canAssignTitle;
    return flags;
}

// Runs the conditions in a fixed order and stops at the first that fails, so the player sees one
// reason at a time: someone with neither the hall nor an alliance is told about the hall. Without
// a castle the check is returned as constructed, with no message.
RallyCheck CheckRallyButtonStatus(const RallyState& state) {
    RallyCheck check;
    if (!state.hasCastle) return check;
    // Fills the shared `check` and returns it, so each refusal below is a single return statement.
    const auto refuse = [&check](const char* title, const char* text) {
        check.ok = false;
        check.toastTitle = Term(title);
        check.toastText = Term(text);
        return check;
    };
    if (!state.hasHallOfWar) return refuse("RallyPointNoBuildingTitle", "RallyPointNoBuildingMessage");
    if (!state.inAlliance) return refuse("RallyJoinAlliancePopUpTitle", "RallyJoinAlliancePopUpMessage");
    // Only the pairing refuses: a level 10 castle with an alliance passes, and so does a level 20
    // castle without one.
    if (state.castleLevel < kRallyWithoutAllianceFromLevel && state.castleAllianceId <= 0)
        return refuse("RallyTargetNoAllianceTitle", "RallyTargetNoAllianceMessage");
    if (state.leadsRally) return refuse("OneRallyPerPlayerTitle", "OneRallyPerPlayerMessage");
    if (state.allianceAimsAtOwner)
        return refuse("OneRallyPerPlayerPerAllianceTitle", "OneRallyPerPlayerPerAllianceMessage");
    if (state.castleHasShield)
        return refuse("CantAttackUserHasShieldTitle", "CantAttackUserHasShieldDescription");
    // Tested last, so the capacity notice appears only when nothing else forbids the rally. It
    // sets a flag in place of toast texts because OnRally shows it as a modal.
    if (state.marchesLeft < 1) {
        check.ok = false;
        check.capacityNotice = true;
    }
    return check;
}

// Joins one coloured piece per title, each ending in a space, as in "<color=#00C00D>NAME
// [12]</color> ". An empty result tells Show to hide the whole strip.
std::string TitleLine(const std::vector<std::pair<std::int32_t, std::int32_t>>& titles,
                      std::int32_t superKingdomRealId) {
    // Only the first entry is tested for the unassigned kind; the list must be non-empty before
    // front() may be read.
    if (titles.empty() || titles.front().second == kCastleTitleNotAssigned) return {};
    std::string line;
    for (const auto& [kingdom, kind] : titles) {
        // An id of 0 stands for no super kingdom, so a title entry with kingdom 0 isn't mistaken
        // for one of its titles.
        const bool super = superKingdomRealId != 0 && kingdom == superKingdomRealId;
        std::string name = Term(wonder_titles::TitleTerm(static_cast<std::uint32_t>(kind), super));
        // The cast to unsigned char is required: toupper is undefined for the negative values a
        // plain char can hold.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        line += fmt::format("<color=#{}>{} [{}]</color> ",
                            kind < kCastleFavourableTitlesBelow ? "00C00D" : "C00021", name,
                            KingdomsHandler::GetDisplayKingdomId(kingdom));
    }
    return line;
}

}  // namespace castle_popup

// Adds the component to the panel, builds its widgets and connects them. Weak references to the
// widgets are kept for Show, which fills them later; here they get only their fixed labels,
// colours and listeners.
UIModalCastle& UIModalCastle::Attach(SceneObject& panel) {
    using namespace views;
    // The panel is inactive while it is built, so that OnEnable, which runs Show, doesn't meet
    // references not yet set. Its former state is restored at the end.
    const bool wasActive = panel.ActiveSelf();
    panel.SetActive(false);
    auto* content = panel.AddComponent<UIModalCastle>();
    content->_owner = Weak<Text>(Label("Owner", &panel, {900, 56}, {0, 300}, 32));
    content->_coordinates = Weak<Text>(Label("Coordinates", &panel, {900, 44}, {0, 245}, 26));
    content->_power = Weak<Text>(Label("Power", &panel, {900, 44}, {0, 195}, 26));
    content->_kills = Weak<Text>(Label("Kills", &panel, {900, 44}, {0, 145}, 26));
    // The alliance row stands on a light strip: its colours (blue, or dark grey without alliance)
    // are meant for a light ground.
    SceneObject* alliance = MakeRect("Alliance", &panel, {900, 50}, {0, 90});
    auto* allianceGround = alliance->AddComponent<Image>();
    allianceGround->color = Utils::HexToColor("E6E6E6");
    content->_alliance = Weak<Text>(Label("Text", alliance, {880, 50}, {0, 0}, 26));
    auto* allianceRow = alliance->AddComponent<Button>();
    allianceRow->targetGraphic = Weak<Graphic>(allianceGround);
    content->_allianceRow = Weak<Button>(allianceRow);
    SceneObject* bonus = MakeRect("Bonus", &panel, {900, 44}, {0, 30});
    content->_bonusContainer = Weak<SceneObject>(bonus);
    content->_bonus = Weak<Text>(Label("Text", bonus, {900, 44}, {0, 0}, 24));
    // The wonder titles' line: its green and red read on a black strip.
    SceneObject* titles = MakeRect("Titles", &panel, {900, 44}, {0, -25});
    titles->AddComponent<Image>()->color = Color{0, 0, 0, 1};
    content->_titleRow = Weak<SceneObject>(titles);
    content->_assignedTitle = Weak<Text>(Label("Text", titles, {880, 44}, {0, 0}, 24));

    // All listeners that need the component share this weak reference and do nothing once it is
    // gone.
    Weak<UIModalCastle> self(content);
    allianceRow->onClick.AddListener([self] {
        if (UIModalCastle* popup = self.Get()) popup->OnOpenAllianceProfile();
    });
    // Connects a button to a member function and returns the weak reference to store, so each
    // button is created, bound and kept in one statement.
    const auto bind = [self](Button* button, void (UIModalCastle::*action)()) {
        button->onClick.AddListener([self, action] {
            if (UIModalCastle* popup = self.Get()) (popup->*action)();
        });
        return Weak<Button>(button);
    };
    // The listener keeps the pointer and not a copy of the name, so `screen` must outlive the
    // button; the calls below pass string literals.
    const auto placeholder = [self](Button* button, const char* screen) {
        button->onClick.AddListener([self, screen] {
            if (UIModalCastle* popup = self.Get()) popup->OnPlaceholder(screen);
        });
        return Weak<Button>(button);
    };
    constexpr Vector2 kButton{300, 100};
    // The action row: the own castle's, the ally group's or the enemy group's buttons.
    content->_openCastle =
        Weak<Button>(MakeButton("Open Castle", &panel, kButton, {0, -110}, TermKey{"OpenCastle"}));
    // Lies in the same place as the own castle's button and the enemy group. That works only as
    // long as Describe allows no more than one of the three.
    SceneObject* ally = MakeRect("Ally", &panel, {900, 110}, {0, -110});
    content->_ally = Weak<SceneObject>(ally);
    content->_sendResources =
        bind(MakeButton("Send Resources", ally, kButton, {-160, 0}, TermKey{"SendResources"}),
             &UIModalCastle::OnSendResources);
    content->_reinforce = bind(MakeButton("Reinforce", ally, kButton, {160, 0}, TermKey{"Reinforce"}),
                               &UIModalCastle::OnReinforce);
    SceneObject* enemy = MakeRect("Enemy", &panel, {960, 110}, {0, -110});
    content->_enemy = Weak<SceneObject>(enemy);
    content->_scout =
        bind(MakeButton("Scout", enemy, kButton, {-320, 0}, TermKey{"Scout"}), &UIModalCastle::OnScout);
    content->_attack =
        bind(MakeButton("Attack", enemy, kButton, {0, 0}, TermKey{"Attack"}), &UIModalCastle::OnAttack);
    content->_rally =
        bind(MakeButton("Rally", enemy, kButton, {320, 0}, TermKey{"Rally"}), &UIModalCastle::OnRally);
    // The row below: bookmark, copy and message; then invite and title assignment.
    content->_bookmark = bind(MakeButton("Bookmark", &panel, kButton, {-320, -240}, TermKey{"Bookmark"}),
                              &UIModalCastle::OnBookmark);
    content->_copyCoordinates =
        bind(MakeButton("Copy Coordinates", &panel, kButton, {0, -240}, TermKey{"Copy"}),
             &UIModalCastle::OnCopyCoordinates);
    content->_message = placeholder(MakeButton("Message", &panel, kButton, {320, -240}, TermKey{"Message"}),
                                    "Window - Compose Message");
    content->_inviteToAlliance = placeholder(
        MakeButton("Invite", &panel, kButton, {-160, -360}, TermKey{"Invite"}), "Window - Alliance");
    // The title window, in its view that hands a title to this castle's owner.
    content->_assignTitle =
        Weak<Button>(MakeButton("Assign Title", &panel, kButton, {160, -360}, TermKey{"AssignTitle"}));
    // Needs nothing from this component, so unlike the other listeners it captures nothing.
    content->_assignTitle->onClick.AddListener(
        [] { UIWindowWonderInfo::OpenAs(UIWindowWonderInfo::ViewType::AssignTitles); });
    panel.SetActive(wasActive);
    return *content;
}

void UIModalCastle::OnEnable() {
    Show();
}

// Refreshes the content from the active tile: reset, landmark bonus, castle, relation, flags, then
// texts and visibility. It returns early when there is no tile or the tile holds no castle, so
// whatever must not survive from the previous show has to be reset before those returns.
void UIModalCastle::Show() {
    // Every show starts from hidden groups and tappable buttons: nothing of the last castle stays.
    for (const Weak<SceneObject>& group : {_ally, _enemy, _bonusContainer}) views::Show(group, false);
    for (const Weak<Button>* button :
         {&_attack, &_assignTitle, &_openCastle, &_inviteToAlliance, &_message}) {
        views::Show(*button, false);
    }
    // Undoes the locking that a battlefield castle may have left at the previous show.
    for (const Weak<Button>* button : {&_attack, &_scout, &_rally}) views::SetInteractable(*button, true);
    views::SetText(_assignedTitle, "");
    views::Show(_titleRow, false);
    views::SetInteractable(_allianceRow, false);
    // The button handlers work from these two members, so clearing them makes a handler that needs
    // a castle or a member do nothing until this show has found one.
    _castle = nullptr;
    _allianceMember = nullptr;
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    const WorldTile* tile = active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
    if (tile == nullptr) return;
    // The area's landmark bonus; a landmark kind without a bonus shows no line.
    if (tile->LandmarkAreaID) {
        // Placed before the castle is looked up, so the bonus line also appears for an area tile
        // without a castle.
        const std::string bonus = terrain_popup::LandmarkBonusText(*tile->LandmarkAreaID);
        views::Show(_bonusContainer, !bonus.empty());
        views::SetText(_bonus, bonus);
    }
    // The cast gives null when the tile's resource is absent or of another kind. The shared
    // pointer is kept so the handlers can use the castle after Show has ended.
    _castle = std::dynamic_pointer_cast<CastleCacheResource>(tile->cacheResource);
    if (!_castle) return;
    const CastleCacheResource& castle = *_castle;
    Game& game = Game::Instance();
    const auto& user = game.m_User;
    const GridVector position = castle.GridPosition;

    castle_popup::Relation relation;
    // Ownership is judged by position: the castle is the player's own when it stands at the user's
    // coordinates.
    relation.own = user != nullptr && position.x == static_cast<float>(user->X) &&
                   position.y == static_cast<float>(user->Y);
    const std::int32_t targetKingdom = KingdomsHandler::GetRealKingdomId(position);
    if (!relation.own && user != nullptr) {
        // An id of 0 on both sides is no shared alliance, hence the test for a positive id. For
        // the own castle both values keep their defaults, as Describe rules out ally and enemy by
        // `own` alone.
        relation.allied = castle.AllianceID > 0 && castle.AllianceID == user->AllianceId;
        relation.sameKingdom = user->KingdomId == targetKingdom;
    }
    // `allied` is set only for castles that aren't the player's own, so the member record, which
    // OnSendResources hands on, never describes the player's own castle. It carries display
    // coordinates, not the raw grid position.
    if (relation.allied) {
        const GridVector display = KingdomsHandler::GetDisplayGridPosition(position);
        _allianceMember = std::make_shared<AllianceMember>(
            castle.OwnerID, castle.OwnerName, targetKingdom, static_cast<std::int32_t>(display.x),
            static_cast<std::int32_t>(display.y), castle.AllianceStatus, 0, 0);
        _allianceMember->UserId = castle.OwnerID;
    }
    relation.castleAllianceId = castle.AllianceID;
    // Bookmarks store their place as a single integer, so the position is converted once to the
    // same form. A match hides the bookmark button.
    const std::uint64_t at = KingdomsHandler::GetGridPositionAsInt(position);
    for (const auto& bookmark : game.m_Bookmarks)
        if (bookmark && bookmark->Coordinates1D == at) relation.bookmarked = true;
    // The player needs rank 4 or higher and an alliance to invite into; whether the castle is free
    // to join is checked in Describe.
    relation.playerCanInvite =
        user != nullptr && user->AllianceRank >= kInviteFromRank && user->AllianceId != 0;
    // The castle must belong to someone else, and one of three roles must apply: king at home
    // while the castle is on a battlefield kingdom, super king, or king of the castle's kingdom.
    relation.canAssignTitle = user != nullptr && castle.OwnerID != user->Id &&
                              ((AvAMapHandler::IsAvAKingdom(targetKingdom) && user->IsKingAtHome()) ||
                               user->IsSuperKing() || User::IsKing(targetKingdom));
    const castle_popup::Flags flags = castle_popup::Describe(relation);

    // Names are chosen by players, so they are escaped; otherwise a tag inside one would be read
    // as markup by the label.
    views::SetText(_owner, Utils::EscapeRichText(castle.AllianceAcronym + castle.OwnerName));
    views::SetText(_coordinates,
                   fmt::format("{}: {}", Term("KingdomCoord"),
                               KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position)));
    views::SetText(_power, fmt::format("{}: {}", Term("Power"), Utils::FormatNumber(castle.Power)));
    // Zero kills are shown as a dash instead of the number 0.
    views::SetText(_kills, fmt::format("{}: {}", Term("Kills"),
                                       castle.Kills == 0 ? "-" : Utils::FormatNumber(castle.Kills)));
    const std::string allianceText =
        castle.AllianceName.empty() ? Term("NoAlliance")
                                    : Utils::EscapeRichText(castle.AllianceAcronym + castle.AllianceName);
    // The tag is added around text that has already been escaped, so only this colour takes
    // effect. The colour goes by the alliance id, while the text and the tappable row go by the
    // alliance name.
    views::SetText(_alliance, fmt::format("<color=#{}>{}</color>",
                                          castle.AllianceID != 0 ? "0000FF" : "121212", allianceText));
    // A castle in an alliance: the row opens that alliance's profile.
    views::SetInteractable(_allianceRow, !castle.AllianceName.empty());
    const std::string titleLine =
        castle_popup::TitleLine(castle.TitleIds, game.SuperKingdom ? game.SuperKingdom->RealKingdomID : 0);
    views::SetText(_assignedTitle, titleLine);
    views::Show(_titleRow, !titleLine.empty());
    views::Show(_openCastle, flags.openCastle);
    views::Show(_ally, flags.ally);
    views::Show(_enemy, flags.enemy);
    views::Show(_attack, flags.attack);
    views::Show(_inviteToAlliance, flags.invite);
    views::Show(_bookmark, flags.bookmark);
    views::Show(_message, flags.message);
    views::Show(_assignTitle, flags.assignTitle);
    // On a battlefield, the enemy's castle may be fought only in the battle stage.
    if (flags.enemy && AvAMapHandler::IsAvAKingdom(position)) {
        const bool battle = game.AvAEvent && game.AvAEvent->CurrentStage() == AvAStages::Type::Battle;
        for (const Weak<Button>* button : {&_attack, &_scout, &_rally})
            views::SetInteractable(*button, battle);
    }
}

// Has a side effect besides its answer: with no march left it opens the capacity notice itself, so
// callers simply return on false.
bool UIModalCastle::MarchSlotLeft() const {
    if (Ports::Get<MapMarchWindowsPort>().NrOfAvailableMarchesLeft() >= 1) return true;
    CastlePopupCapacityNotice();
    return false;
}

// The attack window is requested first and the tile popup hidden after it; without a free march
// neither happens and the popup stays open.
void UIModalCastle::OnAttack() {
    if (!MarchSlotLeft()) return;
    Ports::Get<MapMarchWindowsPort>().ShowAttackWindow(March::Type::Attack);
    // HasScreen is asked first so that the lookup by name finds an entry.
    if (ScreenManager* screens = ScreenManager::Find();
        screens != nullptr && screens->HasScreen("Map Modals"))
        screens->Hide(screens->Screens().at("Map Modals").Get());
}

void UIModalCastle::OnSendResources() {
    // The march check comes first, so with no march left the capacity notice is what the player
    // sees, even when the marketplace is missing as well.
    if (!MarchSlotLeft() || !_allianceMember) return;
    if (!Game::Instance().hasMarketplaceBuilding) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(Term("NoTradeHouseTitle"), Term("NoTradeHouseMessage"), "error_icon");
        return;
    }
    Ports::Get<MapMarchWindowsPort>().OpenSendResourcesModal(_allianceMember);
}

void UIModalCastle::OnReinforce() {
    // Only the position is handed on, and a show that found no castle leaves nothing to reinforce.
    if (!_castle) return;
    Ports::Get<MapMarchWindowsPort>().ShowReinforceStatus(_castle->GridPosition);
}

void UIModalCastle::OnScout() {
    if (MarchSlotLeft()) Ports::Get<MapMarchWindowsPort>().StartScout();
}

// Collects the game's state into a RallyState, lets CheckRallyButtonStatus judge it, and then
// either shows the reason or opens the rally window. The rules stay in that function; this one
// only gathers values and displays the result.
void UIModalCastle::OnRally() {
    Game& game = Game::Instance();
    const auto& user = game.m_User;
    castle_popup::RallyState state;
    state.hasCastle = _castle != nullptr;
    if (_castle) {
        state.castleLevel = _castle->Level;
        state.castleAllianceId = _castle->AllianceID;
        state.castleHasShield = _castle->HasShield;
    }
    state.hasHallOfWar = game.hasHallOfWarBuilding;
    state.inAlliance = user != nullptr && user->IsInAlliance();
    // Without a user the player and alliance ids fall back to 0. A match on 0 below can't decide
    // the outcome, because `inAlliance` is then false and is tested before either rally condition.
    const std::uint64_t player = user != nullptr ? user->Id : 0;
    state.leadsRally = game.OffensiveRallies().contains(player);
    const std::int64_t alliance = user != nullptr ? user->AllianceId : 0;
    // Looks for a rally led by anyone of the player's alliance against the owner of this castle.
    // The target is compared by owner id, not by position, and rallies with an owner or target
    // missing are skipped.
    for (const auto& [id, rally] : game.OffensiveRallies()) {
        if (rally && rally->Owner && rally->Target && _castle && rally->Owner->AllianceId == alliance &&
            rally->Target->ID == _castle->OwnerID)
            state.allianceAimsAtOwner = true;
    }
    state.marchesLeft = Ports::Get<MapMarchWindowsPort>().NrOfAvailableMarchesLeft();
    const castle_popup::RallyCheck check = castle_popup::CheckRallyButtonStatus(state);
    // A toast and the capacity notice exclude each other, since the check returns as soon as it
    // has filled in a toast.
    if (!check.toastTitle.empty()) CastlePopupToast(check.toastTitle, check.toastText);
    if (check.capacityNotice) CastlePopupCapacityNotice();
    if (check.ok) Ports::Get<MapMarchWindowsPort>().ShowRallyWindow();
}

void UIModalCastle::OnCopyCoordinates() {
    // The chat link form, with its confirmation (GameManager::CopyCoordinates).
    if (_castle) map_go_to::CopyCoordinates(_castle->GridPosition);
}

void UIModalCastle::OnBookmark() {
    if (!_castle) return;
    // Friend for the own castle and the alliance's, Enemy for any other.
    const auto& user = Game::Instance().m_User;
    // Ownership goes by the owner's id here, while Show compares positions.
    const bool own = user != nullptr && _castle->OwnerID == user->Id;
    const bool ally = user != nullptr && _castle->AllianceID > 0 && _castle->AllianceID == user->AllianceId;
    map_bookmarks::OfferBookmark(
        _castle->GridPosition, _castle->OwnerName,
        static_cast<std::int32_t>(own || ally ? Bookmark::AvatarType::Friend : Bookmark::AvatarType::Enemy));
}

void UIModalCastle::OnOpenAllianceProfile() {
    // The same test on the alliance name that makes the row tappable in Show, repeated for a tap
    // that arrives without a castle.
    if (!_castle || _castle->AllianceName.empty()) return;
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    Ports::Get<MapAlliancePort>().OpenAllianceProfile(_castle->AllianceID);
}

// Opens the named screen on top without closing the popup, and does nothing while there is no
// screen manager.
void UIModalCastle::OnPlaceholder(const char* screen) {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Show(screen);
}

}  // namespace bluegray
