#pragma once

namespace engine {
class Node;
class Text;
} // namespace engine

// Breaks text into lines that fit a width, for labels whose text comes from data (a hero's
// description) and would otherwise run off both sides of the screen.
namespace text_wrap {

// Breaks the label's text at spaces into as few lines as keep each within `width` (in the
// label's pixels, before any scale); a word longer than the width keeps a line of its own.
// The label's middle stays where it was, so a centred line grows into a centred block. A
// label that fits, or whose face cannot be read, is left as it is.
void fitWidth(engine::Text& label, float width);

// `fitWidth` for every text label of a markup view (the labels named "text" under `view`).
// `width` is in the view's own pixels.
void fitLabelsOf(engine::Node& view, float width);

} // namespace text_wrap
