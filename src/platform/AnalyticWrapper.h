#pragma once

#include "platform/APlatformBridge.h"

#include <ctime>
#include <string>

// The game's one entry point for analytics: every screen reports what the player sees and
// does through these operations. Each builds one event of the catalogue and hands it over
// synchronously to the installed platform bridge; nothing is stored, batched or retried.
class AnalyticWrapper {
public:
    // Wall-clock seconds at which the app last came to the foreground; 0 until then.
    static std::time_t startTime;

    static void init();

    // The four shapes of event.
    static void logEvent(const std::string& category, const std::string& action, const std::string& label);
    static void logEventValue(const std::string& category, const std::string& action,
                              const std::string& label, const std::string& value);
    static void logCustomEvent(const std::string& category, const std::string& action,
                               const EventParams& parameters);
    static void logScreen(const std::string& name);

    // The catalogue.
    static void logCommonAppOppen();
    static void logCommonAppClose();
    static void logCommonAppCrash();
    static void logViewItemChecked(const std::string& item);
    static void logViewMapChecked();
    static void logLevelSelected(const std::string& location, const std::string& level,
                                 const std::string& hero);
    static void logLevelAcceptOnSelect(const std::string& location, const std::string& level,
                                       const std::string& hero);
    static void logLevelRefuseOnSelect(const std::string& location, const std::string& level,
                                       const std::string& hero);
    static void logMenuToMap(const std::string& location, const std::string& level, const std::string& hero);
    static void logMenuToContinue(const std::string& location, const std::string& level,
                                  const std::string& hero);
    // The player ended a long flight; `flight` is its time in whole seconds.
    static void logLevelRecall(const std::string& location, const std::string& level, const std::string& hero,
                               const std::string& flight);
    static void logLevelComplete(const std::string& location, const std::string& level,
                                 const std::string& hero, const std::string& resource,
                                 const std::string& count, const std::string& attempt);
    static void logLevelLose(const std::string& location, const std::string& level, const std::string& hero,
                             const std::string& creatures, const std::string& attempt);
    static void logHeroChoosed(const std::string& location, const std::string& hero);
    static void logHeroEarn(const std::string& hero, const std::string& resource, const std::string& count);
    static void logHeroStartLevel(const std::string& location, const std::string& level,
                                  const std::string& hero);
    static void logHeroCompleteLevel(const std::string& location, const std::string& level,
                                     const std::string& hero);
    static void logHeroLeaveLevel(const std::string& location, const std::string& level,
                                  const std::string& hero);
    static void logHeroLoseLevel(const std::string& location, const std::string& level,
                                 const std::string& hero);
    static void logAdShowed();
    static void logAdNotShowed();
    static void logAdError();

    // The text sent as the time spent in the foreground: the C library's asctime of
    // `seconds` taken as a local time since the epoch (24 characters and a newline).
    static std::string foregroundTimeText(std::time_t seconds);

    // Where the current time comes from; the C library's clock unless a test sets another.
    using Clock = std::time_t (*)();
    static void setClock(Clock clock);
};
