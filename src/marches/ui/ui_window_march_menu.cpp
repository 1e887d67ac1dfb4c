// The march menu: its entries by kind, their ticks and actions, and the list they stand in.
#include "marches/ui/ui_window_march_menu.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "commanders/ports/march_commander_buttons_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_records.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/core/march_start.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/ports/alliance_gathering_port.hpp"
#include "marches/rallies/rally_operations.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/config/queue_timer.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The seconds left of the player's march `id` by its timer, the one record of its end that the
// speed-up window, the queue display and a speed-up share; none when the march has no timer.
std::optional<float> MarchTimerLeft(std::uint64_t id) {
    for (const auto& timer : Game::Instance().MarchTimers())
        if (timer && timer->m_MarchID == id) return static_cast<float>(timer->TimeLeft());
    return std::nullopt;
}

namespace tj = tolerant_json;
using texts::Term;
using Type = March::Type;
using B = MarchButtonType;

// One list slot. AddEntry places entries by it and UpdateView sizes the scroll content by it, so
// both must use the same value.
constexpr float kMarchMenuEntryHeight = 300;
constexpr float kMarchMenuCommanderSize = 90;
// The caption colour when a view sets WhiteCaption to false; true gives white.
constexpr Color kMarchMenuDark{0.09411765f, 0.08627451f, 0.08627451f, 1};
// SetAsGather compares its gather type with this, and a match makes the entry tick once a minute
// instead of once a second.
constexpr std::int32_t kWagonGatherType = 27;

// Compares the squared distance, so places less than about 0.00001 apart on the map count as the
// same despite float rounding.
bool MarchMenuSamePlace(GridVector a, GridVector b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

// Gives 0 while no user is loaded. The rally code compares this with the owner's ID to tell the
// player's own rallies from others.
std::uint64_t MarchMenuPlayerId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

std::string MarchMenuTroopsLine(std::int64_t troops) {
    return fmt::format("{}: {}", Term("Troops"), Utils::FormatNumber(troops));
}

std::string MarchMenuPlace(GridVector destination) {
    return KingdomsHandler::GetDisplayCoordinatesWithKingdomString(destination);
}

// The whole key must be a decimal number: "3" gives 3, while "3a", an empty key, "-1" or a number
// too large for 32 bits gives 0. A literal "0" also gives 0, so callers treat 0 as "not a usable
// key".
std::uint32_t MarchMenuKey(std::string_view key) {
    std::uint32_t value = 0;
    const auto [at, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    return error == std::errc() && at == key.data() + key.size() ? value : 0;
}

void MarchMenuToast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

void MarchMenuHideTop() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// The cast drops any fraction, so the map is asked for a whole cell.
void MarchMenuGoTo(GridVector displayPosition, std::int32_t displayKingdom) {
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(displayPosition.x),
                                             static_cast<int>(displayPosition.y), displayKingdom);
}

}  // namespace

// ---- what an entry shows

namespace march_menu {

// The share done, for a slider running from 0 to 1: 30 of 120 gives 0.25 and 150 of 120 gives 1. A
// total that is zero, negative or not a number gives 0 rather than a division by it, and so does a
// non-finite amount done.
float Progress(double done, double total) {
    if (!(total > 0) || !std::isfinite(done)) return 0.0f;
    return static_cast<float>(std::clamp(done / total, 0.0, 1.0));
}

// Reads a two-level object, tier to troop type to count, so {"1": {"2": 100, "3": 50}} gives 150
// when the select-troops window has figures for both types. Keys that are no numbers and types
// without figures are skipped, and anything but an object counts as no troops.
std::int32_t GetNumberOfTroops(const JsonNode& troops) {
    if (!troops.is_object()) return 0;
    std::int64_t total = 0;
    for (const auto& [tierKey, ofTier] : troops.get_object()) {
        const std::uint32_t tier = MarchMenuKey(tierKey);
        if (tier == 0 || !ofTier.is_object()) continue;
        for (const auto& [typeKey, count] : ofTier.get_object()) {
            const std::uint32_t type = MarchMenuKey(typeKey);
            if (type == 0 || !UIWindowSelectTroops::FiguresOf(tier, type)) continue;
            // A negative count adds nothing instead of lowering the sum.
            total += std::max(tj::Int(&count, "march troop count"), 0);
        }
    }
    // The sum is kept in 64 bits, so large counts cannot wrap round; only the result is capped to
    // what the return type can hold.
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

// Looks for an incoming march aimed at the same place as this one. The first match settles the
// answer, and it does not count as a collision when it goes to a wonder or has no target
// coordinates.
bool HasCollision(GridVector destination) {
    if (!GameManager::HasInstance()) return false;
    for (const auto& incoming : GameManager::Instance()->PlayerIncomingMarches()) {
        if (!incoming || !MarchMenuSamePlace(incoming->TargetCoordinates, destination)) continue;
        return !incoming->IsWonderMarch && incoming->HasTargetCoordinates();
    }
    return false;
}

// Works only from its arguments and the text table and touches no widget; SetUpMarchVisuals later
// puts the view on the entry. The type picks the icon, the wording and the buttons, while troops
// and city are filled in alike for all types.
MarchMenuEntryView DescribeMarch(Type type, const std::string& place, std::int32_t troops,
                                 const std::string& city, bool collision) {
    MarchMenuEntryView view;
    // An empty destination term leaves the whole destination line blank, place included; the
    // default case relies on this.
    const auto set = [&](const char* icon, std::string caption, const char* destination,
                         std::vector<B> buttons) {
        view.Icon = icon;
        view.TypeCaption = std::move(caption);
        view.Destination =
            destination[0] != '\0' ? fmt::format("{} {}", Term(destination), place) : std::string();
        view.Buttons = std::move(buttons);
    };
    // The order of a list is the order on screen, since SetButtons gives the first kind to the
    // first button.
    const std::vector<B> recallGoSpeed{B::Recall, B::GoTo, B::SpeedUp};
    // For marches already on their way back, joined rallies and types without a case of their own:
    // these offer no recall.
    const std::vector<B> goSpeed{B::GoTo, B::SpeedUp};
    switch (type) {
        case Type::Attack:
        case Type::AttackMonster:
            set("attack_icon", Term("Marching"), "MarchingTo", recallGoSpeed);
            break;
        case Type::Gather:
            set("gather_icon",
                collision ? fmt::format("{}[ - ]{}", Term("Marching"), Term("MarchMenuCollisionWarning"))
                          : Term("Marching"),
                "MarchingTo", recallGoSpeed);
            // Among march types only gathering sets the colour, to white for a collision and dark
            // otherwise. The other types leave the value unset, and the caption then keeps the
            // colour it has.
            view.WhiteCaption = collision;
            break;
        case Type::Scout:
            set("scout_icon", Term("Scout"), "ScoutingAt", recallGoSpeed);
            break;
        case Type::ScoutReturn:
            set("scout_icon", Term("Returning"), "ReturningTo", goSpeed);
            break;
        case Type::Trade:
            set("gather_icon", Term("Trade"), "TradeTo", recallGoSpeed);
            break;
        case Type::ReturningTrade:
            set("gather_icon", Term("Trade"), "ReturningTo", goSpeed);
            break;
        case Type::Reinforce:
            set("queue_reinforce_icon", Term("ReinforceWindowTitle"), "Reinforcing", recallGoSpeed);
            break;
        case Type::ReturningReinforce:
            set("queue_reinforce_icon", Term("ReinforceWindowTitle"), "ReturningTo", goSpeed);
            break;
        case Type::RallyJoin:
            set("queue_rally_icon", Term("Rally"), "MarchingTo", goSpeed);
            break;
        case Type::Rally:
        // A rally is called off rather than recalled, so Cancel takes the place of Recall, and
        // there is no speed-up.
        case Type::RallyStart:
            set("queue_rally_icon", Term("Rally"), "MarchingTo", {B::Cancel, B::GoTo});
            break;
        case Type::Return:
        case Type::ReturningAttack:
        case Type::ReturningAttackMonster:
            set("attack_icon", Term("Returning"), "ReturningTo", goSpeed);
            break;
        // A type without a case still gets an entry with its troops and two working buttons, but
        // no icon, caption or destination.
        default:
            set("", std::string(), "", goSpeed);
            break;
    }
    view.Troops = MarchMenuTroopsLine(troops);
    // An empty city gives an empty line, which SetUpMarchVisuals hides altogether.
    view.City = city.empty() ? std::string() : fmt::format("{}: {}", Term("RullingCity"), city);
    return view;
}

// Also used for the slider label in SetAsGather. A monument is named by its own resource id, and a
// kind without a case falls back to the general word for resources.
std::string GatheringResourceName(const PlayerGatheringCacheResource& gathering) {
    using R = MapCacheResource::ResourceType;
    switch (gathering.MapResourceType) {
        case R::Stone:
            return Term("StoneResource");
        case R::Wood:
            return Term("WoodResource");
        case R::Iron:
            return Term("IronResource");
        case R::Food:
            return Term("FoodResource");
        case R::Silver:
            return Term("SilverResource");
        case R::GoldKvK:
            return Term("Gold");
        case R::Monument:
            return ResourcesTypes::GetMonumentName(gathering.MapResourceId);
        case R::Wagon:
            return Term("AvaBuildingNameBlacksmithWagon");
        default:
            return Term("Resources");
    }
}

// Leaves City empty for SetAsGather to fill. Unlike DescribeMarch it sets the caption colour in
// every case, and it offers no speed-up.
MarchMenuEntryView DescribeGathering(const PlayerGatheringCacheResource& gathering, const std::string& place,
                                     std::int32_t troops, bool collision) {
    MarchMenuEntryView view;
    const std::string name = GatheringResourceName(gathering);
    view.TypeCaption = collision ? fmt::format("{} {} {}", Term("Gathering"), name, Term("PushTitle9"))
                                 : fmt::format("{} {}", Term("Gathering"), name);
    view.WhiteCaption = collision;
    view.Destination = fmt::format("{} {}", Term("GatheringAt"), place);
    view.Icon = "gather_icon";
    view.Troops = MarchMenuTroopsLine(troops);
    view.Buttons = {B::Recall, B::GoTo};
    return view;
}

MarchMenuEntryView DescribeRally(const Rally& rally, std::uint64_t playerId) {
    MarchMenuEntryView view;
    view.Icon = "queue_rally_icon";
    view.TypeCaption = Term("Rally");
    // A rally whose target is not known still gets its entry, with the destination line left
    // blank.
    if (rally.Target) {
        view.Destination =
            fmt::format("{} {}", Term("MarchingTo"),
                        KingdomsHandler::GetDisplayCoordinatesWithKingdomString(rally.Target->Coordinates));
    }
    view.Troops = MarchMenuTroopsLine(rally.GetTroopsRallied());
    // Only the rally's owner may cancel it; a rally without an owner record counts as someone
    // else's and gets just the map button.
    const bool owned = rally.Owner && rally.Owner->ID == playerId;
    view.Buttons = owned ? std::vector<B>{B::Cancel, B::GoTo} : std::vector<B>{B::GoTo};
    return view;
}

MarchMenuEntryView DescribeReinforcement(const Reinforcements& reinforcement) {
    MarchMenuEntryView view;
    // A wonder id of 1 or more means the troops stand at a wonder, named by its type: type 2 looks
    // up the term "WonderName2". Otherwise the name is that of the player being reinforced.
    const std::string name = reinforcement.WonderId >= 1
                                 ? Term(fmt::format("WonderName{}", reinforcement.WonderType))
                                 : reinforcement.PlayerDetails.Name;
    view.Icon = "queue_reinforce_icon";
    // The name may be one a player chose, so it is escaped; otherwise rich-text tags in it would
    // be read as formatting of the caption.
    view.TypeCaption = fmt::format("{} {}", Term("Reinforcing"), Utils::EscapeRichText(name));
    view.Destination = KingdomsHandler::GetDisplayCoordinatesWithKingdomString(reinforcement.Coordinates);
    view.Troops = MarchMenuTroopsLine(reinforcement.TroopsCount);
    view.Buttons = {B::Recall, B::GoTo};
    return view;
}

}  // namespace march_menu

// ---- UIMarchMenuEntry

void UIMarchMenuEntry::OnEnable() {
    // The callback holds a bare pointer to this entry, so the subscription must end before the
    // entry does; OnDisable sees to that.
    rallyUpdates_ = GameManager::UpdateRally.Subscribe([this] { UpdateCurrentRally(); });
}

// Ticks end here too, and OnEnable does not start them again: only the SetAs methods do. An entry
// must therefore be active before it is filled, which is why AddEntry activates the copy before
// returning it.
void UIMarchMenuEntry::OnDisable() {
    rallyUpdates_.Dispose();
    EndTicks();
}

void UIMarchMenuEntry::EndTicks() {
    _timerObservable.Dispose();
}

void UIMarchMenuEntry::SetBar(float value) {
    if (Slider* bar = slider.Get()) bar->SetValue(std::clamp(value, 0.0f, 1.0f));
}

// Reads activeMarchType and currentRally to choose the avatar, so the SetAs methods must store
// those before calling this. A commander id of 0 means the march has no commander.
void UIMarchMenuEntry::SetUpMarchVisuals(const MarchMenuEntryView& view, std::uint32_t commanderId) {
    shown_ = view;
    if (Image* icon = marchIcon.Get()) icon->spriteName = view.Icon;
    views::SetText(marchType, view.TypeCaption);
    // Coloured only when the view states a colour; an unset value leaves the caption as it was.
    if (Text* caption = marchType.Get(); caption != nullptr && view.WhiteCaption)
        caption->color = *view.WhiteCaption ? Color::White() : kMarchMenuDark;
    views::SetText(marchCoordinates, view.Destination);
    views::SetText(marchTroops, view.Troops);
    views::SetText(marchCity, view.City);
    views::Show(marchCity, !view.City.empty());
    // The leading commander's avatar: the player's own with its level and stars; for a rally led by
    // someone else that leader's commander at the rally's level, without stars. The bare picture
    // stays only for a commander the commanders' table lacks; nothing without a commander.
    if (Image* commander = commanderButton.Get()) {
        SceneObject& holder = commander->Object();
        // Clears an avatar left from an earlier call, which would otherwise stay underneath the
        // new one.
        for (SceneObject* child : holder.Children()) DestroyImmediate(child);
        SceneObject* avatar = nullptr;
        if (commanderId != 0) {
            auto& avatars = Ports::Get<MarchCommanderButtonsPort>();
            // True only when the rally has an owner record and that owner is not the player. A
            // rally without one takes the other branch, as the player's own march would.
            const bool othersRally = activeMarchType == static_cast<std::int32_t>(Type::RallyStart) &&
                                     currentRally && currentRally->Owner &&
                                     currentRally->Owner->ID != MarchMenuPlayerId();
            avatar = othersRally
                         ? avatars.BuildReinforcementCommanderButton(
                               holder, kMarchMenuCommanderSize, commanderId,
                               static_cast<std::int32_t>(currentRally->CommanderLevel),
                               static_cast<std::int32_t>(currentRally->Owner->PlayerSide))
                         : avatars.BuildMarchCommanderButton(holder, kMarchMenuCommanderSize, commanderId);
        }
        holder.SetActive(commanderId != 0);
        // The avatar is a child of this picture, so the picture cannot simply be switched off
        // without hiding the avatar too. It loses its sprite and turns fully transparent instead.
        commander->spriteName = avatar != nullptr ? std::string() : fmt::format("commander_{}", commanderId);
        commander->color = avatar != nullptr ? Color{1, 1, 1, 0} : Color::White();
    }
    SetButtons(view.Buttons);
}

// Buttons are matched to kinds by position: for {GoTo, SpeedUp} the first button shows the map,
// the second speeds up, and any further ones are hidden. Kinds beyond the number of buttons are
// not shown.
void UIMarchMenuEntry::SetButtons(const std::vector<MarchButtonType>& list) {
    _marchButtonTypes = list;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button* button = buttons[i].Get();
        if (button == nullptr) continue;
        button->Object().SetActive(i < list.size());
        if (i >= list.size()) continue;
        // Without this, setting an entry up twice would leave the old action on the button, and
        // one click would run both.
        button->onClick.RemoveAllListeners();
        // The listeners keep a weak handle, so a click that arrives after the entry was destroyed
        // does nothing.
        const Weak<UIMarchMenuEntry> self(this);
        // The helper itself runs at once, inside this pass of the loop, so it may refer to the
        // loop's variables. The listener it adds lives longer and therefore copies the handle and
        // the action.
        const auto bind = [&](const char* caption, void (UIMarchMenuEntry::*action)()) {
            views::SetText(buttonslabels[i], Term(caption));
            button->onClick.AddListener([self, action] {
                if (UIMarchMenuEntry* entry = self.Get()) (entry->*action)();
            });
        };
        switch (list[i]) {
            case B::Recall:
                bind("MarchMenuRecall", &UIMarchMenuEntry::OnRecallMarch);
                break;
            case B::GoTo:
                bind("SeeOnMapButton", &UIMarchMenuEntry::OnGoToMarch);
                break;
            case B::SpeedUp:
                bind("SpeedUp", &UIMarchMenuEntry::OnSpeedUpMarch);
                break;
            case B::Cancel:
                bind("Cancel", &UIMarchMenuEntry::OnCancelMarch);
                break;
            default:
                break;
        }
    }
}

// For a march on the road. Both times are in seconds; the type is kept as a number because
// OnGoToMarch, OnRecallMarch and OnCancelMarch choose their path by it.
void UIMarchMenuEntry::SetAsOngoingMarch(std::uint64_t id, March::Type type, const std::string& rullingCityAt,
                                         GridVector destination, std::int32_t troopsNr, float totalTime,
                                         float leftTime, std::uint32_t commanderId) {
    m_Id = id;
    // UpdateProgressTimer reads this to count seconds down rather than resources up, so it must be
    // set before the first tick.
    menuItemType = UIMarchMenuItemType::March;
    activeMarchType = static_cast<std::int32_t>(type);
    // Worked out for each type, though DescribeMarch uses it for gathering marches alone.
    const bool collision = march_menu::HasCollision(destination);
    SetUpMarchVisuals(
        march_menu::DescribeMarch(type, MarchMenuPlace(destination), troopsNr, rullingCityAt, collision),
        commanderId);
    m_TimeTotal = totalTime;
    m_TimeLeft = leftTime;
    views::SetText(sliderLabel, fmt::format("{}: {}", Term("TimeLeft"), Utils::FormatTime(m_TimeLeft)));
    m_Speed = 1;
    // The first tick comes at once: it takes the first second off.
    _timerObservable = Interval(1.0, [this](std::int64_t tick) { UpdateProgressTimer(tick); },
                                {.tickAtStart = true, .owner = &Object()});
}

// Here the two time fields hold resources, not seconds: m_TimeTotal is the amount to be gathered
// and m_TimeLeft the amount gathered so far, which grows towards it. The speed is in resources per
// second.
void UIMarchMenuEntry::SetAsGather(std::uint64_t id, const std::string& rullingCityAt,
                                   std::shared_ptr<PlayerGatheringCacheResource> gathering,
                                   GridVector destination, std::int32_t troopsNr, float totalResources,
                                   float initResources, float speed, std::uint32_t commanderId,
                                   std::int32_t gatherType) {
    _gatheringCacheResource = std::move(gathering);
    m_Id = id;
    menuItemType = UIMarchMenuItemType::Gathering;
    activeMarchType = static_cast<std::int32_t>(Type::Gather);
    const bool collision = march_menu::HasCollision(destination);
    MarchMenuEntryView view;
    // Without a gathering record the entry gets no caption, icon or buttons, only the city line
    // and the progress.
    if (_gatheringCacheResource) {
        view = march_menu::DescribeGathering(*_gatheringCacheResource, MarchMenuPlace(destination), troopsNr,
                                             collision);
    }
    view.City =
        rullingCityAt.empty() ? std::string() : fmt::format("{}: {}", Term("RullingCity"), rullingCityAt);
    SetUpMarchVisuals(view, commanderId);
    m_Speed = speed;
    // Fractions are dropped, so the label and the bar start from whole amounts.
    m_TimeTotal = std::trunc(totalResources);
    m_TimeLeft = std::trunc(initResources);
    const std::string name =
        _gatheringCacheResource ? march_menu::GatheringResourceName(*_gatheringCacheResource) : std::string();
    views::SetText(sliderLabel,
                   fmt::format("{}: {}/{}", name, Utils::FormatNumber(static_cast<std::int64_t>(m_TimeLeft)),
                               Utils::FormatNumber(static_cast<std::int64_t>(m_TimeTotal))));
    SetBar(march_menu::Progress(m_TimeLeft, m_TimeTotal));
    // A wagon's amount changes only with whole minutes, as UpdateWagonProgress works it out, so
    // ticking each second would mostly repeat the same figures.
    const double period = gatherType == kWagonGatherType ? 60.0 : 1.0;
    // The first tick comes at once and already adds one step: an ordinary gathering set up at 100
    // with speed 2 shows 102 straight away.
    _timerObservable = Interval(period, [this](std::int64_t tick) { UpdateProgressTimer(tick); },
                                {.tickAtStart = true, .owner = &Object()});
}

void UIMarchMenuEntry::SetAsRallyMarch(std::shared_ptr<Rally> rally) {
    currentRally = std::move(rally);
    // Set before the visuals, which need it to recognise a rally led by someone else. It also
    // sends the map and cancel buttons down their rally paths.
    activeMarchType = static_cast<std::int32_t>(Type::RallyStart);
    // Without a rally there is nothing to show, and no ticks are started.
    if (!currentRally) return;
    // A rally led by someone else shows its leader's commander (without the player's stars).
    SetUpMarchVisuals(march_menu::DescribeRally(*currentRally, MarchMenuPlayerId()),
                      currentRally->CommanderId);
    // The tick number is not needed: each tick works out the state of the rally from the server
    // clock, so a late tick causes no drift.
    _timerObservable = Interval(1.0, [this](std::int64_t) { UpdateRallyTimer(); },
                                {.tickAtStart = true, .owner = &Object()});
}

// Troops already standing at their destination have no end time, so this kind starts no ticks and
// hides its bar. OnRecallMarch and OnGoToMarch recognise it by its type together with the stored
// record.
void UIMarchMenuEntry::SetAsReinforcementMarch(std::shared_ptr<Reinforcements> reinforcement) {
    currentReinforcement = std::move(reinforcement);
    activeMarchType = static_cast<std::int32_t>(Type::Reinforce);
    if (!currentReinforcement) return;
    // A negative commander id becomes 0, which means no commander; cast directly it would turn
    // into a huge id.
    SetUpMarchVisuals(march_menu::DescribeReinforcement(*currentReinforcement),
                      static_cast<std::uint32_t>(std::max(currentReinforcement->CommanderId, 0)));
    if (Slider* bar = slider.Get()) bar->Object().SetActive(false);
    views::SetText(sliderLabel, std::string());
}

// One tick for two kinds of entry: a march loses seconds until none are left, a gathering gains
// resources until its total is reached. Either way the finished entry removes itself from the
// list.
void UIMarchMenuEntry::UpdateProgressTimer(std::int64_t /*tick*/) {
    if (menuItemType == UIMarchMenuItemType::March) {
        // The march's timer holds its end (a speed-up moves it): each tick reads it there, so the
        // entry, the speed-up window and the queue display count down to one moment.
        if (const std::optional<float> left = MarchTimerLeft(m_Id))
            m_TimeLeft = *left;
        else
            m_TimeLeft -= 1;
        // The bar shows the part travelled, total minus left: with 120 seconds in all and 30 left
        // it stands at 0.75.
        SetBar(march_menu::Progress(m_TimeTotal - m_TimeLeft, m_TimeTotal));
        views::SetText(sliderLabel, fmt::format("{}: {}", Term("TimeLeft"),
                                                Utils::FormatTime(std::max(m_TimeLeft, 0.0f))));
        // Only a time below zero ends the entry, so one at exactly 0 stays for another tick.
        // LeaveList destroys this object, so no member may be used after it; the return that
        // follows ensures that.
        if (m_TimeLeft < 0) LeaveList();
        return;
    }
    if (menuItemType != UIMarchMenuItemType::Gathering) return;
    // A wagon's amount follows its building rule and the clock, not m_Speed, so it must branch off
    // before the addition below.
    if (_gatheringCacheResource &&
        _gatheringCacheResource->MapResourceType == MapCacheResource::ResourceType::Wagon) {
        UpdateWagonProgress(*_gatheringCacheResource);
        return;
    }
    // One tick is one second here, so the speed per second is added as it is.
    m_TimeLeft += m_Speed;
    views::SetText(sliderLabel,
                   fmt::format("{} {}/{}", Term("Gathering"),
                               Utils::FormatNumber(static_cast<std::int64_t>(std::trunc(m_TimeLeft))),
                               Utils::FormatNumber(static_cast<std::int64_t>(std::trunc(m_TimeTotal)))));
    SetBar(march_menu::Progress(m_TimeLeft, m_TimeTotal));
    // An entry exactly at its total stays until the next tick takes it past.
    if (m_TimeLeft > m_TimeTotal) LeaveList();
}

// Works the amount out afresh from the start time on each tick. With 10 points per minute, 40
// already held and 150 seconds gone, the 2 full minutes give 2 * 10 + 40 = 60, as long as the
// total is not lower.
void UIMarchMenuEntry::UpdateWagonProgress(const PlayerGatheringCacheResource& wagon) {
    // The wagon scores the battlefield's points per minute of its building rule.
    const AvABuildingRequirement* rule = nullptr;
    // The rule is only borrowed from the event's list for the length of this call. The first rule
    // for the wagon wins.
    if (const auto& event = Game::Instance().AvAEvent) {
        for (const auto& requirement : event->AvABuildingRequirements) {
            if (requirement && requirement->BuildingType == AvABuildingType::BlacksmithWagon) {
                rule = requirement.get();
                break;
            }
        }
    }
    // With no event or no rule for the wagon, the label and bar keep what SetAsGather gave them
    // and the entry stays.
    if (rule == nullptr) return;
    // A start time ahead of the server clock counts as zero minutes instead of lowering the
    // amount.
    const double minutes = std::floor(
        std::max(0.0, std::chrono::duration<double>(Clock::ServerNow() - wagon.StartTime).count()) / 60.0);
    const double amount = std::min(minutes * rule->PointPerMinute + wagon.CurrentAmount,
                                   static_cast<double>(wagon.TotalAmount));
    views::SetText(sliderLabel,
                   fmt::format("{} / {}", Utils::FormatNumber(static_cast<std::int64_t>(amount)),
                               Utils::FormatNumber(static_cast<std::int64_t>(wagon.TotalAmount))));
    SetBar(march_menu::Progress(amount, static_cast<double>(wagon.TotalAmount)));
    // The amount was capped at the total above, so equality is what marks a full wagon; a plain
    // "greater than" would never be true.
    if (amount >= static_cast<double>(wagon.TotalAmount)) LeaveList();
}

// Takes a finished entry out of the list. The order matters: the ticks end first, the window is
// looked up while the entry still hangs under it, and only then is the object destroyed.
void UIMarchMenuEntry::LeaveList() {
    EndTicks();
    // The window shows its empty text again once its last entry has gone.
    UIWindowMarchMenu* window = Object().GetComponentInParent<UIWindowMarchMenu>();
    // From here on this entry no longer exists, so only the local window pointer may be used. The
    // object goes at once, so the window's count below no longer includes it.
    DestroyImmediate(&Object());
    if (window != nullptr) window->ShowEmptyTextWhenEmpty();
}

// A rally passes through up to three stages: preparation until StartTime, waiting while
// WaitingForMembers is set, then the march until RallyMarchEndTime. Each tick picks the stage
// anew, so a changed record takes effect at the next one.
void UIMarchMenuEntry::UpdateRallyTimer() {
    if (!currentRally) return;
    const Clock::TimePoint now = Clock::ServerNow();
    // Plain seconds with their fractions, so the bar can stand between whole seconds.
    const auto seconds = [](auto span) { return std::chrono::duration<double>(span).count(); };
    const Rally& rally = *currentRally;
    if (now < rally.StartTime) {
        // The share of the preparation time gone by: 300 seconds into a 15-minute rally is 300 /
        // 900, a third of the bar.
        SetBar(
            march_menu::Progress(seconds(now - rally.InitTime), static_cast<double>(rally.Minutes) * 60.0));
        views::SetText(sliderLabel, fmt::format("{}: {}", Term("RallyStartsProgressBar"),
                                                Utils::FormatTime(seconds(rally.StartTime - now))));
        return;
    }
    // The full bar is for the waiting stage and for a march that has ended; the marching branch
    // sets its own value over it.
    SetBar(1);
    const bool owned = rally.Owner && rally.Owner->ID == MarchMenuPlayerId();
    if (rally.WaitingForMembers) {
        views::SetText(sliderLabel,
                       Term(owned ? "RallyTimerEndedWaitingMessage" : "RallyJoinWaitingForPlayersMessage"));
    } else if (now > rally.RallyMarchEndTime) {
        // The march has arrived: the ticks stop, but the entry itself is not removed here, unlike
        // a finished march or gathering.
        EndTicks();
    } else {
        // The bar starts again from empty for the march: leaving at StartTime with 200 seconds to
        // go, it stands at 0.25 after 50.
        SetBar(march_menu::Progress(seconds(now - rally.StartTime),
                                    seconds(rally.RallyMarchEndTime - rally.StartTime)));
        views::SetText(sliderLabel, fmt::format("{}: {}", Term("RallyMarchReachesTargetIn"),
                                                Utils::FormatTime(seconds(rally.RallyMarchEndTime - now))));
    }
}

// Swaps in the game's present record of the same rally. Only the record changes: the next tick
// reads its times, while caption, troops and buttons stay as SetAsRallyMarch set them. A rally no
// longer in its table keeps the last record known.
void UIMarchMenuEntry::UpdateCurrentRally() {
    if (!currentRally) return;
    const Game& game = Game::Instance();
    const auto& table = currentRally->IsOffensive ? game.OffensiveRallies() : game.DefensiveRallies();
    if (const auto found = table.find(currentRally->ID); found != table.end() && found->second)
        currentRally = found->second;
}

// The checks run from the most special case to the general one, since each kind is recalled by a
// different request.
void UIMarchMenuEntry::OnRecallMarch() {
    // The type alone is not enough: reinforcements still on the road have the same type but no
    // stored record, and they must fall through to the ordinary march recall at the end.
    if (activeMarchType == static_cast<std::int32_t>(Type::Reinforce) && currentReinforcement) {
        StartRoutine(RecallReinforcement());
        return;
    }
    if (menuItemType == UIMarchMenuItemType::Gathering) {
        // An alliance gathering is recalled through its own port and without an id; other
        // gatherings go by the id of this entry.
        if (_gatheringCacheResource && _gatheringCacheResource->IsAllianceGathering) {
            Ports::Get<AllianceGatheringPort>().RecallAllianceGather();
            return;
        }
        march_start::StartGatheringRecall(m_Id);
        return;
    }
    MilitaryManager::HandleMarchRecallModal(m_Id, false);
}

// Runs as a routine of this entry and waits for the server's answer. The entry leaves the list
// only once the recall is accepted; if it is refused it stays, and the player sees a notice.
Routine UIMarchMenuEntry::RecallReinforcement() {
    // A local share of the record keeps it alive while the request is under way, even if the
    // entry's own pointer changes.
    const std::shared_ptr<Reinforcements> record = currentReinforcement;
    auto response = std::make_shared<Response>();
    co_await reinforcements::RecallReinforcements(record->PlayerDetails.Id, record->WonderId, *response);
    if (response->Code() == Response::OK) {
        DestroyImmediate(&Object());
    } else {
        log::Warn("[march menu] the reinforcement recall was refused: {}",
                  ResponseCodeName(response->Code()));
        MarchMenuToast(Term("ActionNotCompleted"), Term("PleaseTryAgainLater"), "error_icon");
    }
}

// Finds the place by kind: the target of a rally, the spot where reinforcements stand, the
// gathering site, or an estimated point on the way for a march.
void UIMarchMenuEntry::OnGoToMarch() {
    // A rally entry ends here even without a known target, since its id belongs to no march or
    // gathering looked up below.
    if (activeMarchType == static_cast<std::int32_t>(Type::RallyStart)) {
        if (currentRally && currentRally->Target) {
            const GridVector at = currentRally->Target->DisplayCoordinates;
            MarchMenuGoTo({std::trunc(at.x), std::trunc(at.y)},
                          KingdomsHandler::GetDisplayKingdomId(currentRally->Target->Coordinates));
        }
        return;
    }
    if (activeMarchType == static_cast<std::int32_t>(Type::Reinforce) && currentReinforcement) {
        const Coordinates& at = currentReinforcement->Coordinates;
        MarchMenuGoTo({static_cast<float>(at.X), static_cast<float>(at.Y)}, at.DisplayedK);
        return;
    }
    if (!GameManager::HasInstance()) return;
    GameManager& controller = *GameManager::Instance();
    // The position comes from the present list of gatherings, found by id, not from what the entry
    // was set up with. If the gathering is no longer listed, nothing happens.
    if (menuItemType == UIMarchMenuItemType::Gathering) {
        for (const auto& gathering : controller.PlayerGatheringsInfo()) {
            if (!gathering || gathering->GatheringId != m_Id) continue;
            const GridVector at = gathering->GridPosition();
            const GridVector inside = KingdomsHandler::GetDisplayGridPosition(at);
            MarchMenuGoTo({std::trunc(inside.x), std::trunc(inside.y)},
                          KingdomsHandler::GetDisplayKingdomId(at));
            return;
        }
        return;
    }
    std::shared_ptr<MarchTimer> timer;
    for (const auto& t : Game::Instance().MarchTimers()) {
        if (t && t->m_MarchID == m_Id) timer = t;
    }
    for (const auto& march : controller.PlayerMarchesInfo()) {
        // Both the march and its timer are needed, since the timer tells how far it has come;
        // without one the map does not move.
        if (!march || march->MarchID() != m_Id || !timer) continue;
        // A straight-line estimate of where the march stands now.
        const float real = static_cast<float>(timer->RealTime());
        // The part of the way covered: of 200 seconds with 50 left it is 0.75, so a march from
        // (100, 100) to (140, 180) is shown at (130, 160). A duration of zero counts as arrived,
        // which also avoids dividing by it.
        const float part = real > 0 ? (real - static_cast<float>(timer->TimeLeft())) / real : 1.0f;
        const GridVector start = march->CoordInitMarch();
        const GridVector finish = march->CoordFinish();
        const GridVector at{start.x + (finish.x - start.x) * part, start.y + (finish.y - start.y) * part};
        // The estimate is a position on the whole map; the map port takes the cell within a
        // kingdom and that kingdom's id separately.
        const GridVector inside = KingdomsHandler::GetDisplayGridPosition(at);
        MarchMenuGoTo({std::trunc(inside.x), std::trunc(inside.y)}, KingdomsHandler::GetDisplayKingdomId(at));
        return;
    }
}

// Passes on the timer itself, not a copy of its time, so a speed-up changes the same record that
// UpdateProgressTimer reads. A march without a timer opens no window.
void UIMarchMenuEntry::OnSpeedUpMarch() {
    for (const auto& timer : Game::Instance().MarchTimers()) {
        if (!timer || timer->m_MarchID != m_Id) continue;
        // Set before the window is shown, so the timer is already in place when it opens.
        Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
        if (ScreenManager* screens = ScreenManager::Find()) screens->Show("SpeedUps");
        return;
    }
}

void UIMarchMenuEntry::OnCancelMarch() {
    // Both rally types pass; for other types the button does nothing.
    if (activeMarchType != static_cast<std::int32_t>(Type::Rally) &&
        activeMarchType != static_cast<std::int32_t>(Type::RallyStart))
        return;
    // The popup can outlive this entry, since UpdateView destroys the entries whenever the list is
    // rebuilt. The weak handle then makes the confirmation do nothing but close the popup.
    const Weak<UIMarchMenuEntry> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self] {
            if (UIMarchMenuEntry* entry = self.Get()) entry->StartRoutine(entry->CancelRally());
            MarchMenuHideTop();
        },
        [] { MarchMenuHideTop(); }, Term("Notice"), Term("CancelRallyMessage"));
}

// Button 0 is the Cancel button, since the views for rallies that offer it list Cancel first. It
// is locked while the request runs, so a second tap cannot send another.
Routine UIMarchMenuEntry::CancelRally() {
    views::SetInteractable(buttons[0], false);
    auto response = std::make_shared<Response>();
    co_await march_requests::CancelStartRally(*response);
    // Unlocked before the result is checked, so after a refusal the player can try again.
    views::SetInteractable(buttons[0], true);
    if (response->Code() != Response::OK) {
        MarchMenuToast(Term("ActionNotCompleted"), Term("PleaseTryAgainLater"), "error_icon");
        co_return;
    }
    // The rally's start timer is dropped at once on this side too, matched by the rally's ID.
    if (currentRally) {
        auto& timers = Game::Instance().StartRallyTimers();
        for (auto it = timers.begin(); it != timers.end(); ++it) {
            if (*it && (*it)->ActiveRally && (*it)->ActiveRally->ID == currentRally->ID) {
                (*it)->TimeLeft(0);
                // Erasing makes the iterator invalid, so the loop must end right here.
                timers.erase(it);
                break;
            }
        }
    }
    // Hidden, not destroyed. That still runs OnDisable, which ends the ticks, and Entries() skips
    // inactive children, so the empty text below comes out right.
    Object().SetActive(false);
    if (auto* window = Object().GetComponentInParent<UIWindowMarchMenu>()) window->ShowEmptyTextWhenEmpty();
}

// A fresh copy still has the handles of its template, and filling it would write to the template's
// widgets. This points each handle at the matching part of the copy; a new widget handle on the
// entry needs a line here as well.
void UIMarchMenuEntry::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                const SceneObject& copyRoot) {
    RetargetToCopy(marchType, originalRoot, copyRoot);
    RetargetToCopy(marchCity, originalRoot, copyRoot);
    RetargetToCopy(marchCoordinates, originalRoot, copyRoot);
    RetargetToCopy(slider, originalRoot, copyRoot);
    RetargetToCopy(sliderLabel, originalRoot, copyRoot);
    RetargetToCopy(marchTroops, originalRoot, copyRoot);
    RetargetToCopy(marchIcon, originalRoot, copyRoot);
    RetargetToCopy(commanderButton, originalRoot, copyRoot);
    for (auto& button : buttons) RetargetToCopy(button, originalRoot, copyRoot);
    for (auto& label : buttonslabels) RetargetToCopy(label, originalRoot, copyRoot);
}

// ---- UIWindowMarchMenu

void UIWindowMarchMenu::OnEnable() {
    BaseScreen::OnEnable();
    marchCount_ = GameManager::UpdateMarchCount.Subscribe([this] { OnUpdateMarchCountCloseWindow(); });
    marchMenu_ = GameManager::UpdateMarchMenu.Subscribe([this] { UpdateView(); });
    // Changes made while the window was closed reached no subscriber, so the list is built anew
    // each time it opens.
    UpdateView();
}

// Undoes OnEnable in reverse. Both callbacks hold a bare pointer to this window, so neither
// subscription may outlive it.
void UIWindowMarchMenu::OnDisable() {
    marchCount_.Dispose();
    marchMenu_.Dispose();
    BaseScreen::OnDisable();
}

// With no active march left there is nothing to manage, so all screens close, not just this
// window.
void UIWindowMarchMenu::OnUpdateMarchCountCloseWindow() {
    if (march_slots::NrOfActiveMarches(march_slots::CurrentSlotCounts()) < 1) {
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    }
}

// Copies the template into the list and returns the copy active but still unfilled; the caller
// must follow with one of the SetAs methods. Gives null when the template or the list is gone,
// which callers have to check.
UIMarchMenuEntry* UIWindowMarchMenu::AddEntry() {
    UIMarchMenuEntry* templateEntry = entryTemplate.Get();
    SceneObject* content = scrollContent.Get();
    if (templateEntry == nullptr || content == nullptr) return nullptr;
    // Counted before the copy is added, so it is the new entry's own zero-based place.
    const std::size_t index = content->Children().size();
    SceneObject* copy = InstantiateWithReferences(templateEntry->Object(), content);
    // Stacked from the list's top edge: measured from its centre, the first entry would sit half the
    // list's height down and the last one below the window.
    if (auto* rect = copy->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        // The added half puts the anchor point in the middle of the slot: the first entry lands at
        // -150, the second at -450.
        rect->anchoredPosition = {0, -kMarchMenuEntryHeight * (static_cast<float>(index) + 0.5f)};
    }
    copy->SetActive(true);
    views::Show(noMarchesText, false);
    return copy->GetComponent<UIMarchMenuEntry>();
}

// Rebuilds the whole list rather than updating it: the old entries go, then marches, the player's
// rallies, reinforcements sent and gatherings are added in that order. Pointers to earlier entries
// are invalid afterwards.
void UIWindowMarchMenu::UpdateView() {
    ++rebuilds_;
    SceneObject* content = scrollContent.Get();
    if (content != nullptr) {
        for (SceneObject* child : content->Children()) DestroyImmediate(child);
    }
    // Shown to begin with; AddEntry hides it as soon as there is one entry, so it stays only for
    // an empty list.
    views::Show(noMarchesText, true);
    // Read once, so that all entries of this rebuild are measured from the same moment.
    const Clock::TimePoint utcNow = Clock::UtcNow();
    // The minimum date stands for "no time recorded" and counts as nothing elapsed; subtracting it
    // would give an enormous span.
    const auto elapsed = [utcNow](Clock::TimePoint since) {
        return since == kMinDateTime ? 0.0 : std::chrono::duration<double>(utcNow - since).count();
    };
    if (GameManager::HasInstance()) {
        for (const auto& march : GameManager::Instance()->PlayerMarchesInfo()) {
            if (!march) continue;
            if (UIMarchMenuEntry* entry = AddEntry()) {
                // The time left from the march's own end, where its timer keeps it; the record's
                // count from its reading only for a march without a timer.
                const float left = MarchTimerLeft(march->MarchID())
                                       .value_or(std::trunc(march->InitialTimeLeft() -
                                                            static_cast<float>(elapsed(march->UpdatedAt()))));
                entry->SetAsOngoingMarch(march->MarchID(), march->MarchType(), std::string(),
                                         march->CoordFinish(), march_menu::GetNumberOfTroops(march->Troops()),
                                         std::trunc(march->RealTime()), left, march->CommanderId);
            }
        }
    }
    // Gathered and sorted by ID first, so the rallies keep the same order from one rebuild to the
    // next, whatever order the table yields.
    std::vector<std::shared_ptr<Rally>> rallies;
    for (const auto& [id, rally] : Game::Instance().OffensiveRallies()) {
        if (rally && rallies::UserIsPartOfRally(*rally)) rallies.push_back(rally);
    }
    std::sort(rallies.begin(), rallies.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    for (const auto& rally : rallies) {
        if (UIMarchMenuEntry* entry = AddEntry()) entry->SetAsRallyMarch(rally);
    }
    // The reinforcements record may not be there yet; the list is then built without that section.
    if (const auto& manager = Game::Instance().Reinforcements) {
        for (const auto& sent : manager->ReinforcementsSent) {
            if (!sent) continue;
            if (UIMarchMenuEntry* entry = AddEntry()) entry->SetAsReinforcementMarch(sent);
        }
    }
    if (GameManager::HasInstance()) {
        for (const auto& gathering : GameManager::Instance()->PlayerGatheringsInfo()) {
            if (!gathering) continue;
            if (UIMarchMenuEntry* entry = AddEntry()) {
                // What has been gathered by now: at speed 2, started 90 seconds ago with 50
                // already in hand, 2 * 90 + 50 = 230. SetAsGather counts on from this figure.
                const double gathered =
                    gathering->Speed * elapsed(gathering->StartTime) + gathering->CurrentAmount;
                entry->SetAsGather(gathering->GatheringId, std::string(), gathering,
                                   gathering->GridPosition(),
                                   march_menu::GetNumberOfTroops(gathering->Troops),
                                   static_cast<float>(gathering->TotalAmount), static_cast<float>(gathered),
                                   gathering->Speed, gathering->CommanderId,
                                   static_cast<std::int32_t>(gathering->MapResourceType));
            }
        }
    }
    if (content != nullptr) {
        // Must come after all the entries are added: the scroll range follows the content's
        // height, 900 for three entries.
        if (auto* rect = content->GetComponent<RectTransform>())
            rect->sizeDelta.y = kMarchMenuEntryHeight * static_cast<float>(content->Children().size());
    }
}

// Only active children count, so a rally cancelled by CancelRally is left out though its object is
// still there. The pointers are borrowed and last no longer than the next rebuild.
std::vector<UIMarchMenuEntry*> UIWindowMarchMenu::Entries() const {
    std::vector<UIMarchMenuEntry*> entries;
    if (SceneObject* content = scrollContent.Get()) {
        for (SceneObject* child : content->Children()) {
            if (auto* entry = child->GetComponent<UIMarchMenuEntry>();
                entry != nullptr && child->ActiveSelf())
                entries.push_back(entry);
        }
    }
    return entries;
}

// Called by entries after they have left or hidden themselves; called earlier, it would still
// count the one that is going.
void UIWindowMarchMenu::ShowEmptyTextWhenEmpty() {
    views::Show(noMarchesText, Entries().empty());
}

// Builds the window and its one entry template in code and stores the handles the other methods
// rely on: the list, the empty text and the template. The list itself stays empty until UpdateView
// runs.
SceneObject* UIWindowMarchMenu::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowMarchMenu>();
    Text* title = Label("Title", root, {700, 80}, {}, 44);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Marches");
    AnchorToTop(title->Object(), -80);
    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    AnchorToTop(close->Object(), -80);
    // The listener may outlast the window, so it holds a weak handle and does nothing once the
    // window is gone.
    const Weak<UIWindowMarchMenu> self(window);
    close->onClick.AddListener([self] {
        if (UIWindowMarchMenu* w = self.Get(); w != nullptr && ScreenManager::Find() != nullptr)
            ScreenManager::Find()->Hide(w);
    });
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", root, {1000, 1500}, {}, 1000);
    AnchorToTop(scroll->Object(), -920);
    // Entries go under the scroll's content, not the scroll itself, so that they move with it.
    window->scrollContent = Weak<SceneObject>(&scroll->content.Get()->Object());
    Text* none = Label("No Marches", root, {900, 80}, {}, 32);
    none->alignment = Text::Alignment::Center;
    Localize(none, "NoActiveMarches");
    AnchorToTop(none->Object(), -400);
    window->noMarchesText = Weak<SceneObject>(&none->Object());

    // The entry template waits, inactive, outside the list.
    SceneObject* templates = MakeRect("Templates", root);
    // Under an inactive parent the template is neither drawn nor enabled, so it never subscribes
    // to rally updates. Standing outside the list, it also survives UpdateView clearing it.
    templates->SetActive(false);
    // Ten units lower than its slot, which leaves a gap between neighbouring entries.
    SceneObject* object = MakeRect("March Entry", templates, {1000, kMarchMenuEntryHeight - 10});
    object->AddComponent<Image>()->spriteName = "list_item_background";
    auto* entry = object->AddComponent<UIMarchMenuEntry>();
    entry->marchIcon = Weak<Image>(Picture("Icon", object, {90, 90}, {-430, 90}));
    entry->commanderButton = Weak<Image>(
        Picture("Commander", object, {kMarchMenuCommanderSize, kMarchMenuCommanderSize}, {-430, -10}));
    // The caption stands on a strip of its own: it turns white or dark by the march's state.
    SceneObject* typeRow = MakeRect("Type Row", object, {830, 48}, {60, 115});
    typeRow->AddComponent<Image>()->spriteName = "list_item_title";
    entry->marchType = Weak<Text>(Label("Type", typeRow, {820, 44}, {}, 30));
    entry->marchCoordinates = Weak<Text>(Label("Destination", object, {820, 40}, {60, 70}, 26));
    entry->marchCity = Weak<Text>(Label("City", object, {400, 40}, {-150, 25}, 24));
    entry->marchTroops = Weak<Text>(Label("Troops", object, {400, 40}, {260, 25}, 24));
    Slider* bar = MakeSlider("Progress", object, {820, 30}, {60, -20});
    // The bar only displays progress; the player must not be able to drag it.
    bar->interactable = false;
    // Progress is a fraction between 0 and 1; with whole numbers the bar could show only empty or
    // full.
    bar->wholeNumbers = false;
    bar->minValue = 0;
    bar->maxValue = 1;
    entry->slider = Weak<Slider>(bar);
    entry->sliderLabel = Weak<Text>(Label("Progress Label", object, {820, 36}, {60, -60}, 24));
    // Buttons stand side by side at a step equal to their width: the first at -345, the next at
    // -115, then 115. Handle and caption share an index, which SetButtons depends on.
    for (std::size_t i = 0; i < entry->buttons.size(); ++i) {
        Button* button = MakeButton(fmt::format("Button {}", i), object, {230, 70},
                                    {-345.0f + 230.0f * static_cast<float>(i), -110}, std::string(), 24);
        entry->buttons[i] = Weak<Button>(button);
        entry->buttonslabels[i] = Weak<Text>(Caption(button));
        // Hidden until SetButtons gives it a kind, so an entry never shows a button without an
        // action.
        button->Object().SetActive(false);
    }
    // AddEntry copies from this handle, so it is set once the template is complete.
    window->entryTemplate = Weak<UIMarchMenuEntry>(entry);
    return root;
}

}  // namespace bluegray
