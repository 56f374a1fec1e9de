// Any bytes as markup text: laying them out into a view must neither crash nor leak, and markup
// that is refused must leave the view empty.
#include "FuzzFolder.h"

#include "toolkit/markup/SHView.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/files/Image.h"
#include "engine/scene/Director.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The game's fonts and one picture that img tags can name, and a view in the coins frame.
SHView* view() {
    static engine::RefPtr<SHView> made = [] {
        const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::get();
        folder.addSearchPath(std::string(BOUNCE_CONTENT_DIR) + "/fonts");
        engine::Image icon;
        folder.put("ui/2_coin_icon.png", "");
        icon.initWithRawData(std::vector<std::uint8_t>(16 * 16 * 4, 200), 16, 16);
        icon.saveToFile(folder.path() + "ui/2_coin_icon.png");
        engine::Director::getInstance()->setWinSize({720, 1280});
        engine::RefPtr<SHView> v(SHView::create());
        v->setContentSize({360, 120});
        return v;
    }();
    return made.get();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SHView* shown = view();
    const bool laidOut = shown->setHtml(std::string(reinterpret_cast<const char*>(data), size));
    if (!laidOut && shown->getChildrenCount() != 0)
        fuzzing::fail("refused markup left content in the view", std::to_string(shown->getChildrenCount()));
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}
