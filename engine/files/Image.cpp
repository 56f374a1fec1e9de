#include "engine/files/Image.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>

namespace engine {

namespace {
// Why the decoder refused the last picture it was given.
const char* decodeFailure() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "not a picture it can read";
}
} // namespace

bool Image::initWithImageFile(const std::string& filename) {
    FileUtils& files = FileUtils::getInstance();
    const std::string bytes = files.getStringFromFile(filename);
    if (bytes.empty()) {
        // A file not found or unreadable is reported by the file utilities.
        if (files.isFileExist(filename))
            logOnce(LogLevel::Warning, "images: could not decode %s: the file is empty", filename.c_str());
        return false;
    }
    if (!initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
        logOnce(LogLevel::Warning, "images: could not decode %s: %s", filename.c_str(), decodeFailure());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t length) {
    if (!data || length == 0 || length > static_cast<std::size_t>(INT_MAX))
        return false;
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(length), &width, &height, &channels, 4);
    if (!decoded)
        return false;
    std::vector<std::uint8_t> rgba(decoded, decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(decoded);
    return initWithRawData(std::move(rgba), width, height);
}

bool Image::initWithRawData(std::vector<std::uint8_t> rgba, int width, int height) {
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
    return stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

bool Image::probeSize(const std::string& filename, int& width, int& height) {
    const std::string bytes = FileUtils::getInstance().getStringFromFile(filename);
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
