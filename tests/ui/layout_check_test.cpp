// The layout check on small screens that each break one rule: where a control lies and whether a
// touch reaches it, and whether a text fits, stands out, stays clear of the others and says
// something. A screen that breaks nothing passes, and the dump marks what fails.
#include "ui/core/layout_check.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/localization/localization.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tree_dump.hpp"
#include "ui/canvas_fixture.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
namespace {

using Rule = LayoutProblem::Rule;

constexpr Color kDark{0.1f, 0.1f, 0.12f, 1};
constexpr Color kWhite{1, 1, 1, 1};

class LayoutCheckTest : public testing::CanvasTest {
  protected:
    // Positions count from the centre, so the screen shows x from -540 to 540 and y from -960 to
    // 960; the cases place their widgets against these edges.
    LayoutCheckTest() { Screen::SetSize(1080, 1920); }

    // A dark window over the whole screen, as the screens of the game lie.
    SceneObject* Window() {
        SceneObject* window = MakeRect("Window", canvas_, {1080, 1920});
        window->AddComponent<Image>()->color = kDark;
        return window;
    }
    static Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                              const std::string& caption = "Go") {
        // The label is a child named "Text" with the size of the button, so whatever lies over the
        // button can also lie over the label, and a case may then expect both "Use covered" and
        // "Text covered".
        SceneObject* object = MakeRect(name, parent, size, at);
        auto* image = object->AddComponent<Image>();
        image->color = Color{0.2f, 0.4f, 0.7f, 1};
        Text* text = MakeText("Text", object);
        text->rectTransform()->sizeDelta = size;
        text->text = caption;
        text->alignment = Text::Alignment::Center;
        text->fontSize = 30;
        auto* button = object->AddComponent<Button>();
        button->targetGraphic = Weak<Graphic>(image);
        return button;
    }
    static Text* Caption(SceneObject* parent, Vector2 size, Vector2 at, const std::string& value,
                         Color color = kWhite) {
        Text* text = MakeText("Label", parent);
        text->rectTransform()->sizeDelta = size;
        text->rectTransform()->anchoredPosition = at;
        text->text = value;
        text->fontSize = 30;
        text->color = color;
        return text;
    }

    // The rules broken, one entry per object and rule, as "NAME rule".
    static std::vector<std::string> Broken() {
        // Entries keep the order in which the check reports them, and the tests compare whole
        // vectors, so a change in the order of its findings or a doubled one fails them too. A
        // problem whose object is gone shows as "?".
        std::vector<std::string> found;
        for (const LayoutProblem& p : LayoutCheck::Run()) {
            const SceneObject* object = p.object.Get();
            found.push_back((object ? object->Name() : std::string("?")) + " " +
                            LayoutProblem::RuleName(p.rule));
        }
        return found;
    }
};

TEST_F(LayoutCheckTest, AScreenThatBreaksNothingPasses) {
    SceneObject* window = Window();
    MakeButton("Ok", window, {300, 100}, {0, -200}, "OK");
    Caption(window, {800, 60}, {0, 300}, "Leave the game?");
    EXPECT_EQ(Broken(), std::vector<std::string>{});
}

TEST_F(LayoutCheckTest, EachBrokenRuleIsFoundOnItsWidget) {
    struct Case {
        const char* what;
        // Receives the dark full-screen window and adds the widgets of the case to it; later
        // children are drawn over earlier ones, so the order of the calls decides what covers
        // what.
        std::function<void(SceneObject&)> build;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a button below the screen's bottom edge",
         [](SceneObject& w) {
             MakeButton("Train", &w, {300, 100}, {0, -1000});
         },
         // Its label lies wholly below the edge, while the top of the button still shows.
         {"Train off-screen", "Text off-screen"}},
        {"a button half outside the mask around it",
         [](SceneObject& w) {
             // The mask ends at y 200 and the button spans 130 to 230, so 30 of its 100 units are
             // cut. The label's letters sit in the middle, round 180, and are not told.
             SceneObject* frame = MakeRect("Frame", &w, {400, 400});
             frame->AddComponent<RectMask2D>();
             MakeButton("Heal", frame, {300, 100}, {0, 180});
         },
         {"Heal clipped"}},
        {"a picture of the same window lying over a button",
         [](SceneObject& w) {
             MakeButton("Use", &w, {300, 100}, {0, 0});
             MakeRect("Badge", &w, {400, 200})->AddComponent<Image>()->color = Color{0.5f, 0.2f, 0.2f, 1};
         },
         {"Use covered", "Text covered"}},
        {"an opaque picture of the same window drawn over a text",
         [](SceneObject& w) {
             Caption(&w, {300, 60}, {}, "Farm")->Object().SetName("Name");
             MakeRect("Figure", &w, {400, 200})->AddComponent<Image>()->color = Color{0.5f, 0.2f, 0.2f, 1};
         },
         {"Name covered"}},
        {"a walking figure passing over a text (a part of it drawn there) is no fault",
         [](SceneObject& w) {
             Caption(&w, {300, 60}, {}, "Farm")->Object().SetName("Name");
             SceneObject* figure = MakeRect("Figure", &w, {400, 200});
             // The tag sits on the figure while the picture is drawn by its child, so the check
             // must look for the tag among the ancestors of what it finds on top.
             figure->SetTag(LayoutCheck::kWalkerTag);
             MakeRect("Marker", figure, {400, 200})->AddComponent<Image>()->color =
                 Color{0.5f, 0.2f, 0.2f, 1};
         },
         {}},
        {"a walking figure's tap area over a button is no fault, another control there is",
         [](SceneObject& w) {
             MakeButton("Farm", &w, {300, 100}, {0, 300}, "Farm");
             SceneObject* tap = MakeRect("Figure Tap", &w, {200, 200}, {0, 300});
             tap->SetTag(LayoutCheck::kWalkerTag);
             auto* area = tap->AddComponent<Image>();
             // With alpha 0 nothing is drawn but touches are still taken: that is why "Mill",
             // under the untagged twin of this area, is told as covered while its label, still
             // visible, is not.
             area->color.a = 0;
             tap->AddComponent<Button>()->targetGraphic = Weak<Graphic>(area);
             MakeButton("Mill", &w, {300, 100}, {0, -300}, "Mill");
             SceneObject* cover = MakeRect("Cover Tap", &w, {200, 200}, {0, -300});
             auto* coverArea = cover->AddComponent<Image>();
             coverArea->color.a = 0;
             cover->AddComponent<Button>()->targetGraphic = Weak<Graphic>(coverArea);
         },
         {"Mill covered"}},
        {"white text on a white picture",
         [](SceneObject& w) {
             SceneObject* card = MakeRect("Card", &w, {600, 200});
             card->AddComponent<Image>()->color = kWhite;
             Caption(card, {500, 60}, {}, "Power 1,250")->Object().SetName("Power");
         },
         {"Power contrast"}},
        {"a long text in a narrow frame that does not wrap",
         [](SceneObject& w) {
             Text* text = Caption(&w, {120, 60}, {}, "Commanders and their equipment");
             text->enableWordWrapping = false;
             text->Object().SetName("Tab");
         },
         {"Tab overflow"}},
        {"two texts in one place",
         [](SceneObject& w) {
             Caption(&w, {400, 60}, {0, 0}, "Food 9,000")->Object().SetName("First");
             Caption(&w, {400, 60}, {20, 10}, "Wood 6,100")->Object().SetName("Second");
         },
         {"Second overlap"}},
        {"a placeholder title",
         [](SceneObject& w) {
             Caption(&w, {400, 60}, {}, "not SET")->Object().SetName("Title");
         },
         {"Title placeholder"}},
        {"a term key in place of its text",
         [](SceneObject& w) {
             Caption(&w, {600, 60}, {}, "DemolishDisabledToolTip")->Object().SetName("Tooltip");
         },
         {"Tooltip placeholder"}},
        {"a small marker of the same window over the first letters of a text",
         [](SceneObject& w) {
             Caption(&w, {400, 60}, {}, "Daily missions")->Object().SetName("Missions");
             // The marker spans x from -210 to -150 and the text's frame starts at -200, so a
             // small overlap is enough once it hits letters.
             MakeRect("New", &w, {60, 60}, {-180, 0})->AddComponent<Image>()->color =
                 Color{0.2f, 0.6f, 0.2f, 1};
         },
         {"Missions covered"}},
        {"a badge on a tab's corner, over the line's box above its letters, is not over them",
         [](SceneObject& w) {
             Caption(&w, {120, 40}, {}, "Reports")->Object().SetName("Tab");
             // The dot spans x 35 to 65 and y 10 to 40, and the frame ends at 60 and 20, so the
             // two do cross. The case passes because the check goes by the letters, not by the
             // frame.
             MakeRect("Dot", &w, {30, 30}, {50, 25})->AddComponent<Image>()->color =
                 Color{0.9f, 0.1f, 0.1f, 1};
         },
         {}},
        {"a text on its own background and on its parent's picture is not covered",
         [](SceneObject& w) {
             SceneObject* card = MakeRect("Card", &w, {600, 200});
             // The card is the parent, so it is drawn before its text and lies behind it; the
             // pictures that cover a text in the cases above are drawn after it.
             card->AddComponent<Image>()->color = Color{0.2f, 0.2f, 0.3f, 1};
             Caption(card, {500, 60}, {}, "March slots")->Object().SetName("Slots");
         },
         {}},
        {"a title pushed above the top of its shown window",
         [](SceneObject& w) {
             // The card is on the screen while its title, at y 1070 to 1130, lies beyond the top
             // edge at 960: a fault, since the rest of the window shows.
             SceneObject* card = MakeRect("Card", &w, {800, 800});
             card->AddComponent<Image>()->color = Color{0.2f, 0.2f, 0.3f, 1};
             Caption(card, {500, 60}, {0, 1100}, "Alliance")->Object().SetName("Title");
         },
         {"Title off-screen"}},
        {"a panel slid wholly off the screen with its texts is not shown",
         [](SceneObject& w) {
             // The drawer spans x from -1100 to -700, beyond the left edge at -540, and its title
             // goes with it. Unlike the card above, no part of it shows, so it counts as put away.
             SceneObject* drawer = MakeRect("Drawer", &w, {400, 800}, {-900, 0});
             drawer->AddComponent<Image>()->color = Color{0.2f, 0.2f, 0.3f, 1};
             Caption(drawer, {300, 60}, {}, "Settings")->Object().SetName("Title");
         },
         {}},
        {"a text wider than the button it lies on",
         [](SceneObject& w) {
             SceneObject* button = MakeRect("Tag", &w, {160, 60});
             button->AddComponent<Image>()->color = Color{0.2f, 0.2f, 0.3f, 1};
             // The text has a frame of 500 units to itself, so the finding comes from comparing it
             // with the 160-unit picture beneath it.
             Caption(button, {500, 60}, {}, "Recommended for you")->Object().SetName("Label");
         },
         {"Label overflow"}},
        {"a best-fit text shrunk below the smallest size",
         [](SceneObject& w) {
             Text* text = Caption(&w, {120, 40}, {}, "Commanders and their equipment");
             // Auto-sizing makes the text fit its frame by shrinking it, and a minimum of 6 lets
             // it get too small to read; the check tells this under the overflow rule.
             text->enableAutoSizing = true;
             text->fontSizeMin = 6;
             text->Object().SetName("Tab");
         },
         {"Tab overflow"}},
        {"a caption whose value is empty, beside one whose value shows",
         [](SceneObject& w) {
             Caption(&w, {400, 60}, {-200, 100}, "Troops type:")->Object().SetName("Type");
             // The empty value lies on the same row, y 100, as its caption. The finding goes to
             // the caption, which shows without its value, and not to the empty text; the row at
             // -100 is the counterpart that passes.
             Caption(&w, {300, 60}, {200, 100}, "")->Object().SetName("Type Value");
             Caption(&w, {400, 60}, {-200, -100}, "Upkeep:")->Object().SetName("Upkeep");
             Caption(&w, {300, 60}, {200, -100}, "-120")->Object().SetName("Upkeep Value");
         },
         {"Type placeholder"}},
        {"a value whose caption is empty",
         [](SceneObject& w) {
             Caption(&w, {400, 60}, {}, ": 08:00")->Object().SetName("Time");
         },
         {"Time placeholder"}},
        {"a button whose label is empty",
         [](SceneObject& w) {
             MakeButton("Ok", &w, {300, 100}, {0, 0}, "");
         },
         {"Ok placeholder"}},
        {"a count and a button of one name side by side; a hidden third of that name is no fault",
         [](SceneObject& w) {
             Caption(&w, {300, 60}, {-300, 400}, "12 / 100")->Object().SetName("Members");
             MakeButton("Members", &w, {300, 100}, {200, 0}, "Members");
             // Inactive objects do not count, so two widgets share the name, and the pair gives a
             // single finding.
             MakeButton("Members", &w, {300, 100}, {200, -300}, "Members")->Object().SetActive(false);
         },
         {"Members duplicate name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* window = Window();
        c.build(*window);
        const std::vector<std::string> broken = Broken();
        EXPECT_EQ(broken, c.expected);
        // Removed at once, because the check looks at the whole scene and the next case must not
        // find this window's widgets.
        DestroyImmediate(window);
    }
}

TEST_F(LayoutCheckTest, APopupOrBlockerOverTheHudIsMeantAndWhatItHidesIsNotChecked) {
    // The HUD on its canvas: a button and an empty-labelled button beneath the screens' canvas.
    SceneObject* hud = SceneObject::Create("HUD");
    hud->AddComponent<RectTransform>();
    hud->AddComponent<Canvas>()->FitScreen({1080, 1920});
    hud->AddComponent<GraphicRaycaster>();
    MakeButton("Missions", hud, {150, 150}, {-400, -850}, "");
    // Lifts the screens' canvas above the HUD's, so the popup is drawn over the HUD and takes its
    // touches first.
    canvas_->GetComponent<Canvas>()->sortingOrder = 10;
    // A popup screen: a dim backdrop over everything and its card.
    SceneObject* popup = MakeRect("Popup", canvas_, {1080, 1920});
    popup->AddComponent<BaseScreen>();
    // See-through, yet it takes touches over the whole screen: the HUD's button is out of reach,
    // so not even its empty label is told.
    popup->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* card = MakeRect("Card", popup, {800, 500});
    card->AddComponent<Image>()->color = kDark;
    MakeButton("Ok", card, {300, 100}, {0, -150}, "OK");
    EXPECT_EQ(Broken(), std::vector<std::string>{});

    // Without the popup, the HUD's button shows its empty label; with a screen whose background
    // lets touches through, the HUD button beneath it is reported as reachable through it.
    popup->SetActive(false);
    EXPECT_EQ(Broken(), std::vector<std::string>{"Missions placeholder"});
    SceneObject* window = MakeRect("Window", canvas_, {1080, 1920});
    window->AddComponent<BaseScreen>();
    auto* background = window->AddComponent<Image>();
    background->color = kDark;
    // The background still hides the HUD button from sight but no longer stops touches. A tap
    // meant for the window would land on "Missions", hence the finding; with the flag back on, the
    // button is out of reach and left alone.
    background->raycastTarget = false;
    EXPECT_EQ(Broken(), std::vector<std::string>{"Missions covered"});
    background->raycastTarget = true;
    EXPECT_EQ(Broken(), std::vector<std::string>{});
}

// A guide's overlay: a button over the whole screen that takes every touch, tagged as the guide's,
// with the guide's bubble on it. What lies under it, bubble included, is out of reach by design. The
// same button untagged (a splash that still takes the touches) covers what lies under it.
TEST_F(LayoutCheckTest, WhatAGuidesOverlayHidesIsOutOfReachButAnUntaggedFullScreenButtonCovers) {
    SceneObject* hud = SceneObject::Create("HUD");
    hud->AddComponent<RectTransform>();
    hud->AddComponent<Canvas>()->FitScreen({1080, 1920});
    hud->AddComponent<GraphicRaycaster>();
    hud->AddComponent<Image>()->color = kDark;
    MakeButton("Missions", hud, {300, 150}, {0, 0}, "Missions");
    MakeButton("Mail", hud, {300, 150}, {0, -600}, "Mail");
    canvas_->GetComponent<Canvas>()->sortingOrder = 10;
    SceneObject* overlayObject = MakeRect("Overlay", canvas_, {1080, 1920});
    auto* shade = overlayObject->AddComponent<Image>();
    shade->color = Color{0, 0, 0, 0.6f};
    auto* overlay = overlayObject->AddComponent<Button>();
    overlay->targetGraphic = Weak<Graphic>(shade);
    overlayObject->SetTag(LayoutCheck::kOverlayTag);
    // The bubble comes after the overlay on the same canvas, so it lies on top of it. It hides
    // "Missions" at the centre, while "Mail" at y -600 lies under the shade alone; both must be
    // left out while the tag is set.
    SceneObject* bubble = MakeRect("Bubble", canvas_, {800, 400}, {0, 0});
    bubble->AddComponent<Image>()->color = kDark;
    bubble->AddComponent<Button>();
    Caption(bubble, {700, 60}, {0, 0}, "Tap here");
    EXPECT_EQ(Broken(), std::vector<std::string>{});

    overlayObject->SetTag("Untagged");
    EXPECT_EQ(Broken(), (std::vector<std::string>{"Missions covered", "Mail covered"}));
}

TEST_F(LayoutCheckTest, ADialogOfAScreenCoversItsRowsAsMeantButAPanelWithoutAShadeDoesNot) {
    // A list screen and, over its rows, a child dialog: a shade over the whole screen with its card.
    SceneObject* screen = MakeRect("List", canvas_, {1080, 1920});
    screen->AddComponent<BaseScreen>();
    screen->AddComponent<Image>()->color = kDark;
    MakeButton("Row", screen, {800, 100}, {0, 200}, "Manage");
    SceneObject* dialog = MakeRect("Dialog", screen, {});
    dialog->GetComponent<RectTransform>()->Stretch();
    dialog->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* card = MakeRect("Card", dialog, {900, 900});
    card->AddComponent<Image>()->color = kDark;
    MakeButton("Kick", card, {300, 100}, {0, -300}, "Kick");
    EXPECT_EQ(Broken(), std::vector<std::string>{});
    // The card alone, with no shade under it, lies over the row of its own screen: a fault.
    card->SetParent(screen);
    // The card has left the dialog by now, so hiding the dialog takes away the shade alone. The
    // card spans y from -450 to 450, and the row at 200 lies fully under it.
    dialog->SetActive(false);
    EXPECT_EQ(Broken(), (std::vector<std::string>{"Row covered", "Text covered"}));
}

TEST_F(LayoutCheckTest, AnOverlayStretchedOverItsCanvasIsALayerOfItsOwnButAPanelOnItIsNot) {
    // The layers of one canvas, as the start scene lies: the splash with its button, and the
    // maintenance overlay over it.
    auto layer = [this](const std::string& name) {
        // No BaseScreen here: the stretch over the whole canvas is what makes the object a layer.
        SceneObject* object = MakeRect(name, canvas_, {});
        object->GetComponent<RectTransform>()->Stretch();
        object->AddComponent<Image>()->color = kDark;
        return object;
    };
    SceneObject* splash = layer("Splash");
    MakeButton("Tap", splash, {300, 100}, {0, -600});
    Caption(splash, {800, 60}, {0, -800}, "Build 1");
    SceneObject* maintenance = layer("Maintenance");
    MakeButton("Community", maintenance, {300, 100}, {0, -200});
    EXPECT_EQ(Broken(), std::vector<std::string>{});

    // A panel on the splash, not stretched over the canvas, covers what lies beneath it.
    maintenance->SetActive(false);
    // It spans y from -1000 to 0, over "Tap" at -600 and the caption at -800, and is opaque like
    // the maintenance layer; being 1000 units square rather than stretched, it is no layer of its
    // own.
    SceneObject* panel = MakeRect("Panel", canvas_, {1000, 1000}, {0, -500});
    panel->AddComponent<Image>()->color = kDark;
    EXPECT_EQ(Broken(), (std::vector<std::string>{"Tap covered", "Text covered", "Label covered"}));
}

TEST_F(LayoutCheckTest, ARowScrolledOutOfItsListIsNotCheckedButOneTheListCannotReachIs) {
    SceneObject* window = Window();
    SceneObject* view = MakeRect("List", window, {600, 400});
    view->AddComponent<Image>()->color = kDark;
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // The list shows y from -200 to 200. Content 1200 high at -400 has its top at 200, level with
    // the list's, so it is scrolled to the start. "Row 1" then spans 100 to 200, and "Row 9" lies
    // round -950 until the list is scrolled to its end.
    SceneObject* content = MakeRect("Content", view, {600, 1200}, {0, -400});
    scroll->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    MakeButton("Row 1", content, {500, 100}, {0, 550});   // in view
    MakeButton("Row 9", content, {500, 100}, {0, -550});  // further down: scrolled away
    EXPECT_EQ(Broken(), std::vector<std::string>{});
    // Wider than the list that cannot scroll sideways: cut for good.
    MakeButton("Wide", content, {800, 100}, {0, 400});
    // "Wide" lies at y 0, in view, but is 800 units wide in a list of 600, so 100 are cut on
    // either side; with horizontal off, no scrolling brings them in.
    EXPECT_EQ(Broken(), std::vector<std::string>{"Wide clipped"});
}

// A map panned over the whole screen, as the city is: what a pan brings into view is left alone,
// also while its scroll view is switched off (a guide holding the finger), but a label that the
// screen's edge cuts as it is shown is told.
TEST_F(LayoutCheckTest, ContentAPanReachesIsLeftAloneButALabelCutByTheScreensEdgeIsTold) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "scroll view on" : "scroll view off");
        SceneObject* window = Window();
        auto* scroll = window->AddComponent<ScrollRect>();
        // The content is wider than the screen by 1920, so a pan can move it 960 to either side:
        // "Far Tile" at x 1300 can come to 340, fully in view.
        SceneObject* content = MakeRect("Content", window, {3000, 3000});
        scroll->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
        scroll->SetEnabled(enabled);
        MakeButton("Far Tile", content, {260, 180}, {1300, 0});  // wholly off the screen
        Caption(content, {300, 60}, {-1300, 300}, "Far label")->Object().SetName("Far");
        Caption(content, {300, 60}, {0, 0}, "Farm")->Object().SetName("Near");  // wholly on it
        EXPECT_EQ(Broken(), std::vector<std::string>{});
        // Its middle beyond the left edge, "ket" of it still on the screen.
        Caption(content, {300, 60}, {-560, -500}, "Black Market")->Object().SetName("Cut");
        // The frame of "Cut" spans x from -710 to -410 and the edge is at -540, so a part shows
        // and a part is cut. A wholly hidden label such as "Far" is not told.
        EXPECT_EQ(Broken(), std::vector<std::string>{"Cut off-screen"});
        DestroyImmediate(window);
    }
}

TEST_F(LayoutCheckTest, TheDumpMarksTheFailingWidgets) {
    SceneObject* window = Window();
    MakeButton("Train", window, {300, 100}, {0, -1000});
    const TreeDump::Marks marks = LayoutCheck::Marks(LayoutCheck::Run());
    bool marked = false;
    for (const std::string& line : TreeDump::Lines(marks)) {
        // The space after the name picks the button's own line, not the one of its label, whose
        // path goes on after "Train".
        if (line.find("Window/Train ") != std::string::npos)
            marked = line.find("!! layout: off-screen") != std::string::npos;
    }
    EXPECT_TRUE(marked);
}

TEST_F(LayoutCheckTest, ATermsTextThatIsItsOwnKeyMadeReadableIsTold) {
    Localization& terms = Localization::Instance();
    const std::string language = terms.CurrentLanguage();
    terms.SetTerm("WatchAdButton", language, "Watch ad button");
    // The text on the screen has the {AMOUNT} slot filled, as in "Game token title 1.00$", so the
    // check must match the term's text with its slots left open.
    terms.SetTerm("GameTokenTitle", language, "Game token title {AMOUNT}");
    terms.SetTerm("NotEnoughGoldErrorTExt", language, "Not enough gold error t ext");
    // "Try again" also equals its key made readable, yet it is a phrase a player can well be
    // shown, so the match alone must not be enough.
    terms.SetTerm("TryAgain", language, "Try again");
    terms.SetTerm("ItemTitle", language, "Bookmark slots");
    terms.SetTerm("EmailAddress", language, "E-mail address");
    struct Case {
        const char* shown;
        bool told;
    };
    for (const Case& c :
         {Case{"Watch ad button", true}, Case{"Game token title 1.00$", true},
          Case{"Not enough gold error t ext", true}, Case{"Try again", false}, Case{"Bookmark slots", false},
          Case{"Watch an ad", false}, Case{"E-mail address", false}}) {
        SCOPED_TRACE(c.shown);
        SceneObject* window = Window();
        Caption(window, {800, 60}, {}, c.shown)->Object().SetName("Label");
        EXPECT_EQ(Broken(),
                  c.told ? std::vector<std::string>{"Label placeholder"} : std::vector<std::string>{});
        DestroyImmediate(window);
    }
    // Terms live in a singleton; left in place, they would reach later tests. EXPECT does not end
    // the test on a failure, so this line is still run.
    terms.Clear();
}

TEST(LayoutCheckTermKeys, KeysShownInPlaceOfTheirTextsAreTold) {
    // "Ok" has the plain shape of a word like "Commander", so it is told because a term of that
    // key exists. "OK", the text of that term, is not a key.
    Localization::Instance().SetTerm("Ok", Localization::Instance().CurrentLanguage(), "OK");
    struct Case {
        const char* text;
        bool key;
    };
    // Without a term, the shape decides: capitals inside a word or words joined by underscores
    // look like a key, while the all-capital, numeric and single-word texts here do not.
    for (const Case& c : {Case{"BuildingQueueCategory", true}, Case{"ui_speedup_title", true},
                          Case{"Ok", true}, Case{"OK", false}, Case{"Commander", false}, Case{"1,250", false},
                          Case{"Level 8/10", false}, Case{"VIP", false}, Case{"01:29:58", false}}) {
        EXPECT_EQ(LayoutCheck::LooksLikeTermKey(c.text), c.key) << c.text;
    }
    Localization::Instance().Clear();
}

}  // namespace
}  // namespace bluegray
