// Two owners of one thing stop the start: a second module that claims a push route, a screen, a
// screen's builder or host that another owner holds makes its installation throw OwnershipClash,
// naming the thing and both owners, and what it installed before the claim is undone. A claim of
// a screen still listed as not built yet is a clash with that list.
#include "foundation/engine/ownership_clash.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/domain_module.hpp"
#include "game/game_root.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_hosts.hpp"

namespace bluegray {
namespace {

SceneObject* Plain(SceneObject& parent) {
    return SceneObject::Create("Plain", &parent);
}

// A module that makes its claims in one install.
class ClaimingModule final : public DomainModule {
  public:
    ClaimingModule(std::string name, std::function<void(DomainContext&)> claims)
        : name_(std::move(name)), claims_(std::move(claims)) {}
    std::string_view Name() const override { return name_; }
    void Install(DomainContext& context) override { claims_(context); }

  private:
    std::string name_;
    std::function<void(DomainContext&)> claims_;
};

// The first owner's claims: a route, two screens (one shown inside the other).
void FirstClaims(DomainContext& context) {
    context.HandlePush("onRefreshConversionPath", [](const JsonNode&) {});
    context.RegisterScreens({
        {"Window - Test Map", &Plain},
        {"Window - Test Pin Box", &Plain, ScreenPlacement::LoadedOnDemand, "Window - Test Map"},
    });
}

TEST(OwnershipClashTest, EachKindOfSecondClaimStopsTheStartNamingBothOwners) {
    const struct {
        const char* kind;
        const char* name;
        const char* first;  // the owner named first in the message
        std::function<void(DomainContext&)> claim;
    } cases[] = {
        {"push route", "onRefreshConversionPath", "test",
         [](DomainContext& c) { c.HandlePush("onRefreshConversionPath", [](const JsonNode&) {}); }},
        {"screen", "Window - Test Map", "test",
         [](DomainContext& c) {
             c.RegisterScreens({{"Window - Test Map", &Plain}});
         }},
        // The interface builds it: a domain's builder may not replace it.
        {"screen builder", "Window - Test Interface", "the interface",
         [](DomainContext& c) {
             c.RegisterScreens({{"Window - Test Interface", &Plain}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.name);
        Engine engine;
        GameRootOptions options;
        options.installDomainModules = false;
        GameRoot root(engine, options);
        root.Install(std::make_unique<ClaimingModule>("test", &FirstClaims));
        ScreenBuilders::Instance().Register("Window - Test Interface", &Plain);
        // The rival's own route is taken back when its clash stops its installation.
        const auto claims = [&c](DomainContext& context) {
            context.HandlePush("onRefreshGold", [](const JsonNode&) {});
            c.claim(context);
        };
        try {
            root.Install(std::make_unique<ClaimingModule>("rival", claims));
            ADD_FAILURE() << "the second claim went through";
        } catch (const OwnershipClash& clash) {
            EXPECT_EQ(clash.Kind(), c.kind);
            EXPECT_EQ(clash.Name(), c.name);
            EXPECT_EQ(clash.SecondOwner(), "rival");
            const std::string message = clash.what();
            EXPECT_NE(message.find(c.first), std::string::npos) << message;
            EXPECT_NE(message.find("rival"), std::string::npos) << message;
            EXPECT_NE(message.find(c.name), std::string::npos) << message;
        }
        EXPECT_EQ(root.Pushes().Owner("onRefreshGold"), "");
        EXPECT_EQ(root.Pushes().Owner("onRefreshConversionPath"), "test");
        EXPECT_EQ(ScreenBuilders::Instance().Owner("Window - Test Map"), "test");
        ScreenBuilders::Instance().Unregister("Window - Test Interface");
    }
}

// A host is claimed with its screen, so a second owner meets the registry itself; so does a
// builder registered outside a module. A placeholder gives way to any builder.
TEST(OwnershipClashTest, TheRegistriesRefuseASecondOwnerAndLetAPlaceholderGiveWay) {
    ScreenHosts& hosts = ScreenHosts::Instance();
    hosts.Register("Window - Test Pin Box", "Window - Test Map", "map");
    hosts.Register("Window - Test Pin Box", "Window - Test Other Map", "map");  // its owner moves it
    try {
        hosts.Register("Window - Test Pin Box", "Window - Rival Box", "rival");
        ADD_FAILURE() << "a second host was taken";
    } catch (const OwnershipClash& clash) {
        EXPECT_EQ(clash.Kind(), "host of the screen");
        EXPECT_EQ(clash.FirstOwner(), "map");
        EXPECT_EQ(clash.SecondOwner(), "rival");
    }
    EXPECT_EQ(hosts.Find("Window - Test Pin Box")->container, "Window - Test Other Map");
    hosts.Unregister("Window - Test Pin Box", "rival");
    EXPECT_NE(hosts.Find("Window - Test Pin Box"), nullptr) << "only its owner takes it away";
    hosts.Unregister("Window - Test Pin Box", "map");
    EXPECT_EQ(hosts.Find("Window - Test Pin Box"), nullptr);

    ScreenBuilders& builders = ScreenBuilders::Instance();
    builders.RegisterPlaceholder("Window - Test Later", &Plain, ScreenPlacement::LoadedOnDemand);
    EXPECT_TRUE(builders.IsPlaceholder("Window - Test Later"));
    builders.Register("Window - Test Later", &Plain, ScreenPlacement::LoadedOnDemand, "map");
    EXPECT_FALSE(builders.IsPlaceholder("Window - Test Later"));
    EXPECT_THROW(builders.Register("Window - Test Later", &Plain, ScreenPlacement::LoadedOnDemand, "rival"),
                 OwnershipClash);
    EXPECT_THROW(builders.RegisterPlaceholder("Window - Test Later", &Plain, ScreenPlacement::LoadedOnDemand),
                 OwnershipClash);
    EXPECT_EQ(builders.Owner("Window - Test Later"), "map");
    builders.Unregister("Window - Test Later");
}

}  // namespace
}  // namespace bluegray
