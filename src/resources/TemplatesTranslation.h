#pragma once

#include <map>
#include <string>

// The translated texts of one template, by key: "name" and "description" are applied.
using TemplatesTranslation = std::map<std::string, std::string>;
