/*
 * Turns live store state into a count per tab, a red dot per tab and one exclamation flag, and
 * drives the smaller dots on sub-tabs. Update gathers facts from the game, runs the rules over
 * them, then publishes the counts and paints the dots of an open store window. The rules touch no
 * live objects: they work on the gathered facts and on the local settings that remember what was
 * seen. UpdateSubTabDots is a separate pass over the window's sections, and it also clears the
 * "new" flags that a later Update reads. The exclamation flag, the running guard and the pending
 * sub-tab retry are file-level state that Reset clears.
 */
#include "store/notifications/store_notifications.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/game/game_manager.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/subscription_record.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "store/growth/growth_funds.hpp"
#include "store/ui/sections/conversion_path_rules.hpp"
#include "store/ui/sections/ui_resource_trove_store_section.hpp"
#include "store/ui/window/store_offer_rules.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray::store {
namespace {

// The flag of the last finished computation. Update writes it and Reset clears it;
// HasExclamationMark reads it without recomputing.
bool g_exclamation = false;
// True while Update runs. Publishing the counts can reach code that calls Update or AnyActive
// again, and this turns such a nested call into an immediate return.
bool g_updating = false;

// 32-bit FNV-1a: xor the byte in, then multiply, with unsigned wraparound as part of the
// algorithm. The results end up in stored hashes, so changing a constant or the order of the two
// steps makes already seen lists look new.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps bytes of 0x80 and above from being sign-extended where char is signed,
        // which would change the hash between platforms.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The tabs in the order their dots are reset.
constexpr StoreTab kResetOrder[] = {
    StoreTab::Featured,        StoreTab::Promos,
    StoreTab::Event,           StoreTab::ConversionPath,
    StoreTab::DailyDeals,      StoreTab::Subscriptions,
    StoreTab::PermanentEvents, StoreTab::ResourcesGoldPacks,
    StoreTab::MidweekMadness,  StoreTab::VIP,
    StoreTab::BeginnerPacks,   StoreTab::WelcomeBackPacks,
    StoreTab::ChainPromo,
};

// One evaluation of the rules over one set of facts. Dots are replaced while counts are added to,
// so when two rules address the same tab the later one decides the look and both contribute to the
// count.
class Rules {
  public:
    Rules(const NotificationFacts& facts, Settings& settings) : facts_(facts), settings_(settings) {
        // Each tab starts with a hidden dot and a count of 0, so a tab whose rules stay silent is
        // still present in the result. Update then hides its old dot; a tab missing from the map
        // would keep the look it had.
        for (const StoreTab tab : kResetOrder) {
            state_.dots[tab] = {};
            state_.counts[tab] = 0;
        }
    }

    // The order matters where rules share a tab. OwnedSubscriptions must follow SubscriptionsList
    // so that its pulsing number replaces the plain small dot, and ReplacingGoldPacks then
    // overrides the dot OwnedSubscriptions may have put on ResourcesGoldPacks.
    NotificationState Run() {
        Featured();
        Promos();
        Event();
        ConversionPath();
        DailyDeals();
        SubscriptionsList();
        GrowthFunds();
        OwnedSubscriptions();
        ReplacingGoldPacks();
        ChainPromo();
        return state_;
    }

  private:
    bool Shown(StoreTab tab) const { return facts_.shownTab == tab; }
    // Replaces look and number together and leaves the tab's count alone; rules that count do so
    // separately.
    void Dot(StoreTab tab, DotLook look, std::int32_t count = 0) { state_.dots[tab] = {look, count}; }

    // Quiet while the stored value equals `value`; else stores it when the tab shows, a small
    // dot (pulsing when `exclamation`), and the flag.
    void CheckSeen(StoreTab tab, const std::string& key, std::int64_t value, std::int32_t count,
                   bool exclamation) {
        // HasKey is needed because GetInt falls back to 0: without it, a first value of 0 would
        // pass for already seen.
        if (settings_.HasKey(key) && settings_.GetInt(key, 0) == value) return;
        if (Shown(tab)) {
            settings_.SetInt(key, value);
            settings_.TrySave();
        }
        // Reached even when the value was stored just above, so the dot still shows in this pass
        // and goes quiet from the next one. With 3 stored and a value of 4, the dot returns on
        // each update until one runs with the tab shown.
        Dot(tab, exclamation ? DotLook::SmallPulse : DotLook::Small, count);
        state_.exclamation = true;
    }

    void Featured() {
        const std::string& id = facts_.featuredProductId;
        // Returning early leaves the stored id in place, so a pack that goes away and comes back
        // unchanged stays quiet.
        if (id.empty()) return;
        constexpr const char* kKey = "featuredPackNotification";
        if (settings_.HasKey(kKey) && settings_.GetString(kKey, "") == id) return;
        if (Shown(StoreTab::Featured)) {
            settings_.SetString(kKey, id);
            settings_.TrySave();
        }
        Dot(StoreTab::Featured, DotLook::Small);
        // Featured news adds to the count and does not raise the exclamation flag, unlike Promos
        // below.
        state_.counts[StoreTab::Featured] += 1;
    }

    void Promos() {
        if (facts_.promoProductIds.empty()) return;
        constexpr const char* kKey = "promoListHash";
        const std::int32_t hash = PackListHash(facts_.promoProductIds);
        // The hash depends on order, so the same packs in another order count as news too.
        if (settings_.HasKey(kKey) && settings_.GetInt(kKey, 0) == hash) return;
        if (Shown(StoreTab::Promos)) {
            settings_.SetInt(kKey, hash);
            settings_.TrySave();
        }
        Dot(StoreTab::Promos, DotLook::Exclamation);
        // No count is added here. The flag alone carries promo news to AnyActive, which is why
        // that method tests both.
        state_.exclamation = true;
    }

    void Event() {
        if (!facts_.recharge) return;
        CheckSeen(StoreTab::Event, "RechargeRewardsEvent_" + std::to_string(facts_.playerId),
                  facts_.recharge->eventId, 0, true);
        CheckSeen(StoreTab::Event, "RechargeRewardsEventDay", facts_.recharge->currentDay, 0, true);
        // Runs after both seen checks so that "!" replaces their small dot. No seen value is
        // involved: the mark stays for as long as a prize is available, even with the tab open.
        if (facts_.recharge->anyAvailable) {
            Dot(StoreTab::Event, DotLook::Exclamation);
            state_.exclamation = true;
        }
    }

    void ConversionPath() {
        if (!facts_.conversion) return;
        CheckSeen(StoreTab::ConversionPath, "ConversionPathStorePack", facts_.conversion->step, 0, true);
        // As with the recharge event, a claimable step overrides the small dot and is not silenced
        // by looking at the tab.
        if (facts_.conversion->claimable) {
            Dot(StoreTab::ConversionPath, DotLook::Exclamation);
            state_.exclamation = true;
        }
    }

    void DailyDeals() {
        // Nothing is remembered here; the dot lasts until the daily bonus is no longer available.
        if (!facts_.dailyBonusAvailable) return;
        Dot(StoreTab::DailyDeals, DotLook::SmallPulse, 1);
        state_.counts[StoreTab::DailyDeals] += 1;
    }

    void SubscriptionsList() {
        if (facts_.subscriptionProductIds.empty()) return;
        constexpr const char* kKey = "subscriptionsListHash";
        const std::int32_t hash = PackListHash(facts_.subscriptionProductIds);
        if (settings_.HasKey(kKey) && settings_.GetInt(kKey, 0) == hash) return;
        if (Shown(StoreTab::Subscriptions)) {
            settings_.SetInt(kKey, hash);
            settings_.TrySave();
        }
        Dot(StoreTab::Subscriptions, DotLook::Small);
        // Adds 1 for the list as a whole, however many subscriptions it offers. OwnedSubscriptions
        // may add more to the same count.
        state_.counts[StoreTab::Subscriptions] += 1;
    }

    void GrowthFunds() {
        if (!facts_.anyFundActive) {
            Dot(StoreTab::PermanentEvents, DotLook::SmallPulse);
            return;
        }
        std::int32_t& count = state_.counts[StoreTab::PermanentEvents];
        count += facts_.growthFundUnclaimed + facts_.monsterFundUnclaimed;
        // The branches are in order of priority. Two unclaimed city levels and one monster level
        // give a count and dot number of 3, whatever the flags say. With nothing to claim, owning
        // both funds while no trove is available hides the dot even if a "new" flag is still set.
        if (count >= 1) {
            Dot(StoreTab::PermanentEvents, DotLook::SmallPulse, count);
        } else if (facts_.ownsBothFunds && !facts_.troveAvailable) {
            Dot(StoreTab::PermanentEvents, DotLook::Hidden);
        } else if (facts_.anyFundFlag) {
            Dot(StoreTab::PermanentEvents, DotLook::Small);
        } else {
            Dot(StoreTab::PermanentEvents, DotLook::Hidden);
        }
    }

    // Auto-renewing subscriptions go to Subscriptions, the others to ResourcesGoldPacks. The dot's
    // number covers these subscriptions alone, while the tab's count also keeps earlier additions:
    // an unseen subscription list plus two auto-renewing ones gives a dot number of 2 and a count
    // of 3.
    void OwnedSubscriptions() {
        std::int32_t renewing = 0, other = 0;
        for (const bool autoRenewing : facts_.uncollectedSubscriptions) {
            const StoreTab tab = autoRenewing ? StoreTab::Subscriptions : StoreTab::ResourcesGoldPacks;
            std::int32_t& running = autoRenewing ? renewing : other;
            running += 1;
            state_.counts[tab] += 1;
            Dot(tab, DotLook::SmallPulse, running);
        }
    }

    void ReplacingGoldPacks() {
        // Leaving here keeps any dot OwnedSubscriptions set. Otherwise the number is replaced and
        // the count summed: two uncollected subscriptions and three replacing packs give a dot
        // number of 3 and a count of 5.
        if (facts_.replacingGoldPacks <= 0) return;
        Dot(StoreTab::ResourcesGoldPacks, DotLook::SmallPulse, facts_.replacingGoldPacks);
        state_.counts[StoreTab::ResourcesGoldPacks] += facts_.replacingGoldPacks;
    }

    void ChainPromo() {
        // An absent value (no active promotion) and a value of 0 both hide the dot. Several
        // claimable links still add just 1.
        if (facts_.chainPromoClaimable && *facts_.chainPromoClaimable >= 1) {
            Dot(StoreTab::ChainPromo, DotLook::SmallPulse, 1);
            state_.counts[StoreTab::ChainPromo] += 1;
        } else {
            Dot(StoreTab::ChainPromo, DotLook::Hidden);
        }
    }

    // Held by reference, so the facts must outlive this object. The temporary that Update passes
    // does, since it lives until the whole call expression ends.
    const NotificationFacts& facts_;
    Settings& settings_;
    NotificationState state_;
};

// Keeps the list's order, which PackListHash depends on. Null packs are skipped, and a section
// missing from the data gives an empty list, which the list rules treat as nothing to report.
std::vector<std::string> ProductIds(const std::map<StoreSection, PackList>& data, StoreSection section) {
    std::vector<std::string> ids;
    if (const auto found = data.find(section); found != data.end()) {
        for (const auto& pack : found->second) {
            if (pack) ids.push_back(pack->ProductId);
        }
    }
    return ids;
}

// The unclaimed milestones of an owned fund that the player has reached.
std::int32_t UnclaimedReached(GrowthFunds::Fund fund) {
    if (!GrowthFunds::Owned(fund)) return 0;
    const std::int64_t progress = GrowthFunds::Progress(fund);
    std::int32_t count = 0;
    for (const auto& [level, gold] : GrowthFunds::Milestones(fund)) {
        // A level equal to the progress counts as reached. With progress 12, milestones 5, 10 and
        // 15, and 5 already claimed, the result is 1.
        if (!GrowthFunds::IsClaimed(fund, level) && static_cast<std::int64_t>(level) <= progress) ++count;
    }
    return count;
}

// Paints one look on a dot that is already awake; both callers check HasAwakeBeenCalled first.
void ApplyDot(UIComponentRedDot& dot, const TabDot& look) {
    // A small dot holds no text, though it showed "!" before.
    if (Text* label = dot.Label(); label != nullptr && look.look != DotLook::Exclamation) label->text.clear();
    switch (look.look) {
        case DotLook::Hidden:
            dot.Hide();
            break;
        case DotLook::Small:
            dot.SetCount(look.count);
            dot.Show(std::string(), false, true);
            break;
        case DotLook::SmallPulse:
            dot.SetCount(look.count);
            dot.Show(std::string(), true, true);
            break;
        case DotLook::Exclamation:
            // SetCount is not called for this look, so the number given by the rule is not passed
            // on.
            dot.Show(std::string("!"), true, false);
            break;
    }
}

// The pending retry of UpdateSubTabDots, kept here so that Reset can dispose it.
bluegray::Subscription g_subTabWake;

}  // namespace

// Decides from the facts alone and touches no widget or flag; UpdateSubTabDots carries out the
// result. Without a matching rule the button stays and the dot is hidden.
SubTabDot SubSectionDot(SubSectionKind kind, const SubSectionFacts& facts) {
    SubTabDot shown;
    // Zero gives the default hidden dot rather than a pulsing dot with nothing to count.
    const auto counted = [&shown](std::int32_t count) {
        shown.dot = count > 0 ? TabDot{DotLook::SmallPulse, count} : TabDot{};
    };
    switch (kind) {
        case SubSectionKind::GrowthFund:
        case SubSectionKind::MonsterGrowthFund:
            // A fund that does not run loses its button, whatever else is true. An owned fund
            // shows its unclaimed levels and leaves the "new" flag untouched; the flag matters
            // just for a running fund the player does not own.
            if (!facts.fundActive) {
                shown.buttonShown = false;
            } else if (facts.owned) {
                counted(facts.unclaimedReached);
            } else if (facts.notificationFlag) {
                shown.dot = {DotLook::Small, 0};
                shown.clearFlag = true;
            }
            break;
        case SubSectionKind::ResourceTrove:
            if (!facts.troveOn) {
                shown.buttonShown = false;
            } else if (facts.notificationFlag) {
                shown.dot = {DotLook::Small, 0};
                shown.clearFlag = true;
            }
            break;
        case SubSectionKind::Resources:
            // Splits the held subscriptions by number of daily lines. Three that do not
            // auto-renew, with 1, 1 and 3 lines, give 2 here and 1 for SubscriptionsList.
            counted(static_cast<std::int32_t>(
                std::count_if(facts.uncollected.begin(), facts.uncollected.end(),
                              [](const auto& held) { return held.dailyLines == 1; })));
            break;
        case SubSectionKind::SubscriptionsList:
            counted(static_cast<std::int32_t>(
                std::count_if(facts.uncollected.begin(), facts.uncollected.end(),
                              [](const auto& held) { return !held.autoRenewing && held.dailyLines >= 2; })));
            break;
        case SubSectionKind::Other:
            break;
    }
    return shown;
}

std::int32_t PackListHash(const std::vector<std::string>& productIds) {
    std::uint32_t hash = 757602046u;
    // An empty id adds 0 but still multiplies, so its position counts: an empty list gives
    // 757602046, a list of one empty id 120301542. The arithmetic is unsigned so that it wraps
    // instead of overflowing.
    for (const std::string& id : productIds) hash = hash * 397u + (id.empty() ? 0u : Fnv1a(id));
    return static_cast<std::int32_t>(hash);
}

// Not a pure function: for the shown tab it saves seen values, so a second call with the same
// facts can return fewer dots.
NotificationState ComputeNotifications(const NotificationFacts& facts, Settings& settings) {
    return Rules(facts, settings).Run();
}

// Collects everything the rules need in one place. Without a user, controller, window or event,
// the matching fields keep their defaults.
NotificationFacts StoreNotifications::LiveFacts() {
    NotificationFacts facts;
    const Game& game = Game::Instance();
    if (game.m_User) facts.playerId = static_cast<std::int64_t>(game.m_User->Id);
    const StoreOfferFacts offerFacts = LiveOfferFacts();
    // With the store closed shownTab stays empty, so no rule can mark its news as seen.
    if (game.IsStoreVisible) {
        if (const UIWindowStore* window = ServiceLocator::Get<UIWindowStore>())
            facts.shownTab = window->CurrentTab;
    }
    if (const GameManager* controller = GameManager::Instance()) {
        if (controller->FeaturedProduct) facts.featuredProductId = controller->FeaturedProduct->ProductId;
        facts.promoProductIds = ProductIds(controller->StorePackData, StoreSection::Promos);
        facts.subscriptionProductIds = ProductIds(controller->StorePackData, StoreSection::Subscriptions);
        if (const auto gold = controller->StorePackData.find(StoreSection::GoldPacks);
            gold != controller->StorePackData.end()) {
            facts.replacingGoldPacks = static_cast<std::int32_t>(
                std::count_if(gold->second.begin(), gold->second.end(),
                              [](const auto& pack) { return pack && pack->PackToReplace != -1; }));
        }
    }
    facts.dailyBonusAvailable = game.m_IsDailyBonusAvailable;
    const EventKindsPort& kinds = Ports::Get<EventKindsPort>();
    // Finds the first event of a type in list order, skipping null entries. The pointer refers
    // into the game's own list and is used just within this method.
    const auto firstOfType = [&game](std::string_view type) -> const GameEvent* {
        for (const auto& event : game.m_GameEvents) {
            if (event && event->Type == type) return event.get();
        }
        return nullptr;
    };
    if (offers::IsStoreEventActive(offerFacts)) {
        if (const GameEvent* event = firstOfType(GameEvent::EventServerType::RechargeRewards)) {
            NotificationFacts::Recharge recharge;
            recharge.eventId = event->Id;
            recharge.currentDay = event->CurrentPrizeId;
            // Without details the event is still reported with its id and day, so the seen checks
            // work; anyAvailable simply stays false.
            if (const GameEventComponent* details = kinds.UserEventDetails(*event)) {
                recharge.anyAvailable = std::any_of(
                    details->Rewards.begin(), details->Rewards.end(), [](const GameEventPrize& prize) {
                        return prize.Claimed == GameEventPrize::ClaimedStatus::Available;
                    });
            }
            facts.recharge = recharge;
        }
    }
    if (offers::IsConversionPathActive(offerFacts)) {
        if (const auto& current = ConversionPath::Current()) {
            facts.conversion = NotificationFacts::Conversion{
                current->Step,
                ConversionPath::IsClaimable(*current, ConversionPath::Configured(current->Step))};
        }
    }
    for (const auto& [packId, record] : game.PlayerSubscriptions) {
        if (record && !record->IsCollected)
            facts.uncollectedSubscriptions.push_back(record->IsAutoRenewableSubscription());
    }
    if (offers::IsChainPromoEventActive(offerFacts)) {
        const GameEvent* chain = firstOfType(GameEvent::EventServerType::ChainPromo);
        // Missing event or details give 0 while the promotion is active; an inactive one leaves
        // the field empty.
        facts.chainPromoClaimable = chain != nullptr && kinds.UserEventDetails(*chain) != nullptr
                                        ? chain->GetClaimableRewardsCount()
                                        : 0;
    }
    facts.anyFundActive =
        offers::IsGrowthEventActive(offerFacts) || offers::IsMonsterGrowthEventActive(offerFacts);
    facts.growthFundUnclaimed = UnclaimedReached(GrowthFunds::Fund::City);
    facts.monsterFundUnclaimed = UnclaimedReached(GrowthFunds::Fund::Monster);
    facts.ownsBothFunds =
        GrowthFunds::Owned(GrowthFunds::Fund::City) && GrowthFunds::Owned(GrowthFunds::Fund::Monster);
    facts.troveAvailable = Game::IsResourceTroveAvailable();
    facts.anyFundFlag = Game::ShouldShowGrowthFundNotification ||
                        Game::ShouldShowMonsterGrowthFundNotification ||
                        Game::ShouldShowResourceTroveNotification;
    return facts;
}

void StoreNotifications::Update() {
    if (g_updating) return;
    g_updating = true;
    const NotificationState state = ComputeNotifications(LiveFacts(), Settings::Instance());
    // Set before the counts are published, so a subscriber that asks HasExclamationMark during
    // SetValue gets the flag belonging to the new counts.
    g_exclamation = state.exclamation;
    if (GameManager* controller = GameManager::Instance())
        controller->StoreTabNotificationsRX.SetValue(state.counts);
    if (Game::Instance().IsStoreVisible) {
        if (UIWindowStore* window = ServiceLocator::Get<UIWindowStore>()) {
            for (const auto& [tab, look] : state.dots) {
                // A dot not awake yet would show late, over a later hide: the next update (each
                // tab shown runs one) sets it.
                UIComponentRedDot* dot = window->TabNotification(tab);
                if (dot != nullptr && dot->HasAwakeBeenCalled()) ApplyDot(*dot, look);
            }
        }
    }
    g_updating = false;
}

// Goes through the sections of an open store window, asks SubSectionDot about each and applies the
// answer. It may hide sub-tab buttons, reset "new" flags and schedule itself again.
void StoreNotifications::UpdateSubTabDots() {
    const Game& game = Game::Instance();
    if (!game.IsStoreVisible || !ServiceLocator::Has<UIWindowStore>()) return;
    UIWindowStore* window = ServiceLocator::Get<UIWindowStore>();
    if (window == nullptr) return;
    const StoreOfferFacts offerFacts = LiveOfferFacts();
    // One object serves the whole loop. The uncollected list is filled once; fund and trove fields
    // may be left over from an earlier section, which is harmless because SubSectionDot reads them
    // just for the kinds that set them below.
    SubSectionFacts facts;
    for (const auto& [packId, record] : game.PlayerSubscriptions) {
        if (record && !record->IsCollected)
            facts.uncollected.push_back(
                {record->ProductOffering.size(), record->IsAutoRenewableSubscription()});
    }
    using Kind = UIWindowStore::SectionList::Kind;
    // A dot made just now wakes at the next frame: the dots are set again then.
    bool asleep = false;
    // Set when a removed sub-tab's section was the one on show. Leaving it waits until the loop is
    // done walking the window's sections.
    std::optional<StoreTab> lostTab;
    for (auto& [tab, lists] : window->_sections) {
        for (UIWindowStore::SectionList& list : lists) {
            Toggle* toggle = list.subTab.Get();
            // A sub-tab whose button is already inactive is skipped, so this pass can take a
            // button out but does not bring one back.
            if (toggle == nullptr || !toggle->Object().ActiveSelf()) continue;
            SubSectionKind kind = SubSectionKind::Other;
            // Points at the Game flag behind this section, so that it can be both read and cleared
            // below; it stays null for kinds without one.
            bool* flag = nullptr;
            if (list.kind == Kind::GrowthFund || list.kind == Kind::MonsterGrowthFund) {
                const bool city = list.kind == Kind::GrowthFund;
                kind = city ? SubSectionKind::GrowthFund : SubSectionKind::MonsterGrowthFund;
                const GrowthFunds::Fund fund = city ? GrowthFunds::Fund::City : GrowthFunds::Fund::Monster;
                facts.fundActive = city ? offers::IsGrowthEventActive(offerFacts)
                                        : offers::IsMonsterGrowthEventActive(offerFacts);
                facts.owned = GrowthFunds::Owned(fund);
                facts.unclaimedReached = UnclaimedReached(fund);
                flag = city ? &Game::ShouldShowGrowthFundNotification
                            : &Game::ShouldShowMonsterGrowthFundNotification;
            } else if (list.kind == Kind::ResourceTrove) {
                kind = SubSectionKind::ResourceTrove;
                facts.troveOn = UIResourceTroveStoreSection::Available();
                flag = &Game::ShouldShowResourceTroveNotification;
            } else if (list.kind == Kind::Resources) {
                kind = SubSectionKind::Resources;
            } else if (list.kind == Kind::SubscriptionsList) {
                kind = SubSectionKind::SubscriptionsList;
            }
            facts.notificationFlag = flag != nullptr && *flag;
            const SubTabDot shown = SubSectionDot(kind, facts);
            // A fund that ended or a trove no longer offered takes its sub-tab out of the row,
            // even while another sub-tab of its tab shows; the shown one gives way.
            if (!shown.buttonShown) {
                toggle->Object().SetActive(false);
                const SceneObject* section = list.object.Get();
                if (section != nullptr && section->ActiveSelf()) lostTab = tab;
            }
            UIComponentRedDot* dot = list.subTabDot.Get();
            if (dot != nullptr && dot->HasAwakeBeenCalled()) {
                ApplyDot(*dot, shown.dot);
            } else if (dot != nullptr) {
                asleep = true;
            }
            if (shown.clearFlag && flag != nullptr) {
                *flag = false;
                window->HideNotification(StoreTab::PermanentEvents);
            }
        }
    }
    if (lostTab) {
        window->LeaveSubSection(*lostTab);
        return;
    }
    // The retry runs this same method, so it repeats while a dot is still asleep and stops by
    // itself once the store is no longer visible.
    if (asleep)
        g_subTabWake = After(
            0, [] { UpdateSubTabDots(); }, TimerOptions{TimeMode::Unscaled, false, &window->Object(), true});
}

bool StoreNotifications::HasExclamationMark() {
    return g_exclamation;
}

// Has the side effects of Update: it publishes counts, repaints dots and may save seen values.
// Called from inside a running Update, it skips the recomputation and answers from the values at
// hand.
bool StoreNotifications::AnyActive() {
    Update();
    std::int64_t total = 0;
    if (const GameManager* controller = GameManager::Instance()) {
        for (const auto& [tab, count] : controller->StoreTabNotificationsRX.Value()) total += count;
    }
    // The flag is tested besides the total because promos, the recharge event and the conversion
    // path raise it without adding to a count.
    return total > 0 || offers::HasShownOncePack(LiveOfferFacts()) || g_exclamation;
}

// Clears this file's own state. The counts last published and the seen values in the settings stay
// as they are.
void StoreNotifications::Reset() {
    g_subTabWake.Dispose();
    g_exclamation = false;
    g_updating = false;
}

}  // namespace bluegray::store
