/*
 * Turns picture files or bytes into RGBA pixels with stb_image and writes them out again as PNG.
 * Every way of loading ends in `initWithRawData`, the one place that sets the pixels and their
 * size, so a failure at any step leaves the image as it was. Files are read through `readPicture`,
 * which deals with those that gave no bytes; its callers report bytes that the decoder refused.
 */
#include "engine/files/Image.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {
// Why the decoder refused the last picture it was given.
const char* decodeFailure() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "not a picture it can read";
}

// The whole file; when there are no bytes, says why (`doing` is what could then not be done).
std::string readPicture(const std::string& filename, const char* doing) {
    FileUtils& files = FileUtils::getInstance();
    std::string bytes = files.getStringFromFile(filename);
    if (!bytes.empty())
        return bytes;
    // An empty string stands for a missing, an empty and an unreadable file alike, so the path is
    // looked up again to tell them apart.
    const std::string path = files.fullPathForFilename(filename);
    std::error_code ec;
    if (path.empty())
        logOnce(LogLevel::Warning, "images: could not %s %s: not found", doing, filename.c_str());
    else if (std::filesystem::file_size(path, ec) == 0 && !ec)
        logOnce(LogLevel::Warning, "images: could not %s %s: the file is empty", doing, filename.c_str());
    // Otherwise the system refused the file, and the file utilities said why.
    return bytes;
}
} // namespace

bool Image::initWithImageFile(const std::string& filename) {
    const std::string bytes = readPicture(filename, "decode");
    if (bytes.empty())
        return false;
    if (!initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
        logOnce(LogLevel::Warning, "images: could not decode %s: %s", filename.c_str(), decodeFailure());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t length) {
    // The decoder takes the length as an int, so a larger one is refused before the cast.
    if (!data || length == 0 || length > static_cast<std::size_t>(INT_MAX))
        return false;
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so grey and RGB pictures are widened too;
    // `channels` gets the file's own count and goes unused.
    stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(length), &width, &height, &channels, 4);
    if (!decoded)
        return false;
    // The decoder's buffer is copied so that it can be given back at once through the library's
    // own free function.
    std::vector<std::uint8_t> rgba(decoded, decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(decoded);
    return initWithRawData(std::move(rgba), width, height);
}

bool Image::initWithRawData(std::vector<std::uint8_t> rgba, int width, int height) {
    // A 2 × 3 picture must bring exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    pixels_ = std::move(rgba);
    width_ = width;
    height_ = height;
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (empty() || path.empty())
        return false;
    // The last argument is the length of a row in bytes; rows lie next to each other without
    // padding.
    return stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

bool Image::probeSize(const std::string& filename, int& width, int& height) {
    const std::string bytes = readPicture(filename, "read the size of");
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return false;
    int channels = 0;
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, &channels) == 1)
        return true;
    logOnce(LogLevel::Warning, "images: could not read the size of %s: %s", filename.c_str(), decodeFailure());
    return false;
}

} // namespace engine
