#include "OffscreenFixture.h"

#include "base/UniResourcesHelper.h"
#include "toolkit/SimplePopup.h"
#include "toolkit/markup/SHView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

// A popup drawn by the SDL software renderer. At scale 0.1 a 400 × 400 popup at the centre
// of a 400 × 400 window has its title line centred at y = 360 (s(1600) above the centre, 64
// high), its main picture (60 × 60) on the centre and its two 80 × 40 buttons centred at
// y = 40 (s(1600) below) and, with a gap of (400 - 160) / 3 = 80, at x = 120 and 280.
class PopupRenderTest : public OffscreenFixture {
protected:
    PopupRenderTest() : OffscreenFixture({400, 400}) {}

    void SetUp() override {
        OffscreenFixture::SetUp();
        UniResourcesHelper::init(0.1f, {400, 400}, 320);
        picture("red.png", 60, 60, {255, 0, 0, 255});
        picture("green.png", 80, 40, {0, 255, 0, 255});
        picture("blue.png", 80, 40, {0, 0, 255, 255});
    }

    // A popup as the screens make one, shown and past its pop-in.
    SimplePopup* makePopup(const std::string& image, const std::string& okPicture,
                           const std::string& noPicture) {
        SimplePopup* popup = SimplePopup::create();
        popup->setAnchorPoint({0.5f, 0.5f});
        popup->setPosition(200, 200);
        popup->setContentSize({400, 400});
        popup->setTitle("POP");
        popup->setMainImage(image);
        ok = popup->createButton(okPicture, "OK");
        popup->addButton(ok);
        no = popup->createButton(noPicture, "NO");
        popup->addButton(no);
        scene->addChild(popup);
        popup->show();
        for (int i = 0; i < 40; ++i)
            director->mainLoop(1.0f / 60.0f);
        return popup;
    }

    // The window rectangle a node covers.
    static Rect screenRect(Node* node) {
        const AffineTransform t = node->getNodeToWorldTransform();
        const Size& s = node->getContentSize();
        const Vec2 a = t.apply({0, 0}), b = t.apply({s.width, s.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    static Text* titleLabel(SimplePopup* popup) {
        SHView* title = popup->getTitleView();
        if (title->getChildrenCount() == 0)
            return nullptr;
        return dynamic_cast<Text*>(title->getChildren().at(0)->getChildByName("text"));
    }

    // Pixels that pass `test` outside every one of `rects`.
    template <typename Test>
    static int countOutside(const Image& f, const std::vector<Rect>& rects, Test test) {
        int n = 0;
        for (int y = 0; y < f.getHeight(); ++y)
            for (int x = 0; x < f.getWidth(); ++x) {
                const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                if (std::none_of(rects.begin(), rects.end(),
                                 [&](const Rect& r) { return r.containsPoint(centre); }) &&
                    test(pixelAt(f, x, y)))
                    ++n;
            }
        return n;
    }

    Button* ok = nullptr;
    Button* no = nullptr;
};

bool isRed(Color4B c) {
    return c.r > 200 && c.g < 40 && c.b < 40;
}
bool isGreen(Color4B c) {
    return c.g > 200 && c.r < 40 && c.b < 40;
}
bool isBlue(Color4B c) {
    return c.b > 200 && c.r < 40 && c.g < 40;
}
bool isWhite(Color4B c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool isDrawn(Color4B c) {
    return !isBlack(c);
}

const Rect kImage{170, 170, 60, 60};
const Rect kOk{80, 20, 80, 40};
const Rect kNo{240, 20, 80, 40};

TEST_F(PopupRenderTest, EverythingIsDrawnWhereTheLayoutPutsItAndNothingElsewhere) {
    SimplePopup* popup = makePopup("red.png", "green.png", "blue.png");
    const Image f = frame();
    ASSERT_EQ(f.getWidth(), 400);

    EXPECT_EQ(screenRect(popup->getMainImageNode()), kImage);
    EXPECT_EQ(screenRect(ok), kOk);
    EXPECT_EQ(screenRect(no), kNo);
    Text* label = titleLabel(popup);
    ASSERT_NE(label, nullptr);
    const Rect title = screenRect(label);
    // Centred across the window, a fifth of its height below the title line's middle.
    EXPECT_NEAR(title.getMidX(), 200, 0.5f);
    EXPECT_NEAR(title.getMidY(), 360 - 0.2f * title.size.height, 0.5f);

    EXPECT_EQ(countPixels(f, kImage, isRed), 60 * 60);
    EXPECT_EQ(countPixels(f, {0, 0, 400, 400}, isRed), 60 * 60);
    // Each button picture fills its rectangle but for its white text.
    const int okText = countPixels(f, kOk, isWhite), noText = countPixels(f, kNo, isWhite);
    EXPECT_GT(okText, 20);
    EXPECT_GT(noText, 20);
    EXPECT_GT(countPixels(f, kOk, isGreen), 80 * 40 - 400);
    EXPECT_EQ(countPixels(f, {0, 0, 400, 400}, isGreen), countPixels(f, kOk, isGreen));
    EXPECT_GT(countPixels(f, kNo, isBlue), 80 * 40 - 400);
    EXPECT_EQ(countPixels(f, {0, 0, 400, 400}, isBlue), countPixels(f, kNo, isBlue));
    // The title's glyphs: white, inside the title label.
    EXPECT_GT(countPixels(f, title, isWhite), 300);

    EXPECT_EQ(countOutside(f, {kImage, kOk, kNo, title}, isDrawn), 0);
    EXPECT_EQ(countPixels(f, {0, 70, 400, 100}, isDrawn), 0); // between the buttons and the picture
    EXPECT_EQ(countPixels(f, {0, 240, 400, 80}, isDrawn), 0); // between the picture and the title
}

TEST_F(PopupRenderTest, HiddenPopupDrawsNothing) {
    SimplePopup* popup = makePopup("red.png", "green.png", "blue.png");
    popup->hide();
    const Image f = frame();
    EXPECT_EQ(countPixels(f, {0, 0, 400, 400}, isDrawn), 0);
}

TEST_F(PopupRenderTest, MissingPicturesDrawNothingAndTheRestIsIntact) {
    SimplePopup* popup = makePopup("gone.png", "green.png", "missing.png");
    const Image f = frame();
    EXPECT_EQ(countPixels(f, {0, 0, 400, 400}, isRed), 0);
    EXPECT_EQ(countPixels(f, {0, 0, 400, 400}, isBlue), 0);

    // The picture-less button takes no room: gap (400 - 80) / 3, the picture at 106.67 .. 186.67.
    const Rect okNow = screenRect(ok);
    EXPECT_NEAR(okNow.getMinX(), 106.67f, 0.01f);
    EXPECT_EQ(okNow.size, Size(80, 40));
    const Rect inner{okNow.getMinX() + 1, 21, 78, 38};
    EXPECT_GT(countPixels(f, inner, isGreen), 78 * 38 - 400);
    EXPECT_EQ(countPixels(f, {0, 0, 400, 400}, isGreen), countPixels(f, okNow, isGreen));

    // The title and the texts of both buttons are still drawn.
    Text* label = titleLabel(popup);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(countPixels(f, screenRect(label), isWhite), 300);
    const Vec2 noCentre = no->convertToWorldSpaceAR({0, 0});
    EXPECT_NEAR(noCentre.x, 106.67f + 80 + 106.67f, 0.01f);
    EXPECT_GT(countPixels(f, {noCentre.x - 30, noCentre.y - 15, 60, 30}, isWhite), 20);
}

TEST_F(PopupRenderTest, MissingFontDrawsNoTextAndTheRestIsIntact) {
    FileUtils::getInstance().setSearchPaths({pictures.path()}); // the fonts are gone
    makePopup("red.png", "green.png", "blue.png");
    const Image f = frame();
    EXPECT_EQ(countPixels(f, {0, 0, 400, 400}, isWhite), 0);
    EXPECT_EQ(countPixels(f, kImage, isRed), 60 * 60);
    EXPECT_EQ(countPixels(f, kOk, isGreen), 80 * 40);
    EXPECT_EQ(countPixels(f, kNo, isBlue), 80 * 40);
    EXPECT_EQ(countOutside(f, {kImage, kOk, kNo}, isDrawn), 0);
}

} // namespace
