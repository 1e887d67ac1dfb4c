// The trail's module: its atlases are in the resources while it is installed and gone after.
#include "trail/trail_module.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/push_registry.hpp"
#include "platform/assets/assets.hpp"
#include "trail/ui/resources_helper.hpp"

namespace bluegray {
namespace {

using ZOLT::Veldtrek::ResourcesHelper;

TEST(TrailModuleTest, ItsAtlasesAreRegisteredWhileItIsInstalledOnly) {
    // Joins the tags that load, each followed by a semicolon, so that one string comparison shows
    // which of the three atlases are there and names the absent one when it fails.
    const auto registered = [] {
        std::string names;
        for (std::string_view name : {ResourcesHelper::kUIAtlasTag, ResourcesHelper::kCharactersTag,
                                      ResourcesHelper::kCharacterAnimationsName})
            if (Resources::Instance().Load<SpriteAtlas>(name) != nullptr) names += std::string(name) + ";";
        return names;
    };
    // Resources is one instance for the whole process, so it is emptied before and after: an atlas
    // left behind would break the exact comparisons here.
    Resources::Instance().Clear();
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    TrailModule module;
    {
        DomainContext context("trail", pushes, lifecycle);
        module.Install(context);
        EXPECT_EQ(registered(), "VT Main UI;Characters;Character Animations;");
        // Uninstall is called while the context is still in scope, so the empty result below comes
        // from the call itself and not from the context's destruction.
        context.Uninstall();
        EXPECT_EQ(registered(), "");
    }
    Resources::Instance().Clear();
}

}  // namespace
}  // namespace bluegray
