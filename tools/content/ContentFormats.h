#pragma once

#include "JsonShape.h"

// The shapes the game's readers take, one per kind of data file.
namespace content {

ShapePtr templatesFile();
ShapePtr levelFile();
ShapePtr locationsFile();
ShapePtr mapFile();
ShapePtr mapTemplatesFile();
ShapePtr gameConfFile();
ShapePtr translationFile();

} // namespace content
