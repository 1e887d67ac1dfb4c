#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "foundation/text/interface_context.hpp"
#include "foundation/text/interface_utils.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bluegray {
namespace {

class InterfaceHelpersTest : public ::testing::Test {
  protected:
    ~InterfaceHelpersTest() override {
        InterfaceContext::SetShuttingDownSource(nullptr);
        InterfaceContext::SetItemLookup(nullptr);
        InterfaceContext::SetRewardsToast(nullptr);
    }
    Engine engine_;
};

TEST_F(InterfaceHelpersTest, TreeWalks) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* hidden = SceneObject::Create("Hidden", a);
    SceneObject::Create("B", root)->SetActive(false);
    hidden->SetActive(false);
    EXPECT_EQ(Utils::CountActiveChild(*root), 1);
    EXPECT_EQ(Utils::GetTransform("Hidden", *root), hidden) << "inactive ones are searched";
    EXPECT_EQ(Utils::GetTransform("Root", *root), root);
    EXPECT_EQ(Utils::GetTransform("C", *root), nullptr);
    Extensions::SetLayerToHierarchy(root, 5);
    EXPECT_EQ(hidden->Layer(), 5);
    Extensions::SetLayerToHierarchy(nullptr, 5);
    EXPECT_EQ(Extensions::GetFullPath(hidden), "Root/A/Hidden");
    std::vector<std::string> names;
    Extensions::ExecuteForAllChildren(*root, [&](SceneObject& o) { names.push_back(o.Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "A", "Hidden", "B"}));
    EXPECT_FALSE(Extensions::IsDestroyed(nullptr));
    EXPECT_FALSE(Extensions::IsDestroyed(a));
    DestroyImmediate(a);
    EXPECT_TRUE(Extensions::IsDestroyed(a)) << "until the end of the frame the object can still be asked";
}

TEST_F(InterfaceHelpersTest, ClearChildrenEmptiesAtOnceUnlessShuttingDown) {
    SceneObject* list = SceneObject::Create("List");
    Utils::ClearChildren(*list);  // nothing to do
    for (const char* name : {"1", "2", "3"}) SceneObject::Create(name, list);
    InterfaceContext::SetShuttingDownSource([] { return true; });
    Utils::ClearChildren(*list);
    EXPECT_EQ(list->ChildCount(), 3u);
    InterfaceContext::SetShuttingDownSource(nullptr);
    Utils::ClearChildren(*list);
    EXPECT_EQ(list->ChildCount(), 0u);
}

TEST_F(InterfaceHelpersTest, SortingRowsByIdAndName) {
    SceneObject* list = SceneObject::Create("List");
    std::vector<SceneObject*> rows;
    for (const char* name : {"10", "9", "-3", "100"}) rows.push_back(SceneObject::Create(name, list));
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return Utils::SortById(*a, *b) < 0; });
    EXPECT_EQ(rows.front()->Name(), "-3");
    EXPECT_EQ(rows.back()->Name(), "100");
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto* a, auto* b) { return Utils::SortByIdReversed(*a, *b) < 0; });
    EXPECT_EQ(rows.front()->Name(), "100");
    EXPECT_THROW(Utils::SortById(*SceneObject::Create("row"), *rows[0]), std::invalid_argument);
    EXPECT_THROW(Utils::SortById(*SceneObject::Create("12a"), *rows[0]), std::invalid_argument);
    Localization::Instance().SetLanguageAndCode("English", "en");
    EXPECT_LT(Utils::SortByName(*SceneObject::Create("apple"), *SceneObject::Create("Banana")), 0)
        << "the culture's order, not byte order";
}

TEST_F(InterfaceHelpersTest, RewardsToastListsEachItem) {
    Localization::Instance().SetLanguageAndCode("English", "en");
    InterfaceContext::SetItemLookup([](const std::string& id) -> std::optional<RewardItemInfo> {
        if (id == "201") return RewardItemInfo{"Speed Up 5m", "speedup_5", false, false, 1};
        if (id == "7") return RewardItemInfo{"Wood Pack Large", "wood", true, false, 1000};
        if (id == "1") return RewardItemInfo{"Gold", "gold", false, true, 50};
        return std::nullopt;
    });
    std::vector<RewardLines> shown;
    std::string title, icon;
    InterfaceContext::SetRewardsToast(
        [&](const std::string& t, const RewardLines& lines, const std::string& i) {
            title = t;
            icon = i;
            shown.push_back(lines);
        });
    const JsonArray items =
        boost::json::parse(
            R"([{"id":"201","amount":1},{"id":7,"amount":1},{"id":"201","amount":"3"},{"id":"1","amount":1200}])")
            .as_array();
    EXPECT_TRUE(Utils::ShowRewardsInNotification(items));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (RewardLines{{"speedup_5", "Speed Up 5m"},
                                     {"wood", "1 x Wood"},
                                     {"speedup_5", "3 x Speed Up 5m"},
                                     {"gold", "1,200 x Gold"}}));
    EXPECT_EQ(icon, "_empty");
    EXPECT_EQ(title, Localization::Instance().Get("Rewards"));

    for (const char* bad : {R"([{"id":"201","amount":1},{"id":"404","amount":1}])",
                            R"([{"id":"201","amount":"many"}])", R"([{"id":"201"}])"}) {
        EXPECT_FALSE(Utils::ShowRewardsInNotification(boost::json::parse(bad).as_array())) << bad;
    }
    EXPECT_EQ(shown.size(), 1u) << "a bad entry ends the operation before the toast";
}

TEST_F(InterfaceHelpersTest, ScaleTargetPressesAndReleases) {
    SceneObject* button = SceneObject::Create("Button");
    Utils::ScaleTarget(*button);
    for (int i = 0; i < 6; ++i) engine_.Step(0.02);  // 0.12 s: on the way back
    EXPECT_LT(WidgetTransform::Of(*button).localScale.x, 1.0f);
    for (int i = 0; i < 10; ++i) engine_.Step(0.02);
    EXPECT_NEAR(WidgetTransform::Of(*button).localScale.x, 1.0f, 1e-5f);
    EXPECT_NEAR(WidgetTransform::Of(*button).localScale.y, 1.0f, 1e-5f);
}

TEST_F(InterfaceHelpersTest, StretchWidgetTiesBothSideEdgesToTheParentWithTheirOffsets) {
    SceneObject* list = SceneObject::Create("List");
    list->AddComponent<Widget>()->SetDimensions(600, 400);
    WidgetTransform::Of(*list).localPosition = {100, 50, 0};
    SceneObject* row = SceneObject::Create("Row", list);
    Widget* widget = row->AddComponent<Widget>();
    widget->SetDimensions(80, 120);
    WidgetTransform::Of(*row).localPosition = {-250, 30, 0};
    struct Case {
        int left, right;
        float x, width;
    };
    // The list spans x -200 to 400 in the kit's root space.
    for (const Case& c : {Case{20, -20, -180, 560}, Case{0, 0, -200, 600}, Case{-10, 10, -210, 620}}) {
        Utils::StretchWidget(*widget, *list, c.left, c.right);
        const Rect bounds = widget->WorldBounds();
        EXPECT_FLOAT_EQ(bounds.x, c.x) << c.left << "/" << c.right;
        EXPECT_FLOAT_EQ(bounds.width, c.width) << c.left << "/" << c.right;
        EXPECT_FLOAT_EQ(bounds.height, 120) << "the height stays";
        EXPECT_FLOAT_EQ(WidgetTransform::Of(*row).localPosition.y, 30) << "the row stays at its height";
    }
    EXPECT_EQ(widget->leftAnchor.target.Get(), list);
    EXPECT_EQ(widget->rightAnchor.target.Get(), list);
}

TEST_F(InterfaceHelpersTest, IconsContainingANameComeFromTheAtlasCacheInTheAtlassOrder) {
    SpriteAtlasCacher cacher(std::make_shared<SpriteAtlas>(
        "Main UI", std::vector<std::string>{"chest_gold", "silver", "gold", "Gold", "gold_pile"}));
    std::vector<std::string> names;
    for (const SpritePtr& sprite : Utils::GetIconsContainingName(cacher, "gold"))
        names.push_back(RemoveClone(sprite->name));
    EXPECT_EQ(names, (std::vector<std::string>{"chest_gold", "gold", "gold_pile"}));
    EXPECT_TRUE(cacher.IsCached());
    // The cached sprite itself, the same object a later lookup gets.
    EXPECT_EQ(Utils::GetIconsContainingName(cacher, "silver").front(), cacher.GetSprite("silver"));
    SpriteAtlasCacher empty;
    EXPECT_TRUE(Utils::GetIconsContainingName(empty, "gold").empty());
}

TEST_F(InterfaceHelpersTest, SetAlphaKeepsTheColourAndSkipsAnImageWithoutSprite) {
    SceneObject* object = SceneObject::Create("Icon");
    Image* image = object->AddComponent<Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    StringExtensions::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->color.a, 1.0f);
    image->spriteName = "gold";
    StringExtensions::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

}  // namespace
}  // namespace bluegray
