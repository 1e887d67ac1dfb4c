/*
 * Shows the score of the duel: two sides with their counts, a bar for the balance between them and
 * a countdown to the end of the stage. The sides and the board subscribe separately to the same
 * two events while enabled: a side redraws its own texts, the board only moves the bar. The
 * player's alliance takes its points from the prize component and the opponent from the event. The
 * countdown is a routine of its own that runs only after StartTimer. A board marked for the map
 * HUD registers itself, and Find returns it.
 */
#include "ava/ui/ui_component_ava_status.hpp"

#include <chrono>

#include <fmt/format.h>

#include "ava/ava_event_kind.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "map/ports/map_ava_minimap.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Holds the map HUD's board weakly, so the registration does not keep a destroyed board alive.
Weak<UIComponentAvAStatus>& TheAvAStatus() {
    static Weak<UIComponentAvAStatus> board;
    return board;
}

void AvAStatusText(const Weak<Text>& field, const std::string& text) {
    if (Text* t = field.Get()) t->text = text;
}

std::string AvAStatusNumber(std::uint64_t value) {
    return Utils::FormatNumber(value);
}

}  // namespace

// ---- one side

void UIComponentAvAParticipant::OnEnable() {
    // The side picks its event here, so _side must be set before the object is activated; a later
    // change has no effect on the subscription until the next enabling.
    Event<>& source = _side == ParticipantSide::Opponent ? GameManagerEvents::OnUpdateAvAOpponent
                                                         : GameManagerEvents::OnUpdateAvAAllianceStats;
    const Weak<UIComponentAvAParticipant> self(this);
    updates_ = source.Subscribe([self] {
        if (UIComponentAvAParticipant* side = self.Get()) side->Set();
    });
    // Updates raised while the side was hidden were missed, so it draws the present state at once.
    Set();
}

void UIComponentAvAParticipant::OnDisable() {
    updates_ = {};
}

void UIComponentAvAParticipant::Set() {
    const auto& event = Game::Instance().AvAEvent;
    if (!event) return;
    const bool opponent = _side == ParticipantSide::Opponent;
    const AvAParticipant& side = opponent ? event->OpponentAlliance : event->UserAlliance;
    std::uint64_t points = side.Points;
    std::uint64_t rate = side.PointsPerMinute;
    // For the player's alliance the points and rate of the event's record are replaced by those of
    // the prize component, or by 0 when there is none. Name, members and teleports still come from
    // the event. UpdateSlider reads the same points, so the bar and the number agree.
    if (!opponent) {
        const auto* kind = ava::CurrentAvAKind();
        const GameEventComponent* part = kind != nullptr ? kind->AlliancePrizes.get() : nullptr;
        points = part != nullptr ? static_cast<std::uint64_t>(part->Points()) : 0;
        rate = part != nullptr ? part->PointsPerMinute : 0;
    }
    // Alliance names and acronyms are the players' own texts.
    AvAStatusText(_name,
                  Utils::EscapeRichText(fmt::format("{} {}", side.AllianceAcronym, side.AllianceName)));
    AvAStatusText(_points, AvAStatusNumber(points));
    AvAStatusText(_pointsPerMinute, fmt::format("{} {} {}", AvAStatusNumber(rate), texts::Term("AvaPoints"),
                                                texts::Term("AvaPerMinute")));
    AvAStatusText(_membersCount, AvAStatusNumber(side.BattlefieldMembers));
    AvAStatusText(_teleportsCount, AvAStatusNumber(side.TeleportsAvailable));
}

// ---- the board

UIComponentAvAStatus* UIComponentAvAStatus::Find() {
    // Null when no HUD board is registered or the registered one is gone; callers have to check.
    return TheAvAStatus().Get();
}

// The alliance's share of all points: 300 against 100 gives 0.75, 0 against 100 gives 0, and no
// points on either side gives the middle. The second test avoids a division by zero when a
// negative value cancels the other, as -5 and 5 do. The sum is made in double, so large scores
// cannot overflow it.
float UIComponentAvAStatus::Balance(std::int64_t alliancePoints, std::int64_t opponentPoints) {
    if (alliancePoints < 1 && opponentPoints == 0) return 0.5f;
    const double total = static_cast<double>(alliancePoints) + static_cast<double>(opponentPoints);
    return total == 0 ? 0.5f : static_cast<float>(static_cast<double>(alliancePoints) / total);
}

void UIComponentAvAStatus::Awake() {
    if (_onMapHud) TheAvAStatus() = Weak<UIComponentAvAStatus>(this);
}

// Clears the registration only if it is this board's own; otherwise the end of an older board
// would remove a newer one.
void UIComponentAvAStatus::OnDestroy() {
    if (TheAvAStatus().Get() == this) TheAvAStatus() = {};
}

void UIComponentAvAStatus::OnEnable() {
    const Weak<UIComponentAvAStatus> self(this);
    const auto slide = [self] {
        if (UIComponentAvAStatus* board = self.Get()) board->UpdateSlider();
    };
    whileShown_.push_back(GameManagerEvents::OnUpdateAvAOpponent.Subscribe(slide));
    whileShown_.push_back(GameManagerEvents::OnUpdateAvAAllianceStats.Subscribe(slide));
    whileShown_.push_back(map_ava_minimap::OnChangeVisibility.Subscribe([self](bool open) {
        if (UIComponentAvAStatus* board = self.Get()) board->HandleLayer(open);
    }));
    // Catches up with what changed while the board was hidden. It does not start the countdown.
    Set();
}

// Lifts the board above the UI while the minimap is open and puts it back when it closes.
void UIComponentAvAStatus::HandleLayer(bool open) {
    if (Canvas* canvas = _canvas.Get())
        canvas->sortingLayerID = SortingLayer::NameToID(open ? "Over UI" : "Default");
}

// Stops the countdown as well. Since OnEnable does not restart it, StartTimer has to be called
// after each showing.
void UIComponentAvAStatus::OnDisable() {
    whileShown_.clear();
    ticking_ = false;
    timer_.Stop();
}

void UIComponentAvAStatus::Set() {
    if (!Game::Instance().AvAEvent) return;
    if (UIComponentAvAParticipant* side = _userSide.Get()) side->Set();
    if (UIComponentAvAParticipant* side = _opponentSide.Get()) side->Set();
    UpdateSlider();
}

void UIComponentAvAStatus::Refresh() {
    Set();
}

void UIComponentAvAStatus::UpdateSlider() {
    const auto& event = Game::Instance().AvAEvent;
    Slider* slider = _slider.Get();
    if (!event || slider == nullptr) return;
    const auto* kind = ava::CurrentAvAKind();
    const std::int64_t own = kind != nullptr && kind->AlliancePrizes ? kind->AlliancePrizes->Points() : 0;
    // Set without notifying, since the bar only displays a value and nobody has moved it.
    slider->SetValueWithoutNotify(Balance(own, event->OpponentAlliance.Points));
}

// Stops a running countdown first, so that two routines never write the text by turns. Nothing
// starts while the board is inactive, so activate it before calling this.
void UIComponentAvAStatus::StartTimer() {
    timer_.Stop();
    if (!Game::Instance().AvAEvent || !Object().ActiveInHierarchy()) return;
    // Must be true before the routine starts, because Tick leaves as soon as it finds it false.
    ticking_ = true;
    timer_ = StartRoutine(Tick());
}

Routine UIComponentAvAStatus::Tick() {
    while (true) {
        // The text is updated before the first wait, so it appears at once. The flag is tested
        // right after, so a finished stage ends the routine without another second's wait.
        UpdateTimer();
        if (!ticking_) co_return;
        co_await WaitSeconds{1.0};
    }
}

void UIComponentAvAStatus::UpdateTimer() {
    const auto& event = Game::Instance().AvAEvent;
    if (!event) return;
    // The stage is asked for at each tick, so when the next stage has begun the countdown goes on
    // with that stage's label and end.
    const AvAStages::Type stage = event->CurrentStage();
    const auto end = event->Stages.EndOf(stage);
    // A stage without an end counts as already over. The time is measured against the server's
    // clock, so a wrong device clock does not shift it. With 0.4 seconds left the text still
    // shows; a second later the value is about -0.6 and the text is cleared.
    const double left = end ? std::chrono::duration<double>(*end - Clock::ServerNow()).count() : -1;
    if (left < 0) {
        // Ends the countdown's routine after this tick.
        ticking_ = false;
        SetTime({});
        return;
    }
    SetTime(fmt::format("{} <b><color=red>{}</color></b>",
                        texts::Term(fmt::format("AvaEventStageTimer{}", AvAStageName(stage))),
                        Utils::FormatTime(left)));
}

void UIComponentAvAStatus::SetTime(const std::string& text) {
    AvAStatusText(_endsInText, text);
}

// ---- the layout

namespace {

// The sides are 380 wide and centred at -240 and 240, so they cover -430 to -50 and 50 to 430 and
// leave the middle free for the 40 wide bar.
UIComponentAvAParticipant* BuildAvASide(SceneObject& board, const char* name, float x,
                                        UIComponentAvAParticipant::ParticipantSide side) {
    SceneObject* root = views::MakeRect(name, &board, {380, 140}, {x, -20});
    root->SetActive(false);
    auto* participant = root->AddComponent<UIComponentAvAParticipant>();
    // Set while the object is inactive, because OnEnable chooses the event by it.
    participant->_side = side;
    const auto line = [root](const char* label, Vector2 size, Vector2 at, float font) {
        Text* text = views::Label(label, root, size, at, font);
        text->alignment = Text::Alignment::Center;
        return Weak<Text>(text);
    };
    participant->_name = line("Name", {370, 36}, {0, 50}, 24);
    participant->_points = line("Points", {370, 34}, {0, 16}, 26);
    participant->_pointsPerMinute = line("Points Per Minute", {370, 30}, {0, -16}, 20);
    // The two counts are buttons whose tap opens the tooltip naming the count.
    const auto count = [root](const char* name, Vector2 at, const char* tooltipKey, Weak<Text>& label,
                              Weak<Button>& button) {
        SceneObject* object = views::MakeRect(name, root, {170, 34}, at);
        // A chip a shade lighter than the board: the count reads as a control.
        Image* hit = object->AddComponent<Image>();
        hit->color = Utils::HexToColor("2A3344");
        // No target graphic: the colour states would paint the chip white under the white count.
        auto* b = object->AddComponent<Button>();
        auto* trigger = object->AddComponent<TooltipTrigger>();
        trigger->options.styleName = "CleanSimpleJustTitle";
        trigger->options.openedByCode = true;
        trigger->options.position = TooltipPosition::Below;
        // The handler holds the trigger weakly and reads the term at the tap, so the tooltip
        // follows the current language.
        b->onClick.AddPersistentListener(
            [weak = Weak<TooltipTrigger>(trigger), key = std::string(tooltipKey)] {
                TooltipTrigger* shown = weak.Get();
                if (shown == nullptr) return;
                shown->SetText("TitleText", texts::Term(key));
                shown->ShowTooltip();
            });
        Text* text = views::Label("Count", object, {170, 30}, {0, 0}, 22);
        text->alignment = Text::Alignment::Center;
        // Lets the tap pass through the number to the chip's image, which receives it for the
        // button.
        text->raycastTarget = false;
        label = Weak<Text>(text);
        button = Weak<Button>(b);
    };
    count("Members", {-95, -50}, "AvaEventScoreBoardMembersTooltip", participant->_membersCount,
          participant->_membersButton);
    count("Teleports", {95, -50}, "AvaEventScoreBoardTeleportsTooltip", participant->_teleportsCount,
          participant->_teleportsButton);
    // The side is only marked active here; its OnEnable waits until BuildAvAStatus activates the
    // board above it.
    root->SetActive(true);
    return participant;
}

}  // namespace

UIComponentAvAStatus* BuildAvAStatus(SceneObject& area, bool onMapHud) {
    // Remembered before the new component exists, so that it can be put back below.
    const Weak<UIComponentAvAStatus> hudBoard = TheAvAStatus();
    SceneObject* board = views::Stretched("Score Board", &area);
    board->SetActive(false);
    Image* background = views::Stretched("Background", board)->AddComponent<Image>();
    background->color = Utils::HexToColor("1E2430");
    background->raycastTarget = false;
    auto* status = board->AddComponent<UIComponentAvAStatus>();
    status->_onMapHud = onMapHud;
    // A canvas of its own, drawn where its parent's is until the minimap asks for it on top.
    auto* canvas = board->AddComponent<Canvas>();
    // With sorting of its own the canvas obeys the layer that HandleLayer sets. It takes over the
    // parent's order, so at first it is drawn at the same depth.
    canvas->overrideSorting = true;
    if (const Canvas* home = Canvas::Of(area)) canvas->sortingOrder = home->EffectiveSortingOrder();
    status->_canvas = Weak<Canvas>(canvas);
    // A board built elsewhere must not take the HUD board's place, even if it registered itself
    // before _onMapHud was set.
    if (!onMapHud) TheAvAStatus() = hudBoard;
    Text* endsIn = views::Label("Ends In", board, {860, 34}, {0, 68}, 22);
    endsIn->alignment = Text::Alignment::Center;
    status->_endsInText = Weak<Text>(endsIn);
    status->_userSide = Weak<UIComponentAvAParticipant>(
        BuildAvASide(*board, "User Side", -240, UIComponentAvAParticipant::ParticipantSide::User));
    status->_opponentSide = Weak<UIComponentAvAParticipant>(
        BuildAvASide(*board, "Opponent Side", 240, UIComponentAvAParticipant::ParticipantSide::Opponent));
    SceneObject* bar = views::MakeRect("Balance", board, {40, 120}, {0, -20});
    auto* slider = bar->AddComponent<Slider>();
    // The fill grows upwards with the alliance's share: a balance of 0.75 fills 90 of the 120
    // units.
    slider->direction = Slider::Direction::BottomToTop;
    slider->interactable = false;
    SceneObject* fill = views::MakeRect("Fill", bar, {40, 120});
    Image* fillImage = fill->AddComponent<Image>();
    fillImage->color = Utils::HexToColor("297BC2");
    fillImage->raycastTarget = false;
    slider->fillRect = Weak<RectTransform>(fill->GetComponent<RectTransform>());
    status->_slider = Weak<Slider>(slider);
    // Activated last, since OnEnable draws the sides and the bar through the fields set above.
    board->SetActive(true);
    return status;
}

}  // namespace bluegray
