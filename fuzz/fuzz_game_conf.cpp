// Any bytes as the game configuration: reading them, and the shop's loot list on its own,
// must neither crash nor leak; the loot list must write back what it read.
#include "FuzzFolder.h"

#include "resources/GameConfResource.h"
#include "resources/JsonText.h"
#include "resources/LootsAvailableInShopObject.h"
#include "resources/jsonParser/JsonRead.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::get();
    folder.put(GameConfResource::kPath, data, size);

    GameConfResource conf;
    conf.load("");
    if (!conf.lootsInShop.empty()) {
        const std::string first = conf.lootsInShop.front()->uid;
        const std::size_t count = conf.lootsInShop.size();
        conf.removeLoot(first);
        if (conf.lootsInShop.size() != count - 1)
            fuzzing::fail("removing a shop item did not remove one", first);
    }

    rapidjson::Document json;
    if (!JsonText::parseObject(std::string(reinterpret_cast<const char*>(data), size), json))
        return 0;
    const auto* list = jsonParser::findMember(json, "lootsAvailableInShop");
    if (list == nullptr)
        return 0;
    LootsAvailableInShopObject shop(*list);
    rapidjson::Document out;
    const std::string written = JsonText::toCompact(shop.save(out.GetAllocator()));
    rapidjson::Document back;
    back.Parse(written.c_str(), written.size());
    LootsAvailableInShopObject again(back);
    if (JsonText::toCompact(again.save(out.GetAllocator())) != written)
        fuzzing::fail("the shop's loot list reads back differently", written);
    return 0;
}
