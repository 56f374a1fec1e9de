#include "host/jni/JniEntryPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

// libbounce_arena.so as it was built: what it shows the VM, what it needs, and whether the
// Java stand-ins of the host activity and the alert class declare the same native methods.
namespace {

struct Output {
    std::string text;
    int status = -1;
};

// Standard output of a command line (standard error goes with it).
Output run(const std::string& command) {
    Output output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.text.append(buffer.data(), read);
    output.status = pclose(pipe);
    return output;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The JNI short name of a native method: "Java_", the class with '/' as '_', '_', the method;
// '_' in a name is written "_1" (and other characters outside ASCII letters and digits
// would need escapes of their own, which none of ours uses).
std::string jniShortName(std::string_view javaClass, std::string_view method) {
    std::string name = "Java_";
    const auto mangle = [&name](std::string_view part) {
        for (char c : part) {
            if (c == '/')
                name += '_';
            else if (c == '_')
                name += "_1";
            else
                name += c;
        }
    };
    mangle(javaClass);
    name += '_';
    mangle(method);
    return name;
}

std::set<std::string> tableSymbols() {
    std::set<std::string> symbols;
    for (const JniEntryPoint& entry : kJniEntryPoints)
        symbols.emplace(entry.symbol);
    return symbols;
}

} // namespace

TEST(LibraryExports, TheLibraryShowsJniOnLoadAndTheTablesMethodsOnly) {
    const Output nm = run(std::string("nm -D --defined-only ") + BOUNCE_ARENA_LIBRARY);
    ASSERT_EQ(nm.status, 0) << nm.text;
    std::set<std::string> exported;
    for (const std::string& line : lines(nm.text)) {
        // "ADDRESS TYPE NAME"
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name)
            exported.insert(name);
    }
    std::set<std::string> expected = tableSymbols();
    expected.insert("JNI_OnLoad");
    EXPECT_EQ(exported, expected) << nm.text;
}

TEST(LibraryExports, EveryEntryIsExportedUnderItsMethodsJniName) {
    for (const JniEntryPoint& entry : kJniEntryPoints)
        EXPECT_EQ(entry.symbol, jniShortName(entry.javaClass, entry.method)) << entry.method;
    EXPECT_EQ(tableSymbols().size(), kJniEntryPoints.size());
}

// Every symbol the library uses comes from a library it names, and it names no JVM: the app's
// VM is there already and is reached through the JNIEnv alone.
TEST(LibraryExports, EverySymbolItNeedsComesFromALibraryItNames) {
    const Output ldd = run(std::string("ldd -r ") + BOUNCE_ARENA_LIBRARY);
    ASSERT_EQ(ldd.status, 0) << ldd.text;
    EXPECT_EQ(ldd.text.find("undefined symbol"), std::string::npos) << ldd.text;
    EXPECT_EQ(ldd.text.find("not found"), std::string::npos) << ldd.text;

    const Output dynamic = run(std::string("readelf -d ") + BOUNCE_ARENA_LIBRARY);
    ASSERT_EQ(dynamic.status, 0) << dynamic.text;
    for (const char* vm : {"libjvm", "libjava", "libjli"})
        EXPECT_EQ(dynamic.text.find(vm), std::string::npos) << vm << "\n" << dynamic.text;
}

// The stand-ins' native methods (as javap reads them from the compiled classes) are exactly the
// table's, signature for signature: the VM binds a native method by its name alone, so a
// declaration whose arguments differ from the library's would be called with the wrong ones.
TEST(LibraryExports, TheJavaStandInsDeclareTheTablesNativeMethods) {
    using Method = std::tuple<std::string, std::string, std::string>;
    std::set<std::string> classes;
    std::set<Method> expected;
    for (const JniEntryPoint& entry : kJniEntryPoints) {
        classes.emplace(entry.javaClass);
        expected.emplace(entry.javaClass, entry.method, entry.signature);
    }
    std::set<Method> declared;
    for (const std::string& javaClass : classes) {
        std::string dotted = javaClass;
        std::replace(dotted.begin(), dotted.end(), '/', '.');
        const Output javap =
            run(std::string(BOUNCE_JAVAP) + " -p -s -cp " + BOUNCE_TEST_CLASSPATH + " " + dotted);
        ASSERT_EQ(javap.status, 0) << javap.text;
        // A declaration line, then its "descriptor: ..." line.
        const std::vector<std::string> text = lines(javap.text);
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const std::string& line = text[i];
            if (line.find(" native ") == std::string::npos)
                continue;
            const std::size_t open = line.find('(');
            const std::size_t nameStart = line.rfind(' ', open) + 1;
            const std::string descriptor = text[i + 1].substr(text[i + 1].find("descriptor: ") + 12);
            declared.emplace(javaClass, line.substr(nameStart, open - nameStart), descriptor);
        }
    }
    EXPECT_EQ(declared, expected);
}
