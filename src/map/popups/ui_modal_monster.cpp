// The monster and monster-fort content of the tile popup.
#include "map/popups/ui_modal_monster.hpp"

#include <optional>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/popups/map_popup_rewards.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/resource.hpp"
#include "model/state/shop_event.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using texts::Term;

// Fills the tile popup's panel for a monster or a monster fort and runs its rally or attack
// button. Attach builds the widgets once; enabling the panel reads the active tile's record and
// hands it to Show. Show turns the record into a plain Target, lets Describe choose texts and
// button state from it, and passes a RewardsInput on to the reward row. The rules in monster_popup
// work on such plain structs, while the UIModalMonster methods move data between them and the
// widgets. A fort that expires also gets a one-second timer, which closes the panel at the end.
// The stored record and the enabled flag set by Show are what the later taps and timer ticks work
// from.
constexpr std::int32_t kGuardianFort = 4;
constexpr std::int32_t kHalloweenFort = 3;
constexpr std::int32_t kGenericAssaultFort = 20;
constexpr std::int32_t kMonsterHelpPage = 2;

// With no notification widget present the message is dropped silently, so callers must not rely on
// the player having seen it.
void MonsterPopupToast(const std::string& title, const std::string& text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// A guardian fort is titled by its bare name, without a level. For the others the name goes in
// first and the level second, so the translated term must carry both {FORT} and {LEVEL} for both
// to appear.
std::string MonsterPopupFortTitle(const monster_popup::Target& target) {
    if (target.fortType == kGuardianFort) return target.name;
    const std::string title = Utils::ReplaceAll(Term("FortLevelTitlePopUp"), "{FORT}", target.name);
    return Utils::ReplaceAll(title, "{LEVEL}", std::to_string(target.level));
}

// The alliance gift a fort level gives: among the gifts of that level, the one of the lowest type
// (the table has no order of its own).
std::optional<monster_popup::RewardCell> MonsterPopupGiftOfLevel(std::int32_t level) {
    std::optional<std::int32_t> chosen;
    for (const AllianceGiftItem& gift : Game::AllianceGifts) {
        if (gift.Level != level) continue;
        // Keeps the smallest type seen so far, which makes the result independent of table order:
        // types 7, 3 and 5 at the wanted level give 7, then 3, and 3 stays.
        if (!chosen || gift.Type < *chosen) chosen = gift.Type;
    }
    // A level that no gift has yields no cell at all, and CollectRewards then simply leaves the
    // gift out.
    if (!chosen) return std::nullopt;
    // The lookup can be dereferenced because the type was read from this same table a moment ago.
    std::string icon = Game::AllianceGifts.Find(*chosen)->Icon;
    // A gift without an icon of its own falls back to a name built from its type, so type 3 gives
    // "alliance_gift_type_3".
    if (icon.empty()) icon = fmt::format("alliance_gift_type_{}", *chosen);
    return monster_popup::RewardCell{nullptr, Term("AllianceGift"), std::move(icon)};
}

// The piggy-bank coin while a piggy-bank event runs.
std::optional<monster_popup::RewardCell> MonsterPopupPiggyCoin(const Game& game) {
    for (const auto& event : game.m_GameEvents) {
        // Null entries are passed over, and the first active piggy-bank event decides the coin;
        // later ones are not looked at.
        if (!event || event->Type != BasicEvent::EventServerType::PiggyBank ||
            event->State() != BasicEvent::EventState::Active)
            continue;
        // The theme becomes part of the translation key, hence the capital letter: a theme name
        // "winter" would give "PiggyBankWinterCoinName". Each theme therefore needs its own coin
        // term.
        const std::string theme = Utils::UppercaseFirst(EventThemeName(event->EventTheme));
        return monster_popup::RewardCell{nullptr, Term(fmt::format("PiggyBank{}CoinName", theme)),
                                         "piggy_coin"};
    }
    return std::nullopt;
}

// The prizes the running events offer for the kill, and the shop events' tokens a super-kingdom
// monster may drop.
std::vector<std::shared_ptr<Item>> MonsterPopupEventPrizes(EventLootOrigin origin,
                                                           const monster_popup::RewardsInput& input) {
    const Game& game = Game::Instance();
    const Clock::TimePoint now = Clock::ServerNow();
    std::vector<std::shared_ptr<Item>> list;
    for (const auto& event : game.m_GameEvents) {
        // Both ends of the run are inclusive: an event that starts or finishes exactly now still
        // counts. One whose claim date has passed is left out even if it has not finished.
        if (!event || event->ClaimByDate < now || event->FinishDate < now || event->StartDate > now) continue;
        // This event type adds nothing to a fort's list, but it is still asked for its loot when
        // the origin is a monster kill.
        if (event->Type == BasicEvent::EventServerType::DefeatSpecialForts &&
            origin == EventLootOrigin::KillMonsterFort)
            continue;
        // The list is handed from event to event and nothing here removes repeats, so the same
        // prize offered by two events can appear twice.
        event->GetActionBasedPossibleLoot(list, origin);
    }
    // Forts and monsters outside the super kingdom skip the shop tokens, and so does a game state
    // without shop events.
    if (game.ShopEvents && !input.isFort && input.superKingdom) {
        ItemsPort& items = Ports::Get<ItemsPort>();
        for (const auto& shop : *game.ShopEvents) {
            if (!shop || shop->FinishDate < now || shop->StartDate > now) continue;
            // A shop can still be running while its collecting period is over; its tokens are then
            // no longer listed.
            if (shop->CollectFinishDate < now && shop->FinishDate > now) continue;
            for (const std::int32_t id : shop->TokenIDs) {
                // An id the item store does not know is skipped, so the returned list gets no null
                // entry from the tokens.
                if (auto item = items.GetItem(std::to_string(id))) list.push_back(std::move(item));
            }
        }
    }
    return list;
}

// Falls back to the generic theme while no game manager exists, so names and pictures can be
// resolved at any time.
EventTheme MonsterPopupTheme() {
    return GameManager::HasInstance() ? GameManager::Instance()->EventTheme.Value() : EventTheme::Generic;
}

// The target's picture: a fort's of its type and level, a monster's of the type its level has in
// its kingdom, each under the event theme.
std::string MonsterPopupPicture(const MapCacheResource& record) {
    const EventTheme theme = MonsterPopupTheme();
    if (const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(&record))
        return MonsterFortCacheResource::GetFortUISpriteName(fort->Type, fort->Level, theme);
    const auto* monster = dynamic_cast<const MonsterCacheResource*>(&record);
    const Game& game = Game::Instance();
    // A record that is neither fort nor monster, or a monster whose table is not loaded, gives an
    // empty sprite name, which Show assigns as it is.
    if (monster == nullptr || !game.Monsters) return {};
    const auto type = game.Monsters->GetMonsterType(monster->Level, monster->MonsterKingdomType);
    return Ports::Get<MapEventTermsPort>().MonsterPicture(
        static_cast<std::int32_t>(theme), static_cast<std::int32_t>(type), monster->MonsterKingdomType);
}

}  // namespace

namespace monster_popup {

// Works only from the target and the translated terms, touching no widget or game state. The
// action is returned as a term key that Show translates later, whereas title, description and info
// are finished texts. Fields not set on a path keep the defaults of View.
View Describe(const Target& target) {
    View view;
    if (target.isFort) {
        view.actionTerm = "Rally";
        view.helpShown = target.fortType == kGuardianFort;
        view.title = MonsterPopupFortTitle(target);
        if (target.fortType == kGenericAssaultFort) {
            view.description = Term("FortsAssaultGenericPopupDescription");
        } else if (target.fortType == kHalloweenFort) {
            view.description = Term("FortsAssaultHalloweenPopupDescription");
        } else {
            view.description =
                Utils::ReplaceAll(Term("MonsterFortPopupDescriptionDynamic"), "{MONSTER_FORT}", target.name);
        }
        const std::string info = Utils::ReplaceAll(Term("MonsterFortPopupRecommendedTroops"), "{AMOUNT}",
                                                   Utils::FormatNumber(target.recommendedAmount));
        view.info = Utils::ReplaceAll(info, "{TIER}",
                                      fmt::format("{} {}", Term("TroopTier"), target.recommendedTier));
        // A fort can be rallied only from its own kingdom. In the super kingdom the super-wonder
        // event must also have started; elsewhere that event plays no part.
        view.actionEnabled = (!target.superKingdom || target.superWonderActive) && target.sameKingdom;
        return view;
    }
    view.actionTerm = "Attack";
    const std::string title = Utils::ReplaceAll(Term("MonsterLevelTitlePopUp"), "{MONSTER}", target.name);
    view.title = Utils::ReplaceAll(title, "{LEVEL}", std::to_string(target.level));
    view.description = Utils::ReplaceAll(Term("ChanceToGetItemsDynamic"), "{MONSTER}", target.themedName);
    // The highest monster level open to the player is one above the last killed. With level 4
    // killed, level 5 can be attacked, while level 6 hides the button and the info line names
    // level 5 as the one to beat.
    const std::int32_t reachable = target.lastKilledLevel + 1;
    if (!target.sameKingdom) {
        // Another kingdom: a disabled attack that warns, whatever the level.
        view.actionEnabled = false;
    } else if (reachable < target.level) {
        view.actionShown = false;
        const std::string info =
            Utils::ReplaceAll(Term("MonsterLevelNotReachedDynamic"), "{MONSTER}", target.themedName);
        view.info = Utils::ReplaceAll(info, "{LEVEL}", std::to_string(reachable));
    }
    return view;
}

// Checks all the rules but reports only the first broken one, so the order of the checks is the
// priority of the messages. The march slots are reported separately, so a toast and the capacity
// notice can both come out of one call.
RallyCheck CanRally(const RallyState& state) {
    RallyCheck check;
    // Records a title and text only while the check is still good. A player with neither a Hall of
    // War nor an alliance is told about the building alone, and later failures leave that message
    // untouched.
    const auto fail = [&check](const char* title, const char* text) {
        if (check.ok) {
            check.toastTitle = Term(title);
            check.toastText = Term(text);
        }
        check.ok = false;
    };
    if (!state.hasHallOfWar) fail("RallyPointNoBuildingTitle", "RallyPointNoBuildingMessage");
    // Must stay ahead of the alliance's own rally check: without an alliance the id is 0, and
    // comparing rallies by that id says nothing useful to the player.
    if (state.allianceId == 0) fail("RallyJoinAlliancePopUpTitle", "RallyJoinAlliancePopUpMessage");
    if (state.leadsRally) fail("OneRallyPerPlayerTitle", "OneRallyPerPlayerMessage");
    if (state.allianceAimsAtTarget)
        fail("OneRallyPerPlayerPerAllianceTitle", "OneRallyPerMonsterPerAllianceMessage");
    // The slots are looked at whatever the rules said; fewer than one is none left.
    if (state.marchesLeft < 1) {
        check.capacityNotice = true;
        check.ok = false;
    }
    return check;
}

// The order of the pushes is the order of the cells in the row. A cell holds either an item or a
// title with an icon, never both, and SetRewards relies on this to choose how to draw it.
std::vector<RewardCell> CollectRewards(const RewardsInput& input) {
    std::vector<RewardCell> cells{{nullptr, Term("XPResource"), "xp_l"},
                                  {nullptr, Term("Resources"), "resource_pack_l"},
                                  {nullptr, Term("SpeedUp"), "speedup_l"}};
    Game& game = Game::Instance();
    ItemsPort& items = Ports::Get<ItemsPort>();
    // Ids without an item are dropped here, so a cell with a null item always means a
    // title-and-icon cell.
    const auto addItem = [&cells](std::shared_ptr<Item> item) {
        if (item) cells.push_back({std::move(item), {}, {}});
    };
    if (input.isFort) {
        if (auto gift = MonsterPopupGiftOfLevel(input.allianceGiftLevel)) cells.push_back(std::move(*gift));
        for (const std::int32_t id : input.rewardIds) addItem(items.GetItem(id));
        for (auto& item : MonsterPopupEventPrizes(EventLootOrigin::KillMonsterFort, input)) addItem(item);
        // The monument takes the place of the coin: a guardian fort with a monument shows no
        // piggy-bank coin even while that event runs. A guardian fort whose monument id is 0 falls
        // through to the coin check.
        if (input.fortType == kGuardianFort && input.monumentId != 0) {
            cells.push_back({nullptr, ResourcesTypes::GetMonumentName(input.monumentId), "monument_icon"});
        } else if (auto coin = MonsterPopupPiggyCoin(game); coin && !input.superKingdom) {
            cells.push_back(*coin);
        }
        return cells;
    }
    // For monsters the coin comes before the items, unlike for forts, where it closes the list. In
    // the super kingdom it is not shown for either.
    if (auto coin = MonsterPopupPiggyCoin(game); coin && !input.superKingdom) cells.push_back(*coin);
    for (const std::int32_t id : input.rewardIds) addItem(items.GetItem(std::to_string(id)));
    for (auto& item : MonsterPopupEventPrizes(EventLootOrigin::KillMonster, input)) addItem(item);
    return cells;
}

// An empty result is the signal for "expired" that CheckTimeLeft acts on. One second left still
// gives a text; 0 or a negative value gives none.
std::string ExpiryText(std::int64_t secondsLeft) {
    if (secondsLeft < 1) return {};
    return fmt::format("{}: {}", Term("ExpiresIn"), Utils::FormatTime(static_cast<double>(secondsLeft)));
}

}  // namespace monster_popup

// Adds a new component and a full set of widgets on each call without looking for existing ones,
// so call it once per panel. The returned reference belongs to the panel's object and must not
// outlive it.
UIModalMonster& UIModalMonster::Attach(SceneObject& panel) {
    using namespace views;
    // Built inactive: the content shows its target on enable, once its widgets are in place.
    const bool wasActive = panel.ActiveSelf();
    panel.SetActive(false);
    auto* content = panel.AddComponent<UIModalMonster>();
    content->_name = Weak<Text>(Label("Name", &panel, {900, 60}, {0, 300}, 34));
    content->_coordinates = Weak<Text>(Label("Coordinates", &panel, {620, 44}, {-140, 240}, 26));
    // The tile's chat link to the clipboard, with its confirmation.
    content->_copyButton =
        Weak<Button>(MakeButton("Copy Button", &panel, {150, 56}, {265, 240}, TermKey{"Copy"}));
    // The target's picture beside its description.
    content->_icon = Weak<Image>(Picture("Icon", &panel, {150, 150}, {-375, 150}));
    content->_description = Weak<Text>(Label("Description", &panel, {720, 110}, {90, 150}, 26));
    content->_infoLabel = Weak<Text>(Label("Info", &panel, {900, 60}, {0, 60}, 26));
    content->_expireIn = Weak<Text>(Label("Expire In", &panel, {900, 44}, {0, 10}, 26));
    // The cells over their names, above the action area.
    content->_rewards =
        Weak<ScrollRect>(map_popup_rewards::MakeRow("Rewards", &panel, {900, 250}, {0, -150}));
    SceneObject* area = MakeRect("Action Area", &panel, {900, 130}, {0, -340});
    content->_actionArea = Weak<SceneObject>(area);
    // The caption starts empty because it depends on the target; Show writes Rally or Attack into
    // it.
    Button* action = MakeButton("Action Button", area, {360, 110}, {0, 0}, std::string());
    content->_actionButton = Weak<Button>(action);
    // The listeners hold a weak handle instead of a raw pointer, so a tap that arrives after the
    // component is gone does nothing.
    Weak<UIModalMonster> self(content);
    content->_copyButton->onClick.AddListener([self] {
        UIModalMonster* popup = self.Get();
        if (popup != nullptr && popup->_mapCacheResource)
            map_go_to::CopyCoordinates(popup->_mapCacheResource->GridPosition);
    });
    action->onClick.AddListener([self] {
        if (UIModalMonster* popup = self.Get()) popup->OnAction();
    });
    // A guardian fort's help: the monster page of the how-it-works modal.
    content->_infoButton =
        Weak<Button>(MakeButton("Info Button", &panel, {90, 90}, {400, 300}, std::string("?")));
    content->_infoButton->onClick.AddListener(
        [] { Ports::Get<MapEventTermsPort>().OpenModalHowItWorks(kMonsterHelpPage, ""); });
    // If the panel was active, this is the point where OnEnable runs, so all widget fields must be
    // assigned above it.
    panel.SetActive(wasActive);
    return *content;
}

// The active tile must be chosen before the panel is enabled, as it is read just once here.
// Without a tile or a record the method returns early and the widgets keep whatever they showed
// before.
void UIModalMonster::OnEnable() {
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    const WorldTile* tile = active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
    if (tile == nullptr || tile->cacheResource == nullptr) return;
    Show(tile->cacheResource);
}

void UIModalMonster::OnDisable() {
    // Replacing the subscription ends the countdown, so a hidden panel cannot expire and raise its
    // toast.
    _timerObservable = {};
}

// Needs a non-null record, which it dereferences straight away. It may be called again for another
// record: the texts are overwritten, the reward row is rebuilt and the old timer is dropped before
// a new one starts.
void UIModalMonster::Show(const std::shared_ptr<MapCacheResource>& record) {
    _mapCacheResource = record;
    // The two casts decide the branch. A record that is neither kind is handled like a monster
    // without a name, since _isFort is then false.
    const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(record.get());
    const auto* monster = dynamic_cast<const MonsterCacheResource*>(record.get());
    _isFort = fort != nullptr;
    Game& game = Game::Instance();
    const GridVector position = record->GridPosition;
    const auto& user = game.m_User;

    monster_popup::Target target;
    monster_popup::RewardsInput rewards;
    target.isFort = _isFort;
    target.level = record->Level;
    target.superKingdom =
        game.SuperKingdom && KingdomsHandler::GetRealKingdomId(position) == game.SuperKingdom->RealKingdomID;
    // With no user loaded the target counts as being in the same kingdom, so the kingdom rule does
    // not disable the action.
    target.sameKingdom = user == nullptr || KingdomsHandler::GetDisplayKingdomId(position) ==
                                                KingdomsHandler::GetDisplayKingdomId(
                                                    static_cast<float>(user->X), static_cast<float>(user->Y));
    if (fort != nullptr) {
        target.name = fort->Name;
        target.fortType = fort->Type;
        // Without the fort table the recommendation, gift level, monument and reward ids stay at
        // their defaults; the popup still opens.
        if (game.Forts) {
            const FortLevelDetails& details = game.Forts->GetFortLevelDetails(fort->Type, fort->Level);
            target.recommendedAmount = details.RecommendedTroops.Amount;
            target.recommendedTier = details.RecommendedTroops.Tier;
            rewards.allianceGiftLevel = details.AllianceGiftLevel;
            rewards.monumentId = details.MonumentId;
            rewards.rewardIds = details.Rewards;
        }
        const auto& event = game.SuperWonderEvent;
        // The event counts as active from the very moment of its start date; with no event it is
        // inactive.
        target.superWonderActive = event && !(Clock::ServerNow() < event->StartDate);
    } else if (monster != nullptr) {
        target.name = monster->Name;
        target.themedName = Ports::Get<MapEventTermsPort>().MonsterName(
            static_cast<std::int32_t>(MonsterPopupTheme()),
            monster->MonsterKingdomType ==
                static_cast<std::int32_t>(KingdomsHandler::MonsterKingdomType::Super));
        rewards.monsterKingdomType = monster->MonsterKingdomType;
        if (game.Monsters) {
            // Progress is looked up per monster kingdom type, so kills of one type do not open
            // levels of another.
            target.lastKilledLevel = game.Monsters->GetLastKilledMonsterLevel(monster->MonsterKingdomType);
            rewards.rewardIds = game.Monsters->GetRewardsForLevel(record->Level, monster->MonsterKingdomType);
        }
    }
    const monster_popup::View view = monster_popup::Describe(target);
    if (Image* icon = _icon.Get()) icon->spriteName = MonsterPopupPicture(*record);

    views::SetText(_coordinates,
                   fmt::format("{}: {}", Term("KingdomCoord"),
                               KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position)));
    // Title and description contain names, so they are escaped to keep markup characters in them
    // from being read as formatting. The info line is set as it comes.
    views::SetText(_name, Utils::EscapeRichText(view.title));
    views::SetText(_description, Utils::EscapeRichText(view.description));
    views::SetText(_infoLabel, view.info);
    views::Show(_infoLabel, !view.info.empty());
    views::Show(_actionArea, view.actionShown);
    views::Show(_infoButton, view.helpShown);
    if (const Button* action = _actionButton.Get()) {
        if (Text* caption = views::Caption(action)) caption->text = Term(view.actionTerm);
    }
    // The button stays tappable when disabled: a tap then warns about the other kingdom.
    actionEnabled_ = view.actionEnabled;
    rewards.isFort = _isFort;
    rewards.superKingdom = target.superKingdom;
    rewards.level = record->Level;
    rewards.fortType = target.fortType;
    SetRewards(rewards);

    // The old countdown and its label go first. Otherwise a monster shown after an expiring fort
    // would keep the fort's remaining time on screen.
    _timerObservable = {};
    views::Show(_expireIn, false);
    if (fort != nullptr && fort->HasExpireTimer()) {
        Weak<UIModalMonster> self(this);
        TimerOptions options;
        // Asks for a tick at the start so that the label, hidden just above, does not have to wait
        // a full second for its first text.
        options.tickAtStart = true;
        // Tying the timer to this object and to its being enabled keeps ticks from outliving the
        // panel.
        options.owner = &Object();
        options.stopOnDisable = true;
        _timerObservable = Interval(
            1.0,
            [self](std::int64_t) {
                if (UIModalMonster* popup = self.Get()) popup->CheckTimeLeft();
            },
            options);
    }
}

void UIModalMonster::CheckTimeLeft() {
    const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(_mapCacheResource.get());
    // A record that is not a fort also yields an empty text and so takes the expiry path below.
    const std::string text =
        fort != nullptr ? monster_popup::ExpiryText(fort->GetRemainingTime()) : std::string();
    if (text.empty()) {
        // The timer ends before the panel is switched off, so the expiry toast is not repeated by
        // another tick.
        _timerObservable = {};
        Object().SetActive(false);
        MonsterPopupToast(Term("FortExpiredErrorTitle"), Term("FortExpiredErrorText"), "_empty");
        return;
    }
    views::SetText(_expireIn, text);
    views::Show(_expireIn, true);
}

void UIModalMonster::SetRewards(const monster_popup::RewardsInput& input) {
    ScrollRect* row = _rewards.Get();
    if (row == nullptr) return;
    // Clearing first keeps the cells of the previously shown target from staying in the row.
    map_popup_rewards::Clear(*row);
    for (const monster_popup::RewardCell& cell : monster_popup::CollectRewards(input)) {
        if (cell.item) {
            map_popup_rewards::AddItem(*row, cell.item);
        } else {
            map_popup_rewards::AddSimple(*row, cell.title, cell.icon);
        }
    }
}

void UIModalMonster::OnAction() {
    // Uses the flag from the last Show, and comes before either window is opened. The same kingdom
    // warning is given whichever rule disabled the action.
    if (!actionEnabled_) {
        MonsterPopupToast(Term("Warning"), Term("SendMarchNotSameKingdom"), "_empty");
        return;
    }
    MapMarchWindowsPort& windows = Ports::Get<MapMarchWindowsPort>();
    if (!_isFort) {
        windows.ShowAttackWindow(March::Type::AttackMonster);
        // The screen is looked up by name before it is hidden, because at() throws for a name that
        // is not registered.
        if (ScreenManager* screens = ScreenManager::Find();
            screens != nullptr && screens->HasScreen("Map Modals"))
            screens->Hide(screens->Screens().at("Map Modals").Get());
        return;
    }
    Game& game = Game::Instance();
    monster_popup::RallyState state;
    state.hasHallOfWar = game.hasHallOfWarBuilding;
    // Without a user both ids are 0, and the missing alliance then makes CanRally refuse.
    const std::uint64_t player = game.m_User ? game.m_User->Id : 0;
    state.allianceId = game.m_User ? game.m_User->AllianceId : 0;
    // Leading a rally is recognised by the player's id being a key of the offensive rallies.
    state.leadsRally = game.OffensiveRallies().contains(player);
    for (const auto& [id, rally] : game.OffensiveRallies()) {
        // A fort's record carries no id: its rallies aim at target 0.
        if (rally && rally->Owner && rally->Target && rally->Owner->AllianceId == state.allianceId &&
            rally->Target->ID == 0)
            state.allianceAimsAtTarget = true;
    }
    state.marchesLeft = windows.NrOfAvailableMarchesLeft();
    const monster_popup::RallyCheck check = monster_popup::CanRally(state);
    // Toast and capacity modal are independent: a player who already leads a rally and has no
    // march left gets both. The rally window opens only when neither rule set nor slots objected.
    if (!check.toastTitle.empty()) MonsterPopupToast(check.toastTitle, check.toastText, "error_icon");
    if (check.capacityNotice)
        InterfaceBlocking::Instance().ShowGeneralModal(Term("MaxMarchCapacityReached"), "",
                                                       Term("MaxMarchCapacityReachedDescription"), false);
    if (check.ok && _mapCacheResource) windows.ShowRallyFortWindow(_mapCacheResource->Level);
}

}  // namespace bluegray
