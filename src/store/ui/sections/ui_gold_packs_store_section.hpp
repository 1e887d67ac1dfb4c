// The store's gold packs list (the first sub-section of the resources and gold tab): one gold pack
// card per gold pack shown, and the centring of one pack's card when the store was opened on it.
// It lives on the list's content beside the cards. Main thread only.
//
// Points of attention:
// - Cards are made or removed only when the number of packs shown changes; with the same number,
//   a card whose pack is no longer the one of its row is filled with the new one, and a card that
//   still shows its row's pack is left as it is.
// - A centring asked for before the cards exist waits for the next time the list shows its packs;
//   a list that hides forgets it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class RectTransform;
class ScrollRect;
class ScrollRectEnsureVisible;
class UIComponentStorePack;

class UIGoldPacksStoreSection final : public Component {
  public:
    using Packs = std::vector<std::shared_ptr<IAPStoreProduct>>;
    static constexpr float kCardStep = 320;

    Weak<RectTransform> _content;
    Weak<ScrollRectEnsureVisible> _scrollRectEnsureVisible;
    Packs _goldPacks;

    // The packs to show, in order.
    void Show(const Packs& packs);
    // Centres the card of the pack of that server id (now, or once the cards exist).
    void ScrollToPack(const std::string& packId);
    std::vector<UIComponentStorePack*> Cards() const;
    // Cards whose pack was filled in since the list was made (tests read it).
    int Fills() const { return fills_; }

    // The list's part on `content`, made the first time; `scroll` is the list's scroll view.
    static UIGoldPacksStoreSection& Of(RectTransform& content, ScrollRect* scroll);

  protected:
    void OnDisable() override;

  private:
    bool CenterPending();
    std::string pendingPackId_;
    int fills_ = 0;
};

}  // namespace bluegray
