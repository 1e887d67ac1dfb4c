// The typewriter: the letters a prefix keeps (whole UTF-8 letters, tags never cut), and a text
// typed in and taken away over the frames with its two end events.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/typewriter.hpp"

namespace bluegray {
namespace {

TEST(TypewriterTest, APrefixKeepsWholeLettersAndTags) {
    // Tags cost no letters, and a closing tag right after the last kept letter stays with it. The
    // two bytes of "ü" count as one letter, and a "<" that opens no tag counts like any other
    // character, as do spaces.
    const std::vector<std::tuple<std::string, std::size_t, std::string>> cases = {
        {"Eliza", 0, ""},
        {"Eliza", 2, "El"},
        {"<b>Amos</b> helps", 2, "<b>Am"},
        {"<b>Amos</b> helps", 4, "<b>Amos</b>"},
        {"<b>Amos</b>", 4, "<b>Amos</b>"},
        {"Grüße", 3, "Grü"},
        {"a < b", 5, "a < b"},
    };
    for (const auto& [text, letters, prefix] : cases)
        EXPECT_EQ(Typewriter::Prefix(text, letters), prefix) << text << " " << letters;
}

TEST(TypewriterTest, ATextIsTypedInAndTakenAwayAtItsSpeed) {
    Engine engine;
    SceneObject* object = SceneObject::Create("Description");
    Text* text = object->AddComponent<Text>();
    auto* typewriter = object->AddComponent<Typewriter>();
    typewriter->typeSpeed = 1;  // ten letters a second
    int shown = 0;
    int gone = 0;
    auto onShown = typewriter->onTextShowed.Subscribe([&shown] { ++shown; });
    auto onGone = typewriter->onTextDisappeared.Subscribe([&gone] { ++gone; });

    typewriter->ShowText("<i>Twenty letters here</i>");  // 19 letters
    // No letter is typed yet, but the leading tag is already there.
    EXPECT_EQ(text->text, "<i>");
    // Each step of 0.1 s types one letter; the tenth is the "t" of "let", as the space counts.
    for (int i = 0; i < 10; ++i) engine.Step(0.1);
    EXPECT_EQ(text->text, "<i>Twenty let");
    EXPECT_EQ(shown, 0);
    // Now 21 steps for 19 letters: the surplus must neither change the text nor raise the event
    // again.
    for (int i = 0; i < 11; ++i) engine.Step(0.1);
    EXPECT_EQ(text->text, "<i>Twenty letters here</i>");
    EXPECT_EQ(shown, 1);

    typewriter->StartDisappearingText();
    // Letters leave from the end at the same speed: 19 - 15 = 4 remain.
    for (int i = 0; i < 15; ++i) engine.Step(0.1);
    EXPECT_EQ(text->text, "<i>Twen");
    for (int i = 0; i < 6; ++i) engine.Step(0.1);
    EXPECT_EQ(text->text, "<i>");
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace bluegray
