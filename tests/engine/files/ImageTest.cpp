#include "engine/files/Image.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/HeadlessDirector.h"
#include "support/LogCapture.h"
#include "support/PngFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

class ImageTest : public testkit::DirectorTest {
protected:
    void SetUp() override {
        // Each pixel's colour holds its own position, so a test can tell from the bytes whether
        // rows or columns were swapped.
        testkit::writePng(folder, "a/pic.png", 3, 2, [](int x, int y) {
            return Color4B{static_cast<std::uint8_t>(x * 100), static_cast<std::uint8_t>(y * 100), 7, 255};
        });
        testkit::writePng(folder, "b/pic.png", 5, 5);
        testkit::writeBrokenPicture(folder, "a/broken.png");
        // Read by its absolute path because the search paths are set only at the end. Half of a
        // good file keeps a valid start, so the damage shows only further into the decoding.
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
    // Row 1, column 2 of a picture 3 wide: pixel 1 * 3 + 2 = 5, so byte 20. Its red is 2 * 100 and
    // its green 1 * 100, which would differ if the rows ran from the bottom.
    const std::size_t bottomRight = (1 * 3 + 2) * 4;
    EXPECT_EQ(px[bottomRight], 200);
    EXPECT_EQ(px[bottomRight + 1], 100);
    EXPECT_EQ(px[bottomRight + 2], 7);
    int w = 0, h = 0;
    EXPECT_TRUE(Image::probeSize("pic.png", w, h));
    // Both sizes in one number: 3 * 10 + 2 = 32, so swapped sides would give 23.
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
    // A failed load must not leave an empty entry behind in the cache.
    EXPECT_EQ(TextureCache::getInstance().size(), 0u);
    int w = -1, h = -1;
    EXPECT_FALSE(Image::probeSize("broken.png", w, h));
    EXPECT_FALSE(Image::probeSize("absent.png", w, h));
}

TEST_F(ImageTest, RawPixelsMustMatchTheSize) {
    Image image;
    // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes, so 15 is one short. Zero by zero is refused
    // even though its zero bytes would match.
    EXPECT_FALSE(image.initWithRawData(std::vector<std::uint8_t>(15), 2, 2));
    EXPECT_FALSE(image.initWithRawData({}, 0, 0));
    EXPECT_TRUE(image.initWithRawData(std::vector<std::uint8_t>(16), 2, 2));
    EXPECT_FALSE(image.initWithImageData(nullptr, 10));
    EXPECT_EQ(Texture2D::createWithImage(Image{}), nullptr);
}

TEST_F(ImageTest, TextureCacheDecodesEachFileOnce) {
    Texture2D* first = TextureCache::getInstance().addImage("pic.png");
    ASSERT_NE(first, nullptr);
    // The short name and the full path lead to the same file, so the cache must give the same
    // texture and not decode it twice.
    EXPECT_EQ(TextureCache::getInstance().addImage(folder.path() + "a/pic.png"), first);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("pic.png"), first);
    // The same name through other search paths is another file, so another texture.
    FileUtils::getInstance().setSearchPaths({folder.path() + "b"});
    Texture2D* other = TextureCache::getInstance().addImage("pic.png");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    // The picture in folder b is 5 wide and the one in a is 3, so this proves which file was read.
    EXPECT_EQ(other->getPixelsWide(), 5);
    EXPECT_NE(other->getId(), first->getId());
}

// A texture decoded when drawn knows its size from the file's header and holds no pixels until
// they are asked for; a file's texture gives its pixels back and decodes them again alike.
TEST_F(ImageTest, ATextureOfAFileDecodesWhenAskedAndMayGiveItsPixelsBack) {
    auto& cache = TextureCache::getInstance();
    Texture2D* lazy = cache.addImageDecodedWhenDrawn("pic.png");
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->getPixelsWide(), 3);
    EXPECT_EQ(lazy->getPixelsHigh(), 2);
    EXPECT_FALSE(lazy->holdsPixels());
    EXPECT_EQ(cache.pixelBytes(), 0u);
    EXPECT_EQ(cache.addImage("pic.png"), lazy); // the cache's texture, decoded or not
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageFile("pic.png"));
    EXPECT_EQ(lazy->getImage().getData(), decoded.getData());
    EXPECT_EQ(cache.pixelBytes(), 3u * 2u * 4u);
    lazy->releaseImage();
    EXPECT_FALSE(lazy->holdsPixels());
    EXPECT_EQ(lazy->getImage().getData(), decoded.getData());

    // One decoded at once may give its pixels back too; one made from an image keeps them.
    FileUtils::getInstance().setSearchPaths({folder.path() + "b"});
    Texture2D* eager = cache.addImage("pic.png");
    ASSERT_NE(eager, nullptr);
    EXPECT_TRUE(eager->holdsPixels());
    eager->releaseImage();
    EXPECT_FALSE(eager->holdsPixels());
    EXPECT_EQ(eager->getImage().getWidth(), 5);
    Texture2D* made = Texture2D::createWithImage(decoded);
    made->releaseImage();
    EXPECT_TRUE(made->holdsPixels());

    // What is missing or no picture gives no texture; one whose data is cut short after a
    // whole header decodes to nothing when drawn.
    FileUtils::getInstance().setSearchPaths({folder.path() + "a"});
    EXPECT_EQ(cache.addImageDecodedWhenDrawn("absent.png"), nullptr);
    EXPECT_EQ(cache.addImageDecodedWhenDrawn("broken.png"), nullptr);
    EXPECT_EQ(cache.addImageDecodedWhenDrawn("empty.png"), nullptr);
    Texture2D* truncated = cache.addImageDecodedWhenDrawn("truncated.png");
    ASSERT_NE(truncated, nullptr);
    EXPECT_TRUE(truncated->getImage().empty());
}

TEST_F(ImageTest, TexturesTellTheirBackendWhenTheyGo) {
    std::vector<std::uint64_t> gone;
    Texture2D::setDestroyListener([&](std::uint64_t id) { gone.push_back(id); });
    // Only the id is kept, since the texture itself is gone by the time it is compared.
    const std::uint64_t id = TextureCache::getInstance().addImage("pic.png")->getId();
    TextureCache::getInstance().removeAllTextures();
    stepFrames(1); // the texture's pending automatic release
    // The listener writes to a local vector, so it must be taken off before this test returns, or
    // a texture destroyed later would write to a vector that no longer exists.
    Texture2D::setDestroyListener({});
    EXPECT_EQ(gone, (std::vector<std::uint64_t>{id}));
}

TEST_F(ImageTest, APictureThatCannotBeLoadedIsReportedOnceWithItsCause) {
    // Asked for again in every frame, as a sprite that keeps failing would be. A picture that
    // does not decode is named by its full path, followed by the decoder's reason.
    struct Case {
        const char* file;
        std::string line; // the whole line, or its start where the decoder gives the reason
        bool decoderReason;
    };
    const Case cases[] = {
        {"ui/missing.png", "textures: could not load ui/missing.png: not found", false},
        {"broken.png", "images: could not decode " + folder.path() + "a/broken.png: ", true},
        {"truncated.png", "images: could not decode " + folder.path() + "a/truncated.png: ", true},
        {"empty.png", "images: could not decode " + folder.path() + "a/empty.png: the file is empty", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testkit::LogCapture log;
        // Nine requests through three ways in, over three frames, must leave a single line: the
        // texture, the frame and the sprite all share one report.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(TextureCache::getInstance().addImage(c.file), nullptr);
            EXPECT_EQ(SpriteFrame::create(c.file), nullptr);
            EXPECT_EQ(Sprite::create(c.file), nullptr);
            stepFrames(1);
        }
        ASSERT_EQ(log.lines().size(), 1u) << log.text();
        const std::string line = log.lines()[0];
        if (c.decoderReason) {
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the line begins with the expected text. The size check below then makes sure
            // a reason follows.
            EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
            EXPECT_GT(line.size(), c.line.size()) << "no reason given";
        } else {
            EXPECT_EQ(line, c.line);
        }
    }

    testkit::LogCapture log;
    EXPECT_NE(TextureCache::getInstance().addImage("pic.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance().addImage(""), nullptr); // no picture asked for
    EXPECT_TRUE(log.lines().empty()) << log.text();
    int width = 0, height = 0;
    // Asking for the size has its own message and names the file as it was given, not by its full
    // path, so both failures are logged here in the order they were asked.
    EXPECT_FALSE(Image::probeSize("broken.png", width, height));
    EXPECT_FALSE(Image::probeSize("ui/missing.png", width, height));
    ASSERT_EQ(log.lines().size(), 2u) << log.text();
    EXPECT_EQ(log.lines()[0].rfind("images: could not read the size of broken.png: ", 0), 0u) << log.text();
    EXPECT_EQ(log.lines()[1], "images: could not read the size of ui/missing.png: not found");
}

} // namespace
