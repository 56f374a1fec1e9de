/*
 * Checks how a language code is drawn from a locale name, from the environment's locale variables
 * and from an application. The three build on one another: the environment picks one locale name,
 * that name is cut down to its code, and the application uses the result until a code is set on
 * it.
 */
#include "engine/app/Application.h"
#include "engine/app/LanguageCode.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(LanguageCode, TheLanguageOfALocaleName) {
    // The code is the part before the first separator, in lower case, if it is two or three
    // letters; "C", "POSIX", "e1" and the seven letters of "english" give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"},       {"en_GB", "en"},     {"pt-BR", "pt"},  {"fil_PH", "fil"},
        {"FR_fr", "fr"},       {"sr@latin", "sr"}, {"ca.UTF-8", "ca"},  {"C", ""},        {"C.UTF-8", ""},
        {"POSIX", ""},         {"", ""},           {"../etc_x", ""},    {"e1_XX", ""},    {"english", ""},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(engine::languageOfLocale(locale), code) << locale;
}

// The C library's order: LC_ALL over LC_MESSAGES over LANG; a variable set empty is not set.
TEST(LanguageCode, TheEnvironmentInTheCLibrarysOrder) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    };
    // The first variable that is not empty decides alone: LC_ALL set to "C" gives no language,
    // even with it_IT in LC_MESSAGES.
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", "de"}, {"", "it_IT", "de_DE", "it"}, {"nl_NL", "it_IT", "de_DE", "nl"},
        {"", "", "", ""},              {"C", "it_IT", "de_DE", ""},  {"", "", "C.UTF-8", ""},
    };
    for (const auto& c : cases) {
        const testkit::ScopedEnv all{"LC_ALL", c.all};
        const testkit::ScopedEnv messages{"LC_MESSAGES", c.messages};
        const testkit::ScopedEnv lang{"LANG", c.lang};
        EXPECT_EQ(engine::languageFromEnvironment(), c.code) << c.all << " / " << c.messages << " / " << c.lang;
    }
}

// Fills in the life-cycle callbacks with next to nothing, so a test can build an Application for
// its language methods.
class QuietApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(LanguageCode, TheApplicationsLanguageIsThePlatformsElseTheEnvironments) {
    // Emptied because a value from the surrounding shell would outrank LANG.
    const testkit::ScopedEnv all{"LC_ALL", ""};
    const testkit::ScopedEnv lang{"LANG", "es_ES.UTF-8"};
    QuietApplication app;
    EXPECT_EQ(app.getCurrentLanguageCode(), "es");
    // LANG still says Spanish, so the set code has to win over it.
    app.setCurrentLanguageCode("ja");
    EXPECT_EQ(app.getCurrentLanguageCode(), "ja");
}

} // namespace
