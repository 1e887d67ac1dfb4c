// The gather and resource-centre content of the tile popup.
#include "map/popups/ui_modal_gather.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string_view>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/resource_tiles_config.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/popups/map_popup_rewards.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/ports/map_alliance_port.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "map/tools/map_bookmarks.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/march_records.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using texts::Term;
using ViewType = gather_popup::ViewType;
using ResourceType = MapCacheResource::ResourceType;

// The request carries a "monumentId" and the answer is read from a boolean "gathered" field;
// RequestMonumentStatus below is where both are handled.
constexpr const char* kMonumentStatusRoute = "map.mapHandler.isMonumentGathered";
constexpr std::int32_t kMonumentHelpPage = 1;
constexpr std::int32_t kFavoritesCategory = 1;

// Fractional seconds, negative when start lies after now. The wagon formulas clamp that to zero,
// while the speed-based ones take it as it is.
double GatherSecondsSince(Clock::TimePoint start, Clock::TimePoint now) {
    return std::chrono::duration<double>(now - start).count();
}

std::string GatherProgressLabel(std::int64_t gathered, std::int64_t total) {
    return fmt::format("{} / {}", Utils::FormatNumber(gathered), Utils::FormatNumber(total));
}

// The battlefield's scoring rule of the wagon, when the event has one.
const AvABuildingRequirement* GatherWagonRequirement() {
    // Null outside the event or when it has no such rule, so callers must check. The pointer
    // belongs to the event's own list: use it at once and don't keep it across a change of the
    // event.
    const auto& event = Game::Instance().AvAEvent;
    if (!event) return nullptr;
    for (const auto& requirement : event->AvABuildingRequirements)
        if (requirement && requirement->BuildingType == AvABuildingType::BlacksmithWagon)
            return requirement.get();
    return nullptr;
}

// The player's gathering at `position`: an alliance gathering for a resource centre.
std::shared_ptr<PlayerGatheringCacheResource> GatherPlayersGatheringAt(GridVector position, bool centre) {
    // Positions are floats, so they match by squared distance: below 1e-10 means closer than
    // 0.00001 on the map, in practice the same tile. The first match wins. For a centre, a
    // gathering that is not an alliance one is passed over; for other tiles both kinds are
    // accepted.
    if (!GameManager::HasInstance()) return nullptr;
    for (const auto& gathering : GameManager::Instance()->PlayerGatheringsInfo()) {
        if (!gathering) continue;
        const GridVector at = gathering->GridPosition();
        const float dx = at.x - position.x;
        const float dy = at.y - position.y;
        if (dx * dx + dy * dy >= 1e-10f) continue;
        if (centre && !gathering->IsAllianceGathering) continue;
        return gathering;
    }
    return nullptr;
}

// The whole text has to be a number that fits: "12" gives 12, while "12a", "-1", an empty text and
// 4294967296 are refused. Callers skip the entry on false and must not use the value then.
bool GatherParseUInt(std::string_view text, std::uint32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string GatherLowerCase(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Builds one name and amount line of the popup. A null term leaves the name blank for rows whose
// name depends on the tile, as the bonus row does. The icon starts hidden, and the code that has a
// picture for the row turns it on.
Weak<UIComponentModalInfo> GatherInfoRow(SceneObject& parent, const std::string& name, float y,
                                         const char* term, bool light = false) {
    using namespace views;
    SceneObject* row = MakeRect(name, &parent, {760, 48}, {60, y});
    auto* info = row->AddComponent<UIComponentModalInfo>();
    info->_name = Weak<Text>(Label("Name", row, {360, 44}, {-195, 0}, 24));
    info->_name->alignment = Text::Alignment::Left;
    if (term != nullptr) info->_name->text = Term(term);
    info->_amount = Weak<Text>(Label("Amount", row, {370, 44}, {185, 0}, 24));
    info->_amount->alignment = Text::Alignment::Right;
    info->_icon = Weak<Image>(Picture("Icon", row, {40, 40}, {-10, 0}, ""));
    if (light) {
        // The owner's green name needs a light strip beneath it to be read.
        row->AddComponent<Image>()->color = Utils::HexToColor("E6E6E6");
        info->_name->color = Utils::HexToColor("202020");
        info->_amount->color = Utils::HexToColor("202020");
    }
    info->_icon->Object().SetActive(false);
    return Weak<UIComponentModalInfo>(info);
}

}  // namespace

namespace gather_popup {

// Decides button visibility from plain values alone, without touching widgets or game state;
// UIModalGather::SetButtons collects the input and applies the result. Change a rule here rather
// than at the widgets.
Buttons SetButtons(const ButtonsInput& in) {
    Buttons out;
    // The userIsOwner test is needed even though the alliance is compared: a player without an
    // alliance counts as "different alliance" on every held tile, their own included, and would
    // otherwise be offered to attack their own troops.
    const bool hostile = in.occupied && in.differentAllianceIsOwner && !in.userIsOwner;
    // A free gold tile outside the player's original kingdom can't be occupied, even when the
    // player is currently in the kingdom that holds it.
    const bool foreignGold = !in.occupied && in.goldTile && !in.inOriginalKingdom;
    switch (in.view) {
        case ViewType::ResourceCenter:
            out.occupy = false;
            out.attack = false;
            out.enter = in.centreOfPlayersAlliance;
            break;
        case ViewType::AvA:
            // On the battlefield the buttons stay visible but greyed outside the battle stage, so
            // visibility and enabled state are set apart. A free wagon tile in the player's
            // kingdom before the battle gives occupy true and occupyEnabled false.
            out.occupy = !in.occupied && in.inPlayersKingdom;
            out.occupyEnabled = in.battleStage;
            out.attack = in.inPlayersKingdom && hostile;
            out.attackEnabled = in.battleStage;
            break;
        default:
            out.occupy = !in.occupied && in.inPlayersKingdom && !foreignGold;
            out.attack = hostile && in.attackable;
            break;
    }
    // Scouting needs an attackable tile in every view, although the battlefield's attack button
    // above does without that test. A resource centre is passed in as not occupied, so hostile is
    // false and it offers no scouting.
    out.scout = hostile && in.attackable;
    out.recall = in.occupied && in.userIsOwner;
    out.info = in.view == ViewType::Monument;
    // The bookmark button goes away only when the tile is both held and bookmarked; a free tile
    // that is already bookmarked still shows it.
    out.bookmark = !(in.occupied && in.bookmarked);
    out.injuredWarning = in.attackable;
    return out;
}

// Whole units left on a held tile. With 1000 in total, a speed of 2.5 and 100.3 seconds, 250.75 is
// cut to 250 and 750 remain. The result is not clamped: after 500 seconds it is -250, and
// SetQuantity takes zero or less as an exhausted tile.
std::int64_t OccupiedAmountLeft(std::int32_t total, float speed, double secondsSinceStart) {
    const auto gathered =
        static_cast<std::int64_t>(std::trunc(speed * static_cast<float>(secondsSinceStart)));
    return static_cast<std::int64_t>(total) - gathered;
}

// Points fall due by full minutes. With 100 in total and 10 points a minute, 150 seconds count as
// 2 minutes and leave 80. A start in the future counts as zero minutes; a result below zero is
// passed on for the caller to judge.
std::int64_t WagonAmountLeft(std::int32_t total, std::uint32_t pointsPerMinute, double secondsSinceStart) {
    const auto minutes = static_cast<std::int64_t>(std::floor(std::max(0.0, secondsSinceStart) / 60.0));
    return static_cast<std::int64_t>(total) - static_cast<std::int64_t>(pointsPerMinute) * minutes;
}

// Works out the player's own progress. Starting from 100 with a speed of 0.5, 61 seconds give
// 130.5, cut to 130; of 200 that is a bar of 0.65 with 70 left. If the centre has just 120 left,
// both figures become 120, the bar is full and nothing is left.
Progress Advance(double elapsedSeconds, std::int32_t currentAmount, float speed, std::int32_t totalAmount,
                 std::optional<std::uint32_t> centreAmountLeft, bool goldTile) {
    Progress p;
    std::int64_t gathered = static_cast<std::int64_t>(std::trunc(currentAmount + speed * elapsedSeconds));
    std::int64_t total = totalAmount;
    // What is left in the centre lowers the total itself and not just the gathered figure, so
    // label, bar and remainder all refer to the amount that can still be reached.
    if (centreAmountLeft) total = std::min<std::int64_t>(total, *centreAmountLeft);
    gathered = std::min(gathered, total);
    p.gathered = gathered;
    p.total = total;
    p.label = GatherProgressLabel(gathered, total);
    // The test for a total above zero avoids a division by zero; an empty total shows an empty
    // bar.
    p.bar = total > 0 ? std::min(1.0f, static_cast<float>(gathered) / static_cast<float>(total)) : 0.0f;
    p.left = std::max<std::int64_t>(0, total - gathered);
    p.goldBar = 1;
    // The second bar fills once for each single unit of gold. At a speed of 0.25 a unit takes 4
    // seconds, so after 10 seconds the remainder is 2 and the bar stands at 0.5. It stays full
    // when gathering is done, on other tiles, and when a unit takes less than a second.
    if (p.bar < 1 && goldTile && speed > 0) {
        const auto secondsPerUnit = static_cast<std::int64_t>(1.0f / speed);
        // A speed above 1 cuts the seconds per unit to zero, which must not reach fmod or the
        // division.
        if (secondsPerUnit > 0) {
            p.goldBar = static_cast<float>(std::fmod(elapsedSeconds, static_cast<double>(secondsPerUnit)) /
                                           static_cast<double>(secondsPerUnit));
        }
    }
    return p;
}

// The wagon's counterpart of Advance: the amount grows in steps of a full minute on top of what
// was already there. From 30 with 10 points a minute, 150 seconds give 50; of 200 that is a bar of
// 0.25 with 150 left. The gold bar is left alone, since UpdateTimer returns before reading it for
// a wagon.
Progress AdvanceWagon(double elapsedSeconds, std::int32_t currentAmount, std::uint32_t pointsPerMinute,
                      std::int32_t totalAmount) {
    Progress p;
    const auto minutes = static_cast<std::int64_t>(std::floor(std::max(0.0, elapsedSeconds) / 60.0));
    const float amount = std::min(static_cast<float>(minutes * pointsPerMinute + currentAmount),
                                  static_cast<float>(totalAmount));
    p.gathered = static_cast<std::int64_t>(amount);
    p.total = totalAmount;
    p.label = GatherProgressLabel(p.gathered, p.total);
    p.bar = totalAmount > 0 ? amount / static_cast<float>(totalAmount) : 0.0f;
    p.left = std::max<std::int64_t>(0, totalAmount - p.gathered);
    return p;
}

// Sums count times load over the player's troops, stored as an object of tiers, each an object of
// types with their counts. Fifty troops with a load of 10 add 500. Keys that are not numbers and
// troops the catalogue does not know are skipped, so one odd entry does not spoil the total.
std::uint32_t TotalTroopsLoadCapacity(const JsonNode& userTroops, bool includeCommander) {
    std::uint32_t sum = 0;
    if (!userTroops.is_object()) return 0;
    const military::MarchesTroopsPort& catalogue = Ports::Get<military::MarchesTroopsPort>();
    for (const auto& [tierKey, types] : userTroops.as_object()) {
        if (!types.is_object()) continue;
        std::uint32_t tier = 0;
        if (!GatherParseUInt(tierKey, tier)) continue;
        for (const auto& [typeKey, count] : types.as_object()) {
            std::uint32_t type = 0;
            if (!GatherParseUInt(typeKey, type)) continue;
            const auto figures = catalogue.Figures(tier, type);
            if (!figures) continue;
            std::uint32_t n = 0;
            // A JSON number can be held as signed, unsigned or floating, so the three kinds are
            // read in turn. A negative count or a value that is not a number leaves n at zero and
            // adds nothing.
            if (count.is_int64() && count.as_int64() > 0)
                n = static_cast<std::uint32_t>(count.as_int64());
            else if (count.is_uint64())
                n = static_cast<std::uint32_t>(count.as_uint64());
            else if (count.is_double() && count.as_double() > 0)
                n = static_cast<std::uint32_t>(count.as_double());
            sum += n * figures->load;
        }
    }
    // The bonuses apply to the sum, not to single troops. Without a bonus set the bare sum is
    // returned, and includeCommander then makes no difference.
    const auto bonuses = Bonuses::Current();
    return bonuses ? bonuses->GetRealTroopLoad(sum, includeCommander) : sum;
}

// The empty text at zero is also a signal: UpdateExpirationTimer stops its timer when it gets one.
std::string ExpiryText(std::uint32_t secondsLeft) {
    return secondsLeft > 0 ? Utils::FormatTimeWithTicks(static_cast<double>(secondsLeft)) : std::string();
}

// Runs in the background and calls done at most once, perhaps long after the popup has closed or
// moved to another tile, so the callback must check that it is still wanted. Without a game
// manager, or when no usable answer comes, done is not called.
void RequestMonumentStatus(std::uint64_t monumentId, std::function<void(bool)> done) {
    if (!GameManager::HasInstance()) return;
    // The id and the callback are passed as parameters instead of being captured. A coroutine
    // copies its parameters into its frame, but a capture lives in the lambda object, which is
    // gone once this statement ends while the routine is still waiting.
    GameManager::Instance()->StartRoutine([](std::uint64_t id,
                                             std::function<void(bool)> callback) -> Routine {
        JsonObject body;
        body["monumentId"] = id;
        // The frame holds this pointer across the wait, so the response, and the references into
        // its message taken below, stay valid until the routine returns.
        auto response = std::make_shared<Response>();
        co_await RequestManager::Instance().Send(kMonumentStatusRoute, std::move(body), *response);
        const JsonNode& message = response->Message();
        const JsonNode* answer = message.is_object() ? message.as_object().if_contains("gathered") : nullptr;
        // Without an answer the row keeps what it showed: a failed request says nothing.
        if (response->Code() != Response::OK || answer == nullptr || !answer->is_bool()) {
            log::Warn("monument {} status: code {} without a status", id, response->Code());
            co_return;
        }
        if (callback) callback(answer->as_bool());
    }(monumentId, std::move(done)));
}

}  // namespace gather_popup

// ---- UIModalGather

UIModalGather& UIModalGather::Attach(SceneObject& panel) {
    using namespace views;
    // The panel is switched off while it is built and put back at the end. Otherwise OnEnable,
    // which fills the content through Set, could run before the widgets exist and the buttons are
    // bound.
    const bool wasActive = panel.ActiveSelf();
    panel.SetActive(false);
    // The panel's fixed heading gives way to the tile's own title.
    if (SceneObject* heading = panel.Find("Title")) heading->SetActive(false);
    auto* c = panel.AddComponent<UIModalGather>();
    c->_title = Weak<Text>(Label("Gather Title", &panel, {800, 60}, {0, 390}, 32));
    SceneObject* coordinates = MakeRect("Coordinates", &panel, {900, 60}, {0, 330});
    c->_coordinates = Weak<Text>(Label("Amount", coordinates, {560, 44}, {-170, 0}, 24));
    c->_copyCoordinates =
        Weak<Button>(MakeButton("Copy Button", coordinates, {160, 60}, {210, 0}, TermKey{"Copy"}));
    c->_bookmark = Weak<Button>(MakeButton("Bookmark", &panel, {180, 60}, {390, 330}, TermKey{"Bookmark"}));
    c->_description = Weak<Text>(Label("Description", &panel, {920, 96}, {0, 250}, 22));
    c->_icon = Weak<Image>(Picture("Icon", &panel, {130, 130}, {-400, 100}, ""));
    c->_quantity = GatherInfoRow(panel, "Quantity", 175, "ResourceQuantity");
    c->_owner = GatherInfoRow(panel, "Owner", 125, "Owner", true);
    c->_totalLoad = GatherInfoRow(panel, "Total Load", 75, "TotalLoad");
    c->_expireTimer = GatherInfoRow(panel, "Expire Timer", 25, "ExpiresIn");
    c->_eventPointsStatus = GatherInfoRow(panel, "Event Points Status", -25, "EventPointsStatus");
    c->_resourceCenterGatherers = GatherInfoRow(panel, "Gatherers", -75, "Gatherers");
    // This row gets no term because SetBonusItem writes its name from the monument's duration,
    // bonus and value.
    c->_bonus = GatherInfoRow(panel, "Bonus", -125, nullptr);

    SceneObject* sliders = MakeRect("Slider Container", &panel, {900, 60}, {0, -180});
    c->_sliderContainer = Weak<SceneObject>(sliders);
    c->_slider = Weak<Slider>(MakeSlider("Slider", sliders, {600, 30}, {-140, 0}));
    // Both sliders serve as progress bars, so the player must not be able to drag them.
    c->_slider->interactable = false;
    c->_sliderLabel = Weak<Text>(Label("Label", sliders, {280, 44}, {310, 0}, 22));
    SceneObject* gold = MakeRect("Gold Slider Container", &panel, {900, 30}, {0, -220});
    c->_goldSliderContainer = Weak<SceneObject>(gold);
    c->_goldSlider = Weak<Slider>(MakeSlider("Gold Slider", gold, {600, 20}, {-140, 0}));
    c->_goldSlider->interactable = false;

    // The super kingdom's items, small enough to fit their strip.
    c->_items = Weak<ScrollRect>(map_popup_rewards::MakeRow("Items", &panel, {900, 100}, {0, -270}, 0.4f));
    c->_injuredTroopsWarning = Weak<Text>(Label("Injured Troops Warning", &panel, {900, 40}, {0, -325}, 22));
    c->_injuredTroopsWarning->text = Term("InjuredTroopsWarning");

    constexpr Vector2 kButton{180, 84};
    c->_occupy = Weak<Button>(MakeButton(kOccupyButton, &panel, kButton, {-390, -395}, TermKey{"Gather"}));
    c->_attack = Weak<Button>(MakeButton("Attack", &panel, kButton, {-195, -395}, TermKey{"Attack"}));
    c->_scout = Weak<Button>(MakeButton("Scout", &panel, kButton, {0, -395}, TermKey{"Scout"}));
    c->_recall = Weak<Button>(MakeButton("Recall", &panel, kButton, {195, -395}, TermKey{"Recall"}));
    c->_enter = Weak<Button>(MakeButton("Enter", &panel, kButton, {390, -395}, TermKey{"Members"}));
    c->_info = Weak<Button>(MakeButton("Info Button", &panel, {70, 70}, {-455, 390}, std::string("?")));
    c->Bind();
    panel.SetActive(wasActive);
    return *c;
}

// Adds the tap handlers. Attach calls it once; listeners are added and not replaced, so a second
// call would run every handler twice per tap. The handlers hold a weak reference and do nothing to
// a popup that is gone.
void UIModalGather::Bind() {
    const Weak<UIModalGather> self(this);
    const auto on = [self](const Weak<Button>& button, void (UIModalGather::*handler)()) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, handler] {
                if (UIModalGather* popup = self.Get()) (popup->*handler)();
            });
        }
    };
    if (Button* copy = _copyCoordinates.Get()) {
        copy->onClick.AddListener([self] {
            // The position belongs to a tile only once Set has stored a resource, hence the check
            // before copying it.
            if (UIModalGather* popup = self.Get(); popup != nullptr && popup->_mapCacheResource)
                map_go_to::CopyCoordinates(popup->_position);
        });
    }
    on(_bookmark, &UIModalGather::OpenBookmarkModal);
    on(_recall, &UIModalGather::RecallGatheringTroops);
    if (Button* attack = _attack.Get()) {
        attack->onClick.AddListener([self] {
            // The march window is opened first, and the popup is looked up again afterwards,
            // because it may no longer exist by then.
            Ports::Get<MapMarchWindowsPort>().ShowAttackWindow(March::Type::Attack);
            if (UIModalGather* popup = self.Get()) popup->ClosePopup();
        });
    }
    if (Button* scout = _scout.Get()) {
        scout->onClick.AddListener([self] {
            Ports::Get<MapMarchWindowsPort>().StartScout();
            if (UIModalGather* popup = self.Get()) popup->ClosePopup();
        });
    }
    // The view picks the window: a monument needs its required load and expiry, a battlefield
    // wagon is taken with an attack march, and other tiles open the plain gather window. Unlike
    // attack and scout, this handler does not close the popup itself.
    if (Button* occupy = _occupy.Get()) {
        occupy->onClick.AddListener([self] {
            UIModalGather* popup = self.Get();
            if (popup == nullptr || !popup->_mapCacheResource) return;
            MapMarchWindowsPort& windows = Ports::Get<MapMarchWindowsPort>();
            if (popup->_viewType == ViewType::Monument) {
                // A free monument and a held one are different cache types, each with its own
                // expiry field; for another type the window gets zero.
                std::int32_t expireAt = 0;
                if (const auto* point =
                        dynamic_cast<const GatherPointCacheResource*>(popup->_mapCacheResource.get()))
                    expireAt = point->ExpireAt;
                else if (const auto* held =
                             dynamic_cast<const GatheringCacheResource*>(popup->_mapCacheResource.get()))
                    expireAt = held->ExpireAt;
                windows.ShowMonumentGatherWindow(popup->_monumentLoad, expireAt);
            } else if (popup->_viewType == ViewType::AvA) {
                windows.ShowSelectMarchWindow(March::Type::Attack);
            } else {
                windows.ShowGatherWindow(false);
            }
        });
    }
    if (Button* info = _info.Get())
        info->onClick.AddListener(
            [] { Ports::Get<MapEventTermsPort>().OpenModalHowItWorks(kMonumentHelpPage, ""); });
    if (Button* enter = _enter.Get())
        enter->onClick.AddListener([] { Ports::Get<MapAlliancePort>().OpenResourceCenterMembers(); });
}

// The content is filled anew each time it is enabled, so a reused panel takes on whichever tile is
// active at that moment.
void UIModalGather::OnEnable() {
    Set();
}

void UIModalGather::OnDisable() {
    _expirationTimerObservable = {};
    _timerObservable = {};
    // Raising the counter makes a monument answer still under way outdated, so it cannot write to
    // a popup that has been hidden or shown again.
    ++_statusAsked;
}

// The timers are dropped before the close is requested, because the popup may stay up for a moment
// and should not keep ticking. Without a surrounding popup window, that is all this does.
void UIModalGather::ClosePopup() {
    _timerObservable = {};
    _expirationTimerObservable = {};
    // A close asked for while the popup opens (an exhausted tile) waits for the opening to end.
    if (auto* popup = Object().GetComponentInParent<UIWindowMapModals>()) popup->CloseOnceShown();
}

// Reads the active tile once, sorts it by its cache type into view, occupancy and ownership, and
// then lets SetView fill the widgets. Without an active tile it returns before changing anything.
void UIModalGather::Set() {
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    const WorldTile* tile = active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
    if (tile == nullptr) return;
    _timerObservable = {};
    _expirationTimerObservable = {};
    // A new number for each show. If tile A asked under 4 and tile B is shown under 5, the late
    // answer for A still carries 4 and is ignored.
    ++_statusAsked;
    _closing = false;
    if (tile->cacheResource == nullptr) {
        ClosePopup();
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(Term("Error"), Term("PleaseTryAgainLater"), "_empty");
        return;
    }
    // From here on the popup works with these stored values and not with the tile, so its buttons
    // keep acting on the place that was opened even if another tile becomes active.
    _mapCacheResource = tile->cacheResource;
    _localizedName = tile->GetTileDisplayLocalizedNameString();
    _position = tile->GetGridPosition();
    const GridVector position = _position;
    _kingdomType = static_cast<std::int32_t>(KingdomsHandler::GetKingdomType(position));
    // The panel may still show the bars of the previous tile. They are hidden here, and SetTimer
    // turns them back on when the player has a gathering to show.
    views::Show(_goldSliderContainer, false);
    views::Show(_sliderContainer, false);
    if (UIComponentModalInfo* status = _eventPointsStatus.Get()) status->Object().SetActive(false);
    _userIsOwner = false;
    _differentAllianceIsOwner = false;
    _monumentLoad = 0;
    _tileStatus = TileStatus::Empty;

    const auto& user = Game::Instance().m_User;
    const std::int32_t allianceId = user ? user->AllianceId : 0;
    const std::uint64_t playerId = user ? user->Id : 0;
    if (const auto* centre = dynamic_cast<const ResourceCenterCacheResource*>(_mapCacheResource.get())) {
        _viewType = ViewType::ResourceCenter;
        _tileStatus = TileStatus::Empty;
        // Alliance id 0 means none, so a player without an alliance is treated as a stranger even
        // if the ids are equal. Without the second test, two players with id 0 would pass for
        // allies.
        _differentAllianceIsOwner =
            static_cast<std::int64_t>(centre->AllianceID) != allianceId || allianceId == 0;
        SetTimer();
        SetView();
        return;
    }
    std::uint64_t monumentId = 0;
    if (const auto* point = dynamic_cast<const GatherPointCacheResource*>(_mapCacheResource.get())) {
        _tileStatus = TileStatus::Empty;
        monumentId = point->MonumentId;
    } else if (const auto* held = dynamic_cast<const GatheringCacheResource*>(_mapCacheResource.get())) {
        _tileStatus = TileStatus::Occupied;
        _userIsOwner = held->OwnerID == playerId;
        _differentAllianceIsOwner = held->UserAllianceId != allianceId || allianceId == 0;
        monumentId = held->MonumentId;
        SetTimer();
    }
    const ResourceType type = _mapCacheResource->MapResourceType;
    // A monument and a wagon have views of their own; the other types share the resource view.
    // Resource centres have already returned above.
    _viewType = type == ResourceType::Monument ? ViewType::Monument
                : type == ResourceType::Wagon  ? ViewType::AvA
                                               : ViewType::Resource;
    if (_viewType == ViewType::Monument) {
        if (UIComponentModalInfo* status = _eventPointsStatus.Get()) {
            status->Object().SetActive(true);
            // The row is shown blank and without its icon until the answer arrives, so the status
            // of the previous monument is not taken for this one's.
            status->Set(std::string());
            views::Show(status->_icon, false);
            const Weak<UIModalGather> self(this);
            const std::uint64_t asked = _statusAsked;
            gather_popup::RequestMonumentStatus(monumentId, [self, asked](bool gathered) {
                UIModalGather* popup = self.Get();
                if (popup == nullptr || popup->_statusAsked != asked) return;
                UIComponentModalInfo* row = popup->_eventPointsStatus.Get();
                if (row == nullptr) return;
                if (Image* icon = row->_icon.Get()) {
                    icon->spriteName = "x_dropshadow";
                    icon->Object().SetActive(true);
                }
                row->Set(gathered);
            });
        }
        const auto& config = Game::Instance().ResourceTilesConfig;
        // The data is asked for at level 1 whatever level the tile has, as SetBonusItem does too.
        // Without an entry there is no required load to show, so the popup closes instead of
        // opening half filled.
        const TileBonus* monument =
            config ? config->GetMonumentData(_mapCacheResource->MapResourceId, 1) : nullptr;
        if (monument == nullptr) {
            ClosePopup();
            return;
        }
        // Has to be known before SetView, because the description prints it; the occupy button
        // later hands it to the monument window.
        _monumentLoad = monument->NeededLoad;
    }
    SetView();
}

// Fills the widgets from the fields that Set stored. SetQuantity may find the tile exhausted and
// ask for the popup to close, so the steps after it depend on _closing.
void UIModalGather::SetView() {
    SetTitle();
    views::SetText(_coordinates,
                   fmt::format("{}: {}", Term("KingdomCoord"),
                               KingdomsHandler::GetDisplayCoordinatesWithKingdomString(_position)));
    SetDescription();
    SetIcon();
    SetLoad();
    SetQuantity();
    // Going on would start the expiry timer again right after ClosePopup had dropped it, and would
    // offer buttons for a gathering that is over.
    if (_closing) return;
    SetOwner();
    SetBonusItem();
    SetExpirationTimer();
    SetItems();
    if (UIComponentModalInfo* gatherers = _resourceCenterGatherers.Get()) {
        const auto* centre = dynamic_cast<const ResourceCenterCacheResource*>(_mapCacheResource.get());
        gatherers->Object().SetActive(centre != nullptr);
        if (centre != nullptr)
            gatherers->Set(Utils::FormatNumber(static_cast<std::uint64_t>(centre->Gatherers)));
    }
    SetButtons();
}

void UIModalGather::SetTitle() {
    const std::string level = fmt::format(" - {} {}", Term("Level"), _mapCacheResource->Level);
    std::string title;
    if (_viewType == ViewType::Monument) {
        // The monument's name term is keyed by its kind, as everywhere else the tile is named.
        title = ResourcesTypes::GetMonumentName(_mapCacheResource->MapResourceId);
    } else if (const auto* centre =
                   dynamic_cast<const ResourceCenterCacheResource*>(_mapCacheResource.get())) {
        // A centre's name comes as a text with a placeholder for its resource, which has to be
        // filled in before the level is added. Monuments take no level.
        title = Utils::ReplaceAll(
                    _localizedName, "{RESOURCE_BUILDING_NAME}",
                    ResourcesTypes::GetLocalizedResourceName(static_cast<std::int32_t>(centre->ResourceId))) +
                level;
    } else {
        title = _localizedName + level;
    }
    // The finished title is escaped as a whole, so characters that look like markup are shown as
    // text.
    views::SetText(_title, Utils::EscapeRichText(title));
}

// The kingdom decides first: a super kingdom explains its item range, a normal one goes by view
// and tile type, and the remaining kingdom types get the wagon's text.
void UIModalGather::SetDescription() {
    const ResourceType type = _mapCacheResource->MapResourceType;
    std::string text;
    if (_kingdomType == static_cast<std::int32_t>(KingdomType::Super)) {
        const auto& config = Game::Instance().ResourceTilesConfig;
        const auto kind = static_cast<std::int32_t>(type);
        const std::int32_t level = _mapCacheResource->Level;
        // The two placeholders are replaced one after the other, the second in the result of the
        // first. Without a tile configuration both numbers read 0.
        text = Utils::ReplaceAll(Term("SuperWonderGatherModalInfo"), "{MIN_ITEMS}",
                                 std::to_string(config ? config->GetMinItems(kind, level) : 0));
        text = Utils::ReplaceAll(text, "{MAX_ITEMS}",
                                 std::to_string(config ? config->GetMaxItems(kind, level) : 0));
    } else if (_kingdomType == static_cast<std::int32_t>(KingdomType::Normal)) {
        if (_viewType == ViewType::ResourceCenter)
            text = Term("ResourcePointInfo");
        else if (_viewType == ViewType::Monument)
            text = Utils::ReplaceAll(Term("MonumentDescription"), "{REQUIRED_TROOP_LOAD}",
                                     Utils::FormatNumber(_monumentLoad));
        else if (type == ResourceType::GoldKvK)
            text = Term("GoldGatherModalInfo");
        else
            text = Term("GatherModalInfo");
    } else {
        text = Term("AvaBlacksmithWagonInfoPopupText1");
    }
    views::SetText(_description, text);
}

void UIModalGather::SetIcon() {
    Image* icon = _icon.Get();
    if (icon == nullptr) return;
    if (const auto* centre = dynamic_cast<const ResourceCenterCacheResource*>(_mapCacheResource.get())) {
        icon->atlasName = "map_objects";
        icon->spriteName = centre->GetMapSpriteName();
        return;
    }
    icon->atlasName = "game_items";
    if (_viewType == ViewType::AvA) {
        icon->spriteName = "ava-BlacksmithWagon";
    } else if (_viewType == ViewType::Monument) {
        icon->spriteName = "monument_icon";
    } else {
        const auto id = static_cast<std::size_t>(_mapCacheResource->MapResourceId);
        // The cast to an unsigned type turns a negative id into a huge one, so this single
        // comparison guards both ends of the table. A string id such as "Wood" would give the
        // sprite wood_l.
        const std::string_view name =
            id < ResourcesTypes::stringId.size() ? ResourcesTypes::stringId[id] : "";
        icon->spriteName = GatherLowerCase(name) + "_l";
    }
}

void UIModalGather::SetLoad() {
    UIComponentModalInfo* row = _totalLoad.Get();
    if (row == nullptr) return;
    // The player's load matters only for a tile that can still be taken, so the row is hidden on
    // held tiles, at centres and on the battlefield.
    const bool shown = _tileStatus != TileStatus::Occupied &&
                       (_viewType == ViewType::Resource || _viewType == ViewType::Monument);
    row->Object().SetActive(shown);
    if (!shown) return;
    const Game& game = Game::Instance();
    const auto& hero = game.HeroHandler ? game.HeroHandler->Hero : nullptr;
    // The hero's part in the load is counted only while the hero is resting; with no hero it is
    // left out.
    const bool resting = hero != nullptr && hero->Status == Hero::HeroStatus::Resting;
    row->Set(Utils::FormatNumber(
        static_cast<std::uint64_t>(gather_popup::TotalTroopsLoadCapacity(game.UserTroops.Value(), resting))));
}

// Writes the remaining amount and is also the place where an exhausted tile is noticed while the
// popup opens. The row is hidden for a monument, yet a held one still goes through that check.
void UIModalGather::SetQuantity() {
    UIComponentModalInfo* row = _quantity.Get();
    if (row == nullptr) return;
    row->Object().SetActive(_viewType != ViewType::Monument);
    const auto* centre = dynamic_cast<const ResourceCenterCacheResource*>(_mapCacheResource.get());
    row->SetName(Term(centre != nullptr ? "ResourcePointReserves" : "ResourceQuantity"));
    if (const auto* held = dynamic_cast<const GatheringCacheResource*>(_mapCacheResource.get())) {
        const double seconds = GatherSecondsSince(held->StartTime, Clock::ServerNow());
        std::int64_t left = 0;
        if (_viewType == ViewType::AvA && Game::Instance().AvAEvent) {
            const AvABuildingRequirement* wagon = GatherWagonRequirement();
            left =
                gather_popup::WagonAmountLeft(held->TotalAmount, wagon ? wagon->PointPerMinute : 0, seconds);
        } else {
            left = gather_popup::OccupiedAmountLeft(held->TotalAmount, held->Speed, seconds);
        }
        if (left <= 0) {
            // The gathering is over: the tile is exhausted.
            _closing = true;
            ClosePopup();
        }
        // The row is written even when the popup is about to close, since the close may wait until
        // the opening has ended. The clamp keeps a negative remainder from showing.
        row->Set(Utils::FormatNumber(std::max<std::int64_t>(0, left)));
        return;
    }
    std::int64_t quantity = 0;
    if (centre != nullptr)
        quantity = centre->GetQuantity();
    else if (const auto* point = dynamic_cast<const GatherPointCacheResource*>(_mapCacheResource.get()))
        quantity = point->ResourceQuantity;
    row->Set(Utils::FormatNumber(std::max<std::int64_t>(0, quantity)));
}

void UIModalGather::SetOwner() {
    UIComponentModalInfo* row = _owner.Get();
    if (row == nullptr) return;
    if (const auto* held = dynamic_cast<const GatheringCacheResource*>(_mapCacheResource.get())) {
        // A holder in an alliance reads like "<ABC> Name". The angle brackets would be taken for a
        // rich text tag, which is why the joined name is escaped before it is set.
        const std::string name = held->UserAllianceId != 0
                                     ? fmt::format("<{}> {}", held->UserAllianceAcronym, held->OwnerName)
                                     : held->OwnerName;
        row->Set(Utils::EscapeRichText(name));
        row->SetNameColor("347200");
    } else if (const auto* centre =
                   dynamic_cast<const ResourceCenterCacheResource*>(_mapCacheResource.get())) {
        row->Set(Utils::EscapeRichText(centre->OwnerName));
    } else {
        row->Set(Term("Unoccupied"));
    }
}

// The bonus row belongs to monuments. Its whole text goes into the name, with duration, bonus and
// percentage, and the amount is cleared so that nothing from earlier remains beside it.
void UIModalGather::SetBonusItem() {
    UIComponentModalInfo* row = _bonus.Get();
    if (row == nullptr) return;
    const auto& config = Game::Instance().ResourceTilesConfig;
    const TileBonus* monument = _viewType == ViewType::Monument && config
                                    ? config->GetMonumentData(_mapCacheResource->MapResourceId, 1)
                                    : nullptr;
    row->Object().SetActive(monument != nullptr);
    if (monument == nullptr) return;
    row->SetName(fmt::format(
        "{} {} {}%", Utils::FormatTimeFriendly(static_cast<float>(monument->BonusDuration)),
        BonusTypes::GetBonusLocalizedName(monument->BonusType), Utils::FormatNumber(monument->BonusValue)));
    row->Set(std::string());
    Image* icon = row->_icon.Get();
    if (icon == nullptr) return;
    const auto& images = BonusTypes::bonusImageDetails();
    const auto found = std::find_if(images.begin(), images.end(),
                                    [&](const auto& d) { return d.BonusId == monument->BonusType; });
    // A bonus without a picture hides the icon; otherwise the picture of the previous monument
    // could stay visible.
    icon->Object().SetActive(found != images.end());
    if (found != images.end()) {
        icon->atlasName = found->Atlas == BonusTypes::Atlas::ResearchAtlas ? "research" : "game_items";
        icon->spriteName = found->ImageName;
    }
}

void UIModalGather::SetExpirationTimer() {
    UIComponentModalInfo* row = _expireTimer.Get();
    if (row == nullptr) return;
    const bool shown = _viewType == ViewType::Monument || _viewType == ViewType::ResourceCenter;
    row->Object().SetActive(shown);
    if (!shown) return;
    const Weak<UIModalGather> self(this);
    TimerOptions options;
    // Ticking at the start fills the row at once instead of after a second, and stopping on
    // disable keeps a hidden popup from counting.
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _expirationTimerObservable = Interval(
        1.0,
        [self](std::int64_t) {
            if (UIModalGather* popup = self.Get()) popup->UpdateExpirationTimer();
        },
        options);
}

// The expiry time sits in a different field for each of the three cache types. It is read again on
// every tick, so a changed value in the stored resource shows within a second.
void UIModalGather::UpdateExpirationTimer() {
    std::uint32_t expireAt = 0;
    if (const auto* centre = dynamic_cast<const ResourceCenterCacheResource*>(_mapCacheResource.get()))
        expireAt = centre->ExpireAt;
    else if (const auto* point = dynamic_cast<const GatherPointCacheResource*>(_mapCacheResource.get()))
        expireAt = static_cast<std::uint32_t>(std::max(0, point->ExpireAt));
    else if (const auto* held = dynamic_cast<const GatheringCacheResource*>(_mapCacheResource.get()))
        expireAt = static_cast<std::uint32_t>(std::max(0, held->ExpireAt));
    const std::string text = gather_popup::ExpiryText(Utils::GetRemainingTimeFromUInt(expireAt));
    if (UIComponentModalInfo* row = _expireTimer.Get()) row->Set(text);
    // Nothing is left to count down, so the timer drops itself.
    if (text.empty()) _expirationTimerObservable = {};
}

void UIModalGather::SetItems() {
    ScrollRect* list = _items.Get();
    if (list == nullptr) return;
    const bool shown = _kingdomType == static_cast<std::int32_t>(KingdomType::Super);
    list->Object().SetActive(shown);
    // Clearing comes before the early return, so cells from a super kingdom tile do not outlive
    // the switch to another tile.
    map_popup_rewards::Clear(*list);
    if (!shown) return;
    const auto& config = Game::Instance().ResourceTilesConfig;
    if (!config) return;
    for (const std::int32_t id : config->GetItems(
             static_cast<std::int32_t>(_mapCacheResource->MapResourceType), _mapCacheResource->Level)) {
        // An id the catalogue does not hold adds no cell.
        std::shared_ptr<Item> item = Ports::Get<ItemsPort>().GetItem(std::to_string(id));
        if (!item) continue;
        IItemCell* cell = map_popup_rewards::AddCell(*list, fmt::format("Item {}", id));
        if (cell == nullptr) break;
        cell->SetData(item, true, true, false);
    }
}

// Collects what the rules in gather_popup::SetButtons need and applies their answer. Without a
// user the kingdom and alliance conditions are false; without a list of attackable tiles, so is
// attackable.
void UIModalGather::SetButtons() {
    const auto& game = Game::Instance();
    const auto& user = game.m_User;
    const GridVector position = _position;
    const std::int32_t tileKingdom = KingdomsHandler::GetRealKingdomId(position);
    gather_popup::ButtonsInput in;
    in.view = _viewType;
    in.occupied = _tileStatus == TileStatus::Occupied;
    in.userIsOwner = _userIsOwner;
    in.differentAllianceIsOwner = _differentAllianceIsOwner;
    in.goldTile = _mapCacheResource->MapResourceType == ResourceType::GoldKvK;
    in.inPlayersKingdom = user != nullptr && tileKingdom == user->KingdomId;
    in.inOriginalKingdom = user != nullptr && tileKingdom == user->MyOrOriginalRealKingdom();
    if (game.AttackableTilesLevels) {
        // Type and level must match together: a type listed at level 3 does not make its level 4
        // tile attackable.
        const auto pair = std::make_pair(_mapCacheResource->MapResourceType, _mapCacheResource->Level);
        in.attackable = std::find(game.AttackableTilesLevels->begin(), game.AttackableTilesLevels->end(),
                                  pair) != game.AttackableTilesLevels->end();
    }
    in.battleStage = game.AvAEvent && game.AvAEvent->CurrentStage() == AvAStages::Type::Battle;
    if (const auto* centre = dynamic_cast<const ResourceCenterCacheResource*>(_mapCacheResource.get()))
        in.centreOfPlayersAlliance =
            user != nullptr && static_cast<std::int64_t>(centre->AllianceID) == user->AllianceId;
    const std::uint64_t at = KingdomsHandler::GetGridPositionAsInt(position);
    for (const auto& bookmark : game.m_Bookmarks)
        if (bookmark && bookmark->Coordinates1D == at) in.bookmarked = true;

    const gather_popup::Buttons out = gather_popup::SetButtons(in);
    views::Show(_occupy, out.occupy);
    // The enabled state is written on every show because the panel is reused, and a button greyed
    // for one tile must come back for the next.
    views::SetInteractable(_occupy, out.occupyEnabled);
    views::Show(_attack, out.attack);
    views::SetInteractable(_attack, out.attackEnabled);
    if (out.enter) views::Show(_enter, *out.enter);
    views::Show(_scout, out.scout);
    views::Show(_recall, out.recall);
    views::Show(_info, out.info);
    views::Show(_bookmark, out.bookmark);
    views::Show(_injuredTroopsWarning, out.injuredWarning);
}

// Shows the bars when the player has a gathering here and starts the timer that moves them. At a
// centre an alliance gathering is enough, since the centre's owner is someone else's record;
// elsewhere the tile must be the player's own.
void UIModalGather::SetTimer() {
    const bool centre = _viewType == ViewType::ResourceCenter;
    const auto gathering = GatherPlayersGatheringAt(_position, centre);
    const std::uint64_t playerId = Game::Instance().m_User ? Game::Instance().m_User->Id : 0;
    const bool owned = _mapCacheResource->OwnerID == playerId;
    views::Show(_sliderContainer, gathering != nullptr && (centre || owned));
    views::Show(_goldSliderContainer,
                gathering != nullptr && owned && _mapCacheResource->MapResourceType == ResourceType::GoldKvK);
    const bool wagon = _mapCacheResource->MapResourceType == ResourceType::Wagon && Game::Instance().AvAEvent;
    const Weak<UIModalGather> self(this);
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _timerObservable = Interval(
        wagon ? 60.0 : 1.0,
        [self](std::int64_t) {
            if (UIModalGather* popup = self.Get()) popup->UpdateTimer();
        },
        options);
}

// Looks the gathering up again on each tick, so progress follows the current record and a recalled
// gathering is noticed. On a tile where the player gathers nothing, the first tick ends the timer.
void UIModalGather::UpdateTimer() {
    if (!_mapCacheResource) return;
    const auto* centre = dynamic_cast<const ResourceCenterCacheResource*>(_mapCacheResource.get());
    const auto gathering = GatherPlayersGatheringAt(_position, centre != nullptr);
    const std::uint64_t playerId = Game::Instance().m_User ? Game::Instance().m_User->Id : 0;
    if (gathering == nullptr || (_mapCacheResource->OwnerID != playerId && centre == nullptr)) {
        _timerObservable = {};
        return;
    }
    const bool goldTile = _mapCacheResource->MapResourceType == ResourceType::GoldKvK;
    gather_popup::Progress progress;
    if (_mapCacheResource->MapResourceType == ResourceType::Wagon && Game::Instance().AvAEvent) {
        const AvABuildingRequirement* wagon = GatherWagonRequirement();
        // Without the scoring rule no progress can be worked out, so the widgets keep what they
        // show and the timer goes on.
        if (wagon == nullptr) return;
        progress = gather_popup::AdvanceWagon(GatherSecondsSince(gathering->StartTime, Clock::ServerNow()),
                                              gathering->CurrentAmount, wagon->PointPerMinute,
                                              gathering->TotalAmount);
    } else {
        const std::optional<std::uint32_t> cap =
            centre != nullptr ? std::optional<std::uint32_t>(centre->AmountLeft) : std::nullopt;
        progress = gather_popup::Advance(GatherSecondsSince(gathering->StartTime, Clock::UtcNow()),
                                         gathering->CurrentAmount, gathering->Speed, gathering->TotalAmount,
                                         cap, goldTile);
    }
    views::SetText(_sliderLabel, progress.label);
    if (Slider* slider = _slider.Get()) slider->SetValue(progress.bar);
    if (UIComponentModalInfo* quantity = _quantity.Get())
        quantity->Set(Utils::FormatNumber(centre != nullptr ? static_cast<std::int64_t>(centre->GetQuantity())
                                                            : progress.left));
    if (_mapCacheResource->MapResourceType == ResourceType::Wagon && Game::Instance().AvAEvent) {
        // A finished wagon closes the popup from its own timer. Either way the wagon path ends
        // here, before the gold bar, for which AdvanceWagon gives no value.
        if (progress.gathered >= progress.total) ClosePopup();
        return;
    }
    if (Slider* gold = _goldSlider.Get()) gold->SetValue(progress.goldBar);
}

void UIModalGather::OpenBookmarkModal() {
    if (!_mapCacheResource) return;
    const Game& game = Game::Instance();
    // A full list is reported before the bookmark modal opens, so the player does not fill it in
    // for nothing.
    if (game.m_Bookmarks.size() == game.m_BookmarksCapacity) {
        InterfaceBlocking::Instance().ShowGeneralModal(Term("BookmarkWindowTitle"), "",
                                                       Term("BookmarkCapacityReached"), false);
        return;
    }
    const std::string name =
        _mapCacheResource->OwnerName.empty() ? _localizedName : _mapCacheResource->OwnerName;
    map_bookmarks::OfferBookmark(_position, name, kFavoritesCategory);
}

void UIModalGather::RecallGatheringTroops() {
    if (!_mapCacheResource || !GameManager::HasInstance()) return;
    const GridVector at = _position;
    std::vector<std::uint64_t> ids;
    for (const auto& gathering : GameManager::Instance()->PlayerGatheringsInfo()) {
        if (!gathering) continue;
        const GridVector g = gathering->GridPosition();
        // Cutting the fractions compares whole cells, so 12.3 and 12.0 are the same place. This is
        // looser than the near-exact match in GatherPlayersGatheringAt, and every gathering of the
        // player in the cell is recalled, not just the first.
        if (std::trunc(g.x) == std::trunc(at.x) && std::trunc(g.y) == std::trunc(at.y))
            ids.push_back(gathering->GatheringId);
    }
    // The ids are gathered first and recalled afterwards, so the walk through the player's
    // gatherings is finished before a recall could change that list.
    for (const std::uint64_t id : ids) Ports::Get<MapMarchWindowsPort>().RecallGathering(id);
    ClosePopup();
}

}  // namespace bluegray
