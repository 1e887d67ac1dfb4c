// The store pack card's badge of a pack made for the player: shown only for such a pack, with the
// term "ExclusiveFor" and the player's name, escaped as text of the player's own.
#include "store/ui/cards/ui_component_store_pack.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

TEST(StorePackCardTest, APackMadeForThePlayerNamesThemEscaped) {
    Engine engine;
    texts::SetTermLookup([](std::string_view key, bool) { return "<" + std::string(key) + ">"; });
    auto user = std::make_shared<User>();
    user->Name = "[b]Amos[/b]";
    Game::Instance().m_User = user;
    SceneObject* root = SceneObject::Create("Cards");
    root->AddComponent<RectTransform>();
    UIComponentStorePack* card = UIComponentStorePack::Build(*root, "Card", 0);

    auto pack = std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = "20";
    pack->ShowPlayerName = true;
    card->SetProduct(pack);
    ASSERT_TRUE(card->_playerExclusive->ActiveSelf());
    EXPECT_EQ(card->_playerExclusiveText->text, "<ExclusiveFor> " + Utils::EscapeRichText("[b]Amos[/b]"));
    EXPECT_NE(card->_playerExclusiveText->text.find("Amos"), std::string::npos);

    auto plain = std::make_shared<IAPStoreProduct>();
    plain->ProductBackEndId = "21";
    card->SetProduct(plain);
    EXPECT_FALSE(card->_playerExclusive->ActiveSelf());

    Game::Instance().m_User = nullptr;
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

}  // namespace
}  // namespace bluegray
