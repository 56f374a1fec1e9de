/*
 * Turns a recorded fight into JSON and back, and plays it again to compare how it ends.
 * FightRecorder listens to a presenter and fills a replay with touches stamped by update count,
 * then with an end holding turns, coins and a position hash. Playing seeds the random numbers
 * alike, feeds the touches back at the same counts through ReplayTouches and measures the new
 * fight with another recorder. A replay whose level content hashes differently from the recorded
 * value is refused before a frame is run.
 */
#include "fight/headless/FightReplay.h"

#include "fight/core/GameplayCore.h"
#include "fight/headless/Fnv1a.h"
#include "fight/headless/PositionHash.h"
#include "fight/play/WorldPlayPresenter.h"

#include "base/UniResourcesHelper.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/TouchQueue.h"
#include "resources/AtomicFile.h"
#include "resources/ContentName.h"
#include "resources/JsonText.h"
#include "resources/LevelResource.h"
#include "resources/LocationsResource.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using Phase = WorldBasePresenter::TouchPhase;

// Used both for writing and for reading, so the two agree; renaming an entry makes replays saved
// with the old name unreadable.
const std::pair<const char*, Phase> kPhases[] = {{"began", Phase::Began},
                                                 {"moved", Phase::Moved},
                                                 {"ended", Phase::Ended},
                                                 {"cancelled", Phase::Cancelled}};
const std::pair<const char*, FightDriver::Outcome> kOutcomes[] = {
    {"won", FightDriver::Outcome::Won},
    {"lost", FightDriver::Outcome::Lost},
    {"unfinished", FightDriver::Outcome::Unfinished},
    {"not played", FightDriver::Outcome::NotPlayed}};

engine::TouchPhase enginePhase(Phase phase) {
    switch (phase) {
    case Phase::Began:
        return engine::TouchPhase::Began;
    case Phase::Moved:
        return engine::TouchPhase::Moved;
    case Phase::Ended:
        return engine::TouchPhase::Ended;
    case Phase::Cancelled:
        return engine::TouchPhase::Cancelled;
    }
    // Reached only by a value outside the enumeration; ending the touch is the fallback.
    return engine::TouchPhase::Cancelled;
}

// The name a table gives the value; `fallback` for a value it lacks.
template <class Value, std::size_t N>
const char* nameIn(const std::pair<const char*, Value> (&table)[N], Value value, const char* fallback) {
    for (const auto& [name, v] : table)
        if (v == value)
            return name;
    return fallback;
}

// The value a table gives the name; false (and `value` left alone) for a name it lacks.
template <class Value, std::size_t N>
bool valueIn(const std::pair<const char*, Value> (&table)[N], const std::string& name, Value& value) {
    for (const auto& [n, v] : table)
        if (name == n) {
            value = v;
            return true;
        }
    return false;
}

// Sixteen digits with leading zeros, so 255 becomes 00000000000000ff. The parser insists on that
// length.
std::string hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// Reads members of a replay file, remembering the first that is missing or wrong.
class Reader {
public:
    explicit Reader(std::string& problem) : problem_(problem) {}
    // Null means the member is missing and the problem has been noted, so callers need not report
    // it again.
    const rapidjson::Value* member(const rapidjson::Value& object, const char* name, const char* what) {
        auto it = object.IsObject() ? object.FindMember(name) : object.MemberEnd();
        if (!object.IsObject() || it == object.MemberEnd()) {
            fail(std::string("no \"") + name + "\" (" + what + ")");
            return nullptr;
        }
        return &it->value;
    }
    // A missing or wrong member gives an empty string, which lets the parser read on and test for
    // a problem later. The same holds for the 0 of the number readers below.
    std::string text(const rapidjson::Value& object, const char* name) {
        const rapidjson::Value* v = member(object, name, "a string");
        if (v && !v->IsString())
            fail(std::string("\"") + name + "\" is not a string");
        return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : std::string();
    }
    // Takes what fits an int and is written without a fraction: 3 passes, 3.0 does not.
    int whole(const rapidjson::Value& object, const char* name) {
        const rapidjson::Value* v = member(object, name, "a whole number");
        if (v && !v->IsInt())
            fail(std::string("\"") + name + "\" is not a whole number");
        return v && v->IsInt() ? v->GetInt() : 0;
    }
    // Whole numbers are accepted too, so a scale written as 1 reads as 1.0.
    float real(const rapidjson::Value& object, const char* name) {
        const rapidjson::Value* v = member(object, name, "a number");
        if (v && !v->IsNumber())
            fail(std::string("\"") + name + "\" is not a number");
        return v && v->IsNumber() ? static_cast<float>(v->GetDouble()) : 0.0f;
    }
    // The first reason is kept, as later ones may merely follow from it.
    void fail(const std::string& why) {
        if (problem_.empty())
            problem_ = why;
    }

private:
    // The caller's own string, which parse also tests and sets directly; it must outlive the
    // reader.
    std::string& problem_;
};

} // namespace

const char* FightReplay::outcomeName(FightDriver::Outcome outcome) {
    return nameIn(kOutcomes, outcome, "unfinished");
}

// The keys written here are those parse looks up, so a change to one side needs the same change on
// the other, and a new kFormat if older files no longer fit.
std::string FightReplay::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    w.StartObject();
    w.Key("replay");
    w.Int(kFormat);
    w.Key("location");
    w.String(location.c_str());
    w.Key("level");
    w.String(level.c_str());
    w.Key("hero");
    w.String(hero.c_str());
    w.Key("heroLevel");
    w.Int(heroLevel);
    w.Key("seed");
    // Written unsigned to keep the upper half of the seed's range, which parse reads back with
    // IsUint.
    w.Uint(seed);
    w.Key("content");
    w.String(contentVersion.c_str());
    w.Key("screen");
    w.StartObject();
    w.Key("scale");
    w.Int(screen.scale);
    w.Key("width");
    w.Int(screen.width);
    w.Key("height");
    w.Int(screen.height);
    w.Key("uiScale");
    w.Double(static_cast<double>(screen.uiScale));
    w.Key("designedSize");
    w.Int(screen.designedSize);
    w.EndObject();
    w.Key("touches");
    w.StartArray();
    for (const Touch& t : touches) {
        w.StartArray();
        w.Int(t.frame);
        w.String(nameIn(kPhases, t.phase, "began"));
        w.Int(t.id);
        // Widening a float to double is exact, and the loader narrows it again, so the touch comes
        // back at the same position.
        w.Double(static_cast<double>(t.x));
        w.Double(static_cast<double>(t.y));
        w.EndArray();
    }
    w.EndArray();
    // An unfinished recording is written without an end, and parse then refuses it as cut short.
    if (end) {
        w.Key("end");
        w.StartObject();
        w.Key("outcome");
        w.String(outcomeName(end->outcome));
        w.Key("turns");
        w.Int(end->turns);
        w.Key("coins");
        w.Int(end->coins);
        w.Key("frames");
        w.Int(end->frames);
        w.Key("hash");
        w.String(hex(end->hash).c_str());
        w.EndObject();
    }
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool FightReplay::save(const std::string& path, std::string& error) const {
    if (AtomicFile::write(path, toJson()))
        return true;
    error = path + ": cannot be written: " + std::strerror(errno);
    return false;
}

std::optional<FightReplay> FightReplay::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in)
        text << in.rdbuf();
    // An empty file sets the fail bit of the text stream and not of this one, so it passes here
    // and goes to parse as empty text.
    if (!in || in.bad()) {
        error =
            path + ": cannot be read" + (errno ? std::string(": ") + std::strerror(errno) : std::string());
        return std::nullopt;
    }
    return parse(text.str(), path, error);
}

// Fills the replay member by member while the first problem is remembered, and decides at the
// bottom whether to return it. A half-read replay never reaches the caller.
std::optional<FightReplay> FightReplay::parse(const std::string& text, const std::string& path,
                                              std::string& error) {
    rapidjson::Document json;
    std::string why;
    if (!JsonText::parseObject(text, json, why)) {
        error = path + ": " + why + (text.empty() ? "" : "; cut short?");
        return std::nullopt;
    }
    std::string problem;
    Reader r(problem);
    FightReplay replay;
    // If the member is missing, the reader has already said so, and that message is left in place.
    if (r.whole(json, "replay") != kFormat && problem.empty())
        problem = "a replay of another format (this program reads format " + std::to_string(kFormat) + ")";
    replay.location = r.text(json, "location");
    replay.level = r.text(json, "level");
    replay.hero = r.text(json, "hero");
    replay.heroLevel = r.whole(json, "heroLevel");
    // Read by hand because whole() stops at 2147483647, while an unsigned seed may be larger.
    if (const rapidjson::Value* seed = r.member(json, "seed", "a whole number")) {
        if (seed->IsUint())
            replay.seed = seed->GetUint();
        else
            r.fail("\"seed\" is not a whole number");
    }
    replay.contentVersion = r.text(json, "content");
    if (const rapidjson::Value* screen = r.member(json, "screen", "an object")) {
        replay.screen.scale = r.whole(*screen, "scale");
        replay.screen.width = r.whole(*screen, "width");
        replay.screen.height = r.whole(*screen, "height");
        replay.screen.uiScale = r.real(*screen, "uiScale");
        replay.screen.designedSize = r.whole(*screen, "designedSize");
        // Tested only when all went well so far, so that a missing member is not reported as a bad
        // size. A side of 100000 still passes and 100001 does not.
        if (problem.empty() && (replay.screen.scale <= 0 || replay.screen.width <= 0 ||
                                replay.screen.height <= 0 || replay.screen.width > 100000 ||
                                replay.screen.height > 100000 || !(replay.screen.uiScale > 0.0f)))
            problem = "\"screen\" has no size";
    }
    if (const rapidjson::Value* touches = r.member(json, "touches", "an array")) {
        if (!touches->IsArray())
            r.fail("\"touches\" is not an array");
        else
            for (rapidjson::SizeType i = 0; i < touches->Size() && problem.empty(); ++i) {
                const rapidjson::Value& t = (*touches)[i];
                const std::string at = "touch " + std::to_string(i);
                // The size is checked before the elements are indexed, and their types before the
                // getters below, which require the matching type.
                if (!t.IsArray() || t.Size() != 5 || !t[0].IsInt() || !t[1].IsString() || !t[2].IsInt() ||
                    !t[3].IsNumber() || !t[4].IsNumber()) {
                    problem = at + " is not [frame, phase, id, x, y]";
                    break;
                }
                Touch touch;
                touch.frame = t[0].GetInt();
                touch.id = t[2].GetInt();
                touch.x = static_cast<float>(t[3].GetDouble());
                touch.y = static_cast<float>(t[4].GetDouble());
                const std::string phase = t[1].GetString();
                if (!valueIn(kPhases, phase, touch.phase))
                    problem = at + " has no phase " + phase;
                // Frames may repeat but not fall: 5, 5, 9 is accepted and 5, 4 is refused.
                // ReplayTouches walks the list once from the front and relies on this order.
                if (touch.frame < 0 || (!replay.touches.empty() && touch.frame < replay.touches.back().frame))
                    problem = at + " comes before the touch ahead of it";
                replay.touches.push_back(touch);
            }
    }
    if (problem.empty()) {
        // Looked up without the reader so that its absence gets a message of its own.
        const rapidjson::Value* end = json.HasMember("end") ? &json["end"] : nullptr;
        if (!end) {
            problem = "no \"end\": the recording was cut short";
        } else {
            End e;
            const std::string outcome = r.text(*end, "outcome");
            if (!valueIn(kOutcomes, outcome, e.outcome))
                r.fail("\"end\" has no outcome " + outcome);
            e.turns = r.whole(*end, "turns");
            e.coins = r.whole(*end, "coins");
            e.frames = r.whole(*end, "frames");
            const std::string hash = r.text(*end, "hash");
            char* stop = nullptr;
            // The conversion stops at the first character that is not a hex digit. A valid hash
            // has 16 characters and leaves stop on the terminator; one ending in g stops early and
            // is refused below.
            e.hash = std::strtoull(hash.c_str(), &stop, 16);
            if (problem.empty() && (hash.size() != 16 || !stop || *stop != '\0'))
                problem = "\"end\" has no position hash";
            // A touch on the final count is allowed: with 300 frames, one at 300 passes and one at
            // 301 does not. The last touch is enough to test because the frames never fall.
            if (problem.empty() && !replay.touches.empty() && replay.touches.back().frame > e.frames)
                problem = "a touch after the end";
            replay.end = e;
        }
    }
    if (!problem.empty()) {
        error = path + ": " + problem;
        return std::nullopt;
    }
    return replay;
}

// Hashes the text of the level file and then of its templates file, so an edit to either gives
// another version, even one of layout alone.
std::string FightReplay::versionOf(const std::string& location, const std::string& level) {
    auto& pool = ResourcesPool::getInstance();
    auto& locations = pool.getResource<LocationsResource>(ResourcesPool::kLocations, "");
    auto found = locations.find(location);
    // The empty result stands for an unknown location or level; contentProblem tells it from a
    // real version, which has 16 digits.
    if (found == locations.end() || !found->second.levels.count(level))
        return {};
    const LevelResource& resource =
        pool.getResource<LevelResource>(ResourcesPool::kLevel, found->second.levels.at(level));
    const auto& files = engine::FileUtils::getInstance();
    Fnv1a hash;
    hash.add(files.getStringFromFile(resource.path));
    // A level that names no templates uses the common file, so an edit to that file changes the
    // version of all such levels.
    const std::string templates =
        resource.templates.empty() ? "GameObjects/Templates.json" : "GameObjects/" + resource.templates;
    hash.add(files.getStringFromFile(templates));
    return hex(hash.value());
}

// An empty string means the replay can be played on the content now loaded.
std::string FightReplay::contentProblem() const {
    const std::string version = versionOf(location, level);
    if (version.empty())
        return "no level " + level + " of location " + location + " in this content";
    if (version != contentVersion)
        return "recorded on another version of the content: the level " + level +
               " or its templates changed since";
    return {};
}

// A playback with an error matches nothing, even if its untouched end happens to equal the other.
bool FightReplay::Playback::matches(const End& other) const {
    // Frames are not compared: the screen may show the result a few frames after the fight
    // decided it (a popup waits for the last animation), when nothing moves any more.
    return error.empty() && end.outcome == other.outcome && end.turns == other.turns &&
           end.coins == other.coins && end.hash == other.hash;
}

// Checks the content first, then sets up screen, hero and seed before the level starts, and steps
// until a result is shown or the frame limit is reached. A failure is returned in the playback's
// error, with its end left as it was.
FightReplay::Playback FightReplay::play() const {
    Playback playback;
    playback.error = contentProblem();
    if (!playback.error.empty())
        return playback;
    // Skipped for a recording with no designed size and a scale of exactly 1; otherwise the
    // recorded layout is set up before the driver is made.
    if (screen.designedSize > 0 || screen.uiScale != 1.0f)
        UniResourcesHelper::init(
            screen.uiScale, engine::Size(static_cast<float>(screen.width), static_cast<float>(screen.height)),
            screen.designedSize);
    FightDriver::givePlayerHero(hero, heroLevel);
    // Seeding comes after the hero is given and before the level is loaded, so draws made while
    // loading already follow the recorded seed.
    engine::Random::seed(seed);
    FightDriver driver(screen.scale, screen.width, screen.height);
    driver.start(location, level);
    WorldPlayPresenter& presenter = driver.presenter();
    if (!presenter.getLoadFailure().empty()) {
        playback.error = presenter.getLoadFailure();
        return playback;
    }
    FightReplay scratch;
    // Counts turns and hashes positions with the same code as the recording did. The touches it
    // observes go to scratch and leave this replay alone. Declared after the driver, it is
    // destroyed first, while the presenter it must detach from still exists.
    FightRecorder counter(presenter, scratch);
    // Room for a fight that decides later than its screen showed it.
    const int limit = end ? end->frames + end->frames / 2 + 600 : 0;
    ReplayTouches feed(touches);
    HeadlessPlayView& view = driver.view();
    // An end at 1000 frames gives a limit of 1000 + 500 + 600 = 2100. With no recorded end the
    // limit is 0 and no frame is stepped.
    while (driver.getFrames() <= limit && view.wins.empty() && view.fails.empty()) {
        // Matched against the presenter's updates and not the driver's frames, because that is the
        // count the recorder stamps on touches.
        feed.queueDue(presenter.getUpdates(), driver.touches());
        if (driver.getFrames() == limit)
            break;
        driver.stepFrame();
        // Comes after the step, so the recorder sees whether this frame ended the aiming.
        counter.frame();
    }
    playback.end.outcome = !view.wins.empty()    ? FightDriver::Outcome::Won
                           : !view.fails.empty() ? FightDriver::Outcome::Lost
                                                 : FightDriver::Outcome::Unfinished;
    // This first call to finish fills scratch.end, which the next line reads without a test.
    counter.finish(playback.end.outcome);
    playback.end = *scratch.end;
    return playback;
}

// Gives a line such as "won after 1 turn and 300 frames; coins 5; position hash" and the 16
// digits.
std::string FightReplay::describe(const End& e) {
    return std::string(outcomeName(e.outcome)) + " after " + std::to_string(e.turns) + " turn" +
           (e.turns == 1 ? "" : "s") + " and " + std::to_string(e.frames) + " frames; coins " +
           std::to_string(e.coins) + "; position hash " + hex(e.hash);
}

// Moves the touches that are due into one queued frame, in recorded order. With touches at 3, 3
// and 7, a call at 3 queues the first two together and the third waits for 7. Since next_ only
// advances, none is queued twice.
void ReplayTouches::queueDue(int updates, engine::TouchQueue& queue) {
    std::vector<engine::QueuedTouch> due;
    // Less-or-equal also picks up a touch whose count has already passed, so it can't block those
    // behind it.
    while (next_ < touches_->size() && (*touches_)[next_].frame <= updates) {
        const FightReplay::Touch& t = (*touches_)[next_++];
        due.push_back({enginePhase(t.phase), t.id, {t.x, t.y}});
    }
    // Pushing an empty list would queue a frame that holds no touch.
    if (!due.empty())
        queue.pushFrame(std::move(due));
}

FightRecorder::FightRecorder(WorldPlayPresenter& presenter, FightReplay& replay)
    : presenter_(&presenter), replay_(&replay), wasAiming_(presenter.isAiming()) {
    // The observer captures this, so the recorder has to stay at its address while it is attached;
    // the destructor detaches it.
    presenter.setTouchObserver([this](WorldBasePresenter::TouchPhase phase, const engine::Touch& touch) {
        if (finished_)
            return;
        const engine::Vec2 at = touch.getLocation();
        // The stamp is the number of updates made before the touch arrived, and playback releases
        // the touch at that same count.
        replay_->touches.push_back({presenter_->getUpdates(), phase, touch.getID(), at.x, at.y});
    });
}

FightRecorder::~FightRecorder() {
    if (presenter_)
        presenter_->setTouchObserver(nullptr);
}

// Counts a turn when aiming goes from true to false between two calls: true, true, false, true,
// false makes two. It should be called after each update, or a short flight between calls could be
// missed.
void FightRecorder::frame() {
    if (!presenter_)
        return;
    const bool aiming = presenter_->isAiming();
    if (wasAiming_ && !aiming && !finished_)
        ++turns_;
    // Updated even after finish, though turns_ no longer grows then.
    wasAiming_ = aiming;
}

// The first call decides and later ones are ignored. Coins, updates and the position hash are
// taken at this moment, so it must be called before the presenter moves on or restarts.
void FightRecorder::finish(FightDriver::Outcome outcome) {
    if (finished_ || !presenter_)
        return;
    // From here on the observer drops touches, so none is recorded after the end.
    finished_ = true;
    replay_->end = FightReplay::End{outcome, turns_, presenter_->getGameplayCore().getCoins(),
                                    presenter_->getUpdates(), PositionHash::of(*presenter_)};
}
