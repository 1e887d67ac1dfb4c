/*
 * Fills the card's three texts from the active trail and keeps the two distances moving while the
 * trail is not paused. OnEnable writes the stored figures once and then follows the pause flag,
 * whose value stops or restarts a one-second interval. Each tick works the miles out again from
 * the game data instead of counting them up, so a restarted interval loses nothing. Fading is
 * separate and changes only the canvas group's alpha.
 */
#include "trail/ui/ui_component_destination_card.hpp"

#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// The card's fade, set at once for no duration. Real time: the open map stops the game's clock.
void FadeCard(const Weak<CanvasGroup>& weak, float alpha, float duration) {
    CanvasGroup* group = weak.Get();
    if (group == nullptr) return;
    // Ends an earlier fade first, also before the immediate set below; a Hide still running would
    // otherwise go on overwriting the alpha that Show asks for.
    TweenRunner::Instance().KillTweensOf(group);
    if (duration <= 0) {
        group->alpha = alpha;
        return;
    }
    Fade(*group, alpha, duration)->SetUpdate(true);
}

}  // namespace

std::string UIComponentDestinationCard::MilesText(std::int32_t miles) {
    return Utils::FormatNumber(miles) + " Miles";
}

std::string UIComponentDestinationCard::TotalDistanceText(std::int32_t miles) {
    return "Total distance on trail: " + MilesText(miles);
}

void UIComponentDestinationCard::Awake() {
    if (!ServiceLocator::Has<UIComponentDestinationCard>())
        ServiceLocator::Register<UIComponentDestinationCard>(this);
}

void UIComponentDestinationCard::OnDestroy() {
    paused_.Dispose();
    timer_.Dispose();
    if (ServiceLocator::Has<UIComponentDestinationCard>() &&
        ServiceLocator::Get<UIComponentDestinationCard>() == this)
        ServiceLocator::Unregister<UIComponentDestinationCard>();
}

void UIComponentDestinationCard::OnEnable() {
    // Filled before subscribing because the interval's first tick comes only after a second.
    Set();
    paused_ = GameData::Instance().IsTrailPausedObservable().Subscribe(
        [this](const bool& paused) { InitTimer(paused); });
}

void UIComponentDestinationCard::OnDisable() {
    paused_.Dispose();
    timer_.Dispose();
}

void UIComponentDestinationCard::Set() {
    const GameData& data = GameData::Instance();
    // Without a landmark event all three texts keep what they showed, the total included.
    if (!data.ActiveTrail || !data.ActiveTrail->LandmarkEvent) return;
    views::SetText(_destinationName, data.ActiveTrail->LandmarkEvent->Name);
    views::SetText(_destinationDistance, MilesText(data.ActiveTrail->LandmarkEvent->MilesToGo));
    views::SetText(_totalDistanceTravelledText, TotalDistanceText(data.ActiveTrail->TotalMiles));
}

void UIComponentDestinationCard::Show(float duration) {
    FadeCard(_canvasGroup, 1, duration);
}

void UIComponentDestinationCard::Hide(float duration) {
    FadeCard(_canvasGroup, 0, duration);
}

void UIComponentDestinationCard::InitTimer(bool isPaused) {
    // Dropping the old interval first keeps at most one running, even if the flag reports "not
    // paused" twice in a row.
    timer_.Dispose();
    if (isPaused) return;
    TimerOptions options;
    options.owner = &Object();
    timer_ = Interval(
        1.0, [this](std::int64_t tick) { UpdateTimer(static_cast<long>(tick)); }, options);
}

void UIComponentDestinationCard::UpdateTimer(long /*notUsed*/) {
    const GameData& data = GameData::Instance();
    // Once the event has no miles left the ticks change nothing, and the last distances stay on
    // the card.
    if (!data.ActiveEvent || !data.ActiveTrail || data.ActiveEvent->MilesLeft() <= 0) return;
    // With 20 miles to go and 13 left, 7 are travelled, and a landmark 120 miles off shows 113.
    // The speech test below needs a multiple of 5 with more than 2 miles left: a 12-mile event
    // speaks at 5 but not at 10, where exactly 2 remain. Its lower bound keeps out 0, which is a
    // multiple of 5 too.
    const std::int32_t travelled = data.ActiveEvent->MilesToGo - data.ActiveEvent->MilesLeft();
    // Now and then on the way a member says something.
    if (travelled > 2 && travelled % 5 == 0 && data.ActiveEvent->MilesLeft() > 2 &&
        ServiceLocator::Has<UIComponentSpeechBubble>())
        ServiceLocator::Get<UIComponentSpeechBubble>()->SetRandomMessages(false);
    if (data.ActiveTrail->LandmarkEvent)
        views::SetText(_destinationDistance,
                       MilesText(data.ActiveTrail->LandmarkEvent->MilesToGo - travelled));
    // Takes the ongoing total, while Set shows TotalMiles.
    views::SetText(_totalDistanceTravelledText, TotalDistanceText(data.ActiveTrail->OngoingTotalMiles));
}

SceneObject* UIComponentDestinationCard::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Destination Card", &parent, {900, 200});
    AnchorToTop(*root, -330);
    auto* background = root->AddComponent<Image>();
    background->spriteName = "vt_destination_card";
    background->color = Color{0.16f, 0.1f, 0.06f, 0.9f};
    auto* card = root->AddComponent<UIComponentDestinationCard>();
    // Sits on the root so that one alpha fades the background and the texts together.
    card->_canvasGroup = Weak<CanvasGroup>(root->AddComponent<CanvasGroup>());
    // The three rows do not overlap: the name covers 25 to 85, the distance -25 to 25 and the
    // total -80 to -30, inside a card that reaches from -100 to 100.
    Text* name = Label("Name", root, {840, 60}, {0, 55}, 40);
    name->alignment = Text::Alignment::Center;
    Text* distance = Label("Distance", root, {840, 50}, {0, 0}, 34);
    distance->alignment = Text::Alignment::Center;
    Text* total = Label("Total", root, {840, 50}, {0, -55}, 30);
    total->alignment = Text::Alignment::Center;
    card->_destinationName = Weak<Text>(name);
    card->_destinationDistance = Weak<Text>(distance);
    card->_totalDistanceTravelledText = Weak<Text>(total);
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
