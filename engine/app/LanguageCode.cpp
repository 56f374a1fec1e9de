/*
 * Reduces a locale name to a bare language code by cutting it at the first separator, checking the
 * length and lower-casing ASCII letters; the environment lookup feeds one variable through the
 * same reduction.
 */
#include "engine/app/LanguageCode.h"

#include <cstdlib>

namespace engine {

namespace {
constexpr std::size_t kMinLetters = 2;
constexpr std::size_t kMaxLetters = 3;
} // namespace

std::string languageOfLocale(const std::string& locale) {
    const std::string head = locale.substr(0, locale.find_first_of("_.@-"));
    if (head.size() < kMinLetters || head.size() > kMaxLetters)
        return {};
    std::string code;
    for (const char c : head) {
        if (c >= 'a' && c <= 'z')
            code += c;
        else if (c >= 'A' && c <= 'Z')
            code += static_cast<char>(c - 'A' + 'a');
        else
            return {};
    }
    return code;
}

std::string languageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides even if it names no language: LC_ALL=C gives an
        // empty code whatever LANG holds.
        if (value && *value)
            return languageOfLocale(value);
    }
    return {};
}

} // namespace engine
