/*
 * Checks how SHView turns a small HTML-like markup into scene nodes: divs become boxes that share
 * out their parent's space, fonts become labels and img tags become pictures. setHtml() parses the
 * text, replaces whatever the view held and reports whether the markup could be read; the tests
 * then walk the resulting nodes. Sizes are worked out from the view's content size, so the layout
 * tests set that before the markup. Font sizes also depend on the display profile, which the
 * fixture sets to a scale of 1.
 */
#include "support/UiFixture.h"

#include "base/UniResourcesHelper.h"
#include "toolkit/markup/SHView.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include "support/LogCapture.h"

#include <cmath>
#include <filesystem>
#include <functional>

using namespace engine;

namespace {

// Gives every test an empty view that is already in the scene, so that frame() can draw it.
class SHViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Font sizes in these tests are pixels: a profile that scales by 1.
        UniResourcesHelper::init(1.0f, {720, 1280}, 3200);
        view = SHView::create();
        scene->addChild(view);
    }

    // The widget made by the top-level div.
    Node* box() const { return view->getChildren().at(0); }
    Node* cell(std::size_t i) const { return box()->getChildren().at(i); }

    SHView* view = nullptr;
};

// Expected position of a cell's lower left corner in its parent, and the cell's size.
struct Cell {
    float x, y, width, height;
};

struct LayoutCase {
    // Becomes part of the GoogleTest test name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    Size viewSize;
    const char* markup;
    // In markup order, one entry for each child of the top-level div.
    std::vector<Cell> cells;
};

// Shown by GoogleTest in test names and failures instead of the case's raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name << ": " << c.markup << " in " << c.viewSize.width << " x " << c.viewSize.height;
}

class SHViewLayout : public SHViewTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SHViewLayout, PlacesTheCells) {
    const LayoutCase& c = GetParam();
    view->setContentSize(c.viewSize);
    ASSERT_TRUE(view->setHtml(c.markup));
    ASSERT_EQ(view->getChildrenCount(), 1u);
    // A top-level div without a size of its own takes the whole view.
    EXPECT_EQ(box()->getContentSize(), c.viewSize);
    // Has to stop the test on a mismatch, because the loop indexes the box's children by the
    // length of the expected list.
    ASSERT_EQ(box()->getChildrenCount(), c.cells.size());
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell(i)->getPosition(), Vec2(c.cells[i].x, c.cells[i].y));
        EXPECT_EQ(cell(i)->getContentSize(), Size(c.cells[i].width, c.cells[i].height));
        EXPECT_EQ(cell(i)->getAnchorPoint(), Vec2(0, 0));
    }
}

// Rows stack upward from y = 0, so the first child is the lowest: heights of 30, 26, 22 and 22
// start at 0, 30, 56 and 78. In the case of 40% beside two open columns, the open ones get 100 / 2
// - 40 = 10 each, not half of the remaining 60. Thirds of 100 become 33, and the third cell starts
// at 66, so one unit stays free at the end. In the last case the column layout overwrites
// left='70' with x = 0 but leaves y alone, so top='5' survives.
INSTANTIATE_TEST_SUITE_P(
    Markup, SHViewLayout,
    ::testing::Values(
        LayoutCase{"RowStacksUpward",
                   {200, 100},
                   "<div class='row'><div height='30%'/><div height='26%'/><div "
                   "height='22%'/><div height='22%'/></div>",
                   {{0, 0, 200, 30}, {0, 30, 200, 26}, {0, 56, 200, 22}, {0, 78, 200, 22}}},
        LayoutCase{"ColumnHalfAndOpen",
                   {200, 80},
                   "<div><div width='50%'/><div/></div>",
                   {{0, 0, 100, 80}, {100, 0, 100, 80}}},
        LayoutCase{"ColumnShareIsWhatTheFormulaGives",
                   {100, 50},
                   "<div><div width='40%'/><div/><div/></div>",
                   {{0, 0, 40, 50}, {40, 0, 10, 50}, {50, 0, 10, 50}}},
        LayoutCase{"OpenRowSharesEvenly",
                   {90, 300},
                   "<div class='row'><div/><div/><div/></div>",
                   {{0, 0, 90, 100}, {0, 100, 90, 100}, {0, 200, 90, 100}}},
        LayoutCase{"AnyOtherClassIsAColumn",
                   {300, 40},
                   "<div class='col'><div/><div/><div/></div>",
                   {{0, 0, 100, 40}, {100, 0, 100, 40}, {200, 0, 100, 40}}},
        LayoutCase{"SizesLandOnWholeUnits",
                   {100, 10},
                   "<div><div/><div/><div/></div>",
                   {{0, 0, 33, 10}, {33, 0, 33, 10}, {66, 0, 33, 10}}},
        LayoutCase{
            "PriceLineColumns",
            {1000, 60},
            "<div><div width='6%'/><div width='25%'><img src='2_price_gem.png' "
            "hallign='center'/></div><div width='9%'/><div width='40%'><font "
            "hallign='left'>120</font></div><div width='20%'/></div>",
            {{0, 0, 60, 60}, {60, 0, 250, 60}, {310, 0, 90, 60}, {400, 0, 400, 60}, {800, 0, 200, 60}}},
        LayoutCase{"OwnAttributesComeFirstSoTheParentsPositionWins",
                   {100, 10},
                   "<div><div left='70' top='5' width='25%'/><div/></div>",
                   {{0, 5, 25, 10}, {25, 0, 75, 10}}}),
    [](const auto& test) { return std::string(test.param.name); });

// The font counts as one of three children when the width is shared, so each div gets 300 / 3 =
// 100. It takes no column itself, though: the second div starts at 100, right after the first.
TEST_F(SHViewTest, FontChildIsCountedBesideDivChildren) {
    view->setContentSize({300, 60});
    ASSERT_TRUE(view->setHtml("<div><div/><font face='circe_extrabold.ttf' size='20'>7</font><div/></div>"));
    ASSERT_EQ(box()->getChildrenCount(), 3u);
    EXPECT_EQ(cell(0)->getContentSize(), Size(100, 60));
    EXPECT_EQ(cell(1)->getName(), "text"); // the label sits in the div itself
    EXPECT_EQ(cell(2)->getContentSize(), Size(100, 60));
    EXPECT_EQ(cell(2)->getPosition(), Vec2(100, 0));
}

// The same byte-order-mark rule as every data file reader: a whole mark is skipped, a partial
// one refuses the markup.
TEST_F(SHViewTest, AWholeByteOrderMarkIsSkippedAndAPartialOneRefused) {
    view->setContentSize({400, 400});
    // The hex escape ends at '<' because that is no hex digit. Text starting with a digit or a
    // letter from a to f would be swallowed by the escape and would need a separate string
    // literal.
    EXPECT_TRUE(view->setHtml("\xEF\xBB\xBF<div width='50%'/>"));
    EXPECT_EQ(box()->getContentSize(), Size(50, 400));
    EXPECT_FALSE(view->setHtml("\xEF\xBB<div width='50%'/>"));
    EXPECT_EQ(view->getChildrenCount(), 0u);
}

TEST_F(SHViewTest, TopLevelPercentIsNotResolved) {
    view->setContentSize({400, 400});
    ASSERT_TRUE(view->setHtml("<div width='50%'/>"));
    // Percentages are resolved by a parent div, and the top one has none. The attribute then
    // counts as its leading integer, so '50%' gives 50 units and not 200, while the height still
    // comes from the view.
    EXPECT_EQ(box()->getContentSize(), Size(50, 400));
}

TEST_F(SHViewTest, FontLabelTakesFaceSizeAndColour) {
    view->setContentSize({400, 100});
    ASSERT_TRUE(
        view->setHtml("<div><font face='circe_extrabold.ttf' size='40' color='#FF8000'>1250</font></div>"));
    auto* label = dynamic_cast<Text*>(box()->getChildByName("text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "1250");
    EXPECT_EQ(label->getFontName(), "circe_extrabold.ttf");
    EXPECT_EQ(label->getFontSize(), 40.0f);
    // The hex pairs FF, 80 and 00 give 255, 128 and 0; the markup has no alpha, so the label is
    // opaque.
    EXPECT_EQ(label->getTextColor(), Color4B(255, 128, 0, 255));
    EXPECT_GT(label->getContentSize().width, 0.0f);
}

TEST_F(SHViewTest, FontSizeIsScaledByTheDisplayProfile) {
    // Replaces the fixture's profile: 444 * 0.25 = 111. The profile must be in place before
    // setHtml(), which sets the label's font size.
    UniResourcesHelper::init(0.25f, {720, 1280}, 800);
    ASSERT_TRUE(view->setHtml("<font face='circe_extrabold.ttf' size='444'>x</font>"));
    // A font at the top level has no div around it, so the label hangs directly on the view.
    auto* label = dynamic_cast<Text*>(view->getChildByName("text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontSize(), 111.0f);
}

TEST_F(SHViewTest, ColourOtherThanSevenCharactersLeavesTheLabelWhite) {
    // The second string does have seven characters, but its '#' is at the end, so the right length
    // alone is not enough for a colour to be taken.
    for (const char* colour : {"#fff", "FF8000#", "#FF80001", ""}) {
        SCOPED_TRACE(colour);
        ASSERT_TRUE(view->setHtml(std::string("<font color='") + colour + "'>x</font>"));
        auto* label = dynamic_cast<Text*>(view->getChildByName("text"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTextColor(), Color4B::WHITE);
    }
}

TEST_F(SHViewTest, FontDefaultsAreArialAtTen) {
    ASSERT_TRUE(view->setHtml("<font>x</font>"));
    auto* label = dynamic_cast<Text*>(view->getChildByName("text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_EQ(label->getFontSize(), 10.0f);
}

TEST_F(SHViewTest, AlignmentPlacesTheLabelInItsCell) {
    view->setContentSize({400, 100});
    ASSERT_TRUE(
        view->setHtml("<div><div><font face='circe_extrabold.ttf' size='30' hallign='right'>A</font></div>"
                      "<div><font face='circe_extrabold.ttf' size='30' hallign='center' "
                      "vallign='center'>B</font></div></div>"));
    Node* right = cell(0)->getChildren().at(0);
    EXPECT_EQ(right->getAnchorPoint(), Vec2(0, 0.5f));
    // Right alignment keeps the anchor at the left edge and moves the label by its own width
    // instead, measured from the 200 units of its cell, half of the 400 wide view.
    EXPECT_EQ(right->getPositionX(), 200 - right->getContentSize().width);

    Node* centred = cell(1)->getChildren().at(0);
    EXPECT_EQ(centred->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // A vertically centred label sits a fifth of its height below the middle: one that is 40 high
    // would be at 50 - 8 = 42. Pictures get no such shift, as the next test shows.
    EXPECT_EQ(centred->getPosition(), Vec2(100, 50 - 0.2f * centred->getContentSize().height));
}

TEST_F(SHViewTest, VerticalAlignmentOfAPicture) {
    picture("icon.png", 20, 40, {0, 255, 0, 255});
    view->setContentSize({100, 100});
    struct Case {
        const char* vallign;
        Vec2 anchor;
        float y;
    };
    // The picture is 40 high, so with these anchors it covers 30 to 70 for center, 40 to 80 for
    // top and 0 to 40 for bottom. An unknown word such as middle leaves both anchor and position
    // at zero. The known words also set the horizontal anchor to 0.5.
    for (const Case& c : {Case{"center", {0.5f, 0.5f}, 50}, Case{"top", {0.5f, 1}, 80},
                          Case{"bottom", {0.5f, 0}, 0}, Case{"middle", {0, 0}, 0}}) {
        SCOPED_TRACE(c.vallign);
        ASSERT_TRUE(
            view->setHtml(std::string("<div><img src='icon.png' vallign='") + c.vallign + "'/></div>"));
        Node* image = box()->getChildren().at(0);
        EXPECT_EQ(image->getContentSize(), Size(20, 40));
        EXPECT_EQ(image->getAnchorPoint(), c.anchor);
        EXPECT_EQ(image->getPositionY(), c.y);
    }
}

TEST_F(SHViewTest, MissingPictureDrawsNothingButItsChildrenStillCome) {
    view->setContentSize({100, 100});
    ASSERT_TRUE(
        view->setHtml("<div><img src='gone.png'><font face='circe_extrabold.ttf'>x</font></img></div>"));
    ASSERT_EQ(box()->getChildrenCount(), 1u);
    // The missing picture leaves no node behind, so its child is attached to the surrounding div
    // and becomes the first cell.
    EXPECT_EQ(cell(0)->getName(), "text");
}

TEST_F(SHViewTest, UnknownTagsAreSkippedWithTheirSubtreeAndUnknownAttributesDropped) {
    view->setContentSize({100, 100});
    ASSERT_TRUE(view->setHtml("<div><span><div/><div/></span><div bogus='1' name='kept'/></div>"));
    // The span still counts, so the one div gets half the width.
    ASSERT_EQ(box()->getChildrenCount(), 1u);
    EXPECT_EQ(cell(0)->getName(), "kept");
    EXPECT_EQ(cell(0)->getContentSize(), Size(50, 100));
}

// Percentages as large as an int, side by side: their sum once overflowed.
TEST_F(SHViewTest, HugePercentagesStillLayOut) {
    view->setContentSize({100, 100});
    // The second number does not fit an int at all, and two values near the int limit add up to
    // about 4.29 billion, twice what an int holds. The widths themselves don't matter here, as
    // long as they are finite.
    ASSERT_TRUE(view->setHtml("<div><div width='2147483647%'/><div width='99999999999%'/><div/></div>"));
    ASSERT_EQ(box()->getChildrenCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(std::isfinite(cell(i)->getContentSize().width)) << i;
}

TEST_F(SHViewTest, SiblingsAtTheTopAreAllDrawn) {
    view->setContentSize({100, 100});
    ASSERT_TRUE(view->setHtml("<div/><div/>"));
    // Only the first element is the document's root; tinyxml2 reads the rest as siblings.
    EXPECT_EQ(view->getChildrenCount(), 2u);
}

// The list covers empty and blank text, an unclosed and a wrongly closed tag, text without an
// element, a repeated attribute, and a comment, which is well formed but holds no element to show.
TEST_F(SHViewTest, FailuresLeaveTheViewEmptyWithItsAnchor) {
    view->setAnchorPoint({0.25f, 0.75f});
    view->setContentSize({100, 100});
    for (const char* bad :
         {"", "   ", "<div>", "<div></font>", "plain text", "<div a='1' a='2'/>", "<!-- -->"}) {
        SCOPED_TRACE(bad);
        // Fills the view again for each case, so that the empty view afterwards shows that the
        // failed call removed the old content.
        ASSERT_TRUE(view->setHtml("<div><div/></div>"));
        ASSERT_EQ(view->getChildrenCount(), 1u);
        EXPECT_FALSE(view->setHtml(bad));
        EXPECT_EQ(view->getChildrenCount(), 0u);
        EXPECT_EQ(view->getAnchorPoint(), Vec2(0.25f, 0.75f));
    }
}

TEST_F(SHViewTest, SuccessKeepsTheAnchorAndReplacesTheContent) {
    view->setAnchorPoint({0.5f, 0.5f});
    view->setContentSize({100, 100});
    ASSERT_TRUE(view->setHtml("<div><div/><div/></div>"));
    ASSERT_TRUE(view->setHtml("<div><div/></div>"));
    EXPECT_EQ(view->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_EQ(view->getChildrenCount(), 1u);
    // One cell and not three: the second markup starts from nothing instead of adding to the
    // first.
    EXPECT_EQ(box()->getChildrenCount(), 1u);
}

} // namespace

namespace {

// Markup of content texts names pictures and fonts only inside the content's own folders: an
// absolute name or one that climbs out with ".." is refused with one line and draws nothing,
// and no place outside the search paths is even looked at.
TEST_F(SHViewTest, APictureOrAFontOutsideTheContentFoldersIsNeitherOpenedNorDrawn) {
    testkit::TempFolder outside;
    testkit::writePng(outside, "secret.png", 4, 4, engine::Color4B::WHITE);
    // Names the folder of the picture just written as a neighbour: for a path like /tmp/abc/ this
    // gives ../abc/secret.png. parent_path() strips the closing slash here, so that filename()
    // yields the folder's own name.
    const std::string climb = "../" + std::filesystem::path(outside.path()).parent_path().filename().string() +
                              "/secret.png";
    struct Case {
        const char* name;
        std::string markup;
        std::string refused; // the log line's start
    };
    const Case cases[] = {
        {"an absolute picture", "<div><img src='/etc/shadow'/></div>",
         "markup: refused the picture \"/etc/shadow\": it leaves the content folders"},
        {"a picture that climbs out", "<div><img src='../../../../etc/passwd'/></div>",
         "markup: refused the picture \"../../../../etc/passwd\""},
        {"a picture beside the folder", "<div><img src='" + climb + "'/></div>",
         "markup: refused the picture \"" + climb + "\""},
        {"an absolute font", "<div><font face='/etc/hostname' size='20'>x</font></div>",
         "markup: refused the font \"/etc/hostname\""},
        {"a font that climbs out", "<div><font face='../fonts/../../x.ttf' size='20'>x</font></div>",
         "markup: refused the font \"../fonts/../../x.ttf\""},
    };
    // Taken before the cases run, as the list of folders that each observed path is compared with.
    const std::vector<std::string> inside = engine::FileUtils::getInstance().getSearchPaths();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> looked;
        // Records every path the file layer reports. The lambda refers to a list that lives for
        // one pass of the loop, which is why the observer is removed once the frame is drawn.
        engine::FileUtils::getInstance().setPathObserver([&](const std::string& path) { looked.push_back(path); });
        // A new capture for each case, so the expected count of 1 does not include refusals from
        // earlier passes.
        testkit::LogCapture log;
        view->setContentSize({200, 100});
        // A refused name is not a parse error: the call still succeeds and the div around it is
        // built.
        ASSERT_TRUE(view->setHtml(c.markup));
        // Draws while the observer is still set, to catch files that are looked up at drawing time
        // and not during parsing.
        frame();
        engine::FileUtils::getInstance().setPathObserver(nullptr);
        EXPECT_EQ(log.count(c.refused), 1) << log.text();
        for (const std::string& path : looked) {
            bool within = false;
            for (const std::string& folder : inside)
                within = within || (path.rfind(folder, 0) == 0 && path.find("..") == std::string::npos);
            EXPECT_TRUE(within) << "looked at " << path;
        }
        // The div's own node remains, so counting children would not do; the whole tree is
        // searched for a picture or a label. It is a std::function because a plain lambda can't
        // call itself by name.
        std::function<bool(Node*)> drawsSomething = [&](Node* node) {
            if (dynamic_cast<ImageView*>(node) || dynamic_cast<Text*>(node))
                return true;
            for (Node* child : node->getChildren())
                if (drawsSomething(child))
                    return true;
            return false;
        };
        EXPECT_FALSE(drawsSomething(view));
    }
    // A picture inside the folders is drawn as before.
    picture("inside.png", 4, 4, engine::Color4B::WHITE);
    // The counterpart to the cases above, which would also pass if the view never drew a picture
    // at all.
    ASSERT_TRUE(view->setHtml("<div><img src='inside.png'/></div>"));
    EXPECT_NE(dynamic_cast<ImageView*>(box()->getChildren().at(0)), nullptr);
}

} // namespace
