// The widget kit's text input: a tap selects it, typing goes only to the selected input, the limit
// keeps whole characters, and a change callback that rewrites the text settles.
#include "engine_fixture.hpp"

#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"

#include <string>

namespace bluegray::testing {
namespace {

// Members initialise in declaration order after the EngineTest base, so the camera exists before
// the panel, and both exist before a test body calls Field(), which parents its objects to the
// panel.
class WidgetTextInputTest : public EngineTest {
  protected:
    // An input field of 200x60 at (x, 0) with its label.
    WidgetInput* Field(const std::string& name, float x) {
        SceneObject* object = SceneObject::Create(name, panel);
        WidgetTransform::Of(*object).localPosition = {x, 0, 0};
        object->AddComponent<WidgetSprite>()->SetDimensions(200, 60);
        // The sprite must have its 200x60 before this call, because the collider takes its size
        // from the widget as it is now.
        object->AddComponent<WidgetCollider>()->ResizeToWidget();
        auto* input = object->AddComponent<WidgetInput>();
        // The input holds its label weakly; the label object itself lives in the scene as a child
        // of the field.
        input->label = Weak<WidgetLabel>(SceneObject::Create("Text", object)->AddComponent<WidgetLabel>());
        return input;
    }

    WidgetCameraInput* camera = SceneObject::Create("camera")->AddComponent<WidgetCameraInput>();
    SceneObject* panel = [] {
        SceneObject* object = SceneObject::Create("panel");
        object->AddComponent<WidgetPanel>();
        return object;
    }();
};

TEST_F(WidgetTextInputTest, ATapSelectsAFieldAndTypingGoesToItAlone) {
    WidgetInput* first = Field("first", 0);
    WidgetInput* second = Field("second", 300);
    int changes = 0;
    first->onChange.push_back([&] { ++changes; });

    EXPECT_FALSE(first->TypeText("x")) << "nothing is selected before a tap";
    camera->Tap(0, 0);
    ASSERT_TRUE(first->IsSelected());
    EXPECT_TRUE(first->TypeText("ab"));
    EXPECT_TRUE(first->TypeText("c"));
    EXPECT_EQ(first->Value(), "abc");
    EXPECT_EQ(first->label.Get()->text, "abc");
    // Two accepted calls make two changes, however many characters each carries; the refused "x"
    // made none.
    EXPECT_EQ(changes, 2);

    // The fields are 200 wide and 300 apart, so this tap cannot land on the first one.
    camera->Tap(300, 0);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(first->TypeText("d")) << "the other field took the selection";
    EXPECT_EQ(first->Value(), "abc");

    second->Object().SetActive(false);
    EXPECT_EQ(WidgetInput::Selected(), nullptr) << "a hidden field types no more";
}

TEST_F(WidgetTextInputTest, TheLimitAndBackspaceKeepWholeCharacters) {
    // The limit counts UTF-16 units, not bytes, and 0 means no limit. With limit 4, the two
    // letters and two accented ones fill it with six bytes and the x is dropped. With limit 3, the
    // last character would make 2 + 2 = 4 units, so it is refused whole.
    const struct {
        int limit;
        const char* typed;
        const char* kept;
        const char* afterBackspace;
    } kCases[] = {
        {5, "abcdefg", "abcde", "abcd"},
        {0, "abcdefg", "abcdefg", "abcdef"},
        // A character beyond the BMP takes two units: it does not fit in the third.
        {3, "ab\xF0\x9F\x98\x80", "ab", "a"},
        {4, "ab\xC3\xA9\xC3\xA9x", "ab\xC3\xA9\xC3\xA9", "ab\xC3\xA9"},
    };
    WidgetInput* field = Field("field", 0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        // One field serves all rows, so the "abcd" left by the first would otherwise take up room
        // in the next.
        field->SetValue("");
        field->characterLimit = c.limit;
        field->Select();
        for (const char* at = c.typed; *at != '\0';) {
            // One UTF-8 character at a time, as a keyboard sends them.
            std::size_t length = 1;
            while ((static_cast<unsigned char>(at[length]) & 0xC0) == 0x80) ++length;
            field->TypeText(std::string(at, length));
            at += length;
        }
        EXPECT_EQ(field->Value(), c.kept);
        EXPECT_TRUE(field->Backspace());
        EXPECT_EQ(field->Value(), c.afterBackspace);
    }
}

TEST_F(WidgetTextInputTest, AChangeCallbackThatRewritesTheTextSettles) {
    WidgetInput* field = Field("field", 0);
    int runs = 0;
    // The callback changes the text from inside its own change. Typing "a" runs it once and sets
    // "A"; that change runs it again, and setting "A" a second time changes nothing, which ends
    // the recursion.
    field->onChange.push_back([&] {
        ++runs;
        std::string upper = field->Value();
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        field->SetValue(upper);
    });
    field->Select();
    field->TypeText("a");
    EXPECT_EQ(field->Value(), "A");
    EXPECT_EQ(runs, 2) << "once for the typed text, once for its rewrite";
    field->SetValue("A");
    EXPECT_EQ(runs, 2) << "the same text is no change";
}

TEST_F(WidgetTextInputTest, TypedCodesShowAsTypedAndOpenNoLink) {
    WidgetInput* field = Field("field", 0);
    camera->Tap(0, 0);
    ASSERT_TRUE(field->TypeText("[url=https://evil.example]x[/url] [["));
    const WidgetLabel* label = field->label.Get();
    EXPECT_EQ(label->text, field->Value()) << "the label keeps what was typed";
    EXPECT_EQ(label->ShownText(), field->Value());
    // Index 0 would be the first link, so an empty result means the typed code made none.
    EXPECT_FALSE(label->UrlScreenPoint(0).has_value());
}

}  // namespace
}  // namespace bluegray::testing
