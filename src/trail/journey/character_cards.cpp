/*
 * Shows the trail party as a row of cards with health, stamina and morale bars, and announces stat
 * changes in small rows that rise and vanish. UIComponentCharacterCards listens to GameData, gives
 * each card its Character from the active trail, and scales and fades the row in and out. A card
 * copies the stats it needs, spreads an event's changes over the event's days, and writes the
 * results to its bars, the party and the shared Character. The growler rows work apart from the
 * cards: one call fills a row and starts its rise, after which it leaves and destroys itself. The
 * GameData subscriptions capture raw this pointers, so they are dropped in OnDisable.
 */
#include "trail/journey/character_cards.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/engine/service_locator.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/ui/resources_helper.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// The fallback covers both a character without an attribute table and a table without this key.
// Set passes the card's present value, so a partial record leaves the other stats as they were.
float CardsAttribute(const Character& character, CharacterAttribute key, float fallback) {
    if (!character.Attributes) return fallback;
    const auto found = character.Attributes->find(key);
    return found != character.Attributes->end() ? found->second : fallback;
}

float CardsUpdated(const Character& character, CharacterAttribute key, float fallback) {
    const auto found = character.UpdatedAttributes.find(key);
    return found != character.UpdatedAttributes.end() ? found->second : fallback;
}

PartyAndWagon* CardsParty() {
    return ServiceLocator::Has<PartyAndWagon>() ? ServiceLocator::Get<PartyAndWagon>() : nullptr;
}

// The object swings around its scale after a 0.1 s delay. The scale put back to one at the end is
// that of the card passed in, which need not be the punched object; it is held weakly because the
// card may be destroyed before the tween ends.
void CardsPunch(SceneObject& object, float strength, float seconds, Ease ease, Weak<SceneObject> card) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return;
    PunchScale(*rect, Vector3{strength, strength, strength}, seconds)
        ->SetDelay(0.1f)
        .SetEase(ease)
        .OnComplete([card] {
            if (SceneObject* c = card.Get())
                if (RectTransform* r = c->GetComponent<RectTransform>()) r->localScale = Vector3::One();
        });
}

}  // namespace

// ---------------------------------------------------------------- a bar

float UIComponentCharacterStatsBar::FillShare(float maxValue, float value) {
    // A maximum of zero or less gives an empty bar and keeps the division below from running on
    // zero. Otherwise 60 of 80 gives 0.75, and 100 of 80 is first cut to 80 and gives 1.
    if (maxValue <= 0) return 0;
    return std::clamp(std::min(value, maxValue) / maxValue, 0.0f, 1.0f);
}

void UIComponentCharacterStatsBar::Set(float maxValue, float currentValue) {
    // Values are rounded up to whole points, so a member with 0.3 health left still shows 1 and
    // not an empty bar.
    const float value = std::ceil(currentValue);
    CurrentValue = value;
    // A new value may come before the 0.3 s run is over. The old tween must end first, or both
    // would write the same anchor.
    if (_progressBarTween) _progressBarTween->Kill();
    Image* fill = _fillImage.Get();
    RectTransform* rect = fill != nullptr ? fill->rectTransform() : nullptr;
    if (rect == nullptr) return;
    const Weak<RectTransform> weak(rect);
    rect->anchorMax.y = 1;
    // The tween starts from wherever the fill stands now, so a bar interrupted halfway moves on
    // without a jump. The rect is held weakly because the tween can outlive the image.
    _progressBarTween = TweenTo([weak] { return weak.Get() != nullptr ? weak->anchorMax.x : 0.0f; },
                                [weak](float x) {
                                    if (RectTransform* r = weak.Get()) r->anchorMax.x = x;
                                },
                                FillShare(maxValue, value), 0.3f);
    _progressBarTween->SetEase(Ease::Linear);
}

// Reads the drawn share, which during a tween lies between the old and the new value; CurrentValue
// already holds the new one.
float UIComponentCharacterStatsBar::Fill() const {
    const Image* fill = _fillImage.Get();
    const RectTransform* rect = fill != nullptr ? fill->rectTransform() : nullptr;
    return rect != nullptr ? rect->anchorMax.x : 0;
}

// ---------------------------------------------------------------- a card

void UIComponentCharacterCard::OnEnable() {
    GameData& data = GameData::Instance();
    // Without an active event there are no days to spread changes over, so the card subscribes to
    // nothing until it is enabled again.
    if (!data.ActiveEvent) return;
    _daysToGo = data.ActiveEvent->DaysToGo;
    enabled_.push_back(data.IsDayChangedObservable().Subscribe([this](const bool& changed) {
        if (changed) UpdateStatsOnDayChange();
    }));
    enabled_.push_back(data.IsEventCompletedObservable().Subscribe([this](const bool& completed) {
        if (completed) ResetDailyUpdatedStats();
    }));
}

void UIComponentCharacterCard::OnDisable() {
    enabled_.clear();
}

// The card shares the Character with the trail and keeps its own copies of the stats as the base
// for the daily sums. A null character clears the card's member but leaves the widgets and the
// copied numbers as they are.
void UIComponentCharacterCard::Set(std::shared_ptr<Character> character) {
    _character = std::move(character);
    if (!_character) return;
    const Character& c = *_character;
    _health = CardsAttribute(c, CharacterAttribute::Health, _health);
    _stamina = CardsAttribute(c, CharacterAttribute::Stamina, _stamina);
    _morale = CardsAttribute(c, CharacterAttribute::Morale, _morale);
    _updatedHealth = CardsUpdated(c, CharacterAttribute::Health, _updatedHealth);
    _updatedStamina = CardsUpdated(c, CharacterAttribute::Stamina, _updatedStamina);
    _updatedMorale = CardsUpdated(c, CharacterAttribute::Morale, _updatedMorale);
    const auto& definitions = GameData::Instance().CharacterDefinitions;
    // The maximums come from the character's definition, not from the live record. A definition
    // without a stat gives 0, which draws that bar empty; a character without any definition keeps
    // the earlier maximums.
    if (const auto found = definitions.find(c.Id); found != definitions.end()) {
        _maxHealth = CardsAttribute(found->second, CharacterAttribute::Health, 0);
        _maxStamina = CardsAttribute(found->second, CharacterAttribute::Stamina, 0);
        _maxMorale = CardsAttribute(found->second, CharacterAttribute::Morale, 0);
    }
    SetCharacterDetails();
}

void UIComponentCharacterCard::SetCharacterDetails() {
    if (!_character) return;
    views::SetText(_name, _character->Name);
    SetCharacterStatus();
    // The status step has just hidden the stats of a dead member, so filling the bars would serve
    // nothing.
    if (!_character->IsDead()) SetStats();
}

// Dead and deserted are separate questions here: death swaps the portrait and hides the bars,
// while desertion keeps both, greys the portrait and adds its text. Each call for a dead or
// deserted member plays the punch again.
void UIComponentCharacterCard::SetCharacterStatus() {
    if (!_character) return;
    const bool dead = _character->IsDead();
    const bool deserted = _character->HasDeserted();
    const Weak<SceneObject> card(&Object());
    views::Show(_deadImage, dead);
    if (dead && _deadImage.Get() != nullptr)
        CardsPunch(_deadImage->Object(), 0.1f, 0.2f, Ease::OutCirc, card);
    views::Show(_deadTextHolder, dead);
    views::Show(_aliveImage, !dead);
    if (Image* portrait = _aliveImage.Get(); portrait != nullptr && !dead) {
        ResourcesHelper::SetUISprite(*portrait, fmt::format("character_{0}_portrait", _character->Id));
        // The deserter's portrait is drawn with the disabled material, the normal one otherwise; the
        // renderer here has no material effects, so the grey tint gives the same look.
        portrait->material = deserted ? _disabledMaterial : std::string();
        portrait->color = deserted ? Color{0.45f, 0.45f, 0.45f, 1} : Color::White();
    }
    views::Show(_statsHolder, !dead);
    views::Show(_desertedTextHolder, deserted);
    if (deserted && _desertedTextHolder.Get() != nullptr)
        CardsPunch(*_desertedTextHolder.Get(), 0.1f, 0.2f, Ease::OutCirc, card);
}

void UIComponentCharacterCard::SetStats() {
    if (UIComponentCharacterStatsBar* bar = _healthBar.Get()) bar->Set(_maxHealth, _health);
    if (UIComponentCharacterStatsBar* bar = _staminaBar.Get()) bar->Set(_maxStamina, _stamina);
    if (UIComponentCharacterStatsBar* bar = _moraleBar.Get()) bar->Set(_maxMorale, _morale);
}

// Previews a change on the bars without touching the card's base values, so a repeated call with
// the same change gives the same result and doesn't add up. With 40 stored, a change of 15 and a
// maximum of 50, the bar goes to 50.
void UIComponentCharacterCard::UpdateStatsBarInstantly(const Character& character) {
    const struct {
        CharacterAttribute key;
        float stored;
        float max;
        Weak<UIComponentCharacterStatsBar> bar;
    } rows[] = {{CharacterAttribute::Health, _health, _maxHealth, _healthBar},
                {CharacterAttribute::Stamina, _stamina, _maxStamina, _staminaBar},
                {CharacterAttribute::Morale, _morale, _maxMorale, _moraleBar}};
    for (const auto& row : rows) {
        const auto change = character.OnDemandUpdatedAttributes.find(row.key);
        UIComponentCharacterStatsBar* bar = row.bar.Get();
        // A stat without an entry keeps its bar still and unshaken. An entry of 0 does count as a
        // change and shakes the bar.
        if (change == character.OnDemandUpdatedAttributes.end() || bar == nullptr) continue;
        bar->Set(row.max, std::clamp(row.stored + change->second, 0.0f, std::max(row.max, 0.0f)));
        if (RectTransform* rect = bar->Object().GetComponent<RectTransform>()) ShakeUpdatedBar(*rect);
    }
}

void UIComponentCharacterCard::ShakeUpdatedBar(RectTransform& barTransform) {
    // The plain flash curve over its one run is even: the shake's swings die away evenly.
    CardsPunch(barTransform.Object(), 0.3f, 0.3f, Ease::Linear, Weak<SceneObject>(&Object()));
}

void UIComponentCharacterCard::UpdateStatsOnDayChange() {
    // This check also protects the divisions below from a day count of zero.
    if (_daysToGo == 0 || !_character) return;
    const auto days = static_cast<float>(_daysToGo);
    // The sums grow while the base values stay put. With a health of 80 and a change of -10 over 4
    // days, each day adds -2.5: the first day gives 77.5, the second 75, the fourth 70.
    _dailyUpdatedHealth += _updatedHealth / days;
    _dailyUpdatedStamina += _updatedStamina / days;
    _dailyUpdatedMorale += _updatedMorale / days;
    UpdateAttributes(_health + _dailyUpdatedHealth, _stamina + _dailyUpdatedStamina,
                     _morale + _dailyUpdatedMorale);
    // Checked after UpdateAttributes, since the new values may have changed the member's state. A
    // member who is still with the party needs no new portrait or texts.
    if (_character->IsDead() || _character->HasDeserted()) SetCharacterStatus();
}

void UIComponentCharacterCard::UpdateAttributes(float updatedHealth, float updatedStamina,
                                                float updatedMorale) {
    if (!_character) return;
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined.
    const float h = std::clamp(updatedHealth, 0.0f, std::max(_maxHealth, 0.0f));
    const float s = std::clamp(updatedStamina, 0.0f, std::max(_maxStamina, 0.0f));
    const float m = std::clamp(updatedMorale, 0.0f, std::max(_maxMorale, 0.0f));
    // Both sides are rounded up before the subtraction, so the change is in the whole points the
    // bars show: from a base of 80 to 77.5 it is 78 - 80 = -2, not -2.5. It is measured from the
    // base of the last Set, not from the day before.
    _character->OnDemandUpdateAttributes(std::ceil(h) - std::ceil(_health),
                                         std::ceil(s) - std::ceil(_stamina),
                                         std::ceil(m) - std::ceil(_morale));
    PartyAndWagon* party = CardsParty();
    // Without a party the call ends here: the on-demand change is already on the Character, but
    // the bars and the Character's attributes keep their values.
    if (party == nullptr) return;
    party->UpdateCharacter(*_character);
    if (UIComponentCharacterStatsBar* bar = _healthBar.Get()) bar->Set(_maxHealth, h);
    if (UIComponentCharacterStatsBar* bar = _staminaBar.Get()) bar->Set(_maxStamina, s);
    if (UIComponentCharacterStatsBar* bar = _moraleBar.Get()) bar->Set(_maxMorale, m);
    // The Character receives the clamped values with their fractions; rounding is left to the bars
    // and the on-demand change, so small daily steps aren't lost.
    _character->UpdateAttributes(h, s, m);
}

// Runs when the event is completed, so the next event's daily shares start from zero and don't
// carry over the last one's.
void UIComponentCharacterCard::ResetDailyUpdatedStats() {
    _dailyUpdatedHealth = _dailyUpdatedStamina = _dailyUpdatedMorale = 0;
}

void UIComponentCharacterCard::OnCharacterClick() {
    if (!_character || _character->IsDead() || _character->HasDeserted()) return;
    // The member greets the player in the party's speech bubble.
    if (ServiceLocator::Has<PartyAndWagon>())
        ServiceLocator::Get<PartyAndWagon>()->SelectSpeakerFromTrail(
            _character->Id, UIComponentSpeechBubble::SpeechBubbleType::Hello, std::string());
}

// ---------------------------------------------------------------- the row

std::vector<float> UIComponentCharacterCards::ShowStartTimes(std::size_t count) {
    std::vector<float> times;
    for (std::size_t i = 0; i < count; ++i) times.push_back(kCardStep * static_cast<float>(i));
    return times;
}

// The mirror of the show order: the last card leaves first. With three cards the first waits
// kHideStart plus two steps, the second one step, the third none. A count of zero gives an empty
// list.
std::vector<float> UIComponentCharacterCards::HideStartTimes(std::size_t count) {
    std::vector<float> times;
    for (std::size_t i = 0; i < count; ++i)
        times.push_back(kHideStart + kCardStep * static_cast<float>(count - 1 - i));
    return times;
}

// The newest row takes over the service entry, even when an older row is still registered.
void UIComponentCharacterCards::Awake() {
    if (ServiceLocator::Has<UIComponentCharacterCards>())
        ServiceLocator::Unregister<UIComponentCharacterCards>();
    ServiceLocator::Register<UIComponentCharacterCards>(this);
}

void UIComponentCharacterCards::OnDestroy() {
    pendingShow_.Dispose();
    // Another row may have taken the entry since. Removing it without comparing the pointer would
    // cut off that newer row.
    if (ServiceLocator::Has<UIComponentCharacterCards>() &&
        ServiceLocator::Get<UIComponentCharacterCards>() == this)
        ServiceLocator::Unregister<UIComponentCharacterCards>();
}

void UIComponentCharacterCards::OnEnable() {
    GameData& data = GameData::Instance();
    enabled_.push_back(data.IsEventCompletedObservable().Subscribe([this](const bool& completed) {
        if (completed) Set();
    }));
    // The row leaves the screen while the party stands at an event (its choices and outcome take
    // the bottom of the screen), and comes back once it walks on.
    enabled_.push_back(data.IsWalkingObservable().Subscribe([this](const bool& walking) {
        if (walking) {
            // Set must come first: it switches the cards of present members on, and Show animates
            // active cards only.
            Set();
            Show(0);
        } else if (GameData::Instance().IsEventCompleted()) {
            // A stop while the event isn't completed leaves the row as it is.
            Hide(0);
        }
    }));
    trailUpdated_ = GameData::OnCurrentTrailUpdated.Subscribe([this] { Set(); });
    // The subscriptions cover later changes; this call fills the cards with the trail as it stands
    // now.
    Set();
}

void UIComponentCharacterCards::OnDisable() {
    enabled_.clear();
    trailUpdated_.Dispose();
}

void UIComponentCharacterCards::Set() {
    const GameData& data = GameData::Instance();
    if (!data.HasActiveTrail()) return;
    const auto& characters = data.ActiveTrail->Characters;
    PartyAndWagon* party = CardsParty();
    for (std::size_t i = 0; i < _characterCards.size(); ++i) {
        UIComponentCharacterCard* card = _characterCards[i].Get();
        if (card == nullptr) continue;
        // The trail numbers its characters from 1 and the cards count from 0, so card 0 takes key
        // 1 and card 3 takes key 4.
        const auto found = characters.find(static_cast<std::int32_t>(i) + 1);
        if (found == characters.end() || !found->second) {
            // An inactive card is also left out of Show and Hide, so a gap in the party takes no
            // turn in the animation.
            card->Object().SetActive(false);
            continue;
        }
        if (party != nullptr && !found->second->IsDead() && !found->second->HasDeserted())
            party->UpdateCharacter(*found->second);
        // The card gets its member before it is switched on, so an OnEnable caused by the next
        // line finds the values already filled in.
        card->Set(found->second);
        card->Object().SetActive(true);
    }
}

void UIComponentCharacterCards::Show(float delay) {
    if (_isVisible) return;
    // A new call replaces a show still waiting on its timer, so two can't run one after the other.
    pendingShow_.Dispose();
    const auto run = [this] {
        Object().SetActive(true);
        std::size_t position = 0;
        for (const auto& weak : _characterCards) {
            UIComponentCharacterCard* card = weak.Get();
            if (card == nullptr || !card->Object().ActiveSelf()) continue;
            RectTransform* rect = card->Object().GetComponent<RectTransform>();
            CanvasGroup* group = card->CanvasGroup_.Get();
            if (rect == nullptr || group == nullptr) continue;
            // The position counts only the cards that are animated. If the second of four is
            // inactive, the third starts one step after the first, not two.
            const float start = kCardStep * static_cast<float>(position++);
            TweenRunner::Instance().KillTweensOf(group);
            // The starting look is set at once and not when the tween begins; otherwise a card
            // still waiting for its delay would stand there at full size.
            group->alpha = 0;
            rect->localScale = Vector3{kSmallScale, kSmallScale, kSmallScale};
            // Real time: the trail map, which stops the game's clock, hides and shows the row.
            Scale(*rect, 1, kScaleSeconds)->SetDelay(start).SetEase(Ease::OutBack).SetUpdate(true);
            Fade(*group, 1, kFadeSeconds)->SetDelay(start).SetEase(Ease::Linear).SetUpdate(true);
            // Set only once a card is really animated. A show that finds no usable card leaves the
            // row counted as hidden, so the next call tries again.
            _isVisible = true;
        }
    };
    if (delay <= 0) {
        run();
        return;
    }
    TimerOptions options;
    // The timer's callback captures this, so the timer is tied to the row's object, and OnDestroy
    // disposes of it as well.
    options.owner = &Object();
    pendingShow_ = After(delay, run, options);
}

void UIComponentCharacterCards::Hide(float delay) {
    if (!_isVisible) return;
    pendingShow_.Dispose();
    std::vector<UIComponentCharacterCard*> shown;
    for (const auto& weak : _characterCards)
        if (UIComponentCharacterCard* card = weak.Get(); card != nullptr && card->Object().ActiveSelf())
            shown.push_back(card);
    // The times are worked out from the visible cards alone, so their indexes match the shown list
    // and not the card slots.
    const std::vector<float> starts = HideStartTimes(shown.size());
    // The test comes before the decrement takes effect in the body, so the unsigned index runs
    // from the last card to 0 and an empty list skips the loop.
    for (std::size_t i = shown.size(); i-- > 0;) {
        RectTransform* rect = shown[i]->Object().GetComponent<RectTransform>();
        CanvasGroup* group = shown[i]->CanvasGroup_.Get();
        if (rect == nullptr || group == nullptr) continue;
        TweenRunner::Instance().KillTweensOf(group);
        // Every leaving card starts from full size and opacity, so one caught in the middle of its
        // entry jumps there before it shrinks.
        group->alpha = 1;
        rect->localScale = Vector3::One();
        Scale(*rect, kSmallScale, kScaleSeconds)
            ->SetDelay(delay + starts[i])
            .SetEase(Ease::InBack)
            .SetUpdate(true);
        Fade(*group, 0, kFadeSeconds)->SetDelay(delay + starts[i]).SetEase(Ease::Linear).SetUpdate(true);
    }
    // Cleared at once and not after the tweens, so a Show called while the cards are still leaving
    // is not turned away. The card objects stay active, only small and transparent.
    _isVisible = false;
}

// Cards are matched by the id of the character they hold; an id that no card holds changes
// nothing.
void UIComponentCharacterCards::UpdateCardInstantly(const Character& character) {
    for (const auto& weak : _characterCards)
        if (UIComponentCharacterCard* card = weak.Get(); card != nullptr && card->CardId() == character.Id)
            card->UpdateStatsBarInstantly(character);
}

namespace {

// The fill has no width of its own: its size delta is zero and its left anchor is 0, so the right
// anchor alone decides how much shows. A share of 0.5 on the 200 wide bar gives 100.
// UIComponentCharacterStatsBar::Set moves just that anchor, and the bar starts empty at 0.
UIComponentCharacterStatsBar* BuildCardBar(SceneObject& holder, const std::string& name, float y,
                                           Color color) {
    using namespace views;
    SceneObject* root = MakeRect(name, &holder, {200, 22}, {0, y});
    Image* back = root->AddComponent<Image>();
    back->color = Color{0.1f, 0.07f, 0.05f, 1};
    back->raycastTarget = false;
    Image* fill = Picture("Fill", root, {200, 22}, {}, "vt_bar_fill");
    fill->color = color;
    fill->raycastTarget = false;
    if (RectTransform* rect = fill->rectTransform()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {0, 1};
        rect->sizeDelta = {0, 0};
        rect->anchoredPosition = {0, 0};
        rect->pivot = {0, 0.5f};
    }
    auto* bar = root->AddComponent<UIComponentCharacterStatsBar>();
    bar->_fillImage = Weak<Image>(fill);
    return bar;
}

}  // namespace

SceneObject* UIComponentCharacterCards::Build(SceneObject& view) {
    using namespace views;
    SceneObject* root = MakeRect("Character Cards", &view, {1040, 300});
    root->GetComponent<RectTransform>()->pivot = {0.5f, 0};
    AnchorToBottom(*root, kRestY);
    auto* cards = root->AddComponent<UIComponentCharacterCards>();
    for (int i = 0; i < 4; ++i) {
        const std::string name = i == 0 ? "Card" : "Card (" + std::to_string(i + 1) + ")";
        // The centres lie at -390, -130, 130 and 390. With a width of 240 that leaves gaps of 20,
        // and the outer edges at -510 and 510 fit the 1040 wide root.
        auto* button = MakeButton<ScaleButton>(
            name, root, {240, 290}, {-390.0f + 260.0f * static_cast<float>(i), 0}, std::string(), 28);
        SceneObject& object = button->Object();
        if (Image* background = object.GetComponent<Image>())
            background->color = Color{0.24f, 0.15f, 0.09f, 0.9f};
        Text* caption = Caption(button);
        if (caption != nullptr)
            if (RectTransform* rect = caption->rectTransform()) {
                rect->sizeDelta = {220, 40};
                rect->anchoredPosition = {0, 115};
            }
        auto* card = object.AddComponent<UIComponentCharacterCard>();
        card->_button = Weak<ScaleButton>(button);
        card->_name = Weak<Text>(caption);
        card->CanvasGroup_ = Weak<CanvasGroup>(object.AddComponent<CanvasGroup>());
        Image* portrait = Picture("Portrait", &object, {120, 120}, {0, 25});
        portrait->raycastTarget = false;
        card->_aliveImage = Weak<Image>(portrait);
        Image* dead = Picture("Dead", &object, {120, 120}, {0, 25}, "vt_card_dead");
        dead->raycastTarget = false;
        dead->Object().SetActive(false);
        card->_deadImage = Weak<Image>(dead);
        SceneObject* deadText = MakeRect("Dead Text", &object, {220, 40}, {0, -80});
        Text* deadLabel = Label("Text", deadText, {220, 40}, {}, 26, Color{1, 0.6f, 0.5f, 1});
        deadLabel->alignment = Text::Alignment::Center;
        Localize(deadLabel, "VeldCharacterDead");
        deadText->SetActive(false);
        card->_deadTextHolder = Weak<SceneObject>(deadText);
        SceneObject* desertedText = MakeRect("Deserted Text", &object, {220, 40}, {0, -80});
        Text* desertedLabel = Label("Text", desertedText, {220, 40}, {}, 26, Color{1, 0.8f, 0.5f, 1});
        desertedLabel->alignment = Text::Alignment::Center;
        Localize(desertedLabel, "VeldCharacterDeserted");
        desertedText->SetActive(false);
        card->_desertedTextHolder = Weak<SceneObject>(desertedText);
        SceneObject* stats = MakeRect("Stats", &object, {200, 100}, {0, -85});
        card->_statsHolder = Weak<SceneObject>(stats);
        card->_healthBar = Weak<UIComponentCharacterStatsBar>(
            BuildCardBar(*stats, "Health", 30, Color{0.8f, 0.25f, 0.2f, 1}));
        card->_staminaBar = Weak<UIComponentCharacterStatsBar>(
            BuildCardBar(*stats, "Stamina", 0, Color{0.9f, 0.75f, 0.2f, 1}));
        card->_moraleBar = Weak<UIComponentCharacterStatsBar>(
            BuildCardBar(*stats, "Morale", -30, Color{0.3f, 0.55f, 0.9f, 1}));
        // The raw pointer holds because the card and the button are components of the same object.
        button->onClick.AddListener([card] { card->OnCharacterClick(); });
        cards->_characterCards.emplace_back(card);
        // Cards start switched off; Set turns on those for which the trail has a character.
        object.SetActive(false);
    }
    return root;
}

// ---------------------------------------------------------------- a growler row

bool UIComponentCharacterGrowlerListing::IsGain(float value) {
    return std::floor(value) > 0;
}

// Rounding down moves losses away from zero: -2.4 with the label "Health" gives "Party Health -3".
// Gains carry no plus sign here, unlike in CharacterCaption.
std::string UIComponentCharacterGrowlerListing::PartyCaption(const std::string& label, float value) {
    return fmt::format("{0} {1} {2}", "Party", label, static_cast<long long>(std::floor(value)));
}

std::string UIComponentCharacterGrowlerListing::CharacterCaption(const std::string& /*label*/, float value) {
    // Only a positive whole number gets the sign: 5.7 gives "+5", 0.4 gives "0", and -0.5 gives
    // "-1".
    const auto whole = static_cast<long long>(std::floor(value));
    return fmt::format("{0}{1}", whole > 0 ? "+" : "", whole);
}

std::string UIComponentCharacterGrowlerListing::IconName(const std::string& label) {
    std::string lower = label;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold. "Health" becomes "icon_health".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return "icon_" + lower;
}

void UIComponentCharacterGrowlerListing::SetForParty(const std::string& label, float val,
                                                     std::int32_t order) {
    views::SetText(_label, PartyCaption(label, val));
    if (Image* gradient = _gradient.Get()) gradient->color = IsGain(val) ? _greenColor : _redColor;
    if (Image* icon = _icon.Get()) ResourcesHelper::SetUISprite(*icon, IconName(label));
    // The order counts from 0, while the heights and the delay need a factor from 1. The first row
    // rises from 50 to 80 and the second from 100 to 160; the 160 passed on is multiplied by k
    // again when the row leaves.
    const std::int32_t k = order + 1;
    Rise(50.0f * static_cast<float>(k), 80.0f * static_cast<float>(k), k, 160);
}

void UIComponentCharacterGrowlerListing::SetForCharacter(const std::string& label, float val,
                                                         std::int32_t order) {
    views::SetText(_label, CharacterCaption(label, val));
    if (Image* gradient = _gradient.Get()) gradient->color = IsGain(val) ? _greenColor : _redColor;
    if (Image* icon = _icon.Get()) ResourcesHelper::SetUISprite(*icon, IconName(label));
    const std::int32_t k = order + 1;
    // The same steps as for the party at a much smaller scale: the first row rises from 0.2 to 1.2
    // and later leaves towards 2.4, the second from 0.4 to 2.4 and then 4.8.
    Rise(0.2f * static_cast<float>(k), 1.2f * static_cast<float>(k), k, 2.4f);
}

void UIComponentCharacterGrowlerListing::Rise(float startY, float endY, std::int32_t k, float doneY) {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    rect->anchoredPosition = {0, startY};
    CanvasGroup* group = Object().GetComponent<CanvasGroup>();
    // The group is added when missing because both the fade here and the leaving in GrowlerLeave
    // need it.
    if (group == nullptr) group = Object().AddComponent<CanvasGroup>();
    group->alpha = 0;
    // Rows follow each other by 0.2 s: order 0 has k = 1 and starts after 0.2 s, order 1 after 0.4
    // s.
    const float delay = 0.2f * static_cast<float>(k);
    Fade(*group, 1, 0.3f)->SetDelay(delay);
    const Weak<UIComponentCharacterGrowlerListing> self(this);
    AnchorPosY(*rect, endY, 0.5f)->SetDelay(delay).SetEase(Ease::OutExpo).OnComplete([self, k, doneY] {
        if (UIComponentCharacterGrowlerListing* row = self.Get()) row->Complete(k, doneY);
    });
}

namespace {
// The order received here is already the factor k that counts from 1. The row is held weakly and
// looked up again after the waits, since it can be destroyed in the meantime.
Routine GrowlerLeave(Weak<UIComponentCharacterGrowlerListing> row, std::int32_t order, float y) {
    const auto outcomeShown = [] {
        return ServiceLocator::Has<UIComponentOutcomeOverlay>() &&
               ServiceLocator::Get<UIComponentOutcomeOverlay>()->IsOutcomeDisplayed;
    };
    while (row.Get() != nullptr && outcomeShown()) co_await NextFrame{};
    // The two seconds begin once no outcome is displayed. An outcome that opens during them no
    // longer holds the row back.
    co_await WaitSeconds{2.0};
    UIComponentCharacterGrowlerListing* shown = row.Get();
    if (shown == nullptr) co_return;
    RectTransform* rect = shown->Object().GetComponent<RectTransform>();
    CanvasGroup* group = shown->Object().GetComponent<CanvasGroup>();
    if (rect == nullptr || group == nullptr) co_return;
    // For the party's second row this is 160 * 2 = 320, twice the height at which it rested.
    AnchorPosY(*rect, y * static_cast<float>(order), 0.3f)->SetEase(Ease::InBack);
    const Weak<SceneObject> object(&shown->Object());
    // The fade takes 0.5 s and the move 0.3 s, so destroying the object at the end of the fade
    // cuts neither short.
    Fade(*group, 0, 0.5f)->OnComplete([object] {
        if (SceneObject* o = object.Get()) Destroy(o);
    });
}
}  // namespace

void UIComponentCharacterGrowlerListing::Complete(std::int32_t order, float y) {
    StartRoutine(GrowlerLeave(Weak<UIComponentCharacterGrowlerListing>(this), order, y));
}

}  // namespace bluegray::ZOLT::Veldtrek
