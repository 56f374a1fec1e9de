#include "resources/ContentResource.h"

#include "resources/FileSystem.h"

void ContentResource::save() {
    if (path.empty())
        return;
    std::string text = toJson();
    if (text == savedJson_)
        return;
    if (FileSystem::getInstance().writeContent(path, text))
        savedJson_ = std::move(text);
}
