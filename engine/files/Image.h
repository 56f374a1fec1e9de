#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: width × height pixels of RGBA, 8 bits a channel, rows from the top.
// Decoding is stb_image's (PNG, JPEG and the other formats it reads).
class Image {
public:
    // A relative name goes through the search paths. False when the file is missing or
    // cannot be decoded; the image stays empty.
    bool initWithImageFile(const std::string& filename);
    bool initWithImageData(const std::uint8_t* data, std::size_t length);
    // An image of the given pixels (RGBA); false when the sizes do not match.
    bool initWithRawData(std::vector<std::uint8_t> rgba, int width, int height);

    // Writes the picture as a PNG file (a path as given, not looked up); false on failure.
    bool saveToFile(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<std::uint8_t>& getData() const { return pixels_; }
    bool empty() const { return pixels_.empty(); }

    // The pixel size of an image file without decoding its pixels; false when it is not
    // a readable picture.
    static bool probeSize(const std::string& filename, int& width, int& height);

private:
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
