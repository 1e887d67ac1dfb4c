/*
 * Fills a store listing from a pack (price, bonus, titles, content rows) and keeps its buy button
 * and countdown in step with the pack's availability. Set does the filling; the countdown starts
 * there or in OnEnable, whichever comes when the listing is both active and has its timed pack.
 * Tick reads the time left every second and, at zero, marks the shared pack unavailable. The
 * art-bundle listing runs the base Set first and then overwrites some labels, shows its time as
 * bare seconds, presses its own close button when time is up and, for the winter promotion,
 * scrolls its rewards up and down.
 */
#include "store/ui/legacy/ui_store_iap_product.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "store/model/offered_pack.hpp"

namespace bluegray {
namespace {

struct BonusRow {
    int backEndId;
    std::string_view text;
};

// The texts end in a space because the "BonusItemsStore" term is appended to them. A pack whose id
// has no row here shows no bonus.
constexpr std::array<BonusRow, 7> kBonusTexts{{{2, "+50% "},
                                               {3, "+150% "},
                                               {6, "+200% "},
                                               {8, "+180% "},
                                               {10, "+160% "},
                                               {12, "+250% "},
                                               {13, "+300% "}}};

constexpr int kRowGrowth = 60;
constexpr int kMoreGrowth = 80;
constexpr int kSideInset = 15;

void SetLabel(const Weak<WidgetLabel>& label, std::string text) {
    if (WidgetLabel* shown = label.Get()) shown->text = std::move(text);
}

void Show(const Weak<SceneObject>& object, bool on) {
    if (SceneObject* shown = object.Get()) shown->SetActive(on);
}

// Ties the row's left and right edges 15 in from the grid's.
void InsetInGrid(SceneObject& row, SceneObject& grid) {
    Widget* widget = row.GetComponent<Widget>();
    if (widget == nullptr) return;
    widget->leftAnchor.target = Weak<SceneObject>(&grid);
    // The first number is the share of the grid's width, the second an offset from there: in a
    // grid 400 wide the row runs from 15 to 385.
    widget->leftAnchor.Set(0, kSideInset);
    widget->rightAnchor.target = Weak<SceneObject>(&grid);
    widget->rightAnchor.Set(1, -kSideInset);
    widget->ResetAnchors();
    widget->UpdateAnchors();
}

// The grid's children sorted by name, then laid out.
void SortAndReposition(WidgetGrid& grid) {
    std::vector<SceneObject*> children = grid.Object().Children();
    // Stable, so rows with equal names keep the order they had as children, which for the content
    // rows is the order of the pack's lines.
    std::stable_sort(children.begin(), children.end(),
                     [](const SceneObject* a, const SceneObject* b) { return a->Name() < b->Name(); });
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(i);
    grid.Reposition();
}

bool IsSubscription(const IAPStoreProduct& pack) {
    return pack.PackType == PackTypeEnum::Subscription;
}

}  // namespace

// The whole id has to be a number in the table: "6" gives "+200% ", while "7", "6b" and an empty
// id give none. The returned view points into the constant table and so stays valid.
std::optional<std::string_view> UIStoreIAPProduct::BonusText(std::string_view backEndId) {
    int id = 0;
    const auto [end, error] = std::from_chars(backEndId.data(), backEndId.data() + backEndId.size(), id);
    if (error != std::errc() || end != backEndId.data() + backEndId.size()) return std::nullopt;
    for (const BonusRow& row : kBonusTexts)
        if (row.backEndId == id) return row.text;
    return std::nullopt;
}

// Expects a freshly made listing: rows are added and the height grows on top of what is there, and
// nothing from an earlier call is removed. A null pack leaves the listing as it is.
void UIStoreIAPProduct::Set(std::shared_ptr<IAPStoreProduct> sp2, SceneObject* moreButton,
                            bool shouldUpdateSize) {
    if (!sp2) return;
    storeProduct = std::move(sp2);
    const IAPStoreProduct& pack = *storeProduct;
    SetLabel(priceLabel, pack.Price());

    // The bonus.
    const std::optional<std::string_view> bonus = BonusText(pack.ProductBackEndId);
    Show(bonusDisplay, bonus.has_value());
    if (rewardsGrid.Get() != nullptr && !IsSubscription(pack)) {
        if (bonus) SetLabel(bonusLabel, std::string(*bonus) + texts::Term("BonusItemsStore"));
        if (WidgetLabel* title = titleLabel.Get()) {
            // With a bonus the title sits 7 higher; its edges move together, so the height stays
            // 52 (83 - 31 and 90 - 38).
            title->topAnchor.absolute = bonus ? -31 : -38;
            title->bottomAnchor.absolute = bonus ? -83 : -90;
        }
    }

    // The titles.
    if (IsSubscription(pack)) {
        const std::string gold = Utils::FormatNumber(static_cast<std::int64_t>(pack.GoldAmount));
        // Both factors are widened before multiplying: 100,000,000 gold for 30 days makes
        // 3,000,000,000, more than a signed 32-bit number holds.
        const std::string total = Utils::FormatNumber(static_cast<std::int64_t>(pack.GoldAmount) *
                                                      static_cast<std::int64_t>(pack.DaysSubscription));
        SetLabel(titleLabel, Utils::ReplaceAll(texts::Term("SubscriptionPackTitle1"), "{DAILY_GOLD}", gold));
        // The text keys are built from the pack: a SpecialTitle "X" looks up "XTease" here and
        // "XTitle" below.
        SetLabel(subscriptionTitleLabel, texts::Term(pack.SpecialTitle + "Tease"));
        SetLabel(expirationLabel, texts::Term(pack.SpecialTitle + "Title"));
        std::string info = texts::Term("SubscriptionPackTitle2");
        info = Utils::ReplaceAll(info, "{DAYS}", std::to_string(pack.DaysSubscription));
        SetLabel(infoLabel, Utils::ReplaceAll(info, "{TOTAL_GOLD}", total));
    } else {
        // The name comes with the pack and not from the game's texts, so it is escaped to keep the
        // label from reading parts of it as formatting.
        SetLabel(titleLabel, Utils::EscapeWidgetText(pack.PackName));
    }

    Widget* listing = Object().GetComponent<Widget>();
    const int lines = static_cast<int>(pack.ProductOffering.size());
    if (shouldUpdateSize && listing != nullptr)
        listing->SetHeight(listing->Height() + kRowGrowth * std::min(lines, kMaxSortedRows));

    // The countdown's line shows only for a timed pack.
    if (WidgetLabel* timer = timerLabel.Get(); timer != nullptr && timer->Object().Parent() != nullptr)
        timer->Object().Parent()->SetActive(pack.HasTimer);

    // The content rows.
    WidgetGrid* sorted = rewardsGrid.Get();
    WidgetGrid* plain = trueRewardsGrid.Get();
    // The sorted grid wins when the listing has both. It stops at kMaxSortedRows rows, while the
    // plain grid takes a row for every line.
    WidgetGrid* target = sorted != nullptr ? sorted : plain;
    const SceneObject* rowTemplate = addedRewardRow.Get();
    int made = 0;
    if (target != nullptr && rowTemplate != nullptr) {
        for (const StoreProductDisplay& line : pack.ProductOffering) {
            if (sorted != nullptr && made == kMaxSortedRows) break;
            SceneObject* row = Instantiate(*rowTemplate, &target->Object());
            row->SetActive(true);
            InsetInGrid(*row, target->Object());
            // The parts are found by child name, and a template lacking one of them just leaves
            // that part out.
            if (SceneObject* name = row->Find("Name"))
                if (auto* label = name->GetComponent<WidgetLabel>()) label->text = line.displayText;
            if (SceneObject* value = row->Find("Value"))
                if (auto* label = value->GetComponent<WidgetLabel>()) label->text = line.displayAmount + " x";
            if (SceneObject* icon = row->Find("Icon"))
                if (auto* sprite = icon->GetComponent<WidgetSprite>()) sprite->spriteName = line.displayIcon;
            ++made;
        }
    }
    // Exactly kMaxSortedRows lines fit without the button; one line more brings it in, along with
    // 80 of extra height on top of the 60 for each row.
    if (sorted != nullptr && made == kMaxSortedRows && lines > kMaxSortedRows) {
        if (shouldUpdateSize && listing != nullptr) listing->SetHeight(listing->Height() + kMoreGrowth);
        if (moreButton != nullptr) {
            SceneObject* more = Instantiate(*moreButton, &sorted->Object());
            // SortAndReposition orders by name, so this name puts the button behind rows whose
            // names sort before it.
            more->SetName("ZZZZZZZ");
            more->SetActive(true);
            if (auto* label = more->GetComponentInChildren<WidgetLabel>(true)) {
                label->fontSize = 22;
                label->text = texts::Term("More");
            }
            InsetInGrid(*more, sorted->Object());
            if (Widget* widget = more->GetComponent<Widget>()) widget->SetHeight(60);
            moreButtonScript = Weak<SceneObject>(more);
        }
    }
    // Has to follow the "More" button's creation, so that the button is sorted and laid out with
    // the rows.
    if (sorted != nullptr) SortAndReposition(*sorted);

    FollowAvailability();
    // An inactive listing is left to OnEnable, which starts the countdown once the listing shows.
    if (pack.HasTimer && Object().ActiveInHierarchy()) StartCountdown();
}

std::string UIStoreIAPProduct::TimerText(std::int32_t secondsLeft) const {
    return Utils::FormatTime(static_cast<double>(secondsLeft));
}

void UIStoreIAPProduct::StartCountdown() {
    // Unscaled time keeps the seconds real when the game's time is slowed or paused. The callback
    // holds a plain this, so OnDisable has to dispose of the interval.
    countdown_ = Interval(
        1, [this](std::int64_t) { Tick(); }, TimerOptions{TimeMode::Unscaled, true, &Object(), true});
}

void UIStoreIAPProduct::Tick() {
    if (!storeProduct) return;
    // Asked afresh on each tick rather than counted down here, so a listing hidden for a while
    // resumes with the right time.
    const std::int32_t left = store::IAPStoreProductExtensions::GetTimeLeft(*storeProduct);
    SetLabel(timerLabel, TimerText(left));
    if (left >= 1) return;
    // Stopped before the rest, so the end is handled once. An OnTimeUp override must leave
    // storeProduct set, since it is used right after.
    countdown_.Dispose();
    OnTimeUp();
    storeProduct->SetIsAvailable(false);
    // Needed besides the status subscription, which updates the buy button but not the timer
    // label.
    FollowAvailability();
}

// A listing without a pack counts as unavailable. This switches the timer label itself while Set
// switches its parent, so the time is seen only for a pack that is both timed and available.
void UIStoreIAPProduct::FollowAvailability() {
    const bool available = storeProduct && storeProduct->IsAvailable();
    Show(buyButton, available);
    if (WidgetLabel* timer = timerLabel.Get()) timer->Object().SetActive(available);
}

void UIStoreIAPProduct::OnEnable() {
    if (storeProduct && storeProduct->HasTimer) StartCountdown();
    // The event is shared by all packs, hence the comparison of ids.
    status_ = IAPStoreProduct::offerStatusChanged.Subscribe([this](const std::string& productId) {
        if (storeProduct && storeProduct->ProductId == productId)
            Show(buyButton, storeProduct->IsAvailable());
    });
}

void UIStoreIAPProduct::OnDisable() {
    countdown_.Dispose();
    status_.Dispose();
}

void UIStoreIAPProduct::Update() {
    if (WidgetGrid* sorted = rewardsGrid.Get()) sorted->Reposition();
}

// ---- the art-bundle listing

void UIStoreIAPProductAssetBundle::Set(std::shared_ptr<IAPStoreProduct> sp2, SceneObject* moreButton,
                                       bool shouldUpdateSize) {
    UIStoreIAPProduct::Set(std::move(sp2), moreButton, shouldUpdateSize);
    if (!storeProduct) return;
    if (isWinterPromo) SetLabel(secondTitle, Utils::EscapeWidgetText(storeProduct->PackName));
    const std::string_view product = storeProduct->ProductId;
    // Must come after the base Set, which may have written the label from the bonus table. Only
    // the text changes; whether bonusDisplay shows was settled there by the back-end id.
    if (product == kPromotion350) SetLabel(bonusLabel, "+350% " + texts::Term("BonusItemsStore"));
    if (product == kPromotion370) SetLabel(bonusLabel, "+370% " + texts::Term("BonusItemsStore"));
    // Writes the time at once, so an inactive listing whose countdown has not started has it too.
    if (storeProduct->HasTimer)
        SetLabel(timerLabel, TimerText(store::IAPStoreProductExtensions::GetTimeLeft(*storeProduct)));
}

void UIStoreIAPProductAssetBundle::SetCloseButtonState(bool isOn) {
    if (SceneObject* close = closeButton.Get()) close->SetActive(isOn);
}

std::string UIStoreIAPProductAssetBundle::TimerText(std::int32_t secondsLeft) const {
    return std::to_string(secondsLeft);
}

// Closes the listing by the same path as a player's tap; Tick marks the pack unavailable after
// this returns.
void UIStoreIAPProductAssetBundle::OnTimeUp() {
    if (SceneObject* close = closeButton.Get()) SendWidgetClick(*close);
}

void UIStoreIAPProductAssetBundle::Start() {
    // The list's full length, 5 children of height 60 making 300. It is measured once, so children
    // added after Start do not count.
    if (const WidgetGrid* list = grid.Get())
        rewardsOffset = list->cellHeight * static_cast<float>(list->Object().Children().size());
}

// Moves one frame and turns round past either end. With rewards at 300 the lower turn is at -(300
// - 120 - 20 + 4) = -164 and the upper one at -120; the step that crosses an end is kept and the
// next one goes back. The lower turn lies below the upper one for rewards above 256.
UIStoreIAPProductAssetBundle::Scroll UIStoreIAPProductAssetBundle::WinterScrollStep(Scroll now, float rewards,
                                                                                    float deltaTime) {
    const float step = kScrollSpeed * deltaTime;
    if (!now.reverse) {
        now.offset -= step;
        if (now.offset < -(rewards - 120 - 20 + 4)) now.reverse = true;
    } else {
        now.offset += step;
        if (now.offset > -120) now.reverse = false;
    }
    return now;
}

void UIStoreIAPProductAssetBundle::Update() {
    UIStoreIAPProduct::Update();
    if (!isWinterPromo) return;
    WidgetScrollView* view = scrollView.Get();
    const Engine* engine = Engine::TryCurrent();
    if (view == nullptr || engine == nullptr) return;
    const Scroll next =
        WinterScrollStep({scrolled_, reverseScroll}, rewardsOffset, static_cast<float>(engine->DeltaTime()));
    // The view takes a relative move, so it gets the difference, while scrolled_ keeps the
    // absolute offset for the next frame.
    view->MoveRelative(0, next.offset - scrolled_);
    scrolled_ = next.offset;
    reverseScroll = next.reverse;
}

}  // namespace bluegray
