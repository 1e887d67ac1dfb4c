// The mini wonder popup.
#include "map/popups/ui_modal_mini_wonder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/popups/ui_modal_wonder.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "map/tools/map_bookmarks.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using texts::Term;
using Status = WonderCacheResource::WonderStatus;

// Pause between two looks of ISet at the tapped tile. The last look has no pause after it, so the
// longest wait for a wonder is (kWonderLooks - 1) times 0.3 seconds.
constexpr double kMiniWonderLookSeconds = 0.3;
// Also the vertical step between rows in AddRow. The 168 used there and in SetBonus is half the
// list's height of 400 less half a row (200 - 32), so a change here or to the list's size needs
// that number changed too.
constexpr float kMiniWonderRowHeight = 64;
// Page numbers that OpenInfoModal hands to the help window, one for each of the three kinds of
// building this popup serves.
constexpr std::int32_t kHelpNormalMiniWonder = 3;
constexpr std::int32_t kHelpAvABuilding = 4;
constexpr std::int32_t kHelpSuperMiniWonder = 5;
constexpr std::int32_t kBookmarkFavorites = 1;

std::string MiniWonderReplace(std::string text, std::string_view key, const std::string& value) {
    return Utils::ReplaceAll(std::move(text), std::string(key), value);
}

// The dark colour is chosen for the light status strip made in Build. The result holds markup, so
// it belongs in a rich text label.
std::string MiniWonderTimeLeft(const std::string& time) {
    return fmt::format("<color=#3A3A3A>{}</color>", time);
}

// Fractional seconds, negative once the expiry has passed. Callers that format the result either
// clamp it at 0, as OpeningStatus does, or first check that the expiry is still ahead, as
// TickStatus does.
double MiniWonderSecondsLeft(const WonderCacheResource& wonder, Clock::TimePoint now) {
    return std::chrono::duration<double>(wonder.ExpireAt - now).count();
}

// Without a notification widget the message is dropped silently, so callers need no check of their
// own.
void MiniWonderToast(const std::string& title, const std::string& text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

std::string MiniWonderBold(std::int64_t value, const std::string& suffix) {
    return suffix.empty() ? fmt::format("<b>{}</b>", Utils::FormatNumber(value))
                          : fmt::format("<b>{} {}</b>", Utils::FormatNumber(value), suffix);
}

}  // namespace

namespace mini_wonder_popup {

// Picks the toast for the scout, attack and rally buttons. Outside a battlefield kingdom the
// answer is the kingdom message whatever the status. On the battlefield a protected building is
// named in the text, and other cases get the general try-again message. The strings returned are
// already translated, so the caller shows them as they are.
wonder_popup::Warning NotSameKingdomWarning(bool avaKingdom, bool isProtected, const std::string& name) {
    if (!avaKingdom) return {Term("Warning"), Term("SendMarchNotSameKingdom"), "_empty"};
    if (!isProtected) return {Term("Error"), Term("PleaseTryAgainLater"), "_empty"};
    return {Term("Warning"), MiniWonderReplace(Term("ErrorWonderMarchProtected"), "{BUILDING_NAME}", name),
            "_empty"};
}

// Makes the first status line and tells through its second value whether Fill must start the
// countdown. The time left is clamped at 0, so a wonder whose expiry has just passed opens with a
// zero time rather than a negative one.
StatusLine OpeningStatus(const WonderCacheResource& wonder, bool ava, Clock::TimePoint now) {
    const std::string name = wonder_popup::GetWonderName(wonder.TypeId);
    const std::string left = Utils::FormatTime(std::max(0.0, MiniWonderSecondsLeft(wonder, now)));
    switch (wonder.Status) {
        case Status::FirstOccupying:
        case Status::Occupying:
            return {MiniWonderReplace(Term("AvaBuildingPopupStatusPreparingForOccupation"), "{TIME_LEFT}",
                                      MiniWonderTimeLeft(left)),
                    true};
        case Status::Contested:
            // The order of these checks matters. A held battlefield building counts as occupied
            // although its status is Contested. A battlefield building without a holder, or a
            // wonder whose expiry is unset, gets the text without a timer. What remains is a
            // contested wonder with a real expiry, which counts down.
            if (ava && wonder.KingId != 0) return {Term("AvaBuildingPopupStatusOccupied"), false};
            if (ava || wonder.ExpireAt == kMinDateTime)
                return {MiniWonderReplace(Term("WonderStatusContestedNoTimer"), "{BUILDING_NAME}", name),
                        false};
            return {MiniWonderReplace(Term("MiniWonderContestedTimeLeft"), "{TIME_LEFT}",
                                      MiniWonderTimeLeft(left)),
                    true};
        case Status::Protected: {
            // The opening line uses the friendly time form here, while the later ticks from
            // TickStatus use the FormatTime form for the same term.
            const std::string friendly = Utils::FormatTimeFriendly(
                static_cast<float>(std::max(0.0, MiniWonderSecondsLeft(wonder, now))));
            return {MiniWonderReplace(Term("MiniWonderProtectedTimeLeft"), "{TIME_LEFT}",
                                      MiniWonderTimeLeft(friendly)),
                    true};
        }
    }
    return {};
}

// The result has three meanings for UpdateTimer: no value says the time is over, an empty string
// says the status has no countdown text and the label stays as it is, and other text replaces the
// label.
std::optional<std::string> TickStatus(const WonderCacheResource& wonder, Clock::TimePoint now) {
    // Checked before the status, so the seconds formatted below are above 0 and need no clamp.
    if (wonder.ExpireAt <= now) return std::nullopt;
    const char* term = nullptr;
    switch (wonder.Status) {
        case Status::FirstOccupying:
        case Status::Occupying:
            term = "AvaBuildingPopupStatusPreparingForOccupation";
            break;
        case Status::Contested:
            term = "MiniWonderContestedTimeLeft";
            break;
        case Status::Protected:
            term = "MiniWonderProtectedTimeLeft";
            break;
    }
    if (term == nullptr) return std::string();
    return MiniWonderReplace(Term(term), "{TIME_LEFT}",
                             MiniWonderTimeLeft(Utils::FormatTime(MiniWonderSecondsLeft(wonder, now))));
}

// Whole values come back unchanged, so 3.0 gives 3. For a fraction the sign and the decimal point
// fall away: 2.5 is written "2.5", its digits are "25" and the result is 25.
std::int64_t ProtectPoints(double value) {
    if (std::trunc(value) == value) return static_cast<std::int64_t>(value);
    // The shortest text that reads back as the value, its digits taken as a whole number.
    std::string digits;
    for (const char c : fmt::format("{}", std::fabs(value)))
        if (c >= '0' && c <= '9') digits += c;
    // Eighteen digits fit a 64-bit integer, so stoll cannot throw for range. Not-a-number reaches
    // this point as text without digits and gives 0.
    if (digits.empty() || digits.size() > 18) return 0;
    return std::stoll(digits);
}

// Builds the rows in the order they appear: points from the requirement, then the bonus tables,
// then the teleports. A null requirement, or a building without bonuses or teleports, just leaves
// that group out. The third value of each row is the dark background flag that AddRow passes on.
std::vector<BenefitRow> AvARows(const AvABuilding& building, const AvABuildingRequirement* requirement) {
    std::vector<BenefitRow> rows;
    const auto requirementRow = [&rows](const char* text, std::uint32_t value, const std::string& suffix) {
        // A zero amount gives no row. The bonus tables below have no such check, so a bonus of 0
        // is still listed.
        if (value == 0) return;
        rows.push_back({Term(text), MiniWonderBold(value, suffix), true});
    };
    if (requirement != nullptr) {
        requirementRow("AvaHowToEarnPointsFirstOccupationBonus", requirement->FirstOccupationBonus,
                       Term("AvaPoints"));
        requirementRow("AvaHowToEarnPointsOccupationPointsPerMinute", requirement->PointPerMinute,
                       fmt::format("{} {}", Term("AvaPoints"), Term("AvaPerMinute")));
    }
    const auto bonusRows = [&rows](const std::map<std::string, std::int32_t>& table) {
        // The table is a map, so its rows come out sorted by key and not in the order the data was
        // sent.
        for (const auto& [key, value] : table) {
            const std::string term = "AvaBonuses" + StringExtensions::FirstCharToUpper(key);
            // The term is the prefix plus the key with its first letter raised, so a key "fooBar"
            // looks up "AvaBonusesFooBar". A key without a text is skipped, so new keys in the
            // data stay off the list until a translation exists.
            if (!Localization::Instance().Has(term)) continue;
            // The unit follows from the key's name alone: keys containing "OccupationTimer" are in
            // seconds, and the rest are shown as percentages.
            const std::string unit = key.find("OccupationTimer") != std::string::npos ? Term("Seconds") : "%";
            rows.push_back(
                {Term(term),
                 fmt::format("<b>{} {}</b>", Utils::FormatNumber(static_cast<std::int64_t>(value)), unit),
                 false});
        }
    };
    if (building.Bonuses) {
        bonusRows(building.Bonuses->FirstOccupation);
        bonusRows(building.Bonuses->Occupation);
        bonusRows(building.Bonuses->SuccessiveOccupation);
    }
    if (building.Teleports) {
        const auto teleportRow = [&rows](const char* text, std::uint32_t value) {
            const std::string label = Term(text);
            if (value == 0 || label.empty()) return;
            rows.push_back({label, MiniWonderBold(value, ""), false});
        };
        teleportRow("AvaFirstOccupationExtraTeleports", building.Teleports->FirstOccupation);
        teleportRow("AvaOccupationExtraTeleports", building.Teleports->Occupation);
        teleportRow("AvaPerMinuteExtraTeleports", building.Teleports->SuccessiveOccupation);
    }
    return rows;
}

}  // namespace mini_wonder_popup

// Creates the whole widget tree once, with no wonder data in it. OnShow later clears it and Fill
// writes the texts, picture, rows and button states for the tapped wonder.
SceneObject* UIModalMiniWonder::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    // The map beneath is dimmed and takes no taps while the popup shows.
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    auto* m = root->AddComponent<UIModalMiniWonder>();
    SceneObject* panel = MakeRect("Panel", root, {1000, 1100}, {0, 0});
    panel->AddComponent<Image>()->spriteName = "modal_background";
    m->_wonderName = Weak<Text>(Label("Name", panel, {640, 60}, {120, 470}, 34));
    m->_wonderImage = Weak<Image>(Picture("Picture", panel, {200, 200}, {-370, 370}, "wonder-icon"));
    m->_coordinates = Weak<Text>(Label("Coordinates", panel, {640, 44}, {120, 400}, 26));
    m->_wonderOwner = Weak<Text>(Label("Owner", panel, {640, 90}, {120, 320}, 26));
    // The state line stands on a light strip: its countdown is dark.
    SceneObject* strip = MakeRect("Status", panel, {920, 90}, {0, 200});
    strip->AddComponent<Image>()->color = Utils::HexToColor("E6E6E6");
    m->_wonderStatusTimer =
        Weak<Text>(Label("Text", strip, {900, 84}, {0, 0}, 26, Utils::HexToColor("202020")));

    SceneObject* list = MakeRect("Benefits", panel, {920, 400}, {0, -60});
    m->_layoutGroup = Weak<SceneObject>(list);
    // The template row sits under an inactive parent, so it is not drawn itself. AddRow and
    // SetBonus copy it into the list.
    SceneObject* templates = MakeRect("Templates", panel);
    templates->SetActive(false);
    SceneObject* rowObject = MakeRect("Benefit Row", templates, {900, kMiniWonderRowHeight});
    auto* row = rowObject->AddComponent<UIComponentDynamicValuesRow>();
    row->_itemName = Weak<Text>(Label("Name", rowObject, {600, kMiniWonderRowHeight - 4}, {-140, 0}, 24));
    row->_greenText = Weak<Text>(Label("Value", rowObject, {280, kMiniWonderRowHeight - 4}, {300, 0}, 24,
                                       Utils::HexToColor("7CD34A")));
    m->_prefab = Weak<UIComponentDynamicValuesRow>(row);

    // The button handlers hold the popup weakly and look it up on each tap, so a handler that
    // outlives the popup does nothing to it instead of using a dead pointer.
    const Weak<UIModalMiniWonder> self(m);
    // Turns a member function without arguments into a click handler with the same weak lookup.
    const auto call = [self](void (UIModalMiniWonder::*action)()) {
        return [self, action] {
            if (UIModalMiniWonder* popup = self.Get()) (popup->*action)();
        };
    };
    const auto warn = [self] {
        if (UIModalMiniWonder* popup = self.Get()) popup->NotSameKingdomWarning();
    };
    constexpr Vector2 kButton{290, 100};
    auto* scout = MakeButton<ScaleButton>("Scout", panel, kButton, {-310, -330}, TermKey{"Scout"});
    // Scout, attack and rally each take two actions: the march action, and the warning toast that
    // explains why the march is not available. SetButtonsStatus sets the state of these buttons.
    scout->SetButtonActions(
        [self] {
            Ports::Get<MapMarchWindowsPort>().StartScout();
            if (UIModalMiniWonder* popup = self.Get()) popup->Close();
        },
        warn);
    m->_scoutButton = Weak<ScaleButton>(scout);
    auto* attack = MakeButton<ScaleButton>("Attack", panel, kButton, {0, -330}, TermKey{"Attack"});
    attack->SetButtonActions(
        [self] {
            Ports::Get<MapMarchWindowsPort>().ShowAttackWindow(March::Type::Attack);
            if (UIModalMiniWonder* popup = self.Get()) popup->Close();
        },
        warn);
    m->_attackButton = Weak<ScaleButton>(attack);
    auto* rally = MakeButton<ScaleButton>("Rally", panel, kButton, {310, -330}, TermKey{"Rally"});
    rally->SetButtonActions(
        [self] {
            UIModalMiniWonder* popup = self.Get();
            // CheckRallyButtonStatus shows the refusal toast itself, so a refused rally needs
            // nothing more here and the popup stays open.
            if (popup != nullptr && popup->CheckRallyButtonStatus())
                Ports::Get<MapMarchWindowsPort>().ShowRallyWindow();
        },
        warn);
    m->_rallyButton = Weak<ScaleButton>(rally);
    // Stands at the same place as the attack button. SetButtonsStatus shows one or the other
    // depending on who holds the wonder, so the two must not be made visible together.
    auto* reinforce = MakeButton("Reinforce", panel, kButton, {0, -330}, TermKey{"Reinforce"});
    reinforce->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find())
            screens->HideAndShow(wonder_popup::kWonderReinforcements);
    });
    m->_reinforceButton = Weak<Button>(reinforce);
    auto* copy = MakeButton("Copy Coordinates", panel, kButton, {-310, -460}, TermKey{"Copy"});
    copy->onClick.AddListener([self] {
        UIModalMiniWonder* popup = self.Get();
        // The button is already there while ISet still looks for the wonder, so a tap at that time
        // finds no resource and copies nothing.
        if (popup != nullptr && popup->_cacheResource)
            map_go_to::CopyCoordinates(popup->_cacheResource->GridPosition);
    });
    m->_copyCoordinatesButton = Weak<Button>(copy);
    m->_bookmarkButton = Weak<Button>(MakeButton("Bookmark", panel, kButton, {0, -460}, TermKey{"Bookmark"}));
    m->_bookmarkButton->onClick.AddListener(call(&UIModalMiniWonder::OpenBookmarkModal));
    m->_infoButton = Weak<Button>(MakeButton("Info", panel, kButton, {310, -460}, TermKey{"Info"}));
    m->_infoButton->onClick.AddListener(call(&UIModalMiniWonder::OpenInfoModal));
    MakeButton("Close Button", root, {120, 120}, {440, 570}, std::string("X"))->onClick.AddListener([self] {
        if (UIModalMiniWonder* popup = self.Get()) popup->Close();
    });
    return root;
}

// The same popup object serves one wonder after another, so what the last one left is removed
// first: its resource, its rows, the status and owner texts. The march buttons stay hidden until
// SetButtonsStatus has a wonder to judge by.
void UIModalMiniWonder::OnShow() {
    BaseScreen::OnShow();
    _cacheResource = nullptr;
    for (const Weak<SceneObject>& row : _benefits)
        if (SceneObject* object = row.Get()) Destroy(object);
    // AddRow places a row by the size of this list, so it must be empty before the next fill or
    // the new rows would start further down.
    _benefits.clear();
    for (const Weak<ScaleButton>& button : {_scoutButton, _attackButton, _rallyButton})
        views::Show(button, false);
    views::Show(_reinforceButton, false);
    views::SetText(_wonderStatusTimer, "");
    views::SetText(_wonderOwner, "");
    // The raised number marks this show. A search still running from an earlier show sees that its
    // number no longer matches and ends without touching the popup.
    StartRoutine(ISet(Weak<UIModalMiniWonder>(this), ++generation_));
}

void UIModalMiniWonder::OnHide() {
    // A hidden popup stops waiting for its wonder and stops its countdown.
    ++generation_;
    polling_ = false;
    _timerObservable.Dispose();
    BaseScreen::OnHide();
}

// Hides the popup when it is the current screen. The check matters because the scout and attack
// handlers call this after opening their own flow, and a screen that has meanwhile taken over must
// not be hidden in its place.
void UIModalMiniWonder::Close() {
    _timerObservable.Dispose();
    ScreenManager* screens = ScreenManager::Find();
    if (screens != nullptr && screens->Current.Get() == this) screens->Hide();
}

// Looks at the tapped tile again and again until its resource is a wonder, then calls Fill once.
// The weak pointer and the number are taken by value, so they live in the coroutine across its
// waits, while the popup itself may be destroyed or shown anew in between.
Routine UIModalMiniWonder::ISet(Weak<UIModalMiniWonder> self, std::uint64_t generation) {
    if (TouchHandler::activeKingdomTile.Get() == nullptr) co_return;
    self->polling_ = true;
    for (int looks = 0;; ++looks) {
        // Repeated after each wait, and before the popup is touched: it may be gone, hidden, or
        // showing another wonder by now.
        if (!self || self->generation_ != generation) co_return;
        SceneObject* active = TouchHandler::activeKingdomTile.Get();
        const WorldTile* tile = active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
        // A missing tile, a tile without a resource and a resource of another kind all give null
        // here and count as one unsuccessful look. The shared pointer keeps the wonder alive for
        // the popup even if the tile lets go of it.
        auto wonder =
            tile != nullptr ? std::dynamic_pointer_cast<WonderCacheResource>(tile->cacheResource) : nullptr;
        if (wonder) {
            self->polling_ = false;
            self->_cacheResource = std::move(wonder);
            self->Fill();
            co_return;
        }
        // Counts the look just made, so the search gives up straight after the last one without
        // another pause.
        if (looks + 1 >= kWonderLooks) {
            // The tile holds no wonder: the popup closes with the error toast instead of waiting on.
            self->polling_ = false;
            log::Warn("[map] the tapped tile holds no wonder; the mini wonder popup closes");
            MiniWonderToast(Term("Error"), Term("PleaseTryAgainLater"), "_empty");
            // Closing waits at least one frame and then until the screen's transition has ended.
            // The popup can be hidden or shown again during that time, so the number is compared
            // once more before Close.
            do {
                co_await EndOfFrame{};
            } while (self && self->IsTransitioning());
            if (self && self->generation_ == generation) self->Close();
            co_return;
        }
        co_await WaitSeconds{kMiniWonderLookSeconds};
    }
}

// Needs _cacheResource set, which ISet does just before the call. SetBonus must run before
// SetEventPoints, because the bonus row takes the fixed top place and the points row goes below
// it.
void UIModalMiniWonder::Fill() {
    const WonderCacheResource& wonder = *_cacheResource;
    const Game& game = Game::Instance();
    const auto& user = game.m_User;
    const bool ava = wonder.IsAvABuilding();
    const std::int32_t displayKingdom = KingdomsHandler::GetDisplayKingdomId(wonder.GridPosition);
    if (GameManager::HasInstance()) {
        JsonObject metric;
        metric["wonderId"] = wonder.TypeId;
        metric["kingdom"] = displayKingdom;
        GameManager::Instance()->LogMetric("openWonderModal", metric);
    }
    const mini_wonder_popup::StatusLine line =
        mini_wonder_popup::OpeningStatus(wonder, ava, Clock::ServerNow());
    views::SetText(_wonderStatusTimer, line.text);
    // The label is written first, so statuses without a countdown keep their text and no timer
    // runs for them.
    if (line.countdown) StartTimer();
    const std::string name = wonder.GetName();
    views::SetText(_wonderName, name);
    views::SetText(_coordinates,
                   fmt::format("{} {}", Term("KingdomCoord"),
                               KingdomsHandler::GetDisplayCoordinatesWithKingdomString(wonder.GridPosition)));
    if (Image* image = _wonderImage.Get()) image->spriteName = wonder.GetSpriteName() + "-icon";
    // The player's own battlefield building shows the plain owner label instead of the alliance.
    // This branch returns early, so it has to fill the rows and buttons itself.
    if (wonder.KingId != 0 && ava && user && wonder.KingId == user->Id) {
        views::SetText(_wonderOwner, Term("Owner"));
        SetAvABonuses();
        SetButtonsStatus();
        return;
    }
    if (wonder.KingId != 0) {
        views::SetText(_wonderOwner,
                       MiniWonderReplace(
                           Term("OccupiedBy"), "{OCCUPIER_NAME}",
                           fmt::format("<color=#3A3A3A>{}</color>",
                                       Utils::EscapeRichText(wonder.AllianceAcronym + wonder.AllianceName))));
    } else {
        views::SetText(_wonderOwner, MiniWonderReplace(Term("WonderNotOccupied"), "{BUILDING_NAME}", name));
    }
    if (ava) {
        SetAvABonuses();
    } else {
        SetBonus();
        if (game.SuperKingdom &&
            KingdomsHandler::GetRealKingdomId(wonder.GridPosition) == game.SuperKingdom->RealKingdomID)
            SetEventPoints();
    }
    SetButtonsStatus();
}

void UIModalMiniWonder::AddRow(const mini_wonder_popup::BenefitRow& row) {
    UIComponentDynamicValuesRow* prefab = _prefab.Get();
    SceneObject* list = _layoutGroup.Get();
    if (prefab == nullptr || list == nullptr) return;
    SceneObject* copy = InstantiateWithReferences(prefab->Object(), list);
    if (auto* rect = copy->GetComponent<RectTransform>())
        rect->anchoredPosition = {0, 168 - kMiniWonderRowHeight * static_cast<float>(_benefits.size())};
    copy->GetComponent<UIComponentDynamicValuesRow>()->SetForGreenText(row.text, row.value, false,
                                                                       row.onDarkBackground);
    copy->SetActive(true);
    _benefits.emplace_back(copy);
}

void UIModalMiniWonder::SetBonus() {
    for (const auto& definition : Game::Instance().Wonders) {
        if (!definition || definition->TypeId != _cacheResource->TypeId) continue;
        const auto firstBonus = definition->FirstBonus();
        if (!firstBonus) return;
        UIComponentDynamicValuesRow* prefab = _prefab.Get();
        SceneObject* list = _layoutGroup.Get();
        if (prefab == nullptr || list == nullptr) return;
        SceneObject* copy = InstantiateWithReferences(prefab->Object(), list);
        if (auto* rect = copy->GetComponent<RectTransform>()) rect->anchoredPosition = {0, 168};
        const auto& [bonus, value] = *firstBonus;
        copy->GetComponent<UIComponentDynamicValuesRow>()->SetForBonus(bonus, static_cast<float>(value),
                                                                       true);
        copy->SetActive(true);
        _benefits.emplace_back(copy);
        return;
    }
}

void UIModalMiniWonder::SetEventPoints() {
    for (const auto& event : Game::Instance().m_GameEvents) {
        if (!event || event->State() != BasicEvent::EventState::Active ||
            event->GameEventScope != GameEvent::EventScope::SuperWonder)
            continue;
        for (const auto& [key, value] : event->Requirements) {
            if (key != "protectMiniWonder") continue;
            AddRow({Term("MiniWondersPopupHoldSuperWonder"),
                    fmt::format("{}{}", Utils::FormatNumber(mini_wonder_popup::ProtectPoints(value)),
                                Term("PerMinute")),
                    true});
            return;
        }
        return;
    }
}

void UIModalMiniWonder::SetAvABonuses() {
    const auto& event = Game::Instance().AvAEvent;
    if (!event) return;
    const auto type = static_cast<AvABuildingType>(_cacheResource->TypeId);
    const auto building = std::find_if(event->Buildings.begin(), event->Buildings.end(),
                                       [type](const auto& b) { return b && b->BuildingType == type; });
    if (building == event->Buildings.end()) return;
    const AvABuildingRequirement* requirement = nullptr;
    for (const auto& r : event->AvABuildingRequirements)
        if (r && r->BuildingType == type) {
            requirement = r.get();
            break;
        }
    for (const auto& row : mini_wonder_popup::AvARows(**building, requirement)) AddRow(row);
}

void UIModalMiniWonder::SetButtonsStatus() {
    const WonderCacheResource& wonder = *_cacheResource;
    const auto& user = Game::Instance().m_User;
    const bool owned = wonder_popup::OwnedByAlliance(wonder, user ? user->AllianceId : 0);
    for (const Weak<ScaleButton>& button : {_scoutButton, _attackButton, _rallyButton})
        views::Show(button, !owned);
    views::Show(_reinforceButton, owned);
    if (owned) return;
    const bool enabled =
        user && user->DisplayKingdomId() == KingdomsHandler::GetDisplayKingdomId(wonder.GridPosition) &&
        wonder.Status != Status::Protected;
    for (const Weak<ScaleButton>& button : {_scoutButton, _attackButton, _rallyButton})
        if (ScaleButton* b = button.Get()) b->SetState(enabled, false);
}

void UIModalMiniWonder::StartTimer() {
    _timerObservable.Dispose();
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    const Weak<UIModalMiniWonder> self(this);
    _timerObservable = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIModalMiniWonder* popup = self.Get()) popup->UpdateTimer();
        },
        options);
}

void UIModalMiniWonder::UpdateTimer() {
    if (!_cacheResource) return;
    const auto text = mini_wonder_popup::TickStatus(*_cacheResource, Clock::ServerNow());
    if (!text) {
        views::SetText(_wonderStatusTimer, "");
        _timerObservable.Dispose();
        return;
    }
    if (!text->empty()) views::SetText(_wonderStatusTimer, *text);
}

bool UIModalMiniWonder::CheckRallyButtonStatus() const {
    // A rally of the alliance aims at this wonder when it targets the wonder's own position.
    const GridVector own =
        _cacheResource ? KingdomsHandler::GetDisplayGridPosition(_cacheResource->GridPosition) : GridVector{};
    const wonder_popup::Refusal refusal =
        wonder_popup::RallyRefusal(Game::Instance(), _cacheResource.get(), own);
    if (refusal.title.empty()) return true;
    MiniWonderToast(Term(refusal.title), Term(refusal.text), "error_icon");
    return false;
}

void UIModalMiniWonder::NotSameKingdomWarning() const {
    if (!_cacheResource) return;
    const wonder_popup::Warning warning = mini_wonder_popup::NotSameKingdomWarning(
        AvAMapHandler::IsAvAKingdom(_cacheResource->GridPosition),
        _cacheResource->Status == Status::Protected, _cacheResource->GetName());
    MiniWonderToast(warning.title, warning.text, warning.icon.c_str());
}

void UIModalMiniWonder::OpenBookmarkModal() {
    const Game& game = Game::Instance();
    if (game.m_Bookmarks.size() == game.m_BookmarksCapacity) {
        InterfaceBlocking::Instance().ShowGeneralModal(Term("BookmarkWindowTitle"), "",
                                                       Term("BookmarkCapacityReached"), false);
        return;
    }
    if (!_cacheResource) return;
    map_bookmarks::OfferBookmark(_cacheResource->GridPosition, _cacheResource->GetName(), kBookmarkFavorites);
}

void UIModalMiniWonder::OpenInfoModal() {
    if (!_cacheResource) return;
    const std::int32_t page = _cacheResource->IsNormalMiniWonder() ? kHelpNormalMiniWonder
                              : _cacheResource->IsAvABuilding()    ? kHelpAvABuilding
                                                                   : kHelpSuperMiniWonder;
    // The normal mini wonder's page names the wonder; the other two pages take nothing.
    Ports::Get<MapEventTermsPort>().OpenModalHowItWorks(
        page, page == kHelpNormalMiniWonder ? _cacheResource->GetName() : std::string());
}

}  // namespace bluegray
