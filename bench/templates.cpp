// Loading a 1 MB templates file into definitions, against the game's own parse of the same
// bytes (a copy of the text parsed in place, iteratively) into a document. The file is
// generated here: creatures, heroes, skills and statics shaped like the game's own, with art
// packs and five levels each. The ratio is counted in instructions under callgrind; wall
// times are printed beside it.
#include "resources/JsonText.h"
#include "resources/TemplatesResource.h"

#include "Instructions.h"
#include "Median.h"
#include "TimeOnce.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Builds a JSON array of quoted image paths, numbered from 1 and padded to four digits: art "h0",
// part "idle" and count 2 give ["creatures/h0/idle_0001.png","creatures/h0/idle_0002.png"]. The
// names go in unescaped, so they must hold no quote or backslash.
std::string frames(const std::string& art, const std::string& part, int count) {
    std::string out = "[";
    for (int i = 1; i <= count; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, "%s\"creatures/%s/%s_%04d.png\"", i > 1 ? "," : "", art.c_str(),
                      part.c_str(), i);
        out += name;
    }
    return out + "]";
}

// Adds one item to a comma-separated JSON list.
void appendItem(std::string& list, const std::string& item) {
    if (!list.empty())
        list += ',';
    list += item;
}

// Makes five level records whose numbers vary with the template and the level. For n = 9 the
// health starts at 10 + 9 % 7 = 12 and rises by 5 a level to 32, and each level names skill_1,
// from 9 % 8.
std::string levels(int n) {
    std::string out = "[";
    for (int level = 0; level < 5; ++level) {
        if (level)
            out += ',';
        out += std::string("{\"level\":") + std::to_string(level) +
               ",\"healthPoints\":" + std::to_string(10 + n % 7 + level * 5) +
               ",\"damage\":{\"hit\":" + std::to_string(level + 2) +
               ",\"fire\":{\"sum\":1.5,\"mul\":1.25}},\"armor\":{\"hit\":" + std::to_string(level) +
               "},\"price\":{\"coins\":" + std::to_string(level * 10) +
               ",\"jewels\":0},\"skills\":[{\"uid\":\"skill_" + std::to_string(n % 8) +
               "\",\"level\":" + std::to_string(level % 3) +
               "}],\"additionalProps\":{\"turns\":2,\"random\":0.3}}";
    }
    return out + "]";
}

// Each pack names 20 images: 8 + 4 + 6 animation frames and two single pictures. The art name has
// to differ between templates, or they would share paths.
std::string artPacks(const std::string& art) {
    return "{\"gameplay\":{\"main\":{\"anchor\":{\"x\":0.5,\"y\":0.4},\"img\":\"creatures/" + art +
           "/main.png\"},\"idle\":{\"frames\":" + frames(art, "idle", 8) +
           "},\"impact\":{\"frames\":" + frames(art, "impact", 4) +
           "},\"defeat\":{\"frames\":" + frames(art, "defeat", 6) +
           "}},\"inventory\":{\"list\":{\"img\":\"creatures/" + art + "/list.png\"}}}";
}

// Adds templates until the four lists together reach the target, then wraps them in one object.
// The size is tested before each item, so the text ends somewhat over the target. The contents
// depend on n alone, so every run measures the same bytes.
std::string generateTemplates(std::size_t targetBytes) {
    static const char* const kCreatureTypes[] = {"blob", "creature", "boss", "coin", "splinter"};
    std::string creatures, heroes, skills, statics;
    for (int n = 0; heroes.size() + creatures.size() + skills.size() + statics.size() < targetBytes; ++n) {
        const std::string id = std::to_string(n);
        const std::string common =
            "\"uid\":\"t" + id + "\",\"name\":\"Name " + id +
            "\",\"description\":\"A template for the benchmark.\",\"layer\":\"game_layer\"";
        switch (n % 10) {
        case 0:
            appendItem(heroes, "{" + common +
                                   ",\"subtype\":\"basic\",\"width\":0.6,\"height\":0.6,\"artPacks\":" +
                                   artPacks("h" + id) + ",\"levelProps\":" + levels(n) + "}");
            break;
        case 1:
            appendItem(skills, "{" + common + ",\"subtype\":\"temp\",\"artPacks\":" + artPacks("s" + id) +
                                   ",\"levelProps\":" + levels(n) + "}");
            break;
        case 2:
            appendItem(statics, "{" + common +
                                    ",\"subtype\":\"wall\",\"width\":1.5,\"height\":0.25,\"artPacks\":" +
                                    artPacks("w" + id) + "}");
            break;
        default:
            // n % 10 runs from 3 to 9 here, so n % 5 still takes all five values: 3 gives "coin",
            // 4 "splinter", 5 "blob". Coin and splinter come up twice in every ten templates.
            appendItem(creatures, "{" + common + ",\"subtype\":\"" + kCreatureTypes[n % 5] +
                                      "\",\"width\":0.5,\"height\":0.5,\"minHeroLevel\":1,\"skills\":[\"s" +
                                      id + "\"],\"artPacks\":" + artPacks("c" + id) +
                                      ",\"levelProps\":" + levels(n) + "}");
        }
    }
    return "{\"heroes\":[" + heroes + "],\"creatures\":[" + creatures + "],\"skills\":[" + skills +
           "],\"statics\":[" + statics + "],\"loots\":[]}";
}

// The text is made on the first call and kept. main asks for it before measuring, or the
// generation would be counted in the first measurement.
const std::string& templatesText() {
    static const std::string text = generateTemplates(1 << 20);
    return text;
}

// The parse alone, as the templates' load makes it: the bytes copied, then parsed in place.
std::size_t parseDocument(const std::string& text) {
    // The in-place parse overwrites its input and leaves the document's strings pointing into it,
    // so the shared text is copied, and the buffer is declared before the document to outlive it.
    std::string buffer = text;
    rapidjson::Document doc;
    std::string why;
    if (!JsonText::parseObjectInPlace(buffer, doc, why))
        return 0;
    // Zero stands for a failed parse; the generated object has five members, so a good parse can't
    // be mistaken for one.
    return doc.MemberCount();
}

// Creates each record of one map by its uid and counts the results that aren't null. The type must
// be the one the map holds, as create gets only the type and the uid, not the record.
template <class Map>
std::size_t createAll(const TemplatesResource& templates, const Map& records, SpriteType type) {
    std::size_t made = 0;
    for (const auto& [uid, record] : records)
        made += templates.create(type, uid) != nullptr;
    return made;
}

// The game's path: the bytes into templates, and every template into a definition.
std::size_t loadDefinitions(const std::string& text) {
    // A new resource for each call makes every pass load the whole text again.
    TemplatesResource templates;
    templates.loadFromString(text);
    return createAll(templates, templates.getHeroTemplates(), SpriteType::Hero) +
           createAll(templates, templates.getCreatureTemplates(), SpriteType::Creature) +
           createAll(templates, templates.getSkillTemplates(), SpriteType::Skill) +
           createAll(templates, templates.getStaticTemplates(), SpriteType::Static);
}

void BM_inPlaceParse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(parseDocument(templatesText()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * templatesText().size()));
}
BENCHMARK(BM_inPlaceParse)->Unit(benchmark::kMillisecond);

void BM_templatesToDefinitions(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(loadDefinitions(templatesText()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * templatesText().size()));
}
BENCHMARK(BM_templatesToDefinitions)->Unit(benchmark::kMillisecond);

} // namespace

// Works in two modes. When instructions are being counted it measures each side once and prints
// the ratio, without starting the benchmark library; otherwise it runs the registered benchmarks,
// then its own paired timing, and returns what rerunCountingInstructions gives.
int main(int argc, char** argv) {
    const std::string& text = templatesText();
    if (bench::countingInstructions()) {
        std::size_t definitions = 0, members = 0;
        const std::uint64_t parse = bench::instructions([&] { members = parseDocument(text); });
        const std::uint64_t load = bench::instructions([&] { definitions = loadDefinitions(text); });
        // definitions and parse are divisors below, and a side that loaded nothing would look
        // fast, so a zero ends the run with status 1.
        if (members == 0 || definitions == 0 || parse == 0) {
            std::printf("templates: the generated file did not load\n");
            return 1;
        }
        std::printf(
            "templates: instructions: in-place parse %.1f M, definitions %.1f M (%.0f a definition)\n",
            static_cast<double>(parse) / 1e6, static_cast<double>(load) / 1e6,
            static_cast<double>(load) / static_cast<double>(definitions));
        // A parse of 100 M and a load of 150 M print 1.50. The bar is only part of the printed
        // line: the exit status is 0 whatever the ratio.
        std::printf("templates: ratio %.2f (bar <= 1.6)\n",
                    static_cast<double>(load) / static_cast<double>(parse));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const std::size_t definitions = loadDefinitions(text);
    if (parseDocument(text) == 0 || definitions == 0) {
        std::printf("templates: the generated file did not load\n");
        return 1;
    }
    // Interleaved, so that both sides see the same machine load.
    std::vector<double> baseline, subject;
    // An odd number of rounds leaves one middle sample, the 16th of 31 in order, so a few slow
    // rounds hardly move the median.
    for (int i = 0; i < 31; ++i) {
        baseline.push_back(bench::timeOnce([&] { return parseDocument(text); }));
        subject.push_back(bench::timeOnce([&] { return loadDefinitions(text); }));
    }
    const double base = bench::median(baseline), load = bench::median(subject);
    std::printf(
        "templates: %zu bytes, %zu definitions; in-place parse %.0f us, definitions %.0f us; wall time "
        "ratio %.2f (for information, the bar holds the instructions)\n",
        text.size(), definitions, base, load, load / base);
    return bench::rerunCountingInstructions("templates", argc, argv);
}
