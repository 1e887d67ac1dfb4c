/*
 * Shows one alliance research with its bonus, prerequisites, start cost and countdown, and holds
 * the donation panel that the expertise modal uses too. SetDetails derives the state, chooses the
 * areas to show and passes the research to the panel's Set, which copies the donation data from
 * Game into fields that UpdateView draws. A donation button stores how many donations it stands
 * for and calls the operation; the critical results come back later and a routine plays them as
 * popups. A ticker counts down to the next donation chance and then asks for fresh data, which
 * reaches the panel through the modal and Set.
 */
#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"

#include <string>

#include <fmt/core.h>

#include "alliance/research/alliance_research_intake.hpp"
#include "alliance/research/alliance_research_operations.hpp"
#include "alliance/research/alliance_research_texts.hpp"
#include "alliance/research/ui/alliance_research_view_rules.hpp"
#include "city/ports/city_stats_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/items_windows.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::alliance_research {
namespace {

using views::Label;
using views::MakeRect;

// Without a user the rank is 0, which hides the recommend button, keeps the start button off and
// shows the label for the needed rank.
std::int32_t ResearchDetailsRank() {
    const auto& user = Game::Instance().m_User;
    return user ? user->AllianceRank : 0;
}

void ResearchDetailsToast(const char* title, const char* text) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), "_empty");
}

const char* ResearchDetailsColour(bool enough) {
    return enough ? "#FFFFFF" : "#FF0000";
}

std::string ResearchDetailsColoured(bool enough, const std::string& text) {
    return std::string("<color=") + ResearchDetailsColour(enough) + ">" + text + "</color>";
}

// The first research the alliance runs, if any.
std::shared_ptr<AllianceResearch> ResearchRunning() {
    for (const auto& [type, research] : Game::Instance().AllianceResearchDefinitions) {
        if (research && research->Player.ResearchInProgress) return research;
    }
    return nullptr;
}

// An expertise needs the points in the activation data of its current level, a research those in
// the requirements of its next level. Missing data gives 0, which UpdateView treats as complete,
// so the donation buttons are switched off.
std::int32_t RequiredPoints(const AllianceResearch& research, bool isExpertise) {
    if (isExpertise) {
        const auto& activate = research.GetCurrentExpertiseLevel().ActivateData;
        return activate ? activate->ResearchPoints : 0;
    }
    const auto& requirements = research.GetResearchNextLevel().LevelRequirements;
    return requirements ? requirements->ResearchPointsRequirements : 0;
}

// Builds a button with the caption in its upper half and the price in its lower half. The price
// label and the icon are handed back through the reference and the pointer, so the caller passes
// the panel's own fields. Without an icon pointer the price takes the plate's full width, as on
// the gold button.
ScaleButton* DonateButton(const std::string& name, SceneObject* parent, Vector2 at,
                          const std::string& caption, Weak<Text>& price, Weak<Image>* icon = nullptr) {
    auto* button = views::MakeButton<ScaleButton>(name, parent, {280, 120}, at, caption, 26);
    if (Text* label = views::Caption(button)) {
        label->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 25};
    }
    // The price is written white or pure red: on a dark plate, where both read.
    Image* plate = views::Picture("Price Plate", &button->Object(), {260, 48}, {0, -28});
    plate->color = Color{0, 0, 0, 0.6f};
    // The icon spans x -125 to -85 and the price -65 to 115, on a plate that reaches from -130 to
    // 130.
    if (icon != nullptr) {
        *icon = Weak<Image>(views::Picture("Resource", &plate->Object(), {40, 40}, {-105, 0}));
        price = Weak<Text>(Label("Price", &plate->Object(), {180, 44}, {25, 0}, 26));
    } else {
        price = Weak<Text>(Label("Price", &plate->Object(), {260, 44}, {}, 26));
    }
    return button;
}

const WidgetAtlas* DonateGameItemsAtlas() {
    ResourcesHelper* resources = FindObjectOfType<ResourcesHelper>();
    return resources != nullptr ? &resources->GameItems : nullptr;
}

// Settings and default rewards can both be absent, and the points are then 0. The value is read
// each time it is drawn, so the reward items and the result popups follow a change of the
// settings.
std::int32_t DonationResearchPoints() {
    const auto& settings = Game::Instance().AllianceResearchSettings;
    return settings && settings->AllianceDefaultRewards ? settings->AllianceDefaultRewards->ResearchPoints
                                                        : 0;
}

std::int64_t DonationLoyaltyPoints() {
    const auto& settings = Game::Instance().AllianceResearchSettings;
    return settings && settings->AllianceDefaultRewards ? settings->AllianceDefaultRewards->LoyaltyPoints : 0;
}

// What identifies the chance data the panel read: the server's amount and time, and the chances now.
std::string DonateChanceStamp() {
    // Without donation data the stamp is empty and so differs from a stamp of loaded data, which
    // has at least the two separators. The current chance amount is part of it, so a chance gained
    // with time changes the stamp even if the server's values stay the same.
    const auto& donated = Game::Instance().AllianceResearchDonated;
    if (!donated) return {};
    const auto& chance = donated->DonateChances;
    return fmt::format("{}|{}|{}", chance.UpdatedAtString(), chance.ServerChanceAmount(),
                       chance.ChanceAmount());
}

// A reward item: its icon from the template's sprite and its amount on the right.
UIAllianceResearchItemListing* DonateRewardItem(const std::string& name, SceneObject* parent, Vector2 at,
                                                const std::string& sprite) {
    SceneObject* object = MakeRect(name, parent, {150, 50}, at);
    // The transparent image makes the whole area of 150 by 50 clickable, not just the icon and the
    // amount.
    object->AddComponent<Image>()->color = Color{1, 1, 1, 0};
    auto* item = object->AddComponent<UIAllianceResearchItemListing>();
    item->_icon = Weak<Image>(views::Picture("Icon", object, {44, 44}, {-50, 0}, sprite));
    Text* amount = Label("Amount", object, {96, 50}, {25, 0}, 26);
    amount->alignment = Text::Alignment::Left;
    item->_amount = Weak<Text>(amount);
    Weak<UIAllianceResearchItemListing> self(item);
    object->AddComponent<Button>()->onClick.AddListener([self] {
        if (const UIAllianceResearchItemListing* listing = self.Get()) listing->ShowTooltip();
    });
    return item;
}

}  // namespace

// ---- Reward items

void UIAllianceResearchItemListing::Set(const std::string& amount, const std::string& titleText,
                                        const std::string& descriptionText) {
    // Takes the texts as they are given and leaves the icon and HasEnough alone. The overload for
    // costs works all of these out from the storage.
    views::SetText(_amount, amount);
    title_ = titleText;
    description_ = descriptionText;
}

// Fills a cost card from a resource id and the amount needed. An id of one to nine digits is a
// resource type; another id, or an empty one, is shown with the name and icon of the alliance
// loyalty points.
void UIAllianceResearchItemListing::Set(const std::string& resourceId, std::int64_t neededAmount) {
    // Nine digits at most keep std::stoi within a 32-bit int: the largest id accepted is
    // 999999999, below 2147483647. As the characters are checked as well, stoi has no reason to
    // throw.
    const bool numeric = !resourceId.empty() && resourceId.size() < 10 &&
                         resourceId.find_first_not_of("0123456789") == std::string::npos;
    const std::int32_t type = numeric ? std::stoi(resourceId) : 0;
    std::string sprite = "alliance_loyalty_points";
    std::string atlasName;
    std::string name = texts::Term("AllianceLoyaltyPoints");
    if (numeric) {
        name = ResourcesTypes::GetLocalizedResourceName(type);
        // Type 0 and types beyond stringId get an empty sprite name, which keeps the lookup in
        // range.
        sprite = type > 0 && static_cast<std::size_t>(type) < ResourcesTypes::stringId.size()
                     ? fmt::format("{}_l", ResourcesTypes::stringId[static_cast<std::size_t>(type)])
                     : std::string();
        if (const WidgetAtlas* atlas = DonateGameItemsAtlas()) atlasName = atlas->name;
    }
    if (Image* icon = _icon.Get()) {
        icon->spriteName = sprite;
        icon->atlasName = atlasName;
    }
    const auto& storage = Game::Instance().AllianceResearchCurrentResources;
    const auto held = storage.find(resourceId);
    // An id missing from the storage counts as 0 held. The comparison below includes equality:
    // with 200 held, a need of 200 is met and one of 201 is not.
    const std::int64_t have = held != storage.end() ? static_cast<std::int64_t>(held->second) : 0;
    HasEnough = have >= neededAmount;
    const std::string needed = Utils::FormatNumberKilo(neededAmount);
    const std::string owned = Utils::FormatNumberKilo(have);
    // What the storage lacks shows the amount held on a line of its own, under the need.
    views::SetText(_amount, HasEnough ? "<color=#008C00>" + needed + "</color>"
                                      : "<color=#CC0000>" + needed + "</color><br>/" + owned);
    title_ = Utils::EscapeRichText(name);
    description_ = needed + "/" + owned;
}

void UIAllianceResearchItemListing::ShowTooltip() const {
    // The method is const but the tooltip trigger needs an object it can change, hence the cast.
    // The texts are handed over at each click, so the tooltip shows what the last Set stored.
    TooltipTrigger* trigger = &TooltipTriggerOn(const_cast<SceneObject&>(Object()));
    trigger->SetText("TitleText", title_);
    trigger->SetText("BodyText", description_);
    trigger->ShowTooltip();
}

// Makes a card without content, so a call to Set has to follow. The card belongs to the parent
// object, and the returned pointer is good until SetResources clears the holder.
UIAllianceResearchItemListing* UIAllianceResearchItemListing::BuildCost(SceneObject& parent,
                                                                        const std::string& name, Vector2 at) {
    // A light card, so that the green and the red of the amounts stand out from it.
    SceneObject* object = MakeRect(name, &parent, {140, 150}, at);
    object->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1};
    auto* item = object->AddComponent<UIAllianceResearchItemListing>();
    item->_icon = Weak<Image>(views::Picture("Icon", object, {64, 64}, {0, 36}));
    // The icon lets clicks pass, so that they land on the card that carries the button.
    item->_icon.Get()->raycastTarget = false;
    Text* amount = Label("Amount", object, {134, 70}, {0, -36}, 24, Color{0.1f, 0.1f, 0.1f, 1});
    amount->alignment = Text::Alignment::Center;
    item->_amount = Weak<Text>(amount);
    // The tooltip stands at the card's top right and stays while the player reads the others.
    auto* trigger = object->AddComponent<TooltipTrigger>();
    trigger->options.styleName = "CleanSimpleTitle";
    trigger->options.position = TooltipPosition::Above;
    trigger->options.alignment = TooltipAlignment::End;
    trigger->options.maxTextWidth = 300;
    trigger->options.staysOpen = true;
    trigger->options.blocking = false;
    Weak<UIAllianceResearchItemListing> self(item);
    object->AddComponent<Button>()->onClick.AddListener([self] {
        if (const UIAllianceResearchItemListing* listing = self.Get()) listing->ShowTooltip();
    });
    return item;
}

void UIComponentAllianceResearchItems::Set() {
    views::SetText(_title, texts::Term("AllianceResearchReceiveDonate") + ":");
    const std::string research = Utils::FormatNumber(DonationResearchPoints());
    const std::string loyalty = Utils::FormatNumber(DonationLoyaltyPoints());
    // The research-points item counts research points and the player's item the loyalty points
    // (the alliance's item too): each item shows the reward it names.
    if (UIAllianceResearchItemListing* item = _researchPointItem.Get())
        item->Set(research, texts::Term("AllianceResearchPointsTooltipTitle"),
                  texts::Term("AllianceResearchPointsTooltipDescription"));
    if (UIAllianceResearchItemListing* item = _alliancePointItem.Get())
        item->Set(loyalty, texts::Term("IndividualLoyaltyPointsTooltipTitle"),
                  texts::Term("IndividualLoyaltyPointsTooltipDescription"));
    if (UIAllianceResearchItemListing* item = _lpItem.Get())
        item->Set(loyalty, texts::Term("AllianceLoyaltyPointsTooltipTitle"),
                  texts::Term("AllianceLoyaltyPointsTooltipDescription"));
}

// ---- Result popups

void UICriticalDonationAnimation::SetCritical(std::int32_t critical) {
    // The factor is widened to 64 bits before the multiplication, so a large product doesn't
    // overflow an int. With 20 points per donation, a critical of 3 shows 60 and x3, while a
    // critical of 1 shows 20 and hides the multiplier.
    views::SetText(_value,
                   Utils::FormatNumber(static_cast<std::int64_t>(critical) * DonationResearchPoints()));
    views::Show(_multiplier, critical > 1);
    if (critical > 1) views::SetText(_multiplier, fmt::format("x{}", critical));
}

void UICriticalDonationAnimation::SetPlain(std::int32_t count) {
    // Shows the points of one donation with the count beside them, not the product: with 20 points
    // and a count of 4 it reads 20 (x4). A count below 2 shows the points alone. The separate
    // multiplier text is for criticals and is hidden.
    std::string value = Utils::FormatNumber(DonationResearchPoints());
    if (count >= 2) value += fmt::format(" <color=#000>(x{})</color>", count);
    views::SetText(_value, value);
    views::Show(_multiplier, false);
}

// ---- Donation panel

void UIComponentAllianceResearchDonate::Awake() {
    Weak<UIComponentAllianceResearchDonate> self(this);
    // Turns an action on the panel into a button callback that holds the panel weakly, so a press
    // after the panel is gone does nothing.
    const auto with = [self](auto action) {
        return [self, action] {
            if (UIComponentAllianceResearchDonate* panel = self.Get()) action(*panel);
        };
    };
    // UpdateView switches the gold button off just when the points are complete, so one fixed
    // toast explains it. The resource buttons can be off for lack of chances too, and TellDisabled
    // tells the two cases apart.
    if (ScaleButton* gold = _donateGoldButton.Get())
        gold->SetButtonActions(with([](auto& p) { p.PressGold(); }),
                               [] { ResearchDetailsToast("Warning", "AllianceExpertiseDonateMaxReached"); });
    if (ScaleButton* one = _donateResourcesButton.Get())
        one->SetButtonActions(with([](auto& p) {
                                  // The multiplier is stored before the call because
                                  // DonateResources checks the price with it, and
                                  // ShowDonationResult uses it later to count the donations that
                                  // were not critical.
                                  p._resourceMultiplier = 1;
                                  p.DonateResources(false);
                              }),
                              with([](auto& p) { p.TellDisabled(); }));
    if (ScaleButton* all = _donateAllResourcesButton.Get())
        all->SetButtonActions(with([](auto& p) {
                                  // The chances left at the press become the multiplier: with 4
                                  // chances the price is checked for 4 donations and the result
                                  // popups add up to 4.
                                  p._resourceMultiplier = p._chanceAmount;
                                  p.DonateResources(true);
                              }),
                              with([](auto& p) { p.TellDisabled(); }));
}

// The refresh event redraws from the fields that Set copied, so new chances or points reach the
// panel through Set and not through this subscription; the gold held is read afresh. If the panel
// is shown before its first Set, UpdateView and the ticker start return at once for lack of a
// research.
void UIComponentAllianceResearchDonate::OnEnable() {
    if (GameManager* controller = GameManager::Instance()) {
        Weak<UIComponentAllianceResearchDonate> self(this);
        refresh_ = controller->instanceEvents.OnRefreshAllianceResearch.Subscribe([self] {
            if (UIComponentAllianceResearchDonate* panel = self.Get()) panel->UpdateView();
        });
    }
    UpdateView();
    StartNextChanceTicker();
}

void UIComponentAllianceResearchDonate::OnDisable() {
    refresh_.Dispose();
    _timerObservable.Dispose();
    // Popups already on their way finish their move.
    _donationCoroutine.Stop();
}

// Disposes the previous ticker first, so repeated calls from Set don't stack several countdowns. A
// ticker runs while the chances are below the maximum, the research isn't in progress and the next
// step isn't open yet. Otherwise the label is hidden and no ticker is left.
void UIComponentAllianceResearchDonate::StartNextChanceTicker() {
    _timerObservable.Dispose();
    if (!_allianceResearch) return;
    const bool show =
        _chanceAmount < _donateMaxChances && !_allianceResearch->Player.ResearchInProgress && !CanAdvance();
    views::Show(_nextDonationLabel, show);
    if (!show) return;
    Weak<UIComponentAllianceResearchDonate> self(this);
    _timerObservable = Interval(
        1,
        [self](std::int64_t) {
            if (UIComponentAllianceResearchDonate* panel = self.Get()) panel->TickNextChance();
        },
        {.time = TimeMode::Unscaled, .tickAtStart = true, .owner = &Object(), .stopOnDisable = true});
}

void UIComponentAllianceResearchDonate::TickNextChance() {
    // The count is lowered before it is shown, so with 10 seconds left the first tick shows 9.
    // After the tick that shows 0, the next one goes on to ask for new data.
    if (_secondsLeftTillRefresh >= 1) {
        --_secondsLeftTillRefresh;
        views::SetText(_nextDonationLabel,
                       texts::Term("AllianceResearchDonationAvailableIn") + " <b>" +
                           Utils::FormatTime(static_cast<double>(_secondsLeftTillRefresh)) + "</b>");
        return;
    }
    // The chance has come: the models and the modals read the chance data again, once for this
    // chance data (asking every second would flood both while the data stays the same).
    if (refreshAsked_) return;
    // The stamp of the present data is kept with the flag. Set compares it with the stamp of the
    // data it finds and clears the flag when they differ, which opens the way for the next
    // request.
    refreshAsked_ = true;
    refreshAskedFor_ = DonateChanceStamp();
    // A refresh can come back through the modal to Set, which replaces the very ticker this method
    // is called from. The calls are therefore handed to ScheduleTask and not made directly inside
    // the tick.
    GameManager::ScheduleTask([] {
        InvokeOnRefreshAllianceResearch();
        InvokeDonationsRefresh();
    });
}

// A result can arrive after the panel is gone; the weak pointer then drops it.
std::function<void(const std::vector<std::int32_t>&)> UIComponentAllianceResearchDonate::ResultCallback() {
    Weak<UIComponentAllianceResearchDonate> self(this);
    return [self](const std::vector<std::int32_t>& criticalChances) {
        if (UIComponentAllianceResearchDonate* panel = self.Get()) panel->ShowDonationResult(criticalChances);
    };
}

// A new result cuts off the popups of the previous sequence that haven't appeared yet, and an
// inactive panel plays none. The multiplier is passed on by value, so a later press doesn't alter
// a sequence already running.
void UIComponentAllianceResearchDonate::ShowDonationResult(const std::vector<std::int32_t>& criticalChances) {
    _donationCoroutine.Stop();
    if (!Object().ActiveInHierarchy()) return;
    _donationCoroutine = StartRoutine(DonationResult(criticalChances, _resourceMultiplier));
}

// Copies the inactive template, switches the copy on and starts its flight; the caller fills in
// the text. It returns null if the template, the parent or the popup component is missing. The
// copy is destroyed when its move ends, so the pointer is not for keeping.
UICriticalDonationAnimation* UIComponentAllianceResearchDonate::MakeResultPopup() {
    const SceneObject* prefab = _animationPrefab.Get();
    SceneObject* parent = _animationParent.Get();
    if (prefab == nullptr || parent == nullptr) return nullptr;
    SceneObject* copy = Instantiate(*prefab, parent);
    copy->SetActive(true);
    auto* rect = copy->GetComponent<RectTransform>();
    if (rect != nullptr) {
        // The copy starts at the template's own place. Its flight takes 0.8 seconds and
        // DonationResult waits 1 second between popups, so one has arrived before the next sets
        // off.
        rect->anchoredPosition = {0, 190};
        // The tween works on the raw rect pointer. The link below ends it once the copy is gone,
        // for example when the panel is destroyed in mid-flight.
        Weak<SceneObject> alive(copy);
        // The popup flies to the world origin and goes.
        TweenTo([rect] { return rect->position(); }, [rect](Vector3 at) { rect->SetPosition(at); },
                Vector3{0, 0, 0}, 0.8f)
            ->SetLink([alive] { return alive.Get() != nullptr; })
            .OnComplete([alive] {
                if (SceneObject* popup = alive.Get()) Destroy(popup);
            });
    }
    auto* popup = copy->GetComponent<UICriticalDonationAnimation>();
    if (popup == nullptr) return nullptr;
    // The copy draws into its own texts, not the template's.
    for (const auto& [part, name] :
         {std::pair{&popup->_value, "Value"}, std::pair{&popup->_multiplier, "Multiplier"}}) {
        // The texts are found by the child names that Build gives them. Renaming Value or
        // Multiplier there would leave these pointers empty and the popup without its text.
        SceneObject* text = copy->Find(name);
        *part = Weak<Text>(text != nullptr ? text->GetComponent<Text>() : nullptr);
    }
    return popup;
}

// Plays one popup for each critical donation, a second apart, and then one for the remaining
// donations together. The vector is taken by value because the routine runs on after the call that
// started it; a reference could dangle after the first wait.
Routine UIComponentAllianceResearchDonate::DonationResult(std::vector<std::int32_t> criticalChances,
                                                          std::int32_t multiplier) {
    for (const std::int32_t critical : criticalChances) {
        if (UICriticalDonationAnimation* popup = MakeResultPopup()) popup->SetCritical(critical);
        co_await WaitSeconds{1};
    }
    // For 5 donations with the criticals 2 and 3, two popups come first and then a plain one that
    // counts 5 - 2 = 3. If each donation was critical, the rest is 0 and the plain popup is left
    // out.
    const auto plain = multiplier - static_cast<std::int32_t>(criticalChances.size());
    if (plain > 0)
        if (UICriticalDonationAnimation* popup = MakeResultPopup()) popup->SetPlain(plain);
}

std::vector<UICriticalDonationAnimation*> UIComponentAllianceResearchDonate::ResultPopups() const {
    std::vector<UICriticalDonationAnimation*> popups;
    const SceneObject* parent = _animationParent.Get();
    if (parent == nullptr) return popups;
    for (SceneObject* child : parent->Children()) {
        // The template sits under the same parent as its copies, so it has to be skipped to count
        // just the popups in flight.
        if (child == _animationPrefab.Get() || !child->ActiveSelf()) continue;
        if (auto* popup = child->GetComponent<UICriticalDonationAnimation>()) popups.push_back(popup);
    }
    return popups;
}

void UIComponentAllianceResearchDonate::Set(std::shared_ptr<AllianceResearch> research, bool isExpertise) {
    // Copies what the panel draws out of the game state, so it has to be called again after the
    // data changes; UpdateView alone would keep showing the old amounts. Missing donation data
    // gives zeros, and with 0 chances the resource buttons are off.
    _allianceResearch = std::move(research);
    _isExpertise = isExpertise;
    const Game& game = Game::Instance();
    const auto& donated = game.AllianceResearchDonated;
    _donateGoldCost = donated ? donated->GoldAmount : 0;
    _chanceAmount = donated ? donated->DonateChances.ChanceAmount() : 0;
    _donateMaxChances =
        game.AllianceResearchSettings ? game.AllianceResearchSettings->GetMaxDonateChances() : 0;
    _secondsLeftTillRefresh = donated ? donated->DonateChances.RemainingSeconds() : 0;
    // Lifts the one-request lock once the chance data differs from the data the request was made
    // for. While the data stays the same the lock holds, even if Set is called again.
    if (refreshAsked_ && DonateChanceStamp() != refreshAskedFor_) refreshAsked_ = false;
    if (UIComponentAllianceResearchItems* items = _donateReceiveItems.Get()) items->Set();
    if (_allianceResearch) {
        const AllianceResearch& r = *_allianceResearch;
        _currentResearchTotalPoints =
            isExpertise ? r.Player.CurrentExpertiseResearchPoints : r.Player.CurrentResearchPoints;
        // An expertise is charged at its current level, a research works towards its next one.
        // RequiredPoints makes the same distinction, so the two have to stay in step or the bar
        // and the price would belong to different levels.
        if (isExpertise) {
            _donateResourceId = r.GetCurrentExpertiseLevel().DonateResourceId;
            _donateResourcesAmount = r.GetCurrentExpertiseLevel().DonateResourceAmount;
        } else {
            _donateResourceId = r.GetResearchNextLevel().DonateResourceId;
            _donateResourcesAmount = r.GetResearchNextLevel().DonateResourceAmount;
        }
    }
    // An inactive panel just keeps the values; OnEnable draws them and starts the ticker.
    if (Object().ActiveInHierarchy()) {
        UpdateView();
        StartNextChanceTicker();
    }
}

// Picks the rule for the mode given to Set: activation for an expertise, starting for a research.
// StartNextChanceTicker drops the countdown once the answer is true.
bool UIComponentAllianceResearchDonate::CanAdvance() const {
    if (!_allianceResearch) return false;
    return _isExpertise ? CanActivateExpertise(*_allianceResearch) : CanStartResearch(*_allianceResearch);
}

void UIComponentAllianceResearchDonate::UpdateView() {
    if (!_allianceResearch) return;
    // Surplus points are cut to the requirement, so 600 of 500 reads 500/500 with a progress of 1,
    // while 350 of 500 gives 0.7. A requirement of 0 counts as complete, which also avoids a
    // division by zero.
    const std::int32_t required = RequiredPoints(*_allianceResearch, _isExpertise);
    const std::int32_t points = std::min(_currentResearchTotalPoints, required);
    progress_ =
        required > 0 ? std::min(1.0f, static_cast<float>(points) / static_cast<float>(required)) : 1.0f;
    views::SetText(_sliderDescription, Utils::FormatNumber(points) + "/" + Utils::FormatNumber(required));

    // A negative price is raised to 0 before the unsigned cast, where -1 would become 4294967295
    // and look out of reach. PressGold makes the same test again, since the gold can change
    // between drawing and pressing.
    const bool goldEnough =
        Game::Instance().m_GoldAmount >= static_cast<std::uint32_t>(std::max(0, _donateGoldCost));
    views::SetText(_goldAmount, ResearchDetailsColoured(goldEnough, Utils::FormatNumber(_donateGoldCost)));
    if (ScaleButton* gold = _donateGoldButton.Get()) gold->SetState(progress_ < 1, false);
    // The button state depends on chances and progress, not on whether the price can be paid. A
    // shortage shows as a red price, and the press then opens a window instead of donating.
    const bool resourcesOn = _chanceAmount >= 1 && progress_ < 1;
    if (ScaleButton* one = _donateResourcesButton.Get()) one->SetState(resourcesOn, false);
    if (ScaleButton* all = _donateAllResourcesButton.Get()) all->SetState(resourcesOn, false);
    views::SetText(_resAmount,
                   ResearchDetailsColoured(HasEnoughToDonate(_donateResourceId, _donateResourcesAmount, 1),
                                           Utils::FormatNumber(_donateResourcesAmount)));
    // This is the price of the donate-all button, so it covers all the chances left where the
    // single button covers one: 5 chances at 1000 each are shown as the price of 5000. The product
    // is computed in 64 bits.
    views::SetText(
        _allResAmount,
        ResearchDetailsColoured(
            HasEnoughToDonate(_donateResourceId, _donateResourcesAmount, _chanceAmount),
            Utils::FormatNumberKilo(static_cast<std::int64_t>(_chanceAmount) * _donateResourcesAmount)));
    views::SetText(_chancesAmountLabel, ChancesLabel(_chanceAmount, _donateMaxChances));
    // An id of 0 or beyond stringId has no sprite, so both icons get an empty name and no picture
    // of an earlier resource stays behind.
    const bool known = _donateResourceId > 0 &&
                       static_cast<std::size_t>(_donateResourceId) < ResourcesTypes::stringId.size();
    const std::string sprite =
        known ? fmt::format("{}_l", ResourcesTypes::stringId[static_cast<std::size_t>(_donateResourceId)])
              : std::string();
    const WidgetAtlas* atlas = DonateGameItemsAtlas();
    for (const Weak<Image>* icon : {&_donateResourceIcon, &_donateAllResourcesIcon}) {
        if (Image* image = icon->Get()) {
            image->spriteName = sprite;
            image->atlasName = atlas != nullptr ? atlas->name : std::string();
        }
    }
}

void UIComponentAllianceResearchDonate::PressGold() {
    if (!_allianceResearch) return;
    if (Game::Instance().m_GoldAmount >= static_cast<std::uint32_t>(std::max(0, _donateGoldCost))) {
        // A gold donation counts as one. Without this line the popups would use the multiplier
        // left over from an earlier press of a resource button.
        _resourceMultiplier = 1;
        AllianceResearchOperations::DonateToAlliance(_allianceResearch, ResultCallback(), _isExpertise, true,
                                                     false);
        return;
    }
    UIWindowGeneralPopup::ShowGoToStore();
}

void UIComponentAllianceResearchDonate::DonateResources(bool allChances) {
    // Needs _resourceMultiplier to be set by the button that was pressed. If the price isn't
    // covered, nothing is donated and the resources window opens for the whole amount: at a price
    // of 1000 and a multiplier of 3 it asks for 3000.
    if (!_allianceResearch || _chanceAmount <= 0) return;
    if (HasEnoughToDonate(_donateResourceId, _donateResourcesAmount, _resourceMultiplier)) {
        AllianceResearchOperations::DonateToAlliance(_allianceResearch, ResultCallback(), _isExpertise, false,
                                                     allChances);
        return;
    }
    items_windows::OpenResourcesWindow(
        _donateResourceId,
        static_cast<std::uint32_t>(std::max(0, _donateResourcesAmount * _resourceMultiplier)));
}

void UIComponentAllianceResearchDonate::TellDisabled() const {
    // Complete points are checked first, because they switch the buttons off whatever the chances
    // are. If the points aren't complete, the lack of a chance is the reason that remains.
    if (progress_ >= 1) return ResearchDetailsToast("Warning", "AllianceExpertiseDonateMaxReached");
    ResearchDetailsToast("NotEnoughDonations", "DonateNotEnoughDonations");
}

// Builds the panel under a modal's frame and returns it inactive; the modal then shows it and
// calls Set. The research and the expertise modal both use this builder, so a change of layout
// affects both.
UIComponentAllianceResearchDonate* UIComponentAllianceResearchDonate::Build(SceneObject* parent, Vector2 at) {
    SceneObject* donateObject = MakeRect("Donate", parent, {960, 560}, at);
    donateObject->SetActive(false);
    auto* donate = donateObject->AddComponent<UIComponentAllianceResearchDonate>();
    donate->_sliderDescription = Weak<Text>(Label("Progress", donateObject, {900, 50}, {0, 240}, 28));
    // The chances count is written in black or red: on a light plate.
    SceneObject* plate = &views::Picture("Chances Plate", donateObject, {600, 56}, {0, 180})->Object();
    Text* chances = Label("Chances", plate, {580, 50}, {}, 28);
    chances->color = Color{0, 0, 0, 1};
    donate->_chancesAmountLabel = Weak<Text>(chances);
    SceneObject* receive = MakeRect("Receive", donateObject, {900, 50}, {0, 120});
    auto* items = receive->AddComponent<UIComponentAllianceResearchItems>();
    Text* receiveTitle = Label("Title", receive, {360, 50}, {-270, 0}, 26);
    receiveTitle->alignment = Text::Alignment::Right;
    items->_title = Weak<Text>(receiveTitle);
    items->_researchPointItem = Weak<UIAllianceResearchItemListing>(
        DonateRewardItem("Research Points", receive, {0, 0}, "alliance_research_points"));
    items->_alliancePointItem = Weak<UIAllianceResearchItemListing>(
        DonateRewardItem("Alliance Points", receive, {160, 0}, "individual_loyalty_points"));
    items->_lpItem = Weak<UIAllianceResearchItemListing>(
        DonateRewardItem("Loyalty Points", receive, {320, 0}, "alliance_loyalty_points"));
    donate->_donateReceiveItems = Weak<UIComponentAllianceResearchItems>(items);
    // The three buttons are 280 wide at a pitch of 310. That leaves gaps of 30 and lets them span
    // -450 to 450 in a panel 960 wide.
    donate->_donateGoldButton = Weak<ScaleButton>(
        DonateButton("Donate Gold", donateObject, {-310, -20}, texts::Term("Gold"), donate->_goldAmount));
    donate->_donateResourcesButton =
        Weak<ScaleButton>(DonateButton("Donate Resources", donateObject, {0, -20}, texts::Term("Donate"),
                                       donate->_resAmount, &donate->_donateResourceIcon));
    donate->_donateAllResourcesButton = Weak<ScaleButton>(
        DonateButton("Donate All Resources", donateObject, {310, -20}, texts::Term("DonateAll"),
                     donate->_allResAmount, &donate->_donateAllResourcesIcon));
    Text* next = Label("Next Donation", donateObject, {900, 44}, {0, -110}, 26);
    // Hidden until StartNextChanceTicker finds a chance worth waiting for.
    next->Object().SetActive(false);
    donate->_nextDonationLabel = Weak<Text>(next);

    // The result popup's template: the points on a light plate, with the multiplier beside them.
    donate->_animationParent = Weak<SceneObject>(donateObject);
    SceneObject* popup = MakeRect("Donation Popup", donateObject, {300, 70}, {0, 190});
    // The template itself stays inactive. MakeResultPopup switches on the copies it makes.
    popup->SetActive(false);
    auto* popupPlate = popup->AddComponent<Image>();
    popupPlate->spriteName = "requirement_row";
    // The copies inherit this, so the plate of a flying popup doesn't catch clicks meant for the
    // buttons it passes over.
    popupPlate->raycastTarget = false;
    auto* animation = popup->AddComponent<UICriticalDonationAnimation>();
    animation->_value =
        Weak<Text>(Label("Value", popup, {200, 60}, {-40, 0}, 28, Color{0.07f, 0.07f, 0.07f, 1}));
    animation->_multiplier =
        Weak<Text>(Label("Multiplier", popup, {80, 60}, {105, 0}, 28, Color{0.7f, 0.05f, 0.05f, 1}));
    donate->_animationPrefab = Weak<SceneObject>(popup);
    return donate;
}

// ---- Details modal

void UIModalAllianceResearchDetails::Awake() {
    // Buttons without a pointer at this moment get no action, so the widgets have to be linked
    // first. The actions read _allianceResearch at the press, so switching the modal to a
    // prerequisite needs no new wiring.
    BaseScreen::Awake();
    ServiceLocator::Register<UIModalAllianceResearchDetails>(this);
    Weak<UIModalAllianceResearchDetails> self(this);
    if (ScaleButton* recommend = _recommendButton.Get())
        recommend->SetButtonActions(
            [self] {
                if (UIModalAllianceResearchDetails* modal = self.Get(); modal && modal->_allianceResearch)
                    AllianceResearchOperations::RecommendAllianceResearch(modal->_allianceResearch, false);
            },
            {});
    if (ScaleButton* start = _researchButton.Get())
        start->SetButtonActions(
            [self] {
                if (UIModalAllianceResearchDetails* modal = self.Get(); modal && modal->_allianceResearch)
                    AllianceResearchOperations::StartResearch(modal->_allianceResearch);
            },
            [] { ResearchDetailsToast("NotEnoughResources", "DonateNotEnoughResources"); });
    if (ScaleButton* info = _researchInfoButton.Get())
        info->SetButtonActions(
            [self] {
                if (UIModalAllianceResearchDetails* modal = self.Get(); modal && modal->_allianceResearch)
                    Ports::Get<CityStatsPort>().ShowAllianceResearchStats(
                        *modal->_allianceResearch, false, GetBonusEquivalent(*modal->_allianceResearch),
                        true);
            },
            {});
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIModalAllianceResearchDetails* modal = self.Get())
                if (ScreenManager* manager = modal->screenManager.Get()) manager->Hide();
        });
}

void UIModalAllianceResearchDetails::OnDestroy() {
    whileShown_ = {};
    // A modal that registered itself later keeps its entry, because the registration is removed
    // just if it still points at this one.
    if (ServiceLocator::Has<UIModalAllianceResearchDetails>() &&
        ServiceLocator::Get<UIModalAllianceResearchDetails>() == this)
        ServiceLocator::Unregister<UIModalAllianceResearchDetails>();
}

void UIModalAllianceResearchDetails::OnShow() {
    BaseScreen::OnShow();
    // Releases earlier subscriptions, so that OnShow called twice in a row doesn't lead to double
    // updates.
    whileShown_ = {};
    if (GameManager* controller = GameManager::Instance()) {
        Weak<UIModalAllianceResearchDetails> self(this);
        const auto refresh = [self] {
            if (UIModalAllianceResearchDetails* modal = self.Get(); modal && modal->_allianceResearch)
                modal->SetDetails(modal->_allianceResearch);
        };
        // These two events redraw the research already shown. The change event further down brings
        // a research of its own, and the modal switches to that one.
        whileShown_[0] = controller->instanceEvents.UpdateAllianceResearchDonations.Subscribe(refresh);
        whileShown_[1] = controller->instanceEvents.OnRefreshAllianceResearch.Subscribe(refresh);
        whileShown_[2] = (controller->instanceEvents.OnChangeAllianceResearch.Subscribe(
            [self](const std::shared_ptr<AllianceResearch>& research) {
                if (UIModalAllianceResearchDetails* modal = self.Get(); modal && research)
                    modal->SetDetails(research);
            }));
    }
    if (_allianceResearch) SetDetails(_allianceResearch);
}

void UIModalAllianceResearchDetails::OnHide() {
    whileShown_ = {};
}

bool UIModalAllianceResearchDetails::CanStartResearch() const {
    // The member of the same name hides the free function inside the class, so the namespace has
    // to be spelled out.
    return _allianceResearch && alliance_research::CanStartResearch(*_allianceResearch);
}

bool UIModalAllianceResearchDetails::HasEnoughResourcesToDonate(std::int32_t multiplier) const {
    if (!_allianceResearch) return false;
    const AllianceResearchLevel& next = _allianceResearch->GetResearchNextLevel();
    return HasEnoughToDonate(next.DonateResourceId, next.DonateResourceAmount, multiplier);
}

// The pointer is taken by value because the refresh handlers pass the modal's own
// _allianceResearch: the copy keeps the research alive while the member is replaced. Null is
// ignored and the research shown before stays.
void UIModalAllianceResearchDetails::SetDetails(std::shared_ptr<AllianceResearch> research) {
    if (!research) return;
    _allianceResearch = std::move(research);
    const AllianceResearch& r = *_allianceResearch;
    _allianceResearchTotalPoints = static_cast<std::uint32_t>(std::max(0, r.Player.CurrentResearchPoints));
    _isLocked = r.GetState() == ResearchState::Locked;
    _isMaxed = r.GetState() == ResearchState::MaxLevel;
    const std::string title = Utils::EscapeRichText(r.GetResearchTitle());
    views::SetText(_title, title);
    views::SetText(_researchTitle, title);
    views::SetText(_researchDescription, Utils::EscapeRichText(r.GetResearchDescription()));
    // Reads 3/10 at level 3 of 10 and is empty for a locked research.
    views::SetText(_progressLabel, _isLocked ? std::string()
                                             : std::to_string(r.Player.CurrentLevel) + "/" +
                                                   std::to_string(r.Config.MaxLevel));
    views::Show(_lockedMark, _isLocked);
    views::Show(_stateInProgress, r.GetState() == ResearchState::InProgress);
    if (Image* icon = _researchIcon.Get()) {
        const auto [sprite, atlas] = AllianceResearchConfig::GetAllianceResearchIconAtlasPair(r.Config.Type);
        icon->spriteName = sprite;
        icon->atlasName = atlas;
    }

    const auto running = ResearchRunning();
    // The comparison is by pointer, so the shown research has to be the object held in
    // AllianceResearchDefinitions to be recognised as running.
    const bool thisRunning = running && running == _allianceResearch;
    const bool canStart = CanStartResearch();
    const auto& recommended = Game::Instance().RecommendedResearch;
    const bool isRecommended = recommended && recommended->Type == r.Config.Type;
    views::Show(_recommendButton, !_isLocked && !_isMaxed && ResearchDetailsRank() >= 4 && !isRecommended &&
                                      !thisRunning && !canStart);

    // Donations, requirements and start cost share the lower part of the frame, and their
    // conditions exclude one another. Locked shows the requirements, unlocked but not ready to
    // start shows the donations, and unlocked and ready shows the cost. At the maximum level the
    // donations and the cost both stay hidden.
    const bool donate = !_isLocked && !_isMaxed && !canStart;
    views::Show(_researchDonate, donate);
    if (donate)
        if (UIComponentAllianceResearchDonate* panel = _researchDonate.Get())
            panel->Set(_allianceResearch, false);

    // At the maximum level there is no next level to compare with, so the whole comparison is
    // hidden and its labels are not refilled.
    views::Show(_bonusesArea, !_isMaxed);
    if (!_isMaxed) {
        views::SetText(_currentLevelLabel,
                       texts::Term("Level") + " " + std::to_string(r.Player.CurrentLevel));
        views::SetText(_nextLevelLabel, std::to_string(r.Player.CurrentLevel + 1));
        const auto [current, next] = BonusValues(r);
        views::SetText(_bonusCurrentValue, current);
        views::SetText(_bonusNextValue, next);
        views::SetText(_bonusName, r.HasExpertise() || r.GetResearchNextLevel().HasBenefit
                                       ? title
                                       : Utils::EscapeRichText(GetBonusEquivalent(r)));
    }

    // The area is shown before SetInProgress runs, because the ticker started there is owned by
    // the area and stops when it is disabled.
    views::Show(_inProgressArea, running != nullptr || _isMaxed);
    SetInProgress();
    views::Show(_requirementsArea, _isLocked);
    if (_isLocked) SetRequirements();
    views::Show(_resourcesArea, canStart && !_isLocked && !thisRunning && !_isMaxed);
    if (canStart && !_isLocked && !thisRunning && !_isMaxed) SetResources();
}

void UIModalAllianceResearchDetails::SetInProgress() {
    // With nothing running the text is the one for the maximum level. If the shown research isn't
    // at its maximum, the area is hidden and the text can't be seen.
    if (ResearchRunning() == nullptr) {
        _timerObservable = {};
        views::SetText(_inProgressText, texts::Term("AllianceResearchMaxLevel"));
        return;
    }
    // The countdown of the research the alliance runs, whichever research the modal shows.
    const auto& running = Game::Instance().AllianceResearchInProgress;
    if (!running || running->ResearchExpireAt <= Clock::ServerNow()) return;
    // Rounded down to whole seconds, so with 90.7 seconds left the countdown starts at 90. The
    // ticker lowers this number by itself without reading the clock again; the next SetDetails
    // sets it anew from the server time.
    _time = static_cast<float>(
        std::chrono::floor<std::chrono::seconds>(running->ResearchExpireAt - Clock::ServerNow()).count());
    _timerObservable = {};
    SceneObject* area = _inProgressArea.Get();
    Weak<UIModalAllianceResearchDetails> self(this);
    _timerObservable = Interval(
        1,
        [self](std::int64_t) {
            UIModalAllianceResearchDetails* modal = self.Get();
            if (modal == nullptr) return;
            // The text is written before the count is lowered, so from 3 the ticks show 3, 2 and
            // 1. The tick after that ends the ticker and leaves the last text standing.
            if (modal->_time <= 0) {
                modal->_timerObservable = {};
                return;
            }
            views::SetText(modal->_inProgressText, texts::Term("AllianceResearchInProgress") + ": <br> <b>" +
                                                       Utils::FormatTime(modal->_time) + "</b>");
            modal->_time -= 1;
        },
        {.tickAtStart = true, .owner = area != nullptr ? area : &Object(), .stopOnDisable = true});
}

void UIModalAllianceResearchDetails::SetRequirements() {
    SceneObject* holder = _requirementHolder.Get();
    if (holder == nullptr || !_allianceResearch) return;
    for (SceneObject* child : holder->Children()) DestroyImmediate(child);
    const AllianceResearch& r = *_allianceResearch;
    const auto& levels = r.Config.Levels;
    // Levels is indexed by the current level, so at level 2 the prerequisites come from levels[2],
    // the third entry. Past the end there is nothing to list, and the holder stays empty.
    const auto index = static_cast<std::size_t>(std::max(0, r.Player.CurrentLevel));
    if (index >= levels.size()) return;
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    float y = 0;
    for (const auto& [type, level] : levels[index].PrerequisitesRequirements) {
        const auto found = definitions.find(type);
        const std::shared_ptr<AllianceResearch> prerequisite =
            found != definitions.end() ? found->second : nullptr;
        // Prerequisites already met are left out: a need of level 3 is listed at level 2 and
        // dropped at level 3. One without a definition counts as unmet and is listed under its
        // type name.
        if (prerequisite && prerequisite->Player.CurrentLevel >= level) continue;
        const std::string name =
            prerequisite ? prerequisite->GetResearchTitle() : std::string(AllianceResearchTypeName(type));
        Button* row = views::MakeButton(
            "Requirement " + std::string(AllianceResearchTypeName(type)), holder, {800, 70}, {0, y},
            Utils::EscapeRichText(name) + " " + texts::Term("Level") + " " + Utils::FormatNumber(level), 26);
        // Moves down just after a row is made, so skipped prerequisites leave no gap. Rows stand
        // at 0, -80 and -160, each 70 high.
        y -= 80;
        // Without a definition there is no research to go to, so the row gets no click action. The
        // other rows switch the modal to the prerequisite, which the captured shared pointer keeps
        // alive.
        if (!prerequisite) continue;
        Weak<UIModalAllianceResearchDetails> self(this);
        row->onClick.AddListener([self, prerequisite] {
            if (UIModalAllianceResearchDetails* modal = self.Get()) modal->SetDetails(prerequisite);
        });
    }
}

// Reads the cards from the holder's children, so the list matches what SetResources built last.
// The pointers end with the next rebuild.
std::vector<UIAllianceResearchItemListing*> UIModalAllianceResearchDetails::CostItems() const {
    std::vector<UIAllianceResearchItemListing*> items;
    if (const SceneObject* holder = _prefabHolder.Get())
        for (SceneObject* child : holder->Children())
            if (auto* item = child->GetComponent<UIAllianceResearchItemListing>()) items.push_back(item);
    return items;
}

// Rebuilds the cost cards and decides from them whether the research can be started. The old cards
// are destroyed first, because SetDetails calls this again at each refresh and the cards would
// pile up.
void UIModalAllianceResearchDetails::SetResources() {
    if (!_allianceResearch) return;
    const AllianceResearchLevel& next = _allianceResearch->GetResearchNextLevel();
    SceneObject* holder = _prefabHolder.Get();
    if (holder != nullptr)
        for (SceneObject* child : holder->Children()) DestroyImmediate(child);
    // Starts true, so a level without resource costs counts as paid for. One card that isn't
    // covered turns it false, and later cards don't turn it back.
    bool allEnough = true;
    if (next.LevelRequirements && holder != nullptr) {
        const auto& costs = next.LevelRequirements->ResourceRequirements;
        constexpr float kPitch = 150;
        // Centres the cards on the holder: three stand at -150, 0 and 150, four at -225, -75, 75
        // and 225. A card is 140 wide, so the pitch of 150 leaves a gap of 10.
        float x = -kPitch * static_cast<float>(costs.size() - 1) / 2;
        for (const auto& [id, needed] : costs) {
            UIAllianceResearchItemListing* item =
                UIAllianceResearchItemListing::BuildCost(*holder, "Cost " + id.str(), {x, 0});
            // Set works out HasEnough, so the flag has to be read after this call.
            item->Set(id, static_cast<std::int64_t>(needed));
            allEnough = allEnough && item->HasEnough;
            x += kPitch;
        }
    }
    // Starting needs the full cost, no research running in the alliance and a rank above 3. The
    // rank label below tests the same limit from the other side, so the two have to change
    // together.
    const std::int32_t rank = ResearchDetailsRank();
    if (ScaleButton* start = _researchButton.Get())
        start->SetState(allEnough && ResearchRunning() == nullptr && rank > 3, false);
    views::SetText(_researchButtonLabel, Utils::FormatTime(static_cast<double>(next.TimeToComplete)));
    views::Show(_neededRankLabel, rank < 4);
}

// The action holds the research by shared pointer until the modal is ready to receive it. Null
// opens nothing.
void UIModalAllianceResearchDetails::Open(std::shared_ptr<AllianceResearch> research) {
    if (!research) return;
    screen_opener::Open<UIModalAllianceResearchDetails>(
        kScreenName, false,
        screen_opener::StepText("SetDetails", static_cast<std::int32_t>(research->Config.Type)),
        [research](UIModalAllianceResearchDetails& modal) { modal.SetDetails(research); });
}

// The bonus, progress, requirement and resource areas start active, unlike the state areas of the
// expertise modal. SetDetails hides those that don't fit, so the modal needs a research to look
// right.
SceneObject* UIModalAllianceResearchDetails::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    SceneObject* frame = MakeRect("Frame", root, {1000, 1700}, {0, 0});
    frame->AddComponent<Image>()->spriteName = "window_background";
    auto* modal = root->AddComponent<UIModalAllianceResearchDetails>();
    modal->_title = Weak<Text>(Label("Title", frame, {760, 80}, {0, 790}, 40));
    modal->_closeButton = Weak<Button>(views::MakeButton("Close", frame, {100, 100}, {440, 790}, "X"));
    modal->_researchIcon = Weak<Image>(views::Picture("Icon", frame, {200, 200}, {-340, 600}));
    Image* inProgressMark =
        views::Picture("In Progress Mark", frame, {64, 64}, {-260, 680}, "research_in_progress");
    inProgressMark->Object().SetActive(false);
    modal->_stateInProgress = Weak<SceneObject>(&inProgressMark->Object());
    modal->_progressLabel = Weak<Text>(Label("Level", frame, {200, 50}, {-340, 470}, 28));
    Text* locked = Label("Locked", frame, {200, 50}, {-340, 410}, 28);
    locked->text = texts::Term("Locked");
    modal->_lockedMark = Weak<Text>(locked);
    modal->_researchTitle = Weak<Text>(Label("Research Title", frame, {600, 60}, {120, 660}, 34));
    modal->_researchDescription = Weak<Text>(Label("Description", frame, {600, 160}, {120, 540}, 26));

    SceneObject* bonuses = MakeRect("Bonuses", frame, {900, 180}, {0, 340});
    modal->_bonusesArea = Weak<SceneObject>(bonuses);
    modal->_bonusName = Weak<Text>(Label("Bonus Name", bonuses, {760, 50}, {0, 60}, 28));
    modal->_researchInfoButton =
        Weak<ScaleButton>(views::MakeButton<ScaleButton>("Info", bonuses, {64, 64}, {418, 60}, "i", 30));
    modal->_currentLevelLabel = Weak<Text>(Label("Current Level", bonuses, {400, 50}, {-220, 0}, 26));
    modal->_nextLevelLabel = Weak<Text>(Label("Next Level", bonuses, {400, 50}, {220, 0}, 26));
    modal->_bonusCurrentValue = Weak<Text>(Label("Current Value", bonuses, {400, 50}, {-220, -60}, 30));
    modal->_bonusNextValue = Weak<Text>(Label("Next Value", bonuses, {400, 50}, {220, -60}, 30));

    SceneObject* inProgress = MakeRect("In Progress", frame, {900, 100}, {0, 190});
    modal->_inProgressArea = Weak<SceneObject>(inProgress);
    modal->_inProgressText = Weak<Text>(Label("Text", inProgress, {900, 100}, {}, 26));

    SceneObject* requirements = MakeRect("Requirements", frame, {900, 400}, {0, -100});
    modal->_requirementsArea = Weak<SceneObject>(requirements);
    Text* requirementsTitle = Label("Title", requirements, {900, 50}, {0, 170}, 28);
    requirementsTitle->text = texts::Term("Requirements");
    modal->_requirementsText = Weak<Text>(requirementsTitle);
    modal->_requirementHolder = Weak<SceneObject>(MakeRect("Rows", requirements, {900, 300}, {0, 100}));

    SceneObject* resources = MakeRect("Resources", frame, {900, 400}, {0, -100});
    modal->_resourcesArea = Weak<SceneObject>(resources);
    modal->_prefabHolder = Weak<SceneObject>(MakeRect("Costs", resources, {900, 160}, {0, 110}));
    auto* start = views::MakeButton<ScaleButton>("Research", resources, {400, 110}, {0, -30},
                                                 views::TermKey{"Research"}, 28);
    modal->_researchButton = Weak<ScaleButton>(start);
    modal->_researchButtonLabel = Weak<Text>(Label("Time", resources, {400, 50}, {0, -115}, 26));
    Text* rank = Label("Needed Rank", resources, {800, 50}, {0, -170}, 24);
    // The rank named in the fallback text matches the limit that SetResources checks, so a change
    // of the limit has to reach this text too.
    rank->text = TermOr("AllianceResearchRankRequired", "Rank 4 required to start research");
    modal->_neededRankLabel = Weak<Text>(rank);

    auto* donate = UIComponentAllianceResearchDonate::Build(frame, {0, -200});
    modal->_researchDonate = Weak<UIComponentAllianceResearchDonate>(donate);

    auto* recommend = views::MakeButton<ScaleButton>("Recommend", frame, {400, 110}, {0, -720},
                                                     views::TermKey{"Recommend"}, 28);
    modal->_recommendButton = Weak<ScaleButton>(recommend);
    return root;
}

}  // namespace bluegray::alliance_research
