// The kinds of store pack card, each the card as it is: the gold packs' cards (filled with
// SetGoldProduct), the featured cards (the featured and VIP sections and the full-screen featured
// display) and the cards of the promotion lists. Main thread only.
#pragma once

#include "store/ui/cards/ui_component_store_pack.hpp"

namespace bluegray {

class UIStorePackGoldPack final : public UIComponentStorePack {};
class UIStorePackFeatured final : public UIComponentStorePack {};
class UIStorePackPromo final : public UIComponentStorePack {};

}  // namespace bluegray
