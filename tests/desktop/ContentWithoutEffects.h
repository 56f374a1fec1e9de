#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A copy of the shipped content in `folder` whose configuration turns the view's effects off:
// the data files copied, the pictures, fonts and translations linked. Returns the folder.
inline std::string contentWithoutEffects(const std::string& folder) {
    namespace fs = std::filesystem;
    const std::string shipped = std::string(BOUNCE_CONTENT_DIR) + "/";
    fs::create_directories(folder);
    fs::copy(shipped + "GameObjects", folder + "GameObjects", fs::copy_options::recursive);
    for (const char* linked : {"pngs", "fonts", "Languages"})
        fs::create_directory_symlink(shipped + linked, folder + linked);
    const std::string conf = folder + "GameObjects/GameConf.json";
    std::ifstream in(conf);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    text.insert(text.find('{') + 1, "\n  \"effects\": false,");
    std::ofstream(conf) << text;
    return folder;
}
