// The store domain's module: the ports it answers (one answers object), the push of the packs on
// offer, and its share of each login's configuration (the display facts of the configured packs).
// Installed once by the composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "store/store_answers.hpp"
#include "store/tavern/tavern_answers.hpp"
#include "store/vip/vip_answers.hpp"
#include "store/webshop/web_shop_tokens.hpp"

namespace bluegray {

class StoreModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "store"; }
    void Install(DomainContext& context) override;

  private:
    store::StoreAnswers answers_;
    vip::VipAnswers vip_;
    tavern::TavernAnswers tavern_;
    store::WebShopTokenAnswer webShop_;
};

}  // namespace bluegray
