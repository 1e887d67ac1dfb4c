/*
 * Checks the helpers that place a rectangle relative to its parent: edge offsets, size and centre,
 * the mapping from a preset to an anchor point, and the applying of a preset. Expected values are
 * worked out by hand from a known parent size, or taken from a second rectangle that went through
 * a simpler change. Applying a preset moves the anchors; its two flags then decide whether the
 * pivot follows and whether the rectangle is placed at the preset's point.
 */
#include "ui/widgets/rect_transform_preset_apply_utils.hpp"

#include <gtest/gtest.h>

#include "canvas_ui_test_scene.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

using testing::CanvasUiTest;
using testing::MakeRect;
using U = RectTransformPresetApplyUtils;

TEST_F(CanvasUiTest, EdgeOffsetsWidthHeightAndCentre) {
    SceneObject* parent = MakeRect("Parent", canvas_, {1000, 800});
    // Stretched over the parent, so its size follows from the four insets: 1000 - 10 - 150 = 840
    // wide and 800 - 40 - 60 = 700 high.
    auto* rect = MakeRect("Area", parent, {}, true)->GetComponent<RectTransform>();
    U::SetLeft(*rect, 10);
    U::SetRight(*rect, 150);
    U::SetTop(*rect, 40);
    U::SetBottom(*rect, 60);
    EXPECT_EQ(rect->offsetMin(), (Vector2{10, 60}));
    EXPECT_EQ(rect->offsetMax(), (Vector2{-150, -40}));  // right and top are stored negated
    EXPECT_FLOAT_EQ(U::Width(*rect), 840);
    EXPECT_FLOAT_EQ(U::Height(*rect), 700);

    auto* box = MakeRect("Box", canvas_, {100, 40})->GetComponent<RectTransform>();
    box->pivot = {0.5f, 0.5f};  // a rectangle from (-50, -20), 100 x 40
    // Without the flag the centre is measured from the pivot, hence zero for a central pivot and
    // half the size, (50, 20), for a corner pivot. With it the result is in world space, here the
    // middle of the canvas.
    EXPECT_EQ(U::Center(*box, false), (Vector2{0, 0}));
    EXPECT_EQ(U::Center(*box, true), (Vector2{540, 960}));
    box->pivot = {0, 0};
    EXPECT_EQ(U::Center(*box, false), (Vector2{50, 20}));
}

TEST_F(CanvasUiTest, AnchorPresetsMapToTheNinePointsOfTheParent) {
    struct Case {
        TextAnchor preset;
        Vector2 point;
    };
    for (const Case& c : {Case{TextAnchor::UpperLeft, {0, 1}}, Case{TextAnchor::UpperCenter, {0.5f, 1}},
                          Case{TextAnchor::UpperRight, {1, 1}}, Case{TextAnchor::MiddleLeft, {0, 0.5f}},
                          Case{TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                          Case{TextAnchor::MiddleRight, {1, 0.5f}}, Case{TextAnchor::LowerLeft, {0, 0}},
                          Case{TextAnchor::LowerCenter, {0.5f, 0}}, Case{TextAnchor::LowerRight, {1, 0}}}) {
        EXPECT_EQ(U::PresetPoint(c.preset), c.point) << static_cast<int>(c.preset);
    }
    // A value outside the nine presets is refused with an exception, not mapped to some default
    // point.
    EXPECT_THROW(U::PresetPoint(static_cast<TextAnchor>(9)), std::invalid_argument);
    EXPECT_THROW(U::PresetPoint(static_cast<TextAnchor>(-1)), std::invalid_argument);
}

TEST_F(CanvasUiTest, ApplyingAPresetKeepsTheSizeAndAPivotChangeKeepsThePlace) {
    SceneObject* parent = MakeRect("Parent", canvas_, {1000, 800});
    auto make = [&](const char* name) {
        auto* r = MakeRect(name, parent, {200, 100})->GetComponent<RectTransform>();
        r->anchorMin = {0, 0};
        r->anchorMax = {0, 0};
        r->pivot = {0, 0};
        r->anchoredPosition = {30, 40};
        return r;
    };
    RectTransform* rect = make("Box");
    RectTransform* anchorsOnly = make("Twin");
    // Middle centre with the pivot: same size, and the pivot change does not move the rectangle.
    U::ApplyAnchorPreset(*rect, TextAnchor::MiddleCenter, true, false);
    // The twin gets the same anchors but keeps its corner pivot, so its corners tell where the box
    // must lie if the pivot change moved nothing.
    U::ApplyAnchorPreset(*anchorsOnly, TextAnchor::MiddleCenter, false, false);
    EXPECT_EQ(rect->rect().size(), (Vector2{200, 100}));
    EXPECT_EQ(rect->anchorMin, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect->anchorMax, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect->pivot, (Vector2{0.5f, 0.5f}));
    // The pivot went from the corner to the middle of a 200 x 100 box. The position grows by half
    // the size, to (130, 90), to hold the box still.
    EXPECT_EQ(rect->anchoredPosition, (Vector2{30 + 100, 40 + 50}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rect->GetWorldCorners()[i].x, anchorsOnly->GetWorldCorners()[i].x, 1e-3);
        EXPECT_NEAR(rect->GetWorldCorners()[i].y, anchorsOnly->GetWorldCorners()[i].y, 1e-3);
    }

    // With the position: placed at the preset's point of the parent.
    U::ApplyAnchorPreset(*rect, TextAnchor::UpperRight, true, true);
    const auto corners = rect->GetWorldCorners();
    const auto parentCorners = parent->GetComponent<RectTransform>()->GetWorldCorners();
    // Index 2 is the upper-right corner, which must coincide with the parent's after the
    // UpperRight preset.
    EXPECT_NEAR(corners[2].x, parentCorners[2].x, 1e-3);
    EXPECT_NEAR(corners[2].y, parentCorners[2].y, 1e-3);
    EXPECT_EQ(rect->rect().size(), (Vector2{200, 100}));

    SceneObject* orphan = SceneObject::Create("Orphan");
    auto* loose = orphan->AddComponent<RectTransform>();
    // This rectangle has no parent, so there is nothing to place it against and the call throws.
    EXPECT_THROW(U::ApplyAnchorPreset(*loose, TextAnchor::LowerLeft, false, true), std::logic_error);
}

}  // namespace
}  // namespace bluegray
