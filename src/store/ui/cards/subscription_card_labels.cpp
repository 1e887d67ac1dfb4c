/*
 * Chooses the labels for two fixed subscription packs, told apart by their back-end ids. The
 * buttons are set first and alike for both; then the research pack returns early with a price line
 * and a buy term. The builder pack goes on to one of three cases: renewed within the streak
 * extension, lapsed, or never subscribed. The caller passes in the current time, so the result
 * depends on the arguments and the looked-up terms.
 */
#include "store/ui/cards/subscription_card_labels.hpp"

#include <chrono>

#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/texts.hpp"
#include "store/subscriptions/player_subscriptions.hpp"

namespace bluegray::store {
namespace {

// Either sign is enough; kMinDateTime counts as no subscription date.
bool SubscribedBefore(const IAPStoreProduct& pack) {
    return pack.Streak > 0 || pack.LastSubscriptionDate != kMinDateTime;
}

// The end is exclusive: with a StreakExtension of 86400, a subscription dated noon counts until
// just before noon the next day.
bool WithinStreakExtension(const IAPStoreProduct& pack, Clock::TimePoint now) {
    return SubscribedBefore(pack) &&
           now < pack.LastSubscriptionDate + std::chrono::seconds(pack.StreakExtension);
}

// The collect and buy buttons of a held pack and of an offered one.
void SetButtons(const IAPStoreProduct& pack, SubscriptionCardLabels& labels) {
    // The two buttons exclude each other, and neither shows unless the pack is ready to collect.
    labels.active = pack.ReadyToCollect;
    labels.collectShown = pack.ReadyToCollect && !pack.IsCollected;
    labels.largeMoreInfoShown = pack.ReadyToCollect && pack.IsCollected;
}

}  // namespace

std::optional<SubscriptionCardLabels> SubscriptionCardLabelsOf(const IAPStoreProduct& pack,
                                                               Clock::TimePoint now,
                                                               const std::string& playerName) {
    const bool builder = pack.ProductBackEndId == PlayerSubscriptions::kSecondBuilderPackId;
    const bool research = pack.ProductBackEndId == PlayerSubscriptions::kSecondResearchPackId;
    if (!builder && !research) return std::nullopt;
    SubscriptionCardLabels labels;
    SetButtons(pack, labels);
    // Escaped because it is put into rich text, where markup characters in the price would
    // otherwise be read as tags.
    const std::string price = Utils::EscapeRichText(pack.Price());
    if (research) {
        labels.priceShown = !pack.ReadyToCollect;
        labels.priceText = Utils::ReplaceAll(texts::Term("autoRenewableSubscriptionPrice"), "{PRICE}", price);
        labels.buyTerm = WithinStreakExtension(pack, now) ? "autoRenewableSubscriptionReSubscribe"
                                                          : "autoRenewableSubscriptionSubscribe";
        return labels;
    }
    labels.freeShown = !pack.ReadyToCollect;
    labels.priceShown = !pack.ReadyToCollect;
    if (SubscribedBefore(pack)) {
        labels.freeShown = false;
        if (WithinStreakExtension(pack, now)) {
            // `month` keeps the streak reached so far while the text names the next one: a streak
            // of 3 gives month 3 and "4" in the line. The price line carries this text, so it is
            // shown even for a held pack.
            labels.month = pack.Streak;
            labels.priceText = Utils::ReplaceAll(texts::Term("autoRenewableSubscriptionBenefitsInformation"),
                                                 "{MONTHS_SUBSCRIBED}", std::to_string(labels.month + 1));
            labels.priceShown = true;
            labels.monthlyBenefitsText =
                Utils::ReplaceAll(texts::Term("autoRenewableSubscriptionCustomBenefits"), "{PLAYER_NAME}",
                                  Utils::EscapeRichText(playerName));
            labels.buyTerm = "autoRenewableSubscriptionReSubscribe";
            return labels;
        }
        // A lapsed subscriber gets neither the free week nor a price line, but shares the
        // first-month benefits and the subscribe term below with a new one.
        labels.month = 0;
        labels.priceShown = false;
    } else {
        labels.freeText = texts::Term("autoRenewableSubscriptionOneWeekFree");
        labels.priceText =
            Utils::ReplaceAll(texts::Term("autoRenewableSubscriptionLaterPrice"), "{PRICE}", price);
    }
    labels.monthlyBenefitsText = texts::Term("autoRenewableSubscription1stMonthBenefits");
    labels.buyTerm = "autoRenewableSubscriptionSubscribe";
    return labels;
}

}  // namespace bluegray::store
