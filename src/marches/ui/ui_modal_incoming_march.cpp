// The incoming-march details modal: what the watchtower reveals of a march, or a rally in preparation.
#include "marches/ui/ui_modal_incoming_march.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "city/ports/city_buildings_port.hpp"
#include "city/ports/city_research_port.hpp"
#include "city/ports/city_watchtower_port.hpp"
#include "commanders/ports/march_commander_buttons_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "marches/core/incoming_marches.hpp"
#include "marches/rallies/rally_queries.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/ports/commander_names_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/rally.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/localization/culture.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using texts::Term;
using Row = IncomingMarchDetailsView::Row;

constexpr float kIncomingRowHeight = 64;

// With the old frames one sprite serves all players and the id is ignored.
std::string IncomingFrameSprite(bool newFrames, std::int32_t frameId) {
    return newFrames ? fmt::format("vanity_frame_{}", frameId) : std::string("vanity_old_frame");
}

std::string IncomingKingdomCoordinates(GridVector position) {
    return fmt::format("{}: {}", Term("KingdomCoord"),
                       KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position));
}

// Escaped because the angle brackets around the acronym would otherwise read as a rich text tag.
// An empty acronym gives an empty string, not a bare pair of brackets.
std::string IncomingTag(const std::string& acronym) {
    return acronym.empty() ? std::string() : Utils::EscapeRichText(fmt::format("<{}>", acronym));
}

// The map takes the place within a kingdom and the kingdom's id separately, so both are derived
// from the one position.
void IncomingGoTo(GridVector position) {
    const GridVector inside = KingdomsHandler::GetDisplayGridPosition(position);
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(inside.x), static_cast<int>(inside.y),
                                             KingdomsHandler::GetDisplayKingdomId(position));
}

}  // namespace

namespace incoming_march_details {

// Never below 1: a missing watchtower (negative tile id), a tile without a building and a building
// at level 0 all count as level 1.
std::int32_t WatchtowerLevel() {
    const CityBuildingsPort& buildings = Ports::Get<CityBuildingsPort>();
    const std::int32_t tile = buildings.GetWatchtowerTileId();
    if (tile < 0) return 1;
    const auto building = buildings.GetBuilding(tile);
    return building ? std::max(1, static_cast<std::int32_t>(building->Level())) : 1;
}

// Decides which marches can show a commander, a troop breakdown and an exact total. RallyJoin and
// ReturningReinforce are not among them, although they share a title with Reinforce.
bool MarchContainsTroops(March::Type type) {
    return type == March::Type::Attack || type == March::Type::Reinforce || type == March::Type::Rally;
}

// The first value is a text key, not finished text. Kinds without a case give an empty key, which
// Describe must not pass to Term.
std::pair<std::string, std::string> MarchTypeNameAndIcon(March::Type type) {
    switch (type) {
        case March::Type::Attack:
            return {"MarchTypeAttack", "watchtower_attack_icon"};
        case March::Type::Scout:
            return {"MarchTypeScout", "watchtower_scout_icon"};
        case March::Type::Trade:
            return {"MarchTypeTrade", "watchtower_trade_icon"};
        case March::Type::Reinforce:
        case March::Type::ReturningReinforce:
            return {"ReinforceWindowTitle", "watchtower_reinforcements"};
        case March::Type::RallyJoin:
            return {"ReinforceWindowTitle", "watchtower_defensive_rally_icon"};
        case March::Type::Rally:
            return {"Rally", "watchtower_offensive_rally_icon"};
        default:
            return {"", "spritename"};
    }
}

// The share of the journey already done: with 50 of 200 seconds left it is 1 - 0.25 = 0.75. A
// march without a duration would divide by zero, so it counts as either arrived or not started.
float ArrivalProgress(std::int32_t timeLeft, std::int32_t realTime) {
    if (realTime <= 0) return timeLeft <= 0 ? 1.0f : 0.0f;
    const float share = 1.0f - static_cast<float>(timeLeft) / static_cast<float>(realTime);
    // Keeps the bar in range when the time left is negative or longer than the whole duration.
    return std::clamp(share, 0.0f, 1.0f);
}

// Measured from InitTime over the preparation minutes: 150 seconds into a 10 minute preparation
// gives 150 / 600 = 0.25. A rally without minutes counts as ready, and a time before InitTime
// gives 0.
float RallyPreparationProgress(const Rally& rally, Clock::TimePoint now) {
    const double total = static_cast<double>(rally.Minutes) * 60.0;
    if (total <= 0) return 1.0f;
    const double done = std::chrono::duration<double>(now - rally.InitTime).count();
    return static_cast<float>(std::clamp(done / total, 0.0, 1.0));
}

// Turns a march into display data without touching a widget; Draw puts the result on screen. Each
// watchtower threshold adds to the lower ones: 3 the kind in the banner, 5 the player, 7 the
// progress, 9 the alliance, 11 the troop total, 13 the troop types, 15 exact troops and the
// commander, 17 the commander's level, 19 the researches, 21 the go-to button. The order of the
// pushes into Rows is the order on screen.
IncomingMarchDetailsView Describe(const IncomingMarch& march, const Context& context) {
    IncomingMarchDetailsView view;
    const std::int32_t level = context.WatchtowerLevel;
    const bool troops = MarchContainsTroops(march.MarchType);
    const bool attackOrRally =
        march.MarchType == March::Type::Attack || march.MarchType == March::Type::Rally;
    const auto [nameTerm, icon] = MarchTypeNameAndIcon(march.MarchType);
    // A kind without a name keeps an empty title instead of looking up an empty key.
    view.TypeName = nameTerm.empty() ? std::string() : Term(nameTerm);
    view.TypeIcon = icon;
    view.Avatar = Utils::GetAvatarIconName(march.CommanderPlayerSide, march.PlayerAvatarId);
    view.Frame = IncomingFrameSprite(context.NewAvatarFrames, march.PlayerFrameId);
    view.Date = march.GetStartTime();
    const std::string target =
        Utils::EscapeRichText(march.IsWonderMarch ? context.WonderName : context.PlayerName);
    if (level < 3) {
        view.Banner = Utils::ReplaceAll(Term("IncomingMarchTowardsCastle"), "{Player}", target);
    } else {
        // The player's name goes in last, so a name that happens to contain "{MarchType}" is not
        // itself replaced.
        view.Banner = Utils::ReplaceAll(
            Utils::ReplaceAll(Term("IncomingMarchDetailsBannerText2"), "{MarchType}", view.TypeName),
            "{Player1}", target);
    }
    if (level >= 5) {
        view.ShowPlayer = true;
        // The player's name appears from level 5, the alliance tag from level 9 and for members of
        // an alliance.
        const std::string tag = level >= 9 && !march.AllianceAcronym.empty()
                                    ? Utils::EscapeRichText(fmt::format("<{}> ", march.AllianceAcronym))
                                    : std::string();
        view.PlayerName = fmt::format("{} {}", tag, Utils::EscapeRichText(march.PlayerName));
        view.Coordinates = IncomingKingdomCoordinates(march.PlayerCoordinates);
    }
    view.ShowProgress = level >= 7;
    if (level >= 15 && troops && march.CommanderInBattle) {
        // At levels 15 and 16 the row names the commander but prints 0 for the level; the real one
        // follows from 17.
        const std::uint32_t commanderLevel = level >= 17 ? march.CommanderLevel : 0;
        view.Rows.push_back({false, context.CommanderName,
                             fmt::format("{} {}", Term("Level"), commanderLevel), context.CommanderPicture});
    }
    // A scout march never gets here, so at any watchtower level this function leaves its
    // no-details flag alone and lists no troop total.
    if (level >= 11 && march.MarchType != March::Type::Scout) {
        view.ShowNoDetails = false;
        // The same number is printed either way; the tilde marks it as approximate. An attack has
        // the tilde at level 12 and loses it at 15, while a trade march keeps it at every level.
        const bool exact = level >= 15 && troops;
        view.Rows.push_back(
            {true,
             fmt::format("{}: {}{}", Term("Troops"), exact ? "" : "~",
                         Utils::FormatNumber(static_cast<std::int64_t>(march.AttackingTroopsNumber))),
             {},
             {}});
    }
    if (level >= 13 && troops) {
        // From 15 on the rows carry values; at 13 and 14 they give the names alone, with one
        // common icon.
        if (level >= 15) {
            const auto rows = march.GetTroopsTypesAdvanced();
            // The rows come tier by tier; the tier is the number the title ends with.
            for (const auto& [name, value] : rows) {
                // Walks back over the digits at the end of the title, so that two-digit tiers
                // work: "Tier 10" gives "10" and the icon "10_roman_small". A title that does not
                // end in a digit gives an empty tier and the icon "_roman_small".
                std::size_t digits = name.size();
                while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
                const std::string tier = name.substr(digits);
                view.Rows.push_back({false, name, value, fmt::format("{}_roman_small", tier)});
            }
        } else {
            for (const auto& [name, value] : march.GetTroopsTypesBasic())
                view.Rows.push_back({false, name, std::string(), "more_profile"});
        }
    }
    if (level >= 19 && attackOrRally) {
        // The header is added even when no researches follow it.
        view.Rows.push_back({true, Term("MilitaryResearches"), {}, {}});
        // The data may hold something other than an object, and as_object must not be called on
        // that.
        if (march.MilitaryResearches.is_object()) {
            for (const auto& entry : march.MilitaryResearches.as_object()) {
                const std::string key(entry.key());
                const JsonNode& value = entry.value();
                // The parser may store a whole number as signed or unsigned, so both are read. Any
                // other kind of value shows as level 0.
                const std::int64_t researchLevel = value.is_int64() ? value.as_int64()
                                                   : value.is_uint64()
                                                       ? static_cast<std::int64_t>(value.as_uint64())
                                                       : 0;
                // Calling an empty std::function throws, so without a lookup the row gets an empty
                // name and icon. The JSON key is the research type written as text.
                const auto [researchName, researchIcon] = context.Research
                                                              ? context.Research(tolerant_json::KeyInt(key))
                                                              : std::pair<std::string, std::string>{};
                view.Rows.push_back(
                    {false, researchName, fmt::format("{} {}", Term("Level"), researchLevel), researchIcon});
            }
        }
    }
    // The coordinates are readable from level 5 on, but jumping to them takes level 21 and a
    // hostile march.
    view.ShowGoTo = level >= 21 && attackOrRally;
    return view;
}

// The counterpart of Describe for a rally that has not set out. It depends on no watchtower level
// and adds no rows; Draw hides the scroll area for it.
IncomingMarchDetailsView DescribePreparingRally(const Rally& rally, bool newAvatarFrames) {
    IncomingMarchDetailsView view;
    view.TypeName = Term("MarchTypeRallyPreparation");
    view.TypeIcon = "watchtower_offensive_rally_icon";
    // Stands in for a missing owner. It has to be a named local, because the reference below may
    // be bound to it until the function ends.
    const RallyOwner empty;
    const RallySideLeader& owner = rally.Owner ? *rally.Owner : empty;
    view.Avatar =
        Utils::GetAvatarIconName(static_cast<int>(owner.PlayerSide), static_cast<int>(owner.AvatarId));
    view.Frame = IncomingFrameSprite(newAvatarFrames, static_cast<std::int32_t>(owner.FrameId));
    view.Date = Culture::Invariant().FormatDate(DateTime(Clock::ToLocal(rally.InitTime).time_since_epoch()),
                                                "MM/dd/yyyy HH:mm:ss");
    std::string targetText;
    if (rally.Target) {
        // A wonder is named by its specific type; any other target by its alliance tag and name.
        // Without a target the placeholder is replaced by nothing.
        if (rally.IsWonderRally() || rallies::IsMiniWonderRally(rally)) {
            targetText = Ports::Get<CityWatchtowerPort>().WonderName(rally.Target->TargetSpecificType);
        } else {
            targetText =
                IncomingTag(rally.Target->AllianceAcronym) + Utils::EscapeRichText(rally.Target->Name);
        }
    }
    view.Banner = Utils::ReplaceAll(Term("WatchtowerRallyPreparingText"), "{PLAYER_NAME}", targetText);
    view.ShowPlayer = true;
    view.PlayerName =
        fmt::format("{} {}", IncomingTag(owner.AllianceAcronym), Utils::EscapeRichText(owner.Name));
    view.Coordinates = IncomingKingdomCoordinates(owner.Coordinates);
    view.ShowProgress = true;
    view.ShowNoDetails = false;
    view.ShowGoTo = true;
    return view;
}

}  // namespace incoming_march_details

// ---- the modal

UIModalIncomingMarchDetails* UIModalIncomingMarchDetails::Find() {
    // Null when there is no screen manager, when no screen is registered under this name, or when
    // the one found is of another type.
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    if (found == screens->Screens().end()) return nullptr;
    return dynamic_cast<UIModalIncomingMarchDetails*>(found->second.Get());
}

// Fills the modal for a march on its way. A null march leaves the current content alone. The
// context is gathered here so that Describe needs no access to the user, the remote settings or
// the commander services.
void UIModalIncomingMarchDetails::Set(std::shared_ptr<IncomingMarch> incomingMarch) {
    if (!incomingMarch) return;
    _incomingMarch = std::move(incomingMarch);
    // The modal shows either a march or a rally, never both: Draw and the update methods tell
    // which by the pointer that is set.
    _rally.reset();
    _watchtowerLevel = incoming_march_details::WatchtowerLevel();
    _marchContainsTroops = incoming_march_details::MarchContainsTroops(_incomingMarch->MarchType);
    incoming_march_details::Context context;
    context.WatchtowerLevel = _watchtowerLevel;
    // The user may not be loaded, in which case the banner gets an empty name.
    const auto& user = Game::Instance().m_User;
    context.PlayerName = user ? user->Name : std::string();
    context.WonderName = Ports::Get<CityWatchtowerPort>().WonderName(_incomingMarch->TargetOwnType);
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    context.NewAvatarFrames = remote != nullptr && remote->NewPlayerAvatarEnabled;
    // Describe reads the name and picture under this same condition, so they can stay empty
    // otherwise.
    if (_incomingMarch->CommanderInBattle) {
        context.CommanderName = Ports::Get<CommanderNamesPort>().CommanderName(
            _incomingMarch->CommanderId, static_cast<PlayerSide>(_incomingMarch->CommanderPlayerSide));
        context.CommanderPicture = Ports::Get<MarchCommanderButtonsPort>().CommanderAvatarPicture(
            _incomingMarch->CommanderId, _incomingMarch->CommanderPlayerSide);
    }
    // Passed as a function so that a research is looked up only when a row needs it, from
    // watchtower level 19 on. The context ends with this method, and so does the lookup.
    context.Research = [](std::int32_t type) {
        const CityResearchPort& research = Ports::Get<CityResearchPort>();
        return std::pair<std::string, std::string>(research.ResearchName(type), research.ResearchIcon(type));
    };
    shown_ = incoming_march_details::Describe(*_incomingMarch, context);
    _marchTypeName = shown_.TypeName;
    Draw();
    if (Button* button = _coordinatesButton.Get()) {
        // The modal can be filled more than once. Without this, a tap would also run the listeners
        // of earlier marches or rallies.
        button->onClick.RemoveAllListeners();
        const Weak<UIModalIncomingMarchDetails> self(this);
        button->onClick.AddListener([self] {
            if (auto* modal = self.Get()) modal->GoToUser();
        });
        // Visibility and tappability follow the same flag, since the button itself is the object
        // Draw shows or hides.
        button->interactable = shown_.ShowGoTo;
    }
    // Comes after Draw because the ticks write to the bar and label Draw has just shown, and may
    // close the modal.
    if (shown_.ShowProgress) StartCountdown(false);
}

// The same sequence as Set for a rally in preparation: swap the pointers, describe, draw, rewire
// the button, start the countdown. A null rally changes nothing.
void UIModalIncomingMarchDetails::SetPreparingRally(std::shared_ptr<Rally> rally) {
    if (!rally) return;
    _rally = std::move(rally);
    _incomingMarch.reset();
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    shown_ = incoming_march_details::DescribePreparingRally(
        *_rally, remote != nullptr && remote->NewPlayerAvatarEnabled);
    _marchTypeName = shown_.TypeName;
    Draw();
    if (Button* button = _coordinatesButton.Get()) {
        button->onClick.RemoveAllListeners();
        const Weak<UIModalIncomingMarchDetails> self(this);
        button->onClick.AddListener([self] {
            if (auto* modal = self.Get()) modal->GoToRallyOwner();
        });
        // Set may have disabled the button for an earlier march, so it is switched on explicitly.
        button->interactable = true;
    }
    StartCountdown(true);
}

// Brings the widgets in line with shown_ and rebuilds the rows from nothing, so it can be
// repeated. Widgets that are gone are skipped.
void UIModalIncomingMarchDetails::Draw() {
    using namespace views;
    for (auto& row : rows_) {
        if (SceneObject* object = row.Get()) DestroyImmediate(object);
    }
    rows_.clear();
    if (Image* image = _marchTypeIcon.Get()) image->spriteName = shown_.TypeIcon;
    if (Image* image = _avatar.Get()) image->spriteName = shown_.Avatar;
    if (Image* image = _frame.Get()) image->spriteName = shown_.Frame;
    SetText(_dateText, shown_.Date);
    SetText(_bannerText, shown_.Banner);
    Show(_playerNameText, shown_.ShowPlayer);
    Show(_playerCoordinatesText, shown_.ShowPlayer);
    SetText(_playerNameText, shown_.PlayerName);
    SetText(_playerCoordinatesText, shown_.Coordinates);
    Show(_progressBar, shown_.ShowProgress);
    Show(_progressLabel, shown_.ShowProgress);
    Show(_noDetailsAvailable, shown_.ShowNoDetails);
    Show(_goTo, shown_.ShowGoTo);
    // A rally in preparation has no rows, so its whole scroll area disappears.
    Show(_scrollGroup, _rally == nullptr);
    SceneObject* group = _dataGroup.Get();
    if (group == nullptr) return;
    // Offsets run downwards from the top edge, starting half a row in. With 64 high rows and a gap
    // of 6, the rows lie at -32, -102, -172 and so on.
    float y = -kIncomingRowHeight / 2;
    for (const Row& row : shown_.Rows) {
        SceneObject* object =
            MakeRect(row.IsHeader ? "Header Row" : "Value Row", group, {840, kIncomingRowHeight});
        AnchorToTop(*object, y);
        object->AddComponent<Image>()->spriteName = row.IsHeader ? "list_header" : "modal_info_row";
        object->GetComponent<Image>()->color =
            row.IsHeader ? Color{0.16f, 0.2f, 0.28f, 1} : Color{0.1f, 0.1f, 0.12f, 1};
        if (!row.Icon.empty()) Picture("Icon", object, {52, 52}, {-380, 0}, row.Icon);
        // A header's name takes the full width, centred; a value row's is narrower and shifted
        // left to leave room for the value.
        Text* name = Label("Name", object, {row.IsHeader ? 760.0f : 460.0f, 52},
                           {row.IsHeader ? 0.0f : -90.0f, 0}, 26);
        name->text = row.Name;
        if (!row.IsHeader) {
            Text* value = Label("Value", object, {230, 52}, {290, 0}, 26);
            value->text = row.Value;
        }
        rows_.emplace_back(object);
        y -= kIncomingRowHeight + 6;
    }
    // Fits the content to its rows so that the scroll range is right. After three rows y is -242,
    // giving 242 - 32 = 210, which is three steps of 70; without rows the height is 0.
    if (auto* rect = group->GetComponent<RectTransform>())
        rect->sizeDelta = {rect->sizeDelta.x, std::max(0.0f, -y - kIncomingRowHeight / 2)};
}

// Rows destroyed in the meantime are left out, so the result can be shorter than rows_.
std::vector<SceneObject*> UIModalIncomingMarchDetails::DataRows() const {
    std::vector<SceneObject*> rows;
    for (const auto& row : rows_) {
        if (SceneObject* object = row.Get()) rows.push_back(object);
    }
    return rows;
}

// Starts a routine that refreshes the time about once a second. Each routine remembers the
// countdown_ value it was started with and ends when the field has moved on, so a newer countdown
// or a stop retires it.
void UIModalIncomingMarchDetails::StartCountdown(bool rally) {
    StopCountdown();
    const std::uint64_t mine = ++countdown_;
    // The values go in as parameters and not as captures: a coroutine copies its parameters into
    // its own frame, while captures would be lost with this temporary lambda at the first wait.
    StartRoutine(
        [](Weak<UIModalIncomingMarchDetails> self, std::uint64_t generation, bool forRally) -> Routine {
            while (true) {
                // Fetched anew after each wait, as the modal may have been destroyed meanwhile. An
                // update that closed the modal also changed countdown_, so the loop ends here on
                // its next turn.
                UIModalIncomingMarchDetails* modal = self.Get();
                if (modal == nullptr || modal->countdown_ != generation) co_return;
                if (forRally) {
                    modal->UpdateRallyPreparationTime();
                } else {
                    modal->UpdateMarchTime();
                }
                co_await WaitRealtime{1.0};
            }
        }(Weak<UIModalIncomingMarchDetails>(this), mine, rally));
}

// Cancels nothing directly: a running routine notices the new value when it next wakes. Repeated
// calls do no harm, which matters because closing, hiding and disabling can all lead here.
void UIModalIncomingMarchDetails::StopCountdown() {
    ++countdown_;
}

void UIModalIncomingMarchDetails::CloseModal() {
    StopCountdown();
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// One tick for a march. While it is listed, or once its time is up, the bar and label are
// refreshed, and the modal closes at zero. A march that has left the list with time still on the
// clock was ended early and takes the lower path.
void UIModalIncomingMarchDetails::UpdateMarchTime() {
    if (!_incomingMarch) return;
    // Looked up by id, as the modal's own shared pointer keeps the march readable after the list
    // has dropped it.
    const bool listed = incoming_marches::FindPlayerIncomingMarch(_incomingMarch->Id) != nullptr;
    const std::int32_t left = _incomingMarch->TimeLeft();
    const std::int32_t real = _incomingMarch->RealTime;
    if (listed || left <= 0) {
        if (Slider* bar = _progressBar.Get())
            bar->SetValueWithoutNotify(incoming_march_details::ArrivalProgress(left, real));
        // Negative times are shown as zero, since the last tick can come after the arrival.
        views::SetText(_progressLabel,
                       fmt::format("{}: {} / {}", Term("TimeUntillArival"),
                                   Utils::FormatTime(static_cast<double>(std::max(0, left))),
                                   Utils::FormatTime(static_cast<double>(std::max(0, real)))));
        if (left > 0) return;
        CloseModal();
        return;
    }
    // The march is no longer listed but had time left: the bar is emptied, the label reports the
    // end and the modal closes.
    if (Slider* bar = _progressBar.Get()) bar->SetValueWithoutNotify(0);
    views::SetText(_progressLabel, Term("EventFinishedState"));
    CloseModal();
}

// One tick for a rally. It compares against the server's clock, and the modal closes once
// StartTime has passed.
void UIModalIncomingMarchDetails::UpdateRallyPreparationTime() {
    if (!_rally) return;
    const Clock::TimePoint now = Clock::ServerNow();
    if (now > _rally->StartTime) {
        if (Slider* bar = _progressBar.Get()) bar->SetValueWithoutNotify(0);
        views::SetText(_progressLabel, Term("EventFinishedState"));
        CloseModal();
        return;
    }
    if (Slider* bar = _progressBar.Get())
        bar->SetValueWithoutNotify(incoming_march_details::RallyPreparationProgress(*_rally, now));
    // The text counts down to StartTime, whereas the bar is worked out from InitTime and Minutes.
    // The check above ensures that the difference is not negative.
    const double left = std::chrono::duration<double>(_rally->StartTime - now).count();
    views::SetText(_progressLabel,
                   fmt::format("{}: {}", Term("RallyStartsProgressBar"), Utils::FormatTime(left)));
}

// Does nothing while the modal shows a rally, as the march pointer is then empty.
void UIModalIncomingMarchDetails::GoToUser() {
    if (_incomingMarch) IncomingGoTo(_incomingMarch->PlayerCoordinates);
}

// A rally may come without an owner, and then there is nowhere to go.
void UIModalIncomingMarchDetails::GoToRallyOwner() {
    if (_rally && _rally->Owner) IncomingGoTo(_rally->Owner->Coordinates);
}

// Hiding ends the countdown, so that no tick closes a screen on behalf of a modal that is already
// hidden.
void UIModalIncomingMarchDetails::OnHide() {
    StopCountdown();
}

// Covers the modal being disabled without OnHide having run first.
void UIModalIncomingMarchDetails::OnDisable() {
    StopCountdown();
    BaseScreen::OnDisable();
}

// Creates the widgets once and keeps weak references to them; the contents come later from Set or
// SetPreparingRally. The coordinates button gets no listener here, because its target depends on
// which of the two is called.
SceneObject* UIModalIncomingMarchDetails::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalIncomingMarchDetails>(parent, body, {960, 1500});
    body->GetComponent<Image>()->color = Color{0.12f, 0.12f, 0.14f, 1};
    modal->_marchTypeIcon = Weak<Image>(Picture("March Type Icon", body, {90, 90}, {-400, 650}));
    Text* title = Label("Banner", body, {640, 110}, {0, 650}, 30);
    title->alignment = Text::Alignment::Center;
    modal->_bannerText = Weak<Text>(title);
    modal->_avatar = Weak<Image>(Picture("Avatar", body, {150, 150}, {-360, 480}));
    // Shares the avatar's centre and is 20 larger, so it extends 10 beyond the picture on each
    // side.
    modal->_frame = Weak<Image>(Picture("Frame", body, {170, 170}, {-360, 480}));
    modal->_playerNameText = Weak<Text>(Label("Player Name", body, {560, 50}, {120, 530}, 30));
    modal->_playerCoordinatesText = Weak<Text>(Label("Player Coordinates", body, {460, 50}, {70, 470}, 26));
    Button* coordinates = MakeButton("Coordinates Button", body, {160, 70}, {380, 470}, TermKey{"GoTo"});
    modal->_coordinatesButton = Weak<Button>(coordinates);
    // The go-to object is the coordinates button itself, so hiding it leaves the coordinates text
    // in view.
    modal->_goTo = Weak<SceneObject>(&coordinates->Object());
    modal->_dateText = Weak<Text>(Label("Date", body, {560, 46}, {120, 410}, 24));
    Slider* bar = MakeSlider("Progress Bar", body, {840, 40}, {0, 320});
    modal->_progressBar = Weak<Slider>(bar);
    modal->_progressLabel = Weak<Text>(Label("Progress Label", body, {840, 46}, {0, 270}, 24));
    Text* noDetails = Label("No Details Available", body, {840, 80}, {0, 190}, 26);
    noDetails->alignment = Text::Alignment::Center;
    Localize(noDetails, "NoDetailsAvailable");
    modal->_noDetailsAvailable = Weak<Text>(noDetails);
    ScrollRect* scroll = MakeVerticalScroll("Details Scroll", body, {880, 860}, {0, -320});
    modal->_scrollGroup = Weak<SceneObject>(&scroll->Object());
    // Without scroll content the reference stays empty, and Draw then returns before it makes any
    // rows.
    modal->_dataGroup =
        Weak<SceneObject>(scroll->content.Get() != nullptr ? &scroll->content->Object() : nullptr);
    Button* close = MakeButton("Close", body, {100, 100}, {420, 690}, std::string("X"));
    const Weak<UIModalIncomingMarchDetails> self(modal);
    close->onClick.AddListener([self] {
        // Both the modal and the screen manager may be gone by the time of the tap. Hide is given
        // this modal, unlike in CloseModal, which calls it without naming a screen.
        if (UIModalIncomingMarchDetails* m = self.Get(); m != nullptr && ScreenManager::Find() != nullptr)
            ScreenManager::Find()->Hide(m);
    });
    return &modal->Object();
}

}  // namespace bluegray
