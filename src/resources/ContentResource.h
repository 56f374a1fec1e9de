#pragma once

#include "resources/BaseResource.h"

#include "engine/base/Log.h"

#include <string>

// A shipped content file that the game holds in memory and writes back at exit. It writes only
// when its text differs from what was loaded, so a copy in the writable folder never shadows a
// newer or repaired shipped file.
class ContentResource : public BaseResource {
public:
    // Writes `toJson()` to the path when it changed since loading or the last write; a write
    // that fails is logged once per reason and tried again at the next save.
    void save() override;

    // The compact JSON text of the resource, members in file order.
    virtual std::string toJson() const = 0;

    std::string path;

protected:
    // Called once the resource is loaded: the text that `save` compares against.
    void rememberLoaded() { savedJson_ = toJson(); }

private:
    std::string savedJson_;
    // Says a failed write once per cause.
    engine::FailureLog writeFailure_;
};
