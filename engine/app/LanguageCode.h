#pragma once

#include <string>

namespace engine {

// The two- or three-letter language of a locale name, in lower case: "de_DE.UTF-8" and
// "de" give "de", "pt-BR" gives "pt". Names that carry no language ("C", "POSIX", empty,
// anything not made of letters) give an empty code.
std::string languageOfLocale(const std::string& locale);

// The language of the process's locale settings, read as the C library orders them: LC_ALL,
// then LC_MESSAGES, then LANG, the first that is set and not empty. Empty when none names a
// language.
std::string languageFromEnvironment();

} // namespace engine
