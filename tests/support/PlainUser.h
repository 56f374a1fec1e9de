#pragma once

// File permissions that hold for the test, even when it runs as root: for as long as the object
// lives, the calling thread gives up the powers that let root read, write and search past a
// file's mode (they come back when it goes). A test of an unreadable file or a read-only folder
// then sees what a player's process would see.
//
//     testkit::PlainUser plain;
//     if (!plain.ok())
//         GTEST_SKIP() << plain.why();

#include <string>

namespace testkit {

class PlainUser {
public:
    PlainUser();
    ~PlainUser();
    PlainUser(const PlainUser&) = delete;
    PlainUser& operator=(const PlainUser&) = delete;

    // True when file modes now hold for this thread.
    bool ok() const { return ok_; }
    std::string why() const { return why_; }

private:
    bool ok_ = false;
    bool dropped_ = false;
    std::string why_;
};

} // namespace testkit
