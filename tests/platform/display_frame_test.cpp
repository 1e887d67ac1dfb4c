// Off-screen frames of small known screens, checked by probing pixels and where text ink lies.
#include "display_fixture.hpp"

#include <algorithm>
#include <memory>

#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/player_input.hpp"

namespace bluegray::testing {
namespace {

TEST_F(DisplayTest, CanvasesDrawBySortingOrderAndSiblingsInTheirOrder) {
    // Made first but sorted higher: on top of the canvas below.
    SceneObject* high = MakeCanvas("High", 5);
    MakeImage("Red", high, {100, 100}, {-100, 0}, kRed);
    MakeImage("Blue", canvas_, {100, 100}, {-100, 0}, kBlue);
    // Siblings: the later one is drawn over the earlier one.
    Image* green = MakeImage("Green", canvas_, {100, 100}, {80, 0}, kGreen);
    Image* white = MakeImage("White", canvas_, {100, 100}, {120, 0}, kWhite);
    // A nested canvas that overrides the sorting is drawn by its own order, over "High".
    SceneObject* nested = MakeCanvas("Nested", 10, canvas_);
    MakeImage("Black", nested, {20, 20}, {-100, 0}, kBlack);

    display::Frame frame = Draw();
    EXPECT_PIXEL(frame, At(-130, 0), kRed);
    EXPECT_PIXEL(frame, At(-100, 0), kBlack);
    EXPECT_PIXEL(frame, At(60, 0), kGreen);
    EXPECT_PIXEL(frame, At(100, 0), kWhite);
    EXPECT_PIXEL(frame, At(150, 0), kWhite);
    EXPECT_PIXEL(frame, At(0, 120), Ground());

    white->Object().SetAsFirstSibling();
    frame = Draw();
    EXPECT_PIXEL(frame, At(100, 0), kGreen);
    EXPECT_PIXEL(frame, At(150, 0), kWhite);

    // Switched off, inactive or disabled: not drawn.
    green->SetEnabled(false);
    high->SetActive(false);
    nested->GetComponent<Canvas>()->SetEnabled(false);
    frame = Draw();
    EXPECT_PIXEL(frame, At(60, 0), Ground());
    EXPECT_PIXEL(frame, At(-130, 0), kBlue);
    EXPECT_PIXEL(frame, At(-100, 0), kBlue);
}

TEST_F(DisplayTest, OpacityMultipliesDownTheCanvasGroups) {
    MakeImage("Ground", canvas_, {400, 300}, {}, kWhite);
    SceneObject* outer = MakeRect("Outer", canvas_, {400, 300});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("Half", outer, {50, 50}, {-120, 0}, kBlack);
    SceneObject* inner = MakeRect("Inner", outer, {400, 300});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("Quarter", inner, {50, 50}, {0, 0}, kBlack);
    SceneObject* own = MakeRect("Own", outer, {400, 300});
    own->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    MakeImage("Whole", own, {50, 50}, {120, 0}, kBlack);
    Image* faint = MakeImage("Faint", canvas_, {50, 50}, {0, 100}, Color{0, 0, 0, 0.25f});

    const display::Frame frame = Draw();
    struct Case {
        Vector2 at;
        int grey;  // black over white at the drawn opacity
    };
    for (const Case& c :
         {Case{At(-120, 0), 128}, Case{At(0, 0), 191}, Case{At(120, 0), 0}, Case{At(0, 100), 191}}) {
        const Color32 pixel = frame.At(c.at);
        EXPECT_NEAR(pixel.r, c.grey, 2) << c.at.x << "," << c.at.y;
        EXPECT_EQ(pixel.r, pixel.g);
    }
    faint->color.a = 0;
    EXPECT_PIXEL(Draw(), At(0, 100), kWhite);
}

TEST_F(DisplayTest, MasksAndScrollViewsClipTheirChildren) {
    // A scroll view: a 100 x 100 viewport over a tall content.
    SceneObject* view = MakeRect("Scroll View", canvas_, {100, 100}, {-100, 0});
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = MakeRect("Content", view, {100, 280});
    scroll->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    MakeImage("Rows", content, {100, 280}, {}, kGreen);
    // A rectangle mask around an oversized child.
    SceneObject* mask = MakeRect("Mask", canvas_, {60, 60}, {100, 0});
    mask->AddComponent<RectMask2D>();
    MakeImage("Big", mask, {200, 200}, {}, kRed);

    const display::Frame frame = Draw();
    EXPECT_PIXEL(frame, At(-100, 0), kGreen);
    EXPECT_PIXEL(frame, At(-100, 45), kGreen);
    EXPECT_PIXEL(frame, At(-100, 60), Ground());  // content, but outside the viewport
    EXPECT_PIXEL(frame, At(-100, -60), Ground());
    EXPECT_PIXEL(frame, At(100, 25), kRed);
    EXPECT_PIXEL(frame, At(100, 40), Ground());
    EXPECT_PIXEL(frame, At(140, 0), Ground());

    // A mask that hides its own graphic still clips.
    mask->AddComponent<Mask>()->showMaskGraphic = false;
    mask->AddComponent<Image>()->color = kBlue;
    const display::Frame masked = Draw();
    EXPECT_PIXEL(masked, At(100, 25), kRed);
    EXPECT_PIXEL(masked, At(100, 40), Ground());
}

TEST_F(DisplayTest, TextSitsWhereItsAlignmentPutsIt) {
    using A = Text::Alignment;
    // The box: 300 x 200 around the centre, from x 50 to 350 and y 50 to 250.
    Text* text = MakeText("Label", canvas_, {300, 200}, {}, "Hello", 24);
    const Rect box{50, 50, 300, 200};
    struct Case {
        A alignment;
        int horizontal;  // -1 left, 0 centre, 1 right
        int vertical;    // 1 top, 0 middle, -1 bottom
    };
    const Case cases[] = {{A::TopLeft, -1, 1},     {A::Top, 0, 1},     {A::TopRight, 1, 1},
                          {A::Left, -1, 0},        {A::Center, 0, 0},  {A::Right, 1, 0},
                          {A::BottomLeft, -1, -1}, {A::Bottom, 0, -1}, {A::BottomRight, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        text->alignment = c.alignment;
        const auto ink = Ink(Draw(), Whole(), Bytes(Ground()));
        ASSERT_TRUE(ink.has_value());
        // Inside the box, a word of 24-pixel letters.
        EXPECT_GE(ink->x, box.x);
        EXPECT_LE(ink->x + ink->width, box.x + box.width);
        EXPECT_GE(ink->y, box.y);
        EXPECT_LE(ink->y + ink->height, box.y + box.height);
        EXPECT_GT(ink->width, 40);
        EXPECT_LT(ink->width, 90);
        EXPECT_GT(ink->height, 12);
        EXPECT_LT(ink->height, 26);
        const float cx = ink->x + ink->width / 2;
        const float cy = ink->y + ink->height / 2;
        if (c.horizontal < 0) {
            EXPECT_LT(ink->x - box.x, 5);
        }
        if (c.horizontal == 0) {
            EXPECT_NEAR(cx, 200, 4);
        }
        if (c.horizontal > 0) {
            EXPECT_LT(box.x + box.width - (ink->x + ink->width), 5);
        }
        if (c.vertical > 0) {
            EXPECT_LT(box.y + box.height - (ink->y + ink->height), 10);
        }
        if (c.vertical == 0) {
            EXPECT_NEAR(cy, 150, 6);
        }
        if (c.vertical < 0) {
            EXPECT_LT(ink->y - box.y, 12);
        }
    }
}

TEST_F(DisplayTest, LongTextBreaksBetweenWordsAndAutoSizeFitsTheBox) {
    const std::string words = "one two three four five six seven eight nine ten";
    Text* text = MakeText("Label", canvas_, {120, 200}, {}, words, 20);
    const Rect box{140, 50, 120, 200};
    auto ink = Ink(Draw(), Whole(), Bytes(Ground()));
    ASSERT_TRUE(ink.has_value());
    EXPECT_LE(ink->x + ink->width, box.x + box.width);  // no line runs past the right edge
    EXPECT_GT(ink->height, 3 * 20);                     // several lines

    text->enableWordWrapping = false;
    ink = Ink(Draw(), Whole(), Bytes(Ground()));
    ASSERT_TRUE(ink.has_value());
    EXPECT_GT(ink->x + ink->width, box.x + box.width);  // one line, running on
    EXPECT_LT(ink->height, 26);

    // Too big for its box at 60 pixels: automatic sizing shrinks it until it fits.
    text->enableWordWrapping = true;
    text->fontSize = 60;
    text->enableAutoSizing = true;
    text->fontSizeMin = 8;
    text->fontSizeMax = 60;
    ink = Ink(Draw(), Whole(), Bytes(Ground()));
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->y, box.y);
    EXPECT_LE(ink->y + ink->height, box.y + box.height);
    EXPECT_LE(ink->x + ink->width, box.x + box.width);
}

TEST_F(DisplayTest, RichTextStylesItsRuns) {
    Text* text = MakeText("Label", canvas_, {360, 100}, {}, "<color=#FF0000>RRRR</color> WWWW", 30);
    display::Frame frame = Draw();
    const Rect left{0, 0, 200, kHeight};
    const Rect right{200, 0, 200, kHeight};
    EXPECT_GT(Count(frame, left, Bytes(kRed), 40), 30);
    EXPECT_EQ(Count(frame, right, Bytes(kRed), 40), 0);
    EXPECT_GT(Count(frame, right, Bytes(kWhite), 40), 0);

    // Bold letters are wider; a bigger size is taller; a tag that is not one is shown as written.
    auto width = [&](const std::string& markup) {
        text->text = markup;
        const auto ink = Ink(Draw(), Whole(), Bytes(Ground()));
        return ink ? ink->width : 0.0f;
    };
    auto height = [&](const std::string& markup) {
        text->text = markup;
        const auto ink = Ink(Draw(), Whole(), Bytes(Ground()));
        return ink ? ink->height : 0.0f;
    };
    EXPECT_GT(width("<b>MMMM</b>"), width("MMMM"));
    EXPECT_GT(height("<size=60>E</size>"), 1.5f * height("E"));
    EXPECT_GT(width("<wave>x"), width("x") * 3);
    text->richText = false;
    EXPECT_GT(width("<b>x</b>"), width("x") * 3);
}

TEST_F(DisplayTest, PicturesWithoutArtAreTonedForTheirTextsAndNamedWhereNoTextLies) {
    // A picture alone: its colour darkened, its sprite's name written small in the middle.
    const Color grey{0.8f, 0.8f, 0.8f, 1};
    Image* named = MakeImage("Named", canvas_, {160, 60}, {-100, 60}, grey);
    named->spriteName = "icon_gold";
    // Under a light text a picture is dark and keeps quiet; under a dark one it is light.
    Image* card = MakeImage("Card", canvas_, {160, 60}, {100, 60}, kWhite);
    card->spriteName = "popup_background";
    MakeText("Title", &card->Object(), {150, 50}, {}, "Go", 24, kWhite);
    Image* paper = MakeImage("Paper", canvas_, {160, 60}, {100, -40}, kWhite);
    paper->spriteName = "parchment";
    MakeText("Ink", &paper->Object(), {150, 50}, {}, "Go", 24, kBlack);
    // An input field writes its text in dark ink on its own picture, which stays light (an empty
    // label on it aside).
    Image* field = MakeImage("Field", canvas_, {160, 40}, {-100, 120}, kWhite);
    field->spriteName = "input_background";
    field->Object().AddComponent<InputField>()->SetTextWithoutNotify("3");
    MakeText("Text", &field->Object(), {150, 40}, {}, "", 24, kWhite);
    // A plain colour and a filled bar are drawn as they are.
    MakeImage("Plain", canvas_, {160, 60}, {-100, -40}, grey);
    Image* filled = MakeImage("Bar", canvas_, {200, 20}, {0, -100}, kGreen);
    filled->type = Image::Type::Filled;
    filled->fillAmount = 0.25f;

    const display::Frame frame = Draw();
    const Color32 under = frame.At(At(-170, 60));
    EXPECT_LT(under.r, 80) << "darkened: " << Describe(under);
    const Rect namedArea{20, 180, 160, 60};
    const auto ink = Ink(frame, namedArea, under, 20);
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->x + ink->width / 2, 100, 4);  // centred
    EXPECT_LT(ink->height, 20) << "small";

    const Color32 cardFill = frame.At(At(170, 40));
    EXPECT_LT(cardFill.r, 80) << Describe(cardFill);
    const auto cardInk = Ink(frame, Rect{220, 180, 160, 60}, cardFill, 40);
    ASSERT_TRUE(cardInk.has_value());
    EXPECT_LT(cardInk->width, 60) << "only the title's two letters, no sprite name";
    EXPECT_PIXEL(frame, At(170, -60), kWhite);  // the parchment stays light under its dark ink
    EXPECT_PIXEL(frame, At(-30, 120), kWhite);  // and so does the field under its text

    EXPECT_PIXEL(frame, At(-100, -40), grey);
    EXPECT_PIXEL(frame, At(-90, -100), kGreen);
    EXPECT_PIXEL(frame, At(-40, -100), Ground());
}

TEST_F(DisplayTest, ControlsShowTheirState) {
    Slider* slider = MakeRect("Slider", canvas_, {200, 20}, {0, 100})->AddComponent<Slider>();
    slider->SetValueWithoutNotify(0.25f);
    Toggle* toggle = MakeRect("Toggle", canvas_, {100, 40}, {0, 30})->AddComponent<Toggle>();
    InputField* field =
        MakeImage("Field", canvas_, {300, 40}, {0, -60}, kWhite)->Object().AddComponent<InputField>();

    display::Frame frame = Draw();
    const int filled = Count(frame, {100, 245, 50, 10}, Bytes({0.26f, 0.56f, 0.92f, 1}), 6);
    EXPECT_GT(filled, 200);
    EXPECT_EQ(Count(frame, {170, 245, 130, 10}, Bytes({0.26f, 0.56f, 0.92f, 1}), 6), 0);
    const Rect box{150, 160, 40, 40};
    EXPECT_EQ(Count(frame, box, Bytes({0.26f, 0.56f, 0.92f, 1}), 6), 0);
    toggle->SetIsOn(true);
    slider->SetValueWithoutNotify(1);
    frame = Draw();
    EXPECT_GT(Count(frame, box, Bytes({0.26f, 0.56f, 0.92f, 1}), 6), 50);
    EXPECT_GT(Count(frame, {240, 245, 40, 10}, Bytes({0.26f, 0.56f, 0.92f, 1}), 6), 100);

    // An input field shows its text, and its caret while it has the focus.
    const Rect fieldArea{50, 70, 300, 40};
    EXPECT_FALSE(Ink(frame, fieldArea, Bytes(kWhite)).has_value());
    field->ActivateInputField();
    frame = Draw();
    const auto caret = Ink(frame, fieldArea, Bytes(kWhite));
    ASSERT_TRUE(caret.has_value());
    EXPECT_LT(caret->width, 5);
    field->TypeText("abc");
    frame = Draw();
    const auto typed = Ink(frame, fieldArea, Bytes(kWhite));
    ASSERT_TRUE(typed.has_value());
    EXPECT_GT(typed->width, 25);
    EXPECT_LT(typed->x - fieldArea.x, 20);  // from the left
}

TEST_F(DisplayTest, WidgetPanelsDrawByDepthAndAgainstCanvasesBySortingOrder) {
    auto sprite = [](const std::string& name, SceneObject* parent, Vector2 at, Color color) {
        SceneObject* object = SceneObject::Create(name, parent);
        WidgetTransform::Of(*object).localPosition = {at.x, at.y, 0};
        auto* widget = object->AddComponent<WidgetSprite>();
        widget->SetDimensions(60, 60);
        widget->color = color;
        return widget;
    };
    SceneObject* front = SceneObject::Create("Front");
    front->AddComponent<WidgetPanel>()->depth = 2;
    SceneObject* back = SceneObject::Create("Back");
    back->AddComponent<WidgetPanel>()->depth = 1;
    sprite("Red", front, At(-100, 0), kRed);
    sprite("Blue", back, At(-80, 0), kBlue);
    // Over the canvas image at the same place only with a higher sorting order.
    MakeImage("Canvas Image", canvas_, {60, 60}, {100, 0}, kGreen);
    SceneObject* over = SceneObject::Create("Over");
    WidgetPanel* overPanel = over->AddComponent<WidgetPanel>();
    overPanel->sortingOrder = 1;
    sprite("White", over, At(100, 0), kWhite);
    // A label in the middle of its widget; a scroll view clips its content.
    SceneObject* labelObject = SceneObject::Create("Label", over);
    WidgetTransform::Of(*labelObject).localPosition = {200, 60, 0};
    auto* label = labelObject->AddComponent<WidgetLabel>();
    label->SetDimensions(200, 40);
    label->text = "Label";
    SceneObject* view = SceneObject::Create("View", over);
    WidgetTransform::Of(*view).localPosition = {200, 250, 0};
    auto* scroll = view->AddComponent<WidgetScrollView>();
    scroll->viewWidth = 100;
    scroll->viewHeight = 20;
    SceneObject* content = SceneObject::Create("Content", view);
    scroll->content = content;
    sprite("Row", content, {0, 0}, kGreen)->SetDimensions(300, 60);

    display::Frame frame = Draw();
    EXPECT_PIXEL(frame, At(-85, 0), kRed);
    EXPECT_PIXEL(frame, At(-60, 0), kBlue);
    EXPECT_PIXEL(frame, At(100, 0), kWhite);
    const auto ink = Ink(frame, {100, 40, 200, 40}, Bytes(Ground()));
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->x + ink->width / 2, 200, 4);
    EXPECT_NEAR(ink->y + ink->height / 2, 60, 4);
    EXPECT_PIXEL(frame, Vector2(200, 250), kGreen);
    EXPECT_PIXEL(frame, Vector2(200, 265), Ground());  // the row, but outside the view
    EXPECT_PIXEL(frame, Vector2(260, 250), Ground());

    overPanel->sortingOrder = -1;
    EXPECT_PIXEL(Draw(), At(100, 0), kGreen);
}

TEST_F(DisplayTest, AWidgetLabelIsDrawnAsTheCharactersItShows) {
    SceneObject* panel = SceneObject::Create("Panel");
    panel->AddComponent<WidgetPanel>();
    SceneObject* object = SceneObject::Create("Label", panel);
    WidgetTransform::Of(*object).localPosition = {200, 150, 0};
    auto* label = object->AddComponent<WidgetLabel>();
    label->SetDimensions(380, 40);
    const struct {
        const char* text;
        const char* drawn;
    } cases[] = {
        {"[url=https://a.example]terms[/url] [[url=x]", "terms [url=x]"},
        {"<alpha=#00><b>[b]Name</b>", "<alpha=#00><b>[b]Name</b>"},
        {"Plain", "Plain"},
    };
    for (const auto& c : cases) {
        label->text = c.text;
        Draw();
        const display::DrawList& list = renderer_.LastList();
        const auto drawn =
            std::find_if(list.commands.begin(), list.commands.end(),
                         [&](const display::DrawCommand& command) { return command.source == label; });
        ASSERT_NE(drawn, list.commands.end()) << c.text;
        EXPECT_EQ(drawn->text, c.drawn);
        EXPECT_FALSE(drawn->style.richText) << "a widget label reads no canvas tags";
    }
}

TEST_F(DisplayTest, ACanvasOnTheOverUILayerIsDrawnOverCanvasesOfAnySortingOrder) {
    SceneObject* board = MakeCanvas("Board", 0, canvas_);
    MakeImage("Board Image", board, {60, 60}, {0, 0}, kRed);
    SceneObject* popups = MakeCanvas("Popups", 50);
    MakeImage("Popup Image", popups, {60, 60}, {0, 0}, kBlue);
    EXPECT_PIXEL(Draw(), At(0, 0), kBlue);
    board->GetComponent<Canvas>()->sortingLayerID = SortingLayer::OverUI;
    EXPECT_PIXEL(Draw(), At(0, 0), kRed);
}

TEST_F(DisplayTest, CamerasDrawTheWorldSpritesTheySee) {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 150;  // one world unit is one pixel on this 300-pixel-high screen
    camera->backgroundColor = {0.2f, 0.4f, 0.2f, 0};
    camera->SetPosition({0, 0, -10});
    auto sprite = [](const std::string& name, Vector3 at, Color color, int order) {
        SceneObject* object = SceneObject::Create(name);
        WidgetTransform::Of(*object).localPosition = at;
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->spriteSize = {40, 40};
        renderer->color = color;
        renderer->sortingOrder = order;
        return renderer;
    };
    sprite("Top", {50, 0, 0}, kRed, 1);
    sprite("Under", {70, 0, 0}, kBlue, 0);
    SpriteRenderer* hidden = sprite("Other Layer", {-100, 0, 0}, kWhite, 0);
    hidden->Object().SetLayer(5);
    camera->cullingMask = ~(1 << 5);

    const display::Frame frame = Draw();
    EXPECT_PIXEL(frame, At(0, 0), Color(0.2f, 0.4f, 0.2f, 1));
    EXPECT_PIXEL(frame, At(60, 0), kRed);
    EXPECT_PIXEL(frame, At(85, 0), kBlue);
    EXPECT_PIXEL(frame, At(-100, 0), Color(0.2f, 0.4f, 0.2f, 1));
    // The interface is drawn over the world.
    MakeImage("Over", canvas_, {20, 20}, {50, 0}, kGreen);
    EXPECT_PIXEL(Draw(), At(50, 0), kGreen);
}

// A world-space canvas of one screen, scaled so that its camera's orthographic size of 1 shows it
// whole (canvas units are pixels then): what is drawn at a pixel is what a touch there hits, and
// the screen centre of an object is where it shows, also after the camera zooms in and pans.
TEST_F(DisplayTest, AWorldSpaceCanvasIsDrawnAndTouchedWhereItsCameraShowsIt) {
    const auto shownAt = [](const SceneObject& object, Vector2 expected) {
        const Vector2 center = PlayerInput::ScreenCenter(object);
        EXPECT_NEAR(center.x, expected.x, 0.01f);
        EXPECT_NEAR(center.y, expected.y, 0.01f);
    };
    SceneObject* root = SceneObject::Create("World");
    root->AddComponent<RectTransform>();
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->FitScreen({kWidth, kHeight});
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->sortingOrder = -1;
    constexpr float kScale = 2.0f / kHeight;
    root->GetComponent<RectTransform>()->localScale = {kScale, kScale, kScale};
    root->AddComponent<GraphicRaycaster>();
    SceneObject* eye = MakeRect("Eye", root, {});
    eye->GetComponent<RectTransform>()->localZ = -10 / kScale;
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->backgroundColor = kBlack;
    canvas->worldCamera = camera;
    Image* tile = MakeImage("Tile", root, {40, 40}, {50, 0}, kRed);

    display::Frame frame = Draw();
    EXPECT_PIXEL(frame, At(50, 0), kRed);
    EXPECT_PIXEL(frame, At(75, 0), kBlack);
    shownAt(tile->Object(), At(50, 0));
    EXPECT_EQ(PlayerInput::TopmostAt(At(50, 0)), &tile->Object());
    EXPECT_EQ(PlayerInput::TopmostAt(At(-50, 0)), nullptr);

    // Zoomed in twice: the tile is 80 pixels wide, its centre twice as far from the middle.
    camera->orthographicSize = 0.5f;
    frame = Draw();
    EXPECT_PIXEL(frame, At(130, 0), kRed);
    EXPECT_PIXEL(frame, At(50, 0), kBlack);
    shownAt(tile->Object(), At(100, 0));
    EXPECT_EQ(PlayerInput::TopmostAt(At(130, 0)), &tile->Object());
    EXPECT_EQ(PlayerInput::TopmostAt(At(50, 0)), nullptr);

    // The camera moves 50 canvas units right: the tile shows at the middle.
    eye->GetComponent<RectTransform>()->anchoredPosition = {50, 0};
    frame = Draw();
    EXPECT_PIXEL(frame, At(0, 0), kRed);
    shownAt(tile->Object(), At(0, 0));
    EXPECT_EQ(PlayerInput::TopmostAt(At(0, 0)), &tile->Object());

    // Nothing sees a world-space canvas without a camera: nothing is drawn or touched.
    eye->SetActive(false);
    canvas->worldCamera = Weak<Camera>();
    EXPECT_PIXEL(Draw(), At(0, 0), Ground());
    EXPECT_EQ(PlayerInput::TopmostAt(At(0, 0)), nullptr);
}

TEST_F(DisplayTest, ATexturedLineDrawsItsMarksInFullAndTheyFlowWithTheOffset) {
    // 400 pixels long, its texture repeated 4 times: a mark of 50 pixels every 100.
    LineRenderer* line = MakeRect("Line", canvas_, {1, 1})->AddComponent<LineRenderer>();
    line->start = {-200, 0, 0};
    line->end = {200, 0, 0};
    line->width = 20;
    line->color = kRed;
    display::Frame frame = Draw();
    // Without a material: the plain band.
    EXPECT_PIXEL(frame, At(-175, 0), kRed);
    EXPECT_PIXEL(frame, At(-125, 0), kRed);
    auto material = std::make_shared<LineMaterial>();
    material->texture = "arrows";
    material->textureScale = {4, 1};
    line->material = material;
    frame = Draw();
    const auto faint = [&](Vector2 at) {
        const Color32 pixel = frame.At(at);
        return !Near(pixel, Bytes(kRed)) && !Near(pixel, Bytes(Ground())) && pixel.r > pixel.g;
    };
    for (const float x : {-175.0f, -75.0f, 25.0f, 125.0f}) EXPECT_PIXEL(frame, At(x, 0), kRed) << x;
    for (const float x : {-125.0f, -25.0f, 75.0f, 175.0f}) EXPECT_TRUE(faint(At(x, 0))) << x;
    // Half a repeat on, the marks lie where the gaps were.
    material->textureOffset = {0.5f, 0};
    frame = Draw();
    EXPECT_TRUE(faint(At(-175, 0)));
    EXPECT_PIXEL(frame, At(-125, 0), kRed);
    // More repeats than the display draws one by one: the plain band again.
    material->textureScale = {LineRenderer::kMaxDrawnRepeats * 2, 1};
    frame = Draw();
    EXPECT_PIXEL(frame, At(-175, 0), kRed);
    EXPECT_PIXEL(frame, At(-125, 0), kRed);
}

}  // namespace
}  // namespace bluegray::testing
