// The ledger window: a title and the page it shows. Main thread only.
#pragma once

#include <cstdint>

#include "fixture_domain/ports/ledger_windows.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class Text;
}  // namespace bluegray

namespace bluegray::fixture_domain {

class UIWindowLedger final : public BaseScreen, public UIWindowLedgerSetup {
  public:
    static constexpr const char* kScreenName = ledger_screens::Ledger;

    Weak<Text> _page;
    std::int32_t shownPage = 0;

    void ShowPage(std::int32_t page) override;

    static SceneObject* Build(SceneObject& parent);
};

}  // namespace bluegray::fixture_domain
