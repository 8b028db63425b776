/*
 * Plays a finger on a canvas built from JSON and checks what the controls report, where rectangles
 * end up and which vertices are painted. Show puts nodes under one Canvas; Press, Drag and Release
 * pass the input on and step the engine, so that each is handled before the next arrives. Points
 * and rectangles are in canvas units, while Input takes pixels, so the helpers convert. Tests that
 * look at the picture go through Paint, which fills a fresh list without a GL context.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTween.h"
#include "support/EngineTest.h"

namespace sh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Being an Object lets the fixture pass itself as the owner of its click handlers.
class InterfaceTest : public EngineTest, public Object {
protected:
    // Takes the nodes as they would stand in a JSON array, separated by commas and without the
    // brackets.
    void Show(const std::string& children) {
        Build(R"({"name": "Canvas", "Canvas": {}, "children": [)" + children + "]}");
    }

    // The result is dereferenced at once, so the name has to exist in the tree.
    Node& Named(std::string_view name) { return *_engine.Root().FindDescendant(name); }
    Rect RectOf(std::string_view name) { return RectTransform::Of(Named(name)).WorldRect(); }

    template <class T>
    T& On(std::string_view name) {
        return *Named(name).GetComponent<T>();
    }

    void CountClicks(std::string_view name) {
        On<Button>(name).OnClick.Add(this, [this] { ++_clicks; });
    }

    // In canvas units.
    void Press(Vec2 point) {
        Get<Input>().Press(Get<Screen>().CanvasToPixel(point));
        Step();
    }

    void Drag(Vec2 point) {
        Get<Input>().Drag(Get<Screen>().CanvasToPixel(point));
        Step();
    }

    void Release() {
        Get<Input>().Release();
        Step();
    }

    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    UiDrawList Paint() {
        UiDrawList list;
        Get<UiSystem>().Paint(list);
        return list;
    }

    static Rect Covered(const std::vector<UiVertex>& vertices) {
        // The bounds grow from the first vertex, since starting at zero would draw the origin in.
        // An empty list throws here.
        Rect bounds{vertices.at(0).Position, vertices.at(0).Position};
        for (const UiVertex& vertex : vertices)
            bounds = {glm::min(bounds.Min, Vec2(vertex.Position)), glm::max(bounds.Max, Vec2(vertex.Position))};
        return bounds;
    }

    // It ends in a comma, so another node has to follow, if only an empty one.
    const std::string JOYSTICK = R"({"template": "templates/ui/joystick"},)";
    // The canvas is 1080 by 1920 at the start, and this is where a node without an anchor is
    // centred.
    const Vec2 MIDDLE{540, 960};
    int _clicks = 0;
};

TEST_F(InterfaceTest, AnchorsFollowTheScreenAndKeepWhereTheNodeWasMoved) {
    Show(R"({"name": "Group", "children": [
                {"name": "Corner", "RectTransform": {"anchor": "TopRight", "at": [-10, -20], "size": [100, 50]}}]},
            {"name": "Sheet", "RectTransform": {"margin": [1, 2, 3, 4]}})");
    // The corner's at is measured from the canvas's top right to its own: 1080 - 10 and 1920 - 20.
    // The sheet's margins run left, top, right, bottom.
    EXPECT_EQ(RectOf("Corner"), (Rect{{970, 1850}, {1070, 1900}}));
    EXPECT_EQ(RectOf("Sheet"), (Rect{{1, 4}, {1077, 1918}}));

    Named("Corner").SetPosition({1000, 1800, 0});
    // Moving the node rewrites its offset from the anchor: 1000 - 1080 and 1800 - 1920.
    EXPECT_EQ(On<RectTransform>("Corner").AnchoredPosition(), Vec2(-80, -120));
    Get<Screen>().Resize({540, 1260});
    // The window is now 540 by 1260, which makes the canvas 2520 high at the same width, and 2520
    // - 120 is 2400.
    EXPECT_EQ(Named("Corner").Position(), Vec3(1000, 2400, 0));
    EXPECT_EQ(RectOf("Sheet"), (Rect{{1, 4}, {1077, 2518}}));
}

TEST_F(InterfaceTest, ANewParentKeepsThePlaceUntilTheAnchoredPositionIsSet) {
    Show(R"({"name": "Box", "RectTransform": {"size": 200}},
            {"name": "Pin", "RectTransform": {"anchor": "BottomLeft", "at": 30, "size": 10}})");
    Named("Pin").SetParent(Named("Box"));
    // The new parent has its corner elsewhere, yet the pin stays until something sets its anchored
    // position.
    EXPECT_EQ(RectOf("Pin").Min, Vec2(30));

    tween::AnchorMove(On<RectTransform>("Pin"), Vec2(0), 0.2f);
    Run(0.3f);
    EXPECT_EQ(RectOf("Pin").Min, RectOf("Box").Min);
}

TEST_F(InterfaceTest, NestedGroupsFitTheirActiveChildren) {
    Show(R"({"name": "Column", "RectTransform": {"size": [400, 0]},
             "LayoutGroup": {"kind": "Column", "spacing": 10, "padding": 5, "fitHeight": true, "align": "Left"},
             "children": [
                {"name": "Title", "RectTransform": {"size": [300, 40]}},
                {"name": "Grid", "RectTransform": {"size": 0},
                 "LayoutGroup": {"kind": "Grid", "columns": 2, "fitWidth": true, "fitHeight": true, "align": "TopLeft"},
                 "children": [{"name": "Cell", "RectTransform": {"size": 50}, "repeat": {"count": 3, "step": 0}}]}]})");
    Step();
    // Three cells in two columns make two rows, 100 high. With the title's 40, the spacing of 10
    // and the padding of 5 at both ends that is 160.
    EXPECT_EQ(RectOf("Column").Size(), Vec2(400, 160));
    EXPECT_EQ(RectOf("Cell3").Min, RectOf("Column").Min + 5.0f);

    Named("Cell1").Deactivate();
    Step();
    // Two active cells fit one row, so the grid loses 50, and the third cell moves up into the
    // second column.
    EXPECT_EQ(RectOf("Column").Size(), Vec2(400, 110));
    EXPECT_EQ(RectOf("Cell3").Min, RectOf("Column").Min + Vec2(55, 5));
}

TEST_F(InterfaceTest, AButtonFiresOnReleaseAndLeavesTheJoystickAlone) {
    Show(JOYSTICK + R"({"name": "Buy", "RectTransform": {"size": 200}, "Button": {}})");
    CountClicks("Buy");

    Press(MIDDLE);
    // The button reaches 100 from its middle, so the finger is still on it.
    Drag(MIDDLE + 80.0f);
    EXPECT_EQ(_clicks, 0);
    EXPECT_EQ(On<Joystick>("Joystick").Direction(), Vec2(0));
    Release();
    EXPECT_EQ(_clicks, 1);

    // Three presses that must not count: one let go outside the button, one cancelled, and one
    // whose button is hidden before the release.
    Press(MIDDLE);
    Drag(MIDDLE + 300.0f);
    Release();
    Press(MIDDLE);
    Get<Input>().Cancel();
    Step();
    Press(MIDDLE);
    Named("Buy").Deactivate();
    Release();
    EXPECT_EQ(_clicks, 1);
}

TEST_F(InterfaceTest, TheJoystickTrailsTheFingerAndLetsGoWhenHidden) {
    Show(JOYSTICK + "{}");
    const Joystick& stick = On<Joystick>("Joystick");
    Press({300, 400});
    Drag({304, 400});
    // A move of 4 is too small to count as a direction.
    EXPECT_EQ(stick.Direction(), Vec2(0));
    Drag({900, 400});
    EXPECT_EQ(stick.Direction(), Vec2(1, 0));
    Drag({750, 400});
    // The finger is still right of where it went down, but the stick has been pulled along behind
    // it. The -0.5 fits a centre dragged to 800 with a reach of 100.
    EXPECT_EQ(stick.Direction(), Vec2(-0.5f, 0));

    stick.SetActive(false);
    Step();
    stick.SetActive(true);
    Drag({100, 400});
    // The finger never left the screen, but a stick that was hidden waits for a new press.
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(InterfaceTest, OnlyButtonsThatAPressReachesAreListed) {
    // Each button but Ok is out of reach for its own reason: under the dimmer, which comes later
    // and so lies above it, not interactable, in a locked group, past the canvas's right edge, or
    // scaled to nothing.
    Show(R"({"name": "Covered", "RectTransform": {"size": 200, "at": [0, 400]}, "Button": {}},
            {"name": "Dimmer", "Image": {"blocksPresses": true}},
            {"name": "Grey", "RectTransform": {"size": 200, "at": [0, -400]}, "Button": {"interactable": false}},
            {"name": "Locked", "RectTransform": {"size": 200, "at": [300, 0]}, "Button": {}, "CanvasGroup": {"interactable": false}},
            {"name": "Away", "RectTransform": {"size": 200, "at": [900, 0]}, "Button": {}},
            {"name": "Ok", "RectTransform": {"size": [200, 100]}, "Button": {}, "Text": {"text": "<b>5</b><sprite name=Soft>"}},
            {"name": "Shrunk", "scale": 0, "RectTransform": {"size": 200}, "Button": {}})");

    const std::vector<ButtonOnScreen> buttons = Get<UiSystem>().PressableButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].Path, "Canvas/Ok");
    EXPECT_EQ(buttons[0].Label, "5");
    // The list is in window pixels, half of the canvas units here, and the label has its tags
    // removed.
    EXPECT_EQ(buttons[0].Center, Vec2(270, 480));
    EXPECT_EQ(buttons[0].Size, Vec2(100, 50));
}

TEST_F(InterfaceTest, AButtonInTheWorldComesBeforeTheJoystick) {
    Show(JOYSTICK + "{}");
    Build(R"({"name": "Eye", "position": [0, 3, -2], "rotation": [50, 0, 0], "Camera": {}})");
    Build(R"({"name": "Sign", "position": [0.5, 0.3, 0], "Canvas": {"mode": "World", "faceCamera": true},
              "RectTransform": {"size": 0.3}, "Button": {}})");
    CountClicks("Sign");
    Step();

    // The sign lives in the world, so the camera has to say where on the canvas it is seen.
    const Vec2 onScreen = On<Camera>("Eye").WorldToScreen(Named("Sign").Position());
    Tap(onScreen);
    // This tap lands beside the sign and must not add a click.
    Tap(onScreen + Vec2(200, 0));
    EXPECT_EQ(_clicks, 1);
}

TEST_F(InterfaceTest, DraggingFromAButtonScrollsWithinTheContentAndClips) {
    Show(R"({"name": "View", "RectTransform": {"size": 400}, "ScrollView": {"content": "List"}, "children": [
                {"name": "List", "RectTransform": {"anchor": "FillTop", "size": [0, 600]}, "Image": {}, "Button": {}}]})");
    CountClicks("List");
    // The list is 200 higher than the view, but nothing may be painted outside the view.
    EXPECT_EQ(Covered(Paint().Screen), RectOf("View"));
    // The list does reach down here, but this part is clipped, so the tap must not click it.
    Tap(MIDDLE - Vec2(0, 300));

    Press(MIDDLE);
    Drag(MIDDLE + Vec2(20, 150));
    // Only the height follows the finger; the 20 sideways are ignored.
    EXPECT_EQ(RectOf("List").Max, RectOf("View").Max + Vec2(0, 150));
    Release();
    Run(1);
    // After the release the list glides on through the 50 that are left and stops when its lower
    // end meets the view's.
    EXPECT_EQ(RectOf("List").Min, RectOf("View").Min);
    EXPECT_EQ(_clicks, 0);
}

TEST_F(InterfaceTest, ASliderFollowsTheFingerWithinItsRange) {
    Show(
        R"({"name": "Volume", "RectTransform": {"size": [400, 60]}, "Image": {}, "Slider": {"fill": ".", "maxValue": 8}})");
    Press(MIDDLE - Vec2(100, 0));
    // The slider begins at 340, so the finger is 100 of 400 along, a quarter of 8. The fill is the
    // slider's own image, which shrinks to that quarter.
    EXPECT_EQ(On<Slider>("Volume").Value(), 2);
    EXPECT_EQ(Covered(Paint().Screen).Size(), Vec2(100, 60));
    // Past the right end the value stops at the maximum, and the finger need not stay on the
    // slider.
    Drag({1000, 0});
    EXPECT_EQ(On<Slider>("Volume").Value(), 8);
}

TEST_F(InterfaceTest, GraphicsGoToTheLayerOfTheirCanvasWithTheirGroupsAlpha) {
    Show(
        R"({"CanvasGroup": {"alpha": 0.5}, "children": [{"Image": {"color": "#ffffff80"}}, {"active": false, "Image": {}}]})");
    Build(R"({"children": [{"rotation": [90, 0, 0], "RectTransform": {"size": 1}, "Image": {}},
                           {"RectTransform": {"size": 1}, "Image": {}, "repeat": {"count": 2, "step": 1}}]})");

    const UiDrawList list = Paint();
    ASSERT_EQ(list.Screen.size(), 4u);
    // The image's own alpha of 128 is halved by its group. The inactive image adds no vertices.
    EXPECT_EQ(list.Screen[0].Rgba[3], 64);
    // Outside a canvas, an image lying flat goes to the floor and the two upright ones to the
    // world, with four vertices each.
    EXPECT_EQ(list.Floor.size(), 4u);
    EXPECT_EQ(list.World.size(), 8u);
}

TEST_F(InterfaceTest, WhatIsNotAWellFormedTagIsShownAsWritten) {
    Show(R"({"name": "Label", "Text": {}})");
    // Line breaks come out as spaces, tags may close in any order or once too often, and bad
    // values, unknown tags and a character cut off in the middle stay in the text.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR>c\nd", "a b c d"},
        {"<color=#E55000><size=150%>解锁</color></size></size></color>", "解锁"},
        {"1 < 2 <<b>x</b>> <i>", "1 < 2 <x> <i>"},
        {"<color=#zz><size=-1><size=nan><size=9q><color=><", "<color=#zz><size=-1><size=nan><size=9q><color=><"},
        {"cut \xe8\xa7", "cut \xe8\xa7"},
    };
    for (const auto& [source, shown] : cases) {
        On<Text>("Label").SetText(source);
        EXPECT_EQ(On<Text>("Label").PlainText(), shown);
    }

    // Sizes are relative to the base of 48, so 24 gives 0.5. Closing the inner colour brings back
    // the red around it, not the default.
    const auto tokens = ParseRichText("<color=red><size=24>a<color=\"#0000ff\">b</color></size>c", 48, Get<Assets>());
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1].Tint, (Color{0, 0, 1}));
    EXPECT_EQ(tokens[1].Scale, 0.5f);
    EXPECT_EQ(tokens[2].Tint, tokens[0].Tint);
    EXPECT_EQ(tokens[2].Scale, 1);
}

TEST_F(InterfaceTest, TextWrapsBetweenWordsOrIdeographsAndShrinksToFit) {
    Show(
        R"({"name": "Label", "RectTransform": {"size": [130, 60]}, "Text": {"size": 50, "wrap": true, "outline": 0}})");
    Text& label = On<Text>("Label");
    // Lines are 60 high at size 50. The width of 130 holds one of these words or two ideographs,
    // and an empty text has no lines.
    const std::pair<const char*, float> linesOf[] = {{"", 0}, {"one", 1}, {"one two six", 3}, {"达到等级", 2}};
    for (const auto& [text, lines] : linesOf) {
        label.SetText(text);
        EXPECT_FLOAT_EQ(label.PreferredHeight(), lines * 60) << text;
    }

    label.SetText("Far too long for it");
    // The painted quads reach a little beyond the glyphs, so the bounds need some slack.
    const float glyphMargins = 20;
    const Vec2 drawn = Covered(Paint().Screen).Size();
    EXPECT_LT(drawn.x, 130 + glyphMargins);
    EXPECT_LT(drawn.y, 60 + glyphMargins);
}

TEST_F(InterfaceTest, WhatTheAtlasesLackIsReported) {
    Show(R"({"name": "Label", "Text": {"text": "\u0416<sprite name=Nope>"}})");
    Paint();
    // The second painting must not report the same gaps again.
    Paint();
    EXPECT_THAT(_errors.Take(),
                ElementsAre(HasSubstr("U+0416"), HasSubstr("Canvas/Label: the atlas lacks the sprite \"Nope\"")));
    // A missing sprite in an image is an error in the data and stops the build, whereas one in a
    // text is only reported when painted.
    EXPECT_THROW(Build(R"({"Image": {"sprite": "Nope"}})"), DataError);
}

} // namespace
} // namespace sh
