#pragma once

namespace engine {

// Where lines sit across the width of a text box.
enum class TextHAlignment { LEFT, CENTER, RIGHT };
// Where the block of lines sits across the height of a text box.
enum class TextVAlignment { TOP, CENTER, BOTTOM };

} // namespace engine
