/*
 * Runs the action panel of a grind event, with a derived class that adds gold feeds and reward
 * toasts for alliances. InstallHooks registers one hook per panel kind; the hook finds or builds
 * the panel in its listing row, activates it and hands it the event through SetEvent. While the
 * panel is enabled, game manager events for points, items and gold refresh the level bar and the
 * buttons. Feeding goes out through the item use port, and its effect is drawn when the points
 * rise above lastEventPoints, not when the button is pressed. The size of the last feed stays in
 * _usedMultiplier, which scales the alliance's reward toast.
 */
#include "events/variants/grind/ui/ui_event_grind_actions.hpp"

#include "core/game/domain_module.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/game/game_manager_events.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/event_information_panel.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_custom_actions.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/variants/grind/grind_event_rules.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

using Theme = EventTheme;

constexpr float kGrindPanelHeight = 220;

void GrindToast(const std::string& title, const std::string& text, const std::string& icon) {
    // Without a notification widget the toast is dropped.
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

void GrindSetSprite(const Weak<Image>& image, const std::string& sprite) {
    if (Image* picture = image.Get()) picture->spriteName = sprite;
}

void GrindSetButtonLabel(const Weak<Text>& label, const char* key) {
    if (key != nullptr) views::SetText(label, texts::Term(key));
}

// The theme's term of a themed button label; none keeps the layout's label.
const char* GrindThemedKey(Theme theme, std::initializer_list<std::pair<Theme, const char*>> keys) {
    for (const auto& [t, key] : keys)
        if (t == theme) return key;
    return nullptr;
}

// Destroys `object` once the effect's time is over.
void GrindDestroyAfterEffect(SceneObject* object) {
    auto* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    Weak<SceneObject> weak(object);
    // The tween's target is the position the object already has, so nothing moves and it serves as
    // a timer. The handle is weak because GrindEmptyChildren may destroy the object before the
    // time is up.
    AnchorPos(*rect, rect->anchoredPosition, UIEventGrindActions::kEffectSeconds)->OnComplete([weak] {
        if (SceneObject* shown = weak.Get()) Destroy(shown);
    });
}

void GrindEmptyChildren(const Weak<SceneObject>& parent) {
    if (SceneObject* holder = parent.Get())
        for (SceneObject* child : holder->Children()) Destroy(child);
}

PlayerSide GrindPlayerSide() {
    const auto& user = Game::Instance().m_User;
    // Before a user is loaded the side is None, for which AllianceBackgroundSprite picks the North
    // picture.
    return user ? user->GetPlayerSide() : PlayerSide::None;
}

}  // namespace

void UIEventGrindCritText::Set(int no) {
    // A copy made from the template finds its own label.
    Text* text = Object().GetComponentInChildren<Text>(true);
    if (text != nullptr) text->text = fmt::format("x{}", no);
    // The template is kept inactive, so the copy has to be switched on here.
    Object().SetActive(true);
}

// ---- the player's panel

void UIEventGrindActions::Start() {
    Wire();
}

// Meant to run once per panel, since a second call would add the click listeners again. The
// handlers hold the panel weakly and do nothing once it is gone. The feed button takes two
// actions: the first feeds a token, the second shows a notice instead.
void UIEventGrindActions::Wire() {
    Weak<UIEventGrindActions> self(this);
    if (Button* info = _infoButton.Get())
        info->onClick.AddListener([self] {
            if (UIEventGrindActions* actions = self.Get()) actions->ShowEventInformation();
        });
    if (Button* background = _informationBackgroundButton.Get())
        background->onClick.AddListener([self] {
            if (UIEventGrindActions* actions = self.Get()) actions->HideInformation();
        });
    if (ScaleButton* feed = _feedButton.Get())
        feed->SetButtonActions(
            [self] {
                if (UIEventGrindActions* actions = self.Get()) actions->FeedTurkey();
            },
            [self] {
                if (UIEventGrindActions* actions = self.Get()) actions->ShowNotificationAction();
            });
}

void UIEventGrindActions::OnEnable() {
    Subscribe();
    HideInformation();
    // Effects still on screen when the panel was last hidden are removed here, so they do not
    // reappear with it.
    GrindEmptyChildren(_feedEffectParent);
    GrindEmptyChildren(_critTextParent);
}

void UIEventGrindActions::Subscribe() {
    Weak<UIEventGrindActions> self(this);
    // The subscriptions are kept in _whileEnabled, which OnDisable empties, so a hidden panel does
    // not react to points or item changes. Enabling it subscribes anew.
    _whileEnabled.push_back(GameManagerEvents::UpdateEventPoints.Subscribe([self] {
        if (UIEventGrindActions* actions = self.Get()) actions->OnEventPointsUpdated();
    }));
    _whileEnabled.push_back(GameManagerEvents::OnRefreshPlayerItems.Subscribe([self] {
        if (UIEventGrindActions* actions = self.Get()) actions->SetupFeedButton();
    }));
}

void UIEventGrindActions::OnDisable() {
    // Hidden here so that the button does not show on reopening before SetMultipleFeed has decided
    // on it again.
    views::Show(_multipleFeedButton, false);
    _whileEnabled.clear();
}

// A null event leaves the panel as it was. The part is kept as a plain pointer and not owned, so
// it must stay valid for as long as the panel may read it.
void UIEventGrindActions::SetEvent(std::shared_ptr<GameEvent> evt, const GameEventComponent* details) {
    if (!evt) return;
    _gameEvent = std::move(evt);
    _gameEventDetails = details;
    views::SetText(_informationLabel, _gameEvent->Description);
    // Cleared first so that an event without spend requirements does not keep the token of the one
    // before. The first requirement's key is the token's item id, and its value is the points per
    // token that CheckCritStatus divides by.
    _tokenItem = nullptr;
    if (!_gameEvent->SpendRequirements.empty())
        _tokenItem =
            Ports::Get<ItemCataloguePort>().GetItemConfig(_gameEvent->SpendRequirements.begin()->first);
    HideInformation();
    SetupEventLevelDetails();
    SetupFeedButton();
    // Points earned before the panel got this event become the baseline, so opening it launches no
    // effect. With 1000 points now, a later update to 1250 counts as a gain of 250.
    lastEventPoints = _gameEventDetails != nullptr ? _gameEventDetails->Points() : 0;
    views::Show(_imageEffect, _gameEvent->State() == BasicEvent::EventState::Finished &&
                                  _gameEvent->EventTheme != Theme::gettysburg);
    // The bar goes away once the last prize is reached or the event is in a state that takes no
    // tokens; the level labels are not touched here.
    views::Show(_levelBar, CanUseTokens());
}

bool UIEventGrindActions::CanUseTokens() const {
    // Both pointers are checked before the rule runs, so this can be asked before SetEvent, when
    // the answer is no.
    return _gameEvent && _gameEventDetails != nullptr &&
           grind_event::CanUseTokens(*_gameEvent, *_gameEventDetails);
}

std::int32_t UIEventGrindActions::OwnedTokens() const {
    // Without a token item the count is 0, which also closes FeedTurkey.
    return _tokenItem ? Ports::Get<ItemCataloguePort>().GetItemsNoOwned(_tokenItem->IntegerId()) : 0;
}

void UIEventGrindActions::SetupFeedButton() {
    // Without a token there is nothing to count or draw, so the button keeps its earlier state.
    if (!_tokenItem || !_gameEvent) return;
    GrindSetButtonLabel(
        _feedButtonLabel,
        GrindThemedKey(_gameEvent->EventTheme, {{Theme::ThanksGiving, "GrindThanksGivingFeedButtonTitle"},
                                                {Theme::stPatrick, "GrindstPatrickFeedButtonTitle"},
                                                {Theme::easter, "GrindEasterFeedButtonTitle"},
                                                {Theme::gettysburg, "GrindGettysburgFeedButtonTitle"}}));
    const std::int32_t count = OwnedTokens();
    SetMultipleFeed(count);
    GrindSetSprite(_tokenIcon, _tokenItem->GetIconSpriteName());
    views::SetText(_tokenCount, Utils::FormatNumber(count));
    // Needs one token in hand as well as an event that still takes them; owning tokens after the
    // last prize does not enable it.
    if (ScaleButton* feed = _feedButton.Get()) feed->SetState(count >= 1 && CanUseTokens(), false);
}

void UIEventGrindActions::SetMultipleFeed(std::int32_t itemsCount) {
    ScaleButton* button = _multipleFeedButton.Get();
    if (button == nullptr) return;
    // The offer needs an earlier single feed, noted in _canShowMultipleFeed. After one, 40 owned
    // tokens show "x40" and 250 show "x100", while a single token hides the button.
    const auto n = _tokenItem
                       ? grind_event::MultipleFeedCount(itemsCount, _canShowMultipleFeed, CanUseTokens())
                       : std::nullopt;
    button->Object().SetActive(n.has_value());
    if (!n) return;
    views::SetText(_multipleFeedAmount, "x" + Utils::FormatNumber(*n));
    Weak<UIEventGrindActions> self(this);
    // Captured by value so that a press uses the number written on the label. A change in the
    // owned tokens comes back through this method, which sets both label and action again.
    const std::int32_t tokens = *n;
    button->SetButtonActions(
        [self, tokens] {
            UIEventGrindActions* actions = self.Get();
            if (actions == nullptr || !actions->_tokenItem) return;
            Ports::Get<ItemUseListPort>().UseItem(actions->_tokenItem, tokens, {});
            actions->_usedMultiplier = tokens;
        },
        nullptr);
}

void UIEventGrindActions::FeedTurkey() {
    // The count and the event are checked again at the press, since either may have changed after
    // the button was last drawn.
    if (_tokenItem && OwnedTokens() >= 1 && CanUseTokens())
        Ports::Get<ItemUseListPort>().UseItem(_tokenItem, 1, {});
    _usedMultiplier = 1;
    // Takes effect at the next SetMultipleFeed, which an item or points refresh runs; this line
    // alone does not show the button.
    _canShowMultipleFeed = true;
}

void UIEventGrindActions::SetupEventLevelDetails() {
    if (!_gameEvent || _gameEventDetails == nullptr) return;
    const auto level = grind_event::LevelOf(*_gameEventDetails);
    // A part without prizes has no level, so the bar, labels and pictures stay as they are.
    if (!level) return;
    if (Slider* bar = _levelBar.Get()) {
        bar->minValue = 0;
        bar->maxValue = static_cast<float>(level->span);
        // Progress passes the span once the last prize is reached, so it is clamped: 350 into a
        // span of 300 fills the bar at 300. The points label below is capped the same way and
        // reads "300/300".
        bar->SetValueWithoutNotify(
            static_cast<float>(std::clamp<std::int64_t>(level->progress, 0, level->span)));
    }
    views::SetText(_levelLabel, fmt::format("{}: {}/{}", texts::Term("Level"), level->level, level->prizes));
    views::SetText(_levelPointsLabel,
                   fmt::format("{}/{}", std::min(level->progress, level->span), level->span));
    // This is the picture's level from 1 to 5, not the level in the label: reaching level 12
    // stores 3. The alliance panel reads it afterwards to choose its background.
    _eventLevel = grind_event::ArtLevel(level->level);
    const std::string sprite = grind_event::IconSprite(*_gameEvent, _eventLevel);
    GrindSetSprite(_eventIcon, sprite);
    const bool gettysburg = _gameEvent->EventTheme == Theme::gettysburg;
    views::Show(_eventIcon, !gettysburg);
    views::Show(_glowHolder, !gettysburg);
    // This theme's picture fills the panel's background, which is why the icon and its glow are
    // hidden above.
    if (gettysburg) GrindSetSprite(_fullBackground, sprite);
}

void UIEventGrindActions::OnEventPointsUpdated() {
    // The feed button is set up again because new points may reach the last prize, after which
    // tokens can no longer be fed. The members are requested again as well if the details panel
    // has custom actions.
    SetupEventLevelDetails();
    CheckCritStatus();
    SetupFeedButton();
    if (UIEventCustomActions* custom = _customActions.Get()) custom->GetEventsMembers();
}

void UIEventGrindActions::CheckCritStatus() {
    if (_gameEventDetails == nullptr || !_gameEvent) return;
    const std::int64_t points = _gameEventDetails->Points();
    if (points > lastEventPoints && !_gameEvent->SpendRequirements.empty()) {
        // The gain is turned back into a number of tokens: with 25 points per token, going from
        // 1000 to 1250 gives 10 and the text "x10". Gains that do not come from this player's
        // press count too, since just the totals are compared.
        if (const auto k = grind_event::TokensOfGain(points - lastEventPoints,
                                                     _gameEvent->SpendRequirements.begin()->second))
            LaunchGetPointsEffect(0, *k);
    }
    // Moved on after a drop or an unchanged total as well, so that the next gain is measured from
    // the latest points and is not counted twice.
    lastEventPoints = points;
}

void UIEventGrindActions::LaunchGetPointsEffect(std::int64_t /*totalPointsGained*/, std::int32_t critStatus) {
    // A gain worth one token plays the feed effect alone; from two on, the "x2" style text is
    // added. Both are copies placed under their own parents, and either is skipped when its
    // template or parent is gone.
    if (critStatus > 1) {
        const SceneObject* crit = _critTextTemplate.Get();
        if (crit != nullptr && _critTextParent.Get() != nullptr) {
            SceneObject* text = Instantiate(*crit, _critTextParent.Get());
            if (auto* shown = text->GetComponent<UIEventGrindCritText>()) shown->Set(critStatus);
            GrindDestroyAfterEffect(text);
        }
    }
    const SceneObject* effect = _feedEffectTemplate.Get();
    if (effect != nullptr && _feedEffectParent.Get() != nullptr) {
        SceneObject* shown = Instantiate(*effect, _feedEffectParent.Get());
        shown->SetActive(true);
        // Gives the copy a limited life, so that repeated feeds do not pile up under the parent.
        GrindDestroyAfterEffect(shown);
    }
}

void UIEventGrindActions::ShowNotificationAction() {
    // A reached last prize is reported before anything else, because getting more tokens would not
    // help then. In the other cases the notice names the event's token, or leaves the name blank
    // when there is none.
    if (_gameEventDetails != nullptr && _gameEventDetails->HasGotAllRewards()) {
        GrindToast(texts::Term("Notice"), texts::Term("MaxLevelReached"), "_empty");
        return;
    }
    const std::string token = _tokenItem ? _tokenItem->GetTitle() : std::string();
    GrindToast(Utils::ReplaceAll(texts::Term("GrindEventFeedNotificationTitle"), "{TOKEN_GRIND}", token),
               Utils::ReplaceAll(texts::Term("GrindEventFeedNotificationText"), "{TOKEN_GRIND}", token),
               "advisor_circle");
}

void UIEventGrindActions::ShowEventInformation() {
    if (_gameEvent) events_screens::OpenEventModalHowItWorks(_gameEvent, _gameEvent->Type, {}, "");
}

void UIEventGrindActions::ShowInformation() {
    event_information_panel::Show(_informationHolder, _infoButton);
}

void UIEventGrindActions::HideInformation() {
    event_information_panel::Hide(_informationHolder, _infoButton);
}

// ---- the alliance panel

void UIAllianceEventGrindActions::Wire() {
    // The base call connects the buttons both panels share; what follows concerns the alliance's
    // own.
    UIEventGrindActions::Wire();
    Weak<UIAllianceEventGrindActions> self(this);
    if (ScaleButton* gold = _goldFeedButton.Get())
        gold->SetButtonActions(
            [self] {
                if (UIAllianceEventGrindActions* actions = self.Get()) actions->FeedWithGold();
            },
            [self] {
                if (UIAllianceEventGrindActions* actions = self.Get())
                    actions->ShowNotificationFeedGoldAction();
            });
    if (ScaleButton* multiple = _multipleGoldFeedButton.Get())
        multiple->SetButtonActions(
            [self] {
                // No gold check is made at this press: SetMultipleBuyGold shows the button when
                // the gold covers ten tokens and hides it when it does not.
                if (UIAllianceEventGrindActions* actions = self.Get())
                    actions->BuyAndUse(grind_event::kGoldMultiplier);
            },
            nullptr);
    if (Button* rankings = _rankingsButton.Get())
        rankings->onClick.AddListener([] {
            if (ScreenManager* screens = ScreenManager::Find()) screens->Show(events_screens::MemberListing);
        });
}

void UIAllianceEventGrindActions::Subscribe() {
    // The base subscriptions are kept and added to. The item refresh without arguments updates the
    // counts, while the list version carries the ids of the changed items, from which the reward
    // toast is made.
    UIEventGrindActions::Subscribe();
    ResetUsedMultiplier();
    Weak<UIAllianceEventGrindActions> self(this);
    _whileEnabled.push_back(GameManagerEvents::OnRefreshPlayerItems.Subscribe([self] {
        if (UIAllianceEventGrindActions* actions = self.Get()) actions->SetMultipleFeed();
    }));
    _whileEnabled.push_back(GameManagerEvents::UpdateGoldAmount.Subscribe([self](std::uint32_t amount) {
        if (UIAllianceEventGrindActions* actions = self.Get()) actions->SetMultipleBuyGold(amount);
    }));
    _whileEnabled.push_back(
        GameManagerEvents::OnRefreshPlayerItemsList.Subscribe([self](const std::vector<std::string>& ids) {
            if (UIAllianceEventGrindActions* actions = self.Get()) actions->ShowCollectNotification(ids);
        }));
}

void UIAllianceEventGrindActions::OnDisable() {
    UIEventGrindActions::OnDisable();
    // Both multiple offers must be earned again after the panel has been hidden, by a single feed
    // of the matching kind. The base class hides its button but leaves its flag set.
    _canShowMultipleFeed = false;
    _canShowMultipleGoldFeed = false;
}

void UIAllianceEventGrindActions::SetEvent(std::shared_ptr<GameEvent> evt,
                                           const GameEventComponent* details) {
    // Checked here too, because the base's early return would not stop the rest from running on
    // the previous event.
    if (!evt) return;
    UIEventGrindActions::SetEvent(std::move(evt), details);
    ResetUsedMultiplier();
    // Must follow the base call, which picks the token, and precede SetupGoldFeedButton, which
    // reads this price. Without a token the price is 0, which GoldFeedAffordable refuses.
    _tokenGoldValue = _tokenItem ? Ports::Get<ItemCataloguePort>().GetItemCost(_tokenItem->IntegerId()) : 0;
    SetupGoldFeedButton();
    // The base's SetEvent may just have shown the multiple feed through SetupFeedButton, so it is
    // hidden again here. A later item, points or gold refresh can bring the two buttons back.
    views::Show(_multipleFeedButton, false);
    views::Show(_multipleGoldFeedButton, false);
    views::SetText(_commonRewardLabel, texts::Term("GrindChristmasAllianceFeedReward"));
    views::SetText(_rareRewardLabel, texts::Term("GrindChristmasGoldFeedReward"));
    if (_tokenItem) GrindSetSprite(_tokenButtonIcon, _tokenItem->GetIconSpriteName());
}

void UIAllianceEventGrindActions::SetupFeedButton() {
    UIEventGrindActions::SetupFeedButton();
    if (!_tokenItem || !_gameEvent) return;
    views::SetText(_feedAmount, "x1");
    // The base call has already applied its own themes. A theme missing from this list, such as
    // easter, gives a null key and keeps the label set there.
    GrindSetButtonLabel(_feedButtonLabel,
                        GrindThemedKey(_gameEvent->EventTheme,
                                       {{Theme::Christmas, "GrindChristmasAllianceFeedButtonTitle"},
                                        {Theme::Valentine, "GrindValentineAllianceFeedButtonTitle"},
                                        {Theme::MemorialDay, "GrindMemorialDayAllianceFeedButtonTitle"},
                                        {Theme::Veldtrek, "GrindVeldtrekAllianceFeedButtonTitle"}}));
}

void UIAllianceEventGrindActions::SetMultipleFeed() {
    // The qualified name reaches the base form that takes a count; this one fills in the tokens
    // owned now.
    UIEventGrindActions::SetMultipleFeed(OwnedTokens());
}

void UIAllianceEventGrindActions::OnEventPointsUpdated() {
    UIEventGrindActions::OnEventPointsUpdated();
    // Gold feeds end with the last prize as well, so new points can disable this button even when
    // the gold is unchanged.
    SetupGoldFeedButton();
}

void UIAllianceEventGrindActions::SetupEventLevelDetails() {
    UIEventGrindActions::SetupEventLevelDetails();
    // Repeats the base's conditions, because it may have returned without setting _eventLevel and
    // gives no sign of that.
    if (!_gameEvent || _gameEventDetails == nullptr || _gameEventDetails->Rewards.empty()) return;
    views::Show(_eventIcon, false);
    views::Show(_glowHolder, false);
    // Replaces what the base drew: the alliance panel shows its level through the background, so
    // the icon and glow stay hidden for all themes.
    GrindSetSprite(_fullBackground,
                   grind_event::AllianceBackgroundSprite(*_gameEvent, GrindPlayerSide(), _eventLevel));
}

bool UIAllianceEventGrindActions::CanUseGoldFeedButton() const {
    return _tokenItem && CanUseTokens() &&
           grind_event::GoldFeedAffordable(Game::Instance().m_GoldAmount, _tokenGoldValue, 1);
}

void UIAllianceEventGrindActions::SetupGoldFeedButton() {
    if (!_gameEvent) return;
    if (ScaleButton* gold = _goldFeedButton.Get()) gold->SetState(CanUseGoldFeedButton(), false);
    // The number after the "x" is the gold price of one token, not a count of tokens.
    views::SetText(_goldFeedAmount, "x" + Utils::FormatNumber(_tokenGoldValue));
    GrindSetButtonLabel(
        _goldFeedLabel,
        GrindThemedKey(_gameEvent->EventTheme, {{Theme::Christmas, "GrindChristmasGoldFeedButtonTitle"},
                                                {Theme::Valentine, "GrindValentineGoldFeedButtonTitle"},
                                                {Theme::MemorialDay, "GrindMemorialDayGoldFeedButtonTitle"},
                                                {Theme::Veldtrek, "GrindVeldtrekGoldFeedButtonTitle"}}));
}

void UIAllianceEventGrindActions::FeedWithGold() {
    // Checked ahead of the other conditions so that a player short of gold is sent to the store:
    // with 30 gold and a price of 50, the popup opens and nothing is bought. Without a token the
    // price is 0, so the call goes on and stops at the next check.
    if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < _tokenGoldValue) {
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    if (!CanUseGoldFeedButton()) return;
    // Set before the purchase, so that the gold update it causes can already offer the button for
    // ten.
    _canShowMultipleGoldFeed = true;
    BuyAndUse(1);
}

void UIAllianceEventGrindActions::BuyAndUse(std::int32_t tokens) {
    if (!_tokenItem) return;
    // Set before the request goes out, so that an item refresh during or after it scales the
    // reward toast by this purchase.
    _usedMultiplier = tokens;
    Weak<UIAllianceEventGrindActions> self(this);
    Ports::Get<ItemUseListPort>().BuyAndUseItem(_tokenItem, tokens, [self](bool succeeded) {
        // The answer may come after the panel is gone, so the weak handle is tested before the
        // toast is raised.
        UIAllianceEventGrindActions* actions = self.Get();
        if (succeeded && actions != nullptr) actions->ShouGoldFeedConfirmation();
    });
}

void UIAllianceEventGrindActions::ShouGoldFeedConfirmation() {
    GrindToast(texts::Term("ConfirmationGetItemTitle"),
               texts::Term("AllianceFeedWithGoldConfirmationNotification"), "_empty");
}

void UIAllianceEventGrindActions::SetMultipleBuyGold(std::uint32_t /*amount*/) {
    ScaleButton* button = _multipleGoldFeedButton.Get();
    if (button == nullptr) return;
    // The event's amount is ignored and the gold is read from the game. At a price of 50 the
    // button needs 500 gold, an earlier single gold feed and an event that still takes tokens; 499
    // gold hides it.
    const bool shown = _tokenItem && _canShowMultipleGoldFeed && CanUseTokens() &&
                       grind_event::GoldFeedAffordable(Game::Instance().m_GoldAmount, _tokenGoldValue,
                                                       grind_event::kGoldMultiplier);
    button->Object().SetActive(shown);
    if (shown)
        views::SetText(_multipleGoldFeedAmount, "x" + Utils::FormatNumber(grind_event::kGoldMultiplier));
}

void UIAllianceEventGrindActions::ShowCollectNotification(const std::vector<std::string>& changedIds) {
    if (!_gameEvent) return;
    const auto lines = grind_event::FeedRewardLines(_gameEvent->RewardItems, changedIds, _usedMultiplier);
    // Item refreshes that bring none of this event's rewards end here, so using an unrelated item
    // raises no toast.
    if (lines.empty()) return;
    if (UINotification* toasts = UINotification::Instance()) {
        RewardList rewards(lines.begin(), lines.end());
        toasts->ShowWithRewards(texts::Term("Rewards"), rewards, "_empty");
    }
}

void UIAllianceEventGrindActions::ShowNotificationFeedGoldAction() {
    // The store is offered just while tokens can still be fed, as gold is of no use after the last
    // prize; that case gets the notice below. If the event takes no tokens for another reason,
    // nothing is shown.
    if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < _tokenGoldValue && CanUseTokens()) {
        UIWindowGeneralPopup::ShowGoToStore();
    } else if (_gameEventDetails != nullptr && _gameEventDetails->HasGotAllRewards()) {
        GrindToast(texts::Term("Notice"), texts::Term("MaxLevelReached"), "_empty");
    }
}

// ---- the layout

UIEventGrindActions* UIEventGrindActions::Build(SceneObject& row, bool alliance) {
    using namespace views;
    // Under the grind row, above the prize list.
    SceneObject* bar = MakeRect(alliance ? "Alliance Grind Actions" : "Grind Actions", &row,
                                {1040, kGrindPanelHeight}, {0, -265});
    // Kept inactive while the parts are made, so that Wire and OnEnable find the handles filled in
    // when the bar is activated at the end. Wired earlier, the buttons would be missing and get no
    // actions.
    bar->SetActive(false);
    UIEventGrindActions* actions = nullptr;
    UIAllianceEventGrindActions* allianceActions = nullptr;
    if (alliance) {
        allianceActions = bar->AddComponent<UIAllianceEventGrindActions>();
        actions = allianceActions;
    } else {
        actions = bar->AddComponent<UIEventGrindActions>();
    }
    Image* background = bar->AddComponent<Image>();
    background->color = Utils::HexToColor("1E1A14");
    actions->_fullBackground = Weak<Image>(background);
    SceneObject* glow = MakeRect("Glow", bar, {110, 110}, {-460, 40});
    actions->_glowHolder = Weak<SceneObject>(glow);
    actions->_eventIcon = Weak<Image>(Picture("Event Icon", bar, {90, 90}, {-460, 40}));
    Image* effect = Picture("Image Effect", bar, {90, 90}, {-460, 40}, "event_finished_effect");
    effect->Object().SetActive(false);
    actions->_imageEffect = Weak<Image>(effect);
    actions->_infoButton = Weak<Button>(MakeButton("Info Button", bar, {60, 60}, {-460, -60}, "?", 28));

    actions->_levelLabel = Weak<Text>(Label("Level", bar, {360, 34}, {-210, 75}, 24));
    Slider* level = MakeSlider("Level Bar", bar, {360, 24}, {-210, 38});
    // The slider serves as a progress display, so the player must not be able to drag it.
    level->interactable = false;
    actions->_levelBar = Weak<Slider>(level);
    actions->_levelPointsLabel = Weak<Text>(Label("Level Points", bar, {360, 30}, {-210, 5}, 22));
    actions->_tokenIcon = Weak<Image>(Picture("Token", bar, {50, 50}, {-340, -65}));
    actions->_tokenCount = Weak<Text>(Label("Token Count", bar, {140, 34}, {-240, -65}, 24));

    auto* feed = MakeButton<ScaleButton>("Feed Button", bar, {210, 70}, {110, 55}, TermKey{"Feed"}, 26);
    actions->_feedButton = Weak<ScaleButton>(feed);
    actions->_feedButtonLabel = Weak<Text>(Caption(feed));
    SceneObject* effects = MakeRect("Feed Effects", &feed->Object(), {210, 70});
    actions->_feedEffectParent = Weak<SceneObject>(effects);
    SceneObject* crits = MakeRect("Crit Texts", bar, {120, 40}, {110, 100});
    actions->_critTextParent = Weak<SceneObject>(crits);
    // The templates sit directly under the bar and not under the effect parents, because OnEnable
    // destroys all children of those parents and would take the templates with them.
    Image* feedEffect = Picture("Feed Effect", bar, {80, 80}, {110, 55}, "grind_feed_effect");
    feedEffect->Object().SetActive(false);
    actions->_feedEffectTemplate = Weak<SceneObject>(&feedEffect->Object());
    SceneObject* critTemplate = MakeRect("Crit Text", bar, {120, 40}, {});
    auto* crit = critTemplate->AddComponent<UIEventGrindCritText>();
    crit->_text = Weak<Text>(Label("Text", critTemplate, {120, 40}, {}, 30, Color{1, 0.85f, 0.2f, 1}));
    critTemplate->SetActive(false);
    actions->_critTextTemplate = Weak<SceneObject>(critTemplate);

    auto* multiple = MakeButton<ScaleButton>("Multiple Feed Button", bar, {150, 70}, {320, 55}, "", 26);
    actions->_multipleFeedButton = Weak<ScaleButton>(multiple);
    actions->_multipleFeedAmount = Weak<Text>(Caption(multiple));
    // Starts hidden, since no feed has been made yet; SetMultipleFeed decides from then on.
    multiple->Object().SetActive(false);

    // These widgets exist on the alliance panel alone, so their handles belong to the derived
    // class and are reached through its own pointer.
    if (allianceActions != nullptr) {
        allianceActions->_feedAmount = Weak<Text>(Label("Feed Amount", bar, {80, 34}, {-30, 55}, 24));
        auto* gold = MakeButton<ScaleButton>("Gold Feed Button", bar, {210, 70}, {110, -55},
                                             TermKey{"FeedWithGold"}, 26);
        allianceActions->_goldFeedButton = Weak<ScaleButton>(gold);
        allianceActions->_goldFeedLabel = Weak<Text>(Caption(gold));
        allianceActions->_goldFeedAmount =
            Weak<Text>(Label("Gold Feed Amount", bar, {110, 34}, {-40, -55}, 24));
        auto* multipleGold =
            MakeButton<ScaleButton>("Multiple Gold Feed Button", bar, {150, 70}, {320, -55}, "", 26);
        allianceActions->_multipleGoldFeedButton = Weak<ScaleButton>(multipleGold);
        allianceActions->_multipleGoldFeedAmount = Weak<Text>(Caption(multipleGold));
        multipleGold->Object().SetActive(false);
        allianceActions->_rankingsButton =
            Weak<Button>(MakeButton("Rankings Button", bar, {110, 60}, {460, 65}, TermKey{"Rankings"}, 22));
        Text* common = Label("Common Reward", bar, {110, 30}, {460, 5}, 18);
        // Long reward texts shrink from 18 down to 10 to fit the narrow 110 wide column.
        common->enableAutoSizing = true;
        common->fontSizeMin = 10;
        common->fontSizeMax = 18;
        allianceActions->_commonRewardLabel = Weak<Text>(common);
        Text* rare = Label("Rare Reward", bar, {110, 30}, {460, -30}, 18);
        rare->enableAutoSizing = true;
        rare->fontSizeMin = 10;
        rare->fontSizeMax = 18;
        allianceActions->_rareRewardLabel = Weak<Text>(rare);
        allianceActions->_tokenButtonIcon =
            Weak<Image>(Picture("Token Button Icon", bar, {40, 40}, {460, -75}));
    }

    // The information pane over the panel, hidden until asked for.
    const event_information_panel::Parts information = event_information_panel::Build(bar, 200);
    actions->_informationBackgroundButton = information.background;
    // SetEvent writes the event's description into this label.
    actions->_informationLabel = information.label;
    actions->_informationHolder = information.holder;
    bar->SetActive(true);
    return actions;
}

void UIEventGrindActions::InstallHooks(DomainContext& context) {
    auto hook = [](bool alliance) {
        return [alliance](const UIEventDetails::KindCall& call) {
            UIEventListing* row = (alliance ? call.panel._grindAllianceEventDetailsListing
                                            : call.panel._grindEventDetailsListing)
                                      .Get();
            if (row == nullptr) return;
            // The panel is made on the first call for a row and reused after that. The search
            // includes inactive children, so a hidden panel is found and not built a second time.
            auto* actions = row->Object().GetComponentInChildren<UIEventGrindActions>(true);
            if (actions == nullptr) actions = Build(row->Object(), alliance);
            // Looked up at each call and possibly empty; OnEventPointsUpdated checks the handle
            // before using it.
            actions->_customActions = Weak<UIEventCustomActions>(
                call.panel.Object().GetComponentInChildren<UIEventCustomActions>(true));
            // Activated before the event is set, so that subscribing and the clearing in OnEnable
            // are done by the time SetEvent draws the new state.
            actions->Object().SetActive(true);
            actions->SetEvent(call.event, call.part);
        };
    };
    context.SetHook(UIEventDetails::KindHooks, UIEventDetails::KindPanel::Grind, hook(false));
    context.SetHook(UIEventDetails::KindHooks, UIEventDetails::KindPanel::AllianceGrind, hook(true));
}

}  // namespace bluegray
