/*
 * Drives two versions of the button that shows the player's active boosts in turn with their
 * remaining time. Both read the game's shared ActiveBoosts list through
 * UIComponentBoostsButton::Boosters, which also prunes it, and both choose pictures with the
 * helpers in boosts_button. The newer button runs one long routine that shows a boost, waits and
 * fades to the next. The older one checks once a second, keeps its own list of visible boosts and
 * leaves the moment of the switch to an animation. A tap on either is logged and then opens the
 * boosters window.
 */
#include "hud/header/boosts_button.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/gold/attention_tweens.hpp"
#include "hud/ports/hud_alliance_research_port.hpp"
#include "items/ports/items_windows.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

void SetSprite(Image* image, const std::string& atlas, const std::string& name) {
    if (image == nullptr) return;
    image->atlasName = atlas;
    image->spriteName = name;
}

void LogBoostsTap() {
    // Without a controller the tap goes unlogged, and the callers carry on.
    if (GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr) {
        controller->LogMetric("tapCityBoostsButton",
                              {{"location", controller->IsCityViewActive() ? "city" : "map"}});
    }
}

}  // namespace

namespace boosts_button {

// Follows the active skin's item id to the catalogue. No active skin, an unknown item and an item
// that isn't a castle skin all give none, since the cast of a null pointer is null too.
std::optional<Sprite> CastleSkinIcon() {
    const auto& skin = Game::Instance().ActiveSkin;
    if (!skin) return std::nullopt;
    const auto item = std::dynamic_pointer_cast<ItemCastleSkin>(
        Ports::Get<ItemCataloguePort>().GetItem(std::string_view(skin->SkinItemId)));
    if (!item) return std::nullopt;
    return Sprite{"GameItems", item->GetIconSpriteName()};
}

// The name must equal a catalogue entry exactly, and the first match decides: if it has no image,
// the search doesn't go on to later entries.
std::optional<Sprite> MonumentIcon(const std::string& boosterName) {
    for (const auto& [name, bonusType] : BoosterCatalogue::MonumentBoosters()) {
        if (name != boosterName) continue;
        const auto image = BonusTypes::GetBonusImageDetails(bonusType);
        if (!image || image->ImageName.empty()) return std::nullopt;
        switch (image->Atlas) {
            case BonusTypes::Atlas::GameItems:
                return Sprite{"GameItems", image->ImageName};
            case BonusTypes::Atlas::ResearchAtlas:
                return Sprite{"ResearchAtlas", image->ImageName};
            case BonusTypes::Atlas::None:
                return std::nullopt;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The tests run in order and the first match wins, so a name holding two of these parts takes the
// earlier kind. With `older` set, "castleSkin" must be the whole name and expertise isn't
// recognised: "castleSkin2" is then an Item, but a CastleSkin otherwise.
Kind KindOf(const std::string& name, bool older) {
    if (Contains(name, "suppliesSlot")) return Kind::SuppliesSlot;
    if (older ? name == "castleSkin" : Contains(name, "castleSkin")) return Kind::CastleSkin;
    if (Contains(name, "monument")) return Kind::Monument;
    if (!older && Contains(name, "expertise")) return Kind::Expertise;
    return Kind::Item;
}

// Turns the booster's name into a slot and looks for the supply item in it: "suppliesSlot2" with
// item id 42 in slot 2 gives "commander_supplies_42". The result is empty when no item has that
// slot.
std::string GetSupplyIconName(const std::string& boosterName) {
    const std::int32_t slot = boosterName == "suppliesSlot1" ? 1 : boosterName == "suppliesSlot2" ? 2 : 0;
    for (const auto& item : Game::Instance().CommanderSupplyItems) {
        if (item && item->SlotId == slot) return "commander_supplies_" + std::to_string(item->ItemId);
    }
    return {};
}

}  // namespace boosts_button

std::vector<std::shared_ptr<Booster>>& UIComponentBoostsButton::Boosters() {
    auto& boosts = Game::Instance().ActiveBoosts;
    // This edits the game's own list, not a copy: null and expired entries are gone for its other
    // readers too, and iterators or references into the list from before the call are no longer
    // valid.
    std::erase_if(boosts, [](const std::shared_ptr<Booster>& b) { return !b || b->Expired(); });
    return boosts;
}

void UIComponentBoostsButton::Start() {
    StartRoutine(IStart());
}

// Keeps the canvas hidden until the game has loaded. The canvas is fetched again after the wait
// because the weak handle may have become empty in the meantime.
Routine UIComponentBoostsButton::IStart() {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    if (Button* b = _button.Get()) b->onClick.AddListener([this] { OpenBoostsWindow(); });
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
}

void UIComponentBoostsButton::OnEnable() {
    StartRoutine(DisplayBoosters());
}

void UIComponentBoostsButton::CheckBoosters() {
    // An inactive button is skipped here; OnEnable starts the display when it becomes active.
    if (Object().ActiveInHierarchy()) StartRoutine(DisplayBoosters());
}

// Where no picture is found for a castle skin, monument or expertise, the icon keeps what it
// showed before. A supplies slot without an item sets an empty sprite name instead.
void UIComponentBoostsButton::SetIcon(const Booster& booster) {
    Image* icon = _icon.Get();
    switch (boosts_button::KindOf(booster.BoosterName)) {
        case boosts_button::Kind::SuppliesSlot:
            SetSprite(icon, "HeroEquipmentAtlas", boosts_button::GetSupplyIconName(booster.BoosterName));
            break;
        case boosts_button::Kind::CastleSkin:
            if (const auto sprite = boosts_button::CastleSkinIcon())
                SetSprite(icon, sprite->atlas, sprite->name);
            break;
        case boosts_button::Kind::Monument:
            if (const auto sprite = boosts_button::MonumentIcon(booster.BoosterName))
                SetSprite(icon, sprite->atlas, sprite->name);
            break;
        case boosts_button::Kind::Expertise: {
            // This may shrink ActiveBoosts while DisplayBoosters is walking the boosts, which
            // works because that loop runs over its own copy.
            if (booster.TimeLeft() < 1) {
                // A spent or permanent expertise leaves the list with every boost it covers.
                Game::Instance().RemoveActiveBoostersContaining(booster.BoosterName);
            }
            if (const auto sprite = Ports::Get<HudAllianceResearchPort>().ExpertiseIcon(booster)) {
                SetSprite(icon, sprite->atlas, sprite->name);
            }
            break;
        }
        case boosts_button::Kind::Item:
            SetSprite(icon, "GameItems", booster.BoosterName);
            break;
    }
}

// Each pass of the outer loop takes the current boosts and shows them one after another. With two
// or more, a boost takes _switchDuration plus _animationDuration before the next one; a single
// boost isn't faded out, and its pulse repeats after each _switchDuration.
Routine UIComponentBoostsButton::DisplayBoosters() {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    for (;;) {
        // A copy, because the loop below waits between boosts and the game's list can change
        // meanwhile. The shared pointers keep the boosts of this pass alive, and a boost gained
        // during the pass appears in the next one.
        const std::vector<std::shared_ptr<Booster>> boosts = Boosters();
        Text* label = _label.Get();
        Image* background = _background.Get();
        if (boosts.empty()) {
            SetSprite(_icon.Get(), "GameAtlas", "boostArrow");
            if (label != nullptr) label->SetEnabled(false);
            if (background != nullptr) background->SetEnabled(false);
            // The wait keeps the loop from spinning within one frame while there is nothing to
            // show.
            co_await WaitSeconds{1.0};
            continue;
        }
        if (label != nullptr) label->SetEnabled(true);
        if (background != nullptr) background->SetEnabled(true);
        for (const auto& booster : boosts) {
            SetIcon(*booster);
            // Drops the previous boost's timer first, so that two timers don't write different
            // times into the same label.
            _disposableTimer = {};
            // The timer holds the label and the boost weakly: it keeps neither alive, and a tick
            // after either has gone changes nothing.
            Weak<Text> weakLabel = _label;
            std::weak_ptr<Booster> shown = booster;
            _disposableTimer = Interval(
                1.0,
                [weakLabel, shown](std::int64_t) {
                    const auto b = shown.lock();
                    if (Text* l = weakLabel.Get(); l != nullptr && b) l->text = b->TimeLeftString();
                },
                TimerOptions{TimeMode::Unscaled, true, &Object(), true});
            if (Image* icon = _icon.Get()) {
                Fade(*icon, 1, _animationDuration);
                if (auto* rect = icon->Object().GetComponent<RectTransform>()) {
                    // The icon grows to 1.1 and returns to 1.0, one step after the other, while
                    // the fade to full opacity runs alongside.
                    auto pulse = MakeSequence();
                    pulse->Append(ScaleTween(*rect, 1.1f, _animationDuration));
                    pulse->Append(ScaleTween(*rect, 1.0f, _animationDuration));
                }
            }
            if (Text* l = _label.Get()) Fade(*l, 1, _animationDuration);
            co_await WaitSeconds{_switchDuration};
            // A lone boost has nothing to make way for, so it stays visible between passes.
            if (boosts.size() >= 2) {
                if (Image* icon = _icon.Get()) Fade(*icon, 0, _animationDuration);
                if (Text* l = _label.Get()) Fade(*l, 0, _animationDuration);
                co_await WaitSeconds{_animationDuration};
            }
        }
    }
}

void UIComponentBoostsButton::OpenBoostsWindow() {
    LogBoostsTap();
    // The tap is logged even when no screen manager is registered; just the window is left out.
    if (ServiceLocator::Has<ScreenManager>()) items_windows::OpenWindowBoosters(0);
}

}  // namespace bluegray

// ---- older boosts button

namespace bluegray {

void UIBoostsButton::Awake() {
    thisAnimator = Weak<Animator>(Object().GetComponent<Animator>());
}

void UIBoostsButton::OnEnable() {
    // Forgetting the boosts seen before makes the first check treat those active now as new, which
    // sets the sprites and containers again.
    visibleBoosts.clear();
    StartRoutine(IChecks());
}

// The first check comes a moment after enabling, then one a second; it ends when the button is
// disabled.
Routine UIBoostsButton::IChecks() {
    co_await WaitSeconds{0.001};
    for (;;) {
        CheckForBoosters();
        co_await WaitSeconds{1.0};
    }
}

// Compares boosts by pointer, so a new object for the same boost counts as a change, while a
// different order alone doesn't. New boosts are appended to visibleBoosts during the walk. If the
// list was [A, B] and A is gone, nothing is appended, but one current boost against two visible
// ones still sets `changed`. If B replaced A, appending B sets it.
void UIBoostsButton::checkNormalBoosters() {
    const auto& boosts = UIComponentBoostsButton::Boosters();
    changed = false;
    std::vector<std::shared_ptr<Booster>> current;
    for (const auto& booster : boosts) {
        if (booster->Expired()) continue;
        current.push_back(booster);
        if (std::find(visibleBoosts.begin(), visibleBoosts.end(), booster) == visibleBoosts.end()) {
            visibleBoosts.push_back(booster);
            changed = true;
        }
    }
    if (current.size() != visibleBoosts.size()) changed = true;
    if (changed) {
        // The old index may not fit the new list, so the display starts again from the first
        // boost.
        shownBoost = 0;
        visibleBoosts = std::move(current);
    }
}

// Either target may be null: ShowNext passes just the hidden sprite, while CheckForBoosters passes
// the current and the next one.
void UIBoostsButton::SetSprites(const Booster& booster, WidgetSprite* first, WidgetSprite* both) {
    const auto set = [](WidgetSprite* sprite, const std::string& atlas, const std::string& name) {
        if (sprite == nullptr) return;
        // An empty atlas name means that the sprite keeps the atlas it has.
        if (!atlas.empty()) sprite->atlas = atlas;
        sprite->spriteName = name;
    };
    const boosts_button::Kind kind = boosts_button::KindOf(booster.BoosterName, true);
    if (kind == boosts_button::Kind::SuppliesSlot) {
        set(first, "HeroEquipmentAtlas", getSupplyIconName(booster.BoosterName));
        return;
    }
    // Castle skins and plain items pass no atlas below and rely on this one for `first`; a
    // monument replaces it with its own.
    if (first != nullptr) first->atlas = "GameItems";
    switch (kind) {
        case boosts_button::Kind::CastleSkin:
            // A skin whose item is missing keeps the sprites as they were.
            if (const auto sprite = boosts_button::CastleSkinIcon()) {
                set(first, {}, sprite->name);
                set(both, {}, sprite->name);
            }
            break;
        case boosts_button::Kind::Monument:
            if (const auto sprite = boosts_button::MonumentIcon(booster.BoosterName)) {
                set(first, sprite->atlas, sprite->name);
                set(both, sprite->atlas, sprite->name);
            }
            break;
        default:
            set(first, {}, booster.BoosterName);
            set(both, {}, booster.BoosterName);
            break;
    }
}

// One step of the once-a-second check, and the order matters: checkNormalBoosters sets `changed`
// and the list that the rest reads. A change redraws from the first boost; otherwise the countdown
// towards the next boost goes on.
void UIBoostsButton::CheckForBoosters() {
    checkNormalBoosters();
    if (changed) {
        if (SceneObject* active = activeBoostsContainer.Get()) active->SetActive(!visibleBoosts.empty());
        if (SceneObject* none = noBoostsContainer.Get()) none->SetActive(visibleBoosts.empty());
        if (!visibleBoosts.empty()) SetSprites(*visibleBoosts.front(), currentSprite.Get(), nextSprite.Get());
        if (SceneObject* many = manyPlaceholder.Get()) many->SetActive(visibleBoosts.size() > 1);
        // The check that finds the change counts as the first second. If bufferSeconds were 5,
        // this would set 4, the fourth check after it would reach 0 and call ShowNext, and later
        // switches would come every fifth check.
        remainingSeconds = bufferSeconds - 1;
    } else if (visibleBoosts.size() > 1) {
        if (--remainingSeconds <= 0) {
            remainingSeconds = bufferSeconds;
            ShowNext();
        }
    }
    // Needed besides the branch above: when the button is enabled with no boosts, an empty list is
    // compared with an empty list, `changed` stays false and the containers would keep their
    // earlier state.
    if (visibleBoosts.empty()) {
        if (SceneObject* active = activeBoostsContainer.Get()) active->SetActive(false);
        if (SceneObject* none = noBoostsContainer.Get()) none->SetActive(true);
        return;
    }
    if (WidgetLabel* label = timerLabel.Get(); label != nullptr && shownBoost < visibleBoosts.size()) {
        label->text = visibleBoosts[shownBoost]->TimeLeftString();
    }
}

// Prepares the switch without completing it: the next picture goes into the hidden sprite and the
// animation starts, while shownBoost and the timer text stay with the old boost until
// FromAnimationAboutToSwitch. The index wraps round, so with three boosts index 2 is followed by
// 0.
void UIBoostsButton::ShowNext() {
    if (visibleBoosts.empty()) return;
    newShownBoost = (shownBoost + 1) % visibleBoosts.size();
    SetSprites(*visibleBoosts[newShownBoost], nextSprite.Get(), nullptr);
    if (Animator* animator = thisAnimator.Get()) animator->Play("ShowNext");
}

// Second half of ShowNext, which must have run before it to set newShownBoost and the next sprite.
// The current sprite takes over the next one's picture, and the label changes to the new boost's
// time at once instead of at the next check.
void UIBoostsButton::FromAnimationAboutToSwitch() {
    WidgetSprite* current = currentSprite.Get();
    if (const WidgetSprite* next = nextSprite.Get(); current != nullptr && next != nullptr) {
        current->atlas = next->atlas;
        current->spriteName = next->spriteName;
    }
    shownBoost = newShownBoost;
    // The list can be replaced by a shorter one between ShowNext and this call, so the index is
    // checked before it is used.
    if (WidgetLabel* label = timerLabel.Get(); label != nullptr && shownBoost < visibleBoosts.size()) {
        label->text = visibleBoosts[shownBoost]->TimeLeftString();
    }
}

std::string UIBoostsButton::getSupplyIconName(const std::string& boosterName) {
    return boosts_button::GetSupplyIconName(boosterName);
}

void UIBoostsButton::ShowBoostersMenu() {
    StartRoutine(IShowBoostersMenu());
}

// The tap is logged at once, but the window opens a frame later, and just if this routine is still
// running by then.
Routine UIBoostsButton::IShowBoostersMenu() {
    LogBoostsTap();
    co_await NextFrame{};
    if (ServiceLocator::Has<ScreenManager>()) items_windows::OpenWindowBoosters(0);
}

}  // namespace bluegray
