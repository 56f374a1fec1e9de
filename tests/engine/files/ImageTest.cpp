#include "engine/files/Image.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"
#include "support/HeadlessDirector.h"
#include "support/PngFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

class ImageTest : public testkit::DirectorTest {
protected:
    void SetUp() override {
        testkit::writePng(folder, "a/pic.png", 3, 2, [](int x, int y) {
            return Color4B{static_cast<std::uint8_t>(x * 100), static_cast<std::uint8_t>(y * 100), 7, 255};
        });
        testkit::writePng(folder, "b/pic.png", 5, 5);
        testkit::writeBrokenPicture(folder, "a/broken.png");
        const std::string png = FileUtils::getInstance().getStringFromFile(folder.path() + "a/pic.png");
        folder.write("a/truncated.png", png.substr(0, png.size() / 2));
        folder.write("a/empty.png", "");
        FileUtils::getInstance().setSearchPaths({folder.path() + "a", folder.path() + "b"});
    }
    testkit::TempFolder folder;
};

TEST_F(ImageTest, DecodesRgbaRowsFromTheTop) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile("pic.png"));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    const auto& px = image.getData();
    ASSERT_EQ(px.size(), 3u * 2u * 4u);
    const std::size_t bottomRight = (1 * 3 + 2) * 4;
    EXPECT_EQ(px[bottomRight], 200);
    EXPECT_EQ(px[bottomRight + 1], 100);
    EXPECT_EQ(px[bottomRight + 2], 7);
    int w = 0, h = 0;
    EXPECT_TRUE(Image::probeSize("pic.png", w, h));
    EXPECT_EQ(w * 10 + h, 32);
}

TEST_F(ImageTest, MissingOrUnreadablePicturesGiveNoImage) {
    for (const std::string name : {"absent.png", "broken.png", "truncated.png", "empty.png", ""}) {
        SCOPED_TRACE(name);
        Image image;
        EXPECT_FALSE(image.initWithImageFile(name));
        EXPECT_TRUE(image.empty());
        EXPECT_EQ(TextureCache::getInstance().addImage(name), nullptr);
    }
    EXPECT_EQ(TextureCache::getInstance().size(), 0u);
    int w = -1, h = -1;
    EXPECT_FALSE(Image::probeSize("broken.png", w, h));
    EXPECT_FALSE(Image::probeSize("absent.png", w, h));
}

TEST_F(ImageTest, RawPixelsMustMatchTheSize) {
    Image image;
    EXPECT_FALSE(image.initWithRawData(std::vector<std::uint8_t>(15), 2, 2));
    EXPECT_FALSE(image.initWithRawData({}, 0, 0));
    EXPECT_TRUE(image.initWithRawData(std::vector<std::uint8_t>(16), 2, 2));
    EXPECT_FALSE(image.initWithImageData(nullptr, 10));
    EXPECT_EQ(Texture2D::createWithImage(Image{}), nullptr);
}

TEST_F(ImageTest, TextureCacheDecodesEachFileOnce) {
    Texture2D* first = TextureCache::getInstance().addImage("pic.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextureCache::getInstance().addImage(folder.path() + "a/pic.png"), first);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("pic.png"), first);
    // The same name through other search paths is another file, so another texture.
    FileUtils::getInstance().setSearchPaths({folder.path() + "b"});
    Texture2D* other = TextureCache::getInstance().addImage("pic.png");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->getPixelsWide(), 5);
    EXPECT_NE(other->getId(), first->getId());
}

TEST_F(ImageTest, TexturesTellTheirBackendWhenTheyGo) {
    std::vector<std::uint64_t> gone;
    Texture2D::setDestroyListener([&](std::uint64_t id) { gone.push_back(id); });
    const std::uint64_t id = TextureCache::getInstance().addImage("pic.png")->getId();
    TextureCache::getInstance().removeAllTextures();
    stepFrames(1); // the texture's pending automatic release
    Texture2D::setDestroyListener({});
    EXPECT_EQ(gone, (std::vector<std::uint64_t>{id}));
}

} // namespace
