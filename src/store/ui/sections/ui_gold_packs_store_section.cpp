/*
 * Fills a scrolling list with gold pack cards and brings one pack's card into view on request. The
 * cards are not stored: Cards reads them from the content's children each time, so the scene is
 * the one record of what exists. Show and ScrollToPack both end in CenterPending and share
 * pendingPackId_, so a request is met whichever of the two is called first.
 */
#include "store/ui/sections/ui_gold_packs_store_section.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/cards/ui_store_pack_kinds.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"

namespace bluegray {

// Later calls return the section already on the content and ignore `scroll`, so the scroll view
// has to be given on the first call.
UIGoldPacksStoreSection& UIGoldPacksStoreSection::Of(RectTransform& content, ScrollRect* scroll) {
    SceneObject& object = content.Object();
    if (auto* section = object.GetComponent<UIGoldPacksStoreSection>()) return *section;
    auto* section = object.AddComponent<UIGoldPacksStoreSection>();
    section->_content = Weak<RectTransform>(&content);
    if (scroll != nullptr) {
        SceneObject& view = scroll->Object();
        auto* ensure = view.GetComponent<ScrollRectEnsureVisible>();
        if (ensure == nullptr) ensure = view.AddComponent<ScrollRectEnsureVisible>();
        section->_scrollRectEnsureVisible = Weak<ScrollRectEnsureVisible>(ensure);
    }
    return *section;
}

void UIGoldPacksStoreSection::Show(const Packs& packs) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    std::vector<UIComponentStorePack*> cards = Cards();
    const bool sameCount = cards.size() == packs.size();
    if (!sameCount) {
        for (SceneObject* child : content->Object().Children()) Destroy(child);
        cards.clear();
        for (std::size_t i = 0; i < packs.size(); ++i) {
            // A first place only, at -160, -480 and so on; HangBelow sets the final one further
            // down.
            const float y = -kCardStep * 0.5f - static_cast<float>(i) * kCardStep;
            UIComponentStorePack* card =
                UIComponentStorePack::Build<UIStorePackGoldPack>(content->Object(), "Pack", y);
            RectTransform* rect = card->Object().GetComponent<RectTransform>();
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, y};
            cards.push_back(card);
        }
        content->sizeDelta.y = static_cast<float>(packs.size()) * kCardStep;
    }
    for (std::size_t i = 0; i < packs.size(); ++i) {
        UIComponentStorePack* card = cards[i];
        // A card just built has no product yet and is always filled.
        const std::shared_ptr<IAPStoreProduct>& shown = card->_currentProduct;
        // The same pack in the same row keeps its card as it is.
        if (sameCount && shown && packs[i] && shown->ProductBackEndId == packs[i]->ProductBackEndId) continue;
        card->SetGoldProduct(packs[i]);
        ++fills_;
    }
    // A card that lists its contents is taller: each hangs below the one above by its height.
    float used = 0;
    // `used` carries the depth reached so far from card to card, and its last value becomes the
    // content's height.
    for (UIComponentStorePack* card : cards) used = card->HangBelow(used);
    content->sizeDelta.y = used;
    _goldPacks = packs;
    // Comes last because centring needs the final card places and content height.
    CenterPending();
}

std::vector<UIComponentStorePack*> UIGoldPacksStoreSection::Cards() const {
    std::vector<UIComponentStorePack*> cards;
    const RectTransform* content = _content.Get();
    if (content == nullptr) return cards;
    for (SceneObject* child : content->Object().Children()) {
        // A destroyed card stays among the children until the removal is carried out. Counting it
        // would make 3 old and 2 new cards look like 5.
        if (child->IsDestroyQueued()) continue;
        if (auto* card = child->GetComponent<UIComponentStorePack>()) cards.push_back(card);
    }
    return cards;
}

void UIGoldPacksStoreSection::ScrollToPack(const std::string& packId) {
    // A new request replaces one still waiting.
    pendingPackId_ = packId;
    CenterPending();
}

void UIGoldPacksStoreSection::OnDisable() {
    pendingPackId_.clear();
}

bool UIGoldPacksStoreSection::CenterPending() {
    if (pendingPackId_.empty()) return false;
    ScrollRectEnsureVisible* ensure = _scrollRectEnsureVisible.Get();
    bool centred = false;
    for (UIComponentStorePack* card : Cards()) {
        if (!card->_currentProduct || card->_currentProduct->ProductBackEndId != pendingPackId_) continue;
        if (ensure != nullptr) ensure->CenterOnItem(card->Object().GetComponent<RectTransform>());
        centred = true;
    }
    // An id that no card shows stays pending for the next Show.
    if (centred) pendingPackId_.clear();
    return centred;
}

}  // namespace bluegray
