/*
 * Checks a Facebook login that never signs anybody in but still passes login reports on to a
 * listener. The onLogin... calls play the part of the platform, and the registered
 * FacebookLoginListener hears them through its callables. The listener is held as a static
 * pointer, so a test that registers one must also clear it.
 */
#include "platform/FacebookWrapper.h"

#include <gtest/gtest.h>

namespace {

TEST(FacebookWrapperTest, NobodyIsLoggedIn) {
    FacebookWrapper::login();
    FacebookWrapper::login({"public_profile"});
    EXPECT_FALSE(FacebookWrapper::isLoggedIn());
    EXPECT_EQ(FacebookWrapper::getUserID(), "");
    EXPECT_EQ(FacebookWrapper::getAccessToken(), "");
}

TEST(FacebookWrapperTest, LoginReportsReachOnlyARegisteredListener) {
    // Reports made with no listener must be harmless, and must not be delivered to the one
    // registered later.
    FacebookWrapper::setFacebookLoginListener(nullptr);
    FacebookWrapper::onLoginError("M");
    FacebookWrapper::onLoginSuccess("T");
    FacebookWrapper::onLoginCancel();

    std::vector<std::string> heard;
    FacebookLoginListener listener{
        [&](const std::string& token) { heard.push_back("success " + token); },
        [&](const FacebookError& error) { heard.push_back("error " + error.message); },
        [&] { heard.push_back("cancel"); }};
    FacebookWrapper::setFacebookLoginListener(&listener);
    FacebookWrapper::onLoginError("M");
    FacebookWrapper::onLoginSuccess("T");
    FacebookWrapper::onLoginCancel();
    // The listener is a local variable registered by its address, so it has to be unregistered
    // before it goes out of scope.
    FacebookWrapper::setFacebookLoginListener(nullptr);

    EXPECT_EQ(heard, (std::vector<std::string>{"error M", "success T", "cancel"}));
}

TEST(FacebookWrapperTest, AListenerWithEmptyCallablesIsSkipped) {
    // Only the report it has a callable for reaches it; a success nobody hears logs nobody in.
    std::vector<std::string> heard;
    // Its success and error callables stay empty; calling an empty std::function would throw.
    FacebookLoginListener listener;
    listener.cancel = [&] { heard.push_back("cancel"); };
    FacebookWrapper::setFacebookLoginListener(&listener);
    FacebookWrapper::onLoginError("M");
    FacebookWrapper::onLoginSuccess("T");
    FacebookWrapper::onLoginCancel();
    FacebookWrapper::setFacebookLoginListener(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(FacebookWrapper::isLoggedIn());
    EXPECT_EQ(FacebookWrapper::getAccessToken(), "");
}

} // namespace
