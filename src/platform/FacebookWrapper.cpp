/*
 * Forwards login results to one registered listener and answers login queries as for a player who
 * is not logged in. The three result methods read the same static pointer; with no listener the
 * result is dropped, not kept for a later one.
 */
#include "platform/FacebookWrapper.h"

FacebookLoginListener* FacebookWrapper::_loginListener = nullptr;

void FacebookWrapper::login() {}

void FacebookWrapper::login(const std::vector<std::string>&) {}

void FacebookWrapper::logout() {}

bool FacebookWrapper::isLoggedIn() {
    return false;
}

std::string FacebookWrapper::getUserID() {
    return {};
}

std::string FacebookWrapper::getAccessToken() {
    return {};
}

// A second call replaces the first listener. Only the raw pointer is kept, so null must be set
// before the listener is destroyed.
void FacebookWrapper::setFacebookLoginListener(FacebookLoginListener* listener) {
    _loginListener = listener;
}

// A listener may leave any of its callables empty; an empty one is skipped.
void FacebookWrapper::onLoginSuccess(const std::string& token) {
    if (_loginListener && _loginListener->success)
        _loginListener->success(token);
}

void FacebookWrapper::onLoginError(const std::string& message) {
    // The error object lives only for this call; a listener that needs it later copies it.
    if (_loginListener && _loginListener->error)
        _loginListener->error(FacebookError(message));
}

void FacebookWrapper::onLoginCancel() {
    if (_loginListener && _loginListener->cancel)
        _loginListener->cancel();
}
