/*
 * Turns each game occurrence into a category, an action and either a label or a map of parameters,
 * and passes it to the installed platform bridge. The catalogue operations all end in one of the
 * general log operations, which are the only place that touches the bridge. The state kept here is
 * the clock and the start time, which the open event writes and the close event reads, so an open
 * has to come before its close.
 */
#include "platform/AnalyticWrapper.h"

#include "platform/PlatformBridge.h"

namespace {
// Gives std::time the parameterless form that Clock asks for.
std::time_t systemTime() {
    return std::time(nullptr);
}

// Shared by the open and close events; changing it between the two would subtract readings of
// different clocks.
AnalyticWrapper::Clock gClock = systemTime;

// Common to the four hero events about a level, so they carry the same keys. Unlike the "level"
// events they do send location and level. All the arguments are strings, so the compiler does not
// notice two that are swapped.
void heroLevelEvent(const std::string& action, const std::string& location, const std::string& level,
                    const std::string& hero) {
    AnalyticWrapper::logCustomEvent("hero", action,
                                    {{"location", location}, {"level", level}, {"hero", hero}});
}
} // namespace

std::time_t AnalyticWrapper::startTime = 0;

void AnalyticWrapper::init() {}

void AnalyticWrapper::setClock(Clock clock) {
    // Null brings back the system clock, which is how a test undoes its own.
    gClock = clock ? clock : systemTime;
}

void AnalyticWrapper::logEvent(const std::string& category, const std::string& action,
                               const std::string& label) {
    // The bridge is fetched anew for each event, so a newly installed one takes effect from the
    // next event on. An event logged while there is none is dropped, not kept for later.
    if (auto* bridge = PlatformBridge::get())
        bridge->sendEvent(category, action, label);
}

void AnalyticWrapper::logEventValue(const std::string& category, const std::string& action,
                                    const std::string& label, const std::string& value) {
    if (auto* bridge = PlatformBridge::get())
        bridge->sendEventValue(category, action, label, value);
}

void AnalyticWrapper::logCustomEvent(const std::string& category, const std::string& action,
                                     const EventParams& parameters) {
    if (auto* bridge = PlatformBridge::get())
        bridge->sendCustomEvent(category, action, parameters);
}

void AnalyticWrapper::logScreen(const std::string& name) {
    if (auto* bridge = PlatformBridge::get())
        bridge->sendView(name);
}

// The duration is read as a moment after the epoch, so the text is a full date and its hour
// depends on the device's time zone. 90 seconds give "Thu Jan  1 00:01:30 1970" in UTC, and
// 01:01:30 in a zone that was one hour ahead then.
std::string AnalyticWrapper::foregroundTimeText(std::time_t seconds) {
    std::tm local{};
    char text[26]; // asctime's fixed form, newline and terminator
    // The reentrant forms give the same text; glibc refuses years asctime cannot write.
    if (!localtime_r(&seconds, &local) || !asctime_r(&local, text))
        return {};
    return text;
}

void AnalyticWrapper::logCommonAppOppen() {
    // Each open overwrites the start, so a close measures from the latest one.
    startTime = gClock();
    logEvent("common", "app_open", "");
}

void AnalyticWrapper::logCommonAppClose() {
    // Opened at 1000 and closed at 1090, this sends the text for 90. The start is not reset, so a
    // second close without an open counts from the same moment.
    logCustomEvent("common", "app_close", {{"time", foregroundTimeText(gClock() - startTime)}});
}

void AnalyticWrapper::logCommonAppCrash() {
    logEvent("common", "crash", "");
}

void AnalyticWrapper::logViewItemChecked(const std::string& item) {
    logEvent("ui", "view_item_checked", item);
}

void AnalyticWrapper::logViewMapChecked() {
    logEvent("ui", "view_map_checked", "");
}

// The "level" events carry the hero only: the location and level ids are not sent.
void AnalyticWrapper::logLevelSelected(const std::string&, const std::string&, const std::string& hero) {
    logCustomEvent("level", "selected", {{"hero", hero}});
}

void AnalyticWrapper::logLevelAcceptOnSelect(const std::string&, const std::string&,
                                             const std::string& hero) {
    logCustomEvent("level", "accept_on_select", {{"hero", hero}});
}

void AnalyticWrapper::logLevelRefuseOnSelect(const std::string&, const std::string&,
                                             const std::string& hero) {
    logCustomEvent("level", "refuse_on_select", {{"hero", hero}});
}

void AnalyticWrapper::logMenuToMap(const std::string&, const std::string&, const std::string& hero) {
    logCustomEvent("level", "menu_to_map", {{"hero", hero}});
}

void AnalyticWrapper::logMenuToContinue(const std::string&, const std::string&, const std::string& hero) {
    logCustomEvent("level", "menu_to_continue", {{"hero", hero}});
}

void AnalyticWrapper::logLevelRecall(const std::string&, const std::string&, const std::string& hero,
                                     const std::string& flight) {
    // The parameters are a std::map, so a bridge walks them by sorted key, flight before hero
    // here, whatever order they are written in.
    logCustomEvent("level", "recall", {{"hero", hero}, {"flight", flight}});
}

void AnalyticWrapper::logLevelComplete(const std::string&, const std::string&, const std::string& hero,
                                       const std::string& resource, const std::string& count,
                                       const std::string& attempt) {
    // Count and attempt go out as the text the caller made; nothing here parses or checks them.
    logCustomEvent("level", "complete",
                   {{"hero", hero}, {"resource", resource}, {"count", count}, {"attempt", attempt}});
}

void AnalyticWrapper::logLevelLose(const std::string&, const std::string&, const std::string& hero,
                                   const std::string& creatures, const std::string& attempt) {
    logCustomEvent("level", "lose", {{"hero", hero}, {"creatures", creatures}, {"attempt", attempt}});
}

void AnalyticWrapper::logHeroChoosed(const std::string&, const std::string& hero) {
    // The hero travels as the label of a plain event, not as a parameter, and the location is
    // dropped.
    logEvent("hero", "choosed", hero);
}

void AnalyticWrapper::logHeroEarn(const std::string& hero, const std::string& resource,
                                  const std::string& count) {
    logCustomEvent("hero", "earn", {{"hero", hero}, {"resource", resource}, {"count", count}});
}

void AnalyticWrapper::logHeroStartLevel(const std::string& location, const std::string& level,
                                        const std::string& hero) {
    // The action string is the only thing that tells this event from its three siblings below.
    heroLevelEvent("start_level", location, level, hero);
}

void AnalyticWrapper::logHeroCompleteLevel(const std::string& location, const std::string& level,
                                           const std::string& hero) {
    heroLevelEvent("complete_level", location, level, hero);
}

void AnalyticWrapper::logHeroLeaveLevel(const std::string& location, const std::string& level,
                                        const std::string& hero) {
    heroLevelEvent("leave_level", location, level, hero);
}

void AnalyticWrapper::logHeroLoseLevel(const std::string& location, const std::string& level,
                                       const std::string& hero) {
    heroLevelEvent("lose_level", location, level, hero);
}

void AnalyticWrapper::logAdShowed() {
    // The advertisement events only pass on what the caller states; none of them asks the bridge
    // whether one was shown.
    logEvent("ad", "showed", "");
}

void AnalyticWrapper::logAdNotShowed() {
    logEvent("ad", "not_showed", "");
}

void AnalyticWrapper::logAdError() {
    logEvent("ad", "error", "");
}
