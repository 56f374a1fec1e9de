/*
 * Writes a content file back when its JSON text differs from the remembered one.
 */
#include "resources/ContentResource.h"

#include "resources/FileSystem.h"

#include <cerrno>
#include <cstring>

void ContentResource::save() {
    if (path.empty())
        return;
    std::string text = toJson();
    if (text == savedJson_)
        return;
    if (FileSystem::getInstance().writeContent(path, text)) {
        savedJson_ = std::move(text);
        writeFailure_.clear();
        return;
    }
    // The reason is copied at once, before the calls that build the log line can change errno.
    const std::string reason = std::strerror(errno);
    writeFailure_.log("content: could not write %s%s: %s", FileSystem::getInstance().getResourcePath().c_str(),
                      path.c_str(), reason.c_str());
}
