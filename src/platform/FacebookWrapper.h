#pragma once

#include <functional>
#include <string>
#include <vector>

// Why a login failed.
struct FacebookError {
    explicit FacebookError(std::string text) : message(std::move(text)) {}
    std::string message;
};

// What a login flow reports back. The caller that registers it keeps it alive while it is
// registered.
struct FacebookLoginListener {
    std::function<void(const std::string& token)> success;
    std::function<void(const FacebookError& error)> error;
    std::function<void()> cancel;
};

// Logging in with the social network: the facade of a future login flow. Nothing reaches
// the Java side yet; the login operations do nothing and nobody is logged in.
class FacebookWrapper {
public:
    static void login();
    static void login(const std::vector<std::string>& permissions);
    static void logout();
    static bool isLoggedIn();
    static std::string getUserID();
    static std::string getAccessToken();

    // Registers the listener (none unregisters); not owned.
    static void setFacebookLoginListener(FacebookLoginListener* listener);
    static void onLoginSuccess(const std::string& token);
    static void onLoginError(const std::string& message);
    static void onLoginCancel();

private:
    static FacebookLoginListener* _loginListener;
};
