#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class Scene;
}

// Builds the world map screen from the arguments a fight hands over ("lvl_win_id",
// "lvl_fail_id", "lvl_coins"); none when no screen could be made.
using MapSceneFactory = std::function<engine::Scene*(const std::map<std::string, std::string>& arguments)>;
