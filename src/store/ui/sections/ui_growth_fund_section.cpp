/*
 * Draws a growth fund's pack offer and its milestone rows, and keeps them in step with the fund's
 * state by rebuilding the rows instead of patching them. Showing the section, a successful claim,
 * a delivered purchase and, for the monster fund, a new last-killed level lead to RefreshEvent,
 * which ends in SetRewards. Build registers a section in a two-slot table, so that a claim that
 * outlives its row can still reach the section through Find. Taps, timers and events hold weak
 * references and check them, because the row or section may be gone by the time they run.
 */
#include "store/ui/sections/ui_growth_fund_section.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_manager_events.hpp"
#include "events/ports/monster_names_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/sections/permanent_event_visits.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Non-owning, one slot per fund, indexed by SlotOf. Build fills a slot and OnDestroy empties it;
// null means the fund has no section.
UIGrowthFundSection* g_sections[2] = {nullptr, nullptr};

// City gives 0 and any other fund gives 1, so the result stays within g_sections. A third fund
// would share the slot of Monster until both this and the table are extended.
std::size_t SlotOf(store::GrowthFunds::Fund fund) {
    return fund == store::GrowthFunds::Fund::City ? 0 : 1;
}

// Without a notification widget the message is dropped.
void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

}  // namespace

// Turns a milestone's state into what the row shows. The state is read once, here, so a later
// change of progress, claim or ownership appears only after another Set.
void UIComponentPermanentEventRewardRow::Set(store::GrowthFunds::Fund fund, std::uint32_t level,
                                             std::uint32_t gold, bool claimed, bool owned) {
    using store::GrowthFunds;
    // Level and fund are kept because OnClaimButtonClicked gets no arguments and must know which
    // milestone to claim.
    _currentLevel = level;
    _fund = fund;
    // Every decision that depends on the state is made in LookOf; the rest of the method copies
    // the look onto the widgets.
    const GrowthFunds::RowLook look = GrowthFunds::LookOf(level, claimed, owned, GrowthFunds::Progress(fund));
    if (ScaleButton* claim = _claimButton.Get()) {
        claim->onClick.RemoveAllListeners();
        const Weak<UIComponentPermanentEventRewardRow> self(this);
        // Copied into strings that the lambda below can own, since look ends with this call. They
        // are term keys, translated only when the toast is shown.
        const std::string title = look.lockedTitleTerm, text = look.lockedTextTerm;
        // The first action claims; the second shows the locked texts in a toast.
        claim->SetButtonActions(
            [self] {
                if (auto* row = self.Get()) row->OnClaimButtonClicked();
            },
            [title, text] { Toast(texts::Term(title), texts::Term(text), std::string()); });
        claim->SetState(look.claimEnabled, true);
    }
    // The amount goes in after translation, so each language can place {AMOUNT} where its sentence
    // needs it.
    views::SetText(_title, Utils::ReplaceAll(texts::Term("GetGold"), "{AMOUNT}",
                                             Utils::FormatNumber(static_cast<std::int64_t>(gold))));
    if (fund == GrowthFunds::Fund::Monster) {
        // Named as the events' rows name the monster of a level, in the current event theme.
        const std::string text =
            Utils::ReplaceAll(texts::Term("DefeatMonsterLevel"), "{LEVEL}",
                              "<b>" + Utils::FormatNumber(static_cast<std::int64_t>(level)) + "</b>");
        // {MONSTER} is filled in last, on a text that already carries the level. The port takes a
        // signed level, hence the cast.
        views::SetText(_description, Utils::ReplaceAll(text, "{MONSTER}",
                                                       Ports::Get<MonsterNamesPort>().MonsterNameByLevel(
                                                           static_cast<std::int32_t>(level))));
    } else {
        views::SetText(_description,
                       Utils::ReplaceAll(texts::Term("UpgradeFortToLevel"), "{LEVEL}",
                                         Utils::FormatNumber(static_cast<std::int64_t>(level))));
    }
    const bool sibling = ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf();
    if (Image* image = _image.Get()) {
        image->spriteName = GrowthFunds::SpriteName(fund, level, sibling);
        // Only the alpha is set, so the tint of the picture stays as it was.
        image->color.a = look.imageAlpha;
    }
    if (Text* title = _title.Get()) title->color = look.titleColor;
    // Build puts the claim button and the claimed label on one spot, and the lock and the
    // checkmark on another. A look must therefore never show both of a pair, or they would
    // overlap.
    views::Show(_claimButton, look.claimShown);
    views::Show(_claimedLabel, look.claimedShown);
    views::Show(_checkmark, look.claimedShown);
    views::Show(_lock, look.lockShown);
    if (Image* background = _background.Get()) background->color = look.backgroundColor;
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = look.groupAlpha;
    // Read later by ScrollToFirstUnclaimedReward. A row that has not been through Set still counts
    // as Unavailable.
    RewardStatus = look.status;
}

// Claims in a routine that may finish after this row has been destroyed, so the row is reached
// only through a weak reference.
void UIComponentPermanentEventRewardRow::OnClaimButtonClicked() {
    if (ScaleButton* claim = _claimButton.Get()) claim->ToggleLoadingIndicator(true);
    const Weak<UIComponentPermanentEventRewardRow> self(this);
    // The lambda captures nothing and takes its values as parameters. Parameters are copied into
    // the coroutine's frame, whereas captures would live in the temporary lambda object, which is
    // gone once the routine resumes after the await.
    StartRoutine([](Weak<UIComponentPermanentEventRewardRow> row, store::GrowthFunds::Fund fund,
                    std::uint32_t level) -> Routine {
        const bool claimed = co_await store::GrowthFunds::Claim(fund, level);
        // A refresh during the wait replaces the rows, so this one may no longer exist. The
        // indicator is switched off whether the claim succeeded or not.
        if (auto* live = row.Get()) {
            if (ScaleButton* claim = live->_claimButton.Get()) claim->ToggleLoadingIndicator(false);
        }
        // A failed claim leaves the rows as they are.
        if (!claimed) co_return;
        // Looked up by fund instead of through the row, which may have been replaced meanwhile.
        // The refresh destroys the claimed row and builds it anew in its claimed state.
        if (UIGrowthFundSection* section = UIGrowthFundSection::Find(fund)) section->RefreshEvent();
    }(self, _fund, _currentLevel));
}

// Creates the widgets and keeps weak references to them; the milestone's content comes with Set.
// The level serves only to name the object here.
UIComponentPermanentEventRewardRow* UIComponentPermanentEventRewardRow::Build(SceneObject& parent,
                                                                              std::uint32_t level, float y) {
    using namespace views;
    SceneObject* root = MakeRect("Row " + std::to_string(level), &parent, {980, 150}, {0, y});
    RectTransform* rect = root->GetComponent<RectTransform>();
    // Anchored to the top centre of the parent, so y counts downwards as negative values and the
    // row keeps its place when SetRewards changes the content's height afterwards.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    Image* background = root->AddComponent<Image>();
    auto* row = root->AddComponent<UIComponentPermanentEventRewardRow>();
    row->_background = Weak<Image>(background);
    row->_canvasGroup = Weak<CanvasGroup>(root->AddComponent<CanvasGroup>());
    row->_image = Weak<Image>(Picture("Image", root, {110, 110}, {-420, 0}));
    row->_lock = Weak<Image>(Picture("Lock", root, {44, 44}, {-380, -40}));
    row->_checkmark = Weak<Image>(Picture("Checkmark", root, {44, 44}, {-380, -40}));
    const Color dark{0.12f, 0.1f, 0.08f, 1};
    row->_title = Weak<Text>(Label("Title", root, {560, 56}, {-60, 32}, 32, dark));
    row->_description = Weak<Text>(Label("Description", root, {560, 50}, {-60, -32}, 26, dark));
    row->_claimButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Claim Button", root, {240, 90}, {340, 0}, TermKey{"Claim"}));
    row->_claimedLabel = Weak<Text>(Label("Claimed", root, {240, 60}, {340, 0}, 28, dark));
    // This text is the same for each milestone, so it is written once and Set only shows or hides
    // it.
    views::SetText(row->_claimedLabel, texts::Term("MessageRewardCollectedButton"));
    return row;
}

// Null before Build and after OnDestroy, so callers must check the result.
UIGrowthFundSection* UIGrowthFundSection::Find(store::GrowthFunds::Fund fund) {
    return g_sections[SlotOf(fund)];
}

// Clears the slot only while it still points here. If a newer section of the same fund was built
// before this one was destroyed, the slot is the newer one's and must stay.
void UIGrowthFundSection::OnDestroy() {
    if (g_sections[SlotOf(_fund)] == this) g_sections[SlotOf(_fund)] = nullptr;
}

// The rows have to exist before the scroll is requested: ScrollToFirstUnclaimedReward gives up at
// once on an empty list.
void UIGrowthFundSection::OnShown() {
    store::MarkPermanentEventVisited(store::GrowthFunds::SectionName(_fund));
    RefreshEvent();
    ScrollToFirstUnclaimedReward();
    // Only the monster fund listens for changes while shown. The earlier subscription is disposed
    // first, so showing twice without hiding leaves one listener, not two.
    if (_fund == store::GrowthFunds::Fund::Monster) {
        // A kill unlocks its milestone's row at once.
        killedLevel_.Dispose();
        const Weak<UIGrowthFundSection> self(this);
        killedLevel_ = GameManagerEvents::OnRefreshLastKilledMonsterLevel.Subscribe([self] {
            if (UIGrowthFundSection* section = self.Get()) section->RefreshEvent();
        });
    }
}

// A kill while the section is hidden causes no refresh; OnShown rebuilds the rows and subscribes
// again.
void UIGrowthFundSection::OnDisable() {
    killedLevel_.Dispose();
}

void UIGrowthFundSection::ScrollToFirstUnclaimedReward() {
    // Drops a scroll still waiting, so that two openings within half a second end in one scroll.
    scrollWait_.Dispose();
    if (_rewardRows.empty()) return;
    const Weak<UIGrowthFundSection> self(this);
    scrollWait_ = After(
        0.5,
        [self] {
            UIGrowthFundSection* section = self.Get();
            if (section == nullptr) return;
            std::vector<store::ClaimedStatus> statuses;
            // The statuses are collected when the timer fires, not when it starts, because a
            // refresh in between replaces the rows. A row that is gone still adds an entry, which
            // keeps the positions equal to those in _rewardRows.
            for (const auto& row : section->_rewardRows)
                statuses.push_back(row.Get() != nullptr ? row->RewardStatus
                                                        : store::ClaimedStatus::Unavailable);
            const std::optional<std::size_t> index = store::GrowthFunds::RowToCentre(statuses);
            ScrollRectEnsureVisible* ensure = section->_ensureVisible.Get();
            // The index is used only if there is one; otherwise the row stays null and the scroll
            // position is left alone.
            UIComponentPermanentEventRewardRow* row = index ? section->_rewardRows[*index].Get() : nullptr;
            if (ensure != nullptr && row != nullptr)
                ensure->CenterOnItem(row->Object().GetComponent<RectTransform>());
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), true});
}

// Brings the offer and the rows up to date. The offer depends on ownership, while the rows are
// rebuilt in both cases.
void UIGrowthFundSection::RefreshEvent() {
    const bool owned = store::GrowthFunds::Owned(_fund);
    const bool city = _fund == store::GrowthFunds::Fund::City;
    if (owned) {
        views::SetText(_description, texts::Term(city ? "CityGrowthPack20Description2"
                                                      : "MonsterProgressPack20Description2"));
        views::Show(_buyButton, false);
        views::Show(_priceLabel, false);
    } else {
        // Emptied before the search, so a pack that is no longer offered cannot be bought from an
        // earlier refresh.
        _product.reset();
        const std::string* packId = store::GrowthFunds::PackId(_fund);
        for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
            // Takes the first pack with the fund's id. Empty entries are skipped, and a fund
            // without a pack id matches nothing.
            if (pack && packId != nullptr && pack->ProductBackEndId == *packId) {
                _product = pack;
                break;
            }
        }
        if (_product) views::SetText(_priceLabel, _product->Price());
        views::SetText(_description, texts::Term(city ? "CityGrowthPack20Description1"
                                                      : "MonsterProgressPack20Description1"));
        // Shown even when no pack was found; a tap then ends in the toast of OnBuyButtonClicked.
        views::Show(_buyButton, true);
        views::Show(_priceLabel, true);
    }
    SetRewards();
}

void UIGrowthFundSection::SetRewards() {
    RectTransform* scroller = _scroller.Get();
    if (scroller == nullptr) return;
    // Removes each child of the scroll content, so nothing but the milestone rows can be kept
    // there.
    for (SceneObject* child : scroller->Object().Children()) Destroy(child);
    _rewardRows.clear();
    const auto milestones = store::GrowthFunds::Milestones(_fund);
    const bool owned = store::GrowthFunds::Owned(_fund);
    // The first row sits half a step down and each next one a full step lower: with a step of 170
    // that is -85, -255, -425. Rows are 150 high, which leaves 20 between them.
    float y = -kRowStep * 0.5f;
    for (const auto& [level, gold] : milestones) {
        UIComponentPermanentEventRewardRow* row =
            UIComponentPermanentEventRewardRow::Build(scroller->Object(), level, y);
        row->Set(_fund, level, gold, store::GrowthFunds::IsClaimed(_fund, level), owned);
        _rewardRows.emplace_back(row);
        y -= kRowStep;
    }
    // The content's height follows the number of rows, so that the last can be scrolled into view:
    // three milestones give 510.
    scroller->sizeDelta.y = static_cast<float>(milestones.size()) * kRowStep;
}

// Only starts the purchase; AfterPackPurchase takes its outcome.
void UIGrowthFundSection::OnBuyButtonClicked() {
    if (_product) {
        store::PackPurchase::BuyPackage(_product, _buyButton);
        return;
    }
    Toast(texts::Term("PurchaseNotCompletedTitle"), texts::Term("PurchaseNotCompletedMessage"), "_empty");
}

void UIGrowthFundSection::AfterPackPurchase(bool purchased) {
    if (!purchased) return;
    // Ownership must be stored before the refresh, which reads it again to choose the texts and
    // the state of the rows.
    store::GrowthFunds::SetOwned(_fund, true);
    RefreshEvent();
}

UIGrowthFundSection* UIGrowthFundSection::Build(SceneObject& holder, store::GrowthFunds::Fund fund) {
    using namespace views;
    auto* section = holder.AddComponent<UIGrowthFundSection>();
    // OnDestroy uses this field to find its slot, so it must match the fund registered on the next
    // line.
    section->_fund = fund;
    g_sections[SlotOf(fund)] = section;
    const Color light{0.96f, 0.93f, 0.86f, 1};
    Text* description = Label("Description", &holder, {700, 90}, {}, 28, light);
    AnchorToTop(description->Object(), -70);
    // Sets x alone, so the vertical place is not disturbed.
    description->Object().GetComponent<RectTransform>()->anchoredPosition.x = -150;
    section->_description = Weak<Text>(description);
    auto* buy = MakeButton<ScaleButton>("Buy Button", &holder, {260, 90}, {}, TermKey{"Buy"});
    AnchorToTop(buy->Object(), -60);
    buy->Object().GetComponent<RectTransform>()->anchoredPosition.x = 360;
    const Weak<UIGrowthFundSection> self(section);
    buy->onClick.AddPersistentListener([self] {
        if (auto* s = self.Get()) s->OnBuyButtonClicked();
    });
    section->_buyButton = Weak<ScaleButton>(buy);
    Text* price = Label("Price", &holder, {260, 40}, {}, 26, light);
    AnchorToTop(price->Object(), -130);
    price->Object().GetComponent<RectTransform>()->anchoredPosition.x = 360;
    section->_priceLabel = Weak<Text>(price);
    ScrollRect* scroll = MakeVerticalScroll("Rewards", &holder, {1000, 1160}, {}, 1000);
    scroll->horizontal = false;
    RectTransform* frame = scroll->Object().GetComponent<RectTransform>();
    frame->anchorMin = frame->anchorMax = {0.5f, 1};
    // With the pivot on its upper edge, the frame starts 170 below the holder's top whatever its
    // height. Its 1160 show a little under seven rows of 170.
    frame->pivot = {0.5f, 1};
    frame->anchoredPosition = {0, -170};
    // SetRewards fills this content object, not the scroll frame around it.
    section->_scroller = scroll->content;
    section->_ensureVisible =
        Weak<ScrollRectEnsureVisible>(scroll->Object().AddComponent<ScrollRectEnsureVisible>());
    return section;
}

}  // namespace bluegray
