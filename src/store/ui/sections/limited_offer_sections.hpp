// The store's limited-offer sections, pure: welcome-back packs, beginner packs, promos, daily deals
// and midweek madness. Each reads its list from the prepared section lists
// (GameManager::StorePackData), orders it and shows it; three of them put their first pack on a
// large featured card above the others. The window (ui_window_store.hpp) applies what these rules
// give. Main thread only.
//
// Points of attention:
// - A section the prepared lists do not hold counts as an empty list.
// - Orders are ascending and stable: packs of equal keys keep the lists' order.
// - An empty list hides the section, except the daily deals, which stay with no card; the
//   welcome-back section also switches its tab off.
// - Every pack of these lists is an art-bundle pack; a list holding any other fails the section's
//   refresh, which leaves the section as it was.
// - The featured card's header takes its rarity's look only for Common to Legendary.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/items/item_types.hpp"
#include "model/state/store_records.hpp"
#include "platform/widgets/geometry.hpp"
#include "store/ui/window/store_offer_rules.hpp"

namespace bluegray::store::limited {

struct SectionRule {
    StoreTab tab = StoreTab::Promos;
    StoreSection section = StoreSection::Promos;
    // The section's name in the store metric, and its label's term.
    const char* name = "";
    const char* labelTerm = "";
    // Ordered by tier, then position; else by position alone.
    bool byTier = true;
    // The first pack shows on the featured card.
    bool featuredFirst = false;
    // An empty list hides the section.
    bool hidesWhenEmpty = true;
    // An empty list switches the section's tab off as well.
    bool switchesTabOff = false;
};

// The rule of a limited-offer tab; none for any other tab.
std::optional<SectionRule> RuleOf(StoreTab tab);

// What the section shows: the featured card's pack (when the section has one) and the list below.
struct SectionPacks {
    std::shared_ptr<IAPStoreProduct> featured;
    PackList listed;
    bool hidden = false;
    // The list holds a pack that is not an art-bundle pack: the section keeps what it showed.
    bool failed = false;
};

// The section's packs from the prepared lists. A forced pack the list does not hold, because it
// was taken out as the store's featured pack of this same section, comes first: the button that
// asked for it then finds it.
SectionPacks PacksOf(const SectionRule& rule, const std::map<StoreSection, PackList>& data,
                     const std::shared_ptr<IAPStoreProduct>& featuredProduct = nullptr,
                     const std::string& forcedPackId = std::string());

struct HeaderLook {
    std::string sprite;
    Color32 tint;
};

// The featured card's header for a rarity; none outside Common to Legendary.
std::optional<HeaderLook> FeaturedHeaderOf(ItemRarity rarity);

}  // namespace bluegray::store::limited
