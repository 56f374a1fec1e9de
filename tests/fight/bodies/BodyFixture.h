#pragma once

// A small arena for the concrete bodies: real body sprites drawn from art written into the
// test's folder, a Box2D world to give bodies their physics, a level that writes down what the
// bodies ask of it, and the frame and turn broadcasts of the turn machine, in its order.
//
//     bodytest::BodyTest                       // fixture
//     auto* blob = add<PhysicsSpriteBlob>(creatureDef(...), creatureArt());
//     blob->appear(); frames(60);             // a second of play
//     partShown(*blob, "idle"), level.huds     // what it shows and what it asked for

#include "fight/bodies/ConcreteBodyFactory.h"
#include "fight/core/AExternal.h"
#include "fight/core/GameBody.h"
#include "fight/sprites/B2BaseSprite.h"
#include "fight/sprites/SSAnimate.h"

#include "data/BaseDef.h"
#include "data/Props.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "support/HeadlessDirector.h"
#include "support/PngFixture.h"
#include "support/TempFolder.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bodytest {

inline constexpr float kDt = 1.0f / 60.0f;

// One named piece of art: a still picture (frames 0) or an animation of that many frames.
struct Art {
    std::string name;
    int frames = 0;
};

// Values by kind: {{"hit", {10, 1}}, ...}.
inline GameValuesMap values(std::initializer_list<std::pair<const char*, GameValue>> entries) {
    GameValuesMap map;
    for (const auto& [kind, value] : entries)
        map.add(kind, value);
    return map;
}

// The properties of one level: {level, health, damage, armour}, extras and skills added on.
struct Level {
    Level(float level_ = 0.0f, int health_ = 10, GameValuesMap damage_ = {}, GameValuesMap armor_ = {})
        : level(level_), health(health_), damage(std::move(damage_)), armor(std::move(armor_)) {}
    Level& with(const std::string& name, float value) {
        extra[name] = value;
        return *this;
    }
    Level& skill(const std::string& uid, float skillLevel) {
        skills.push_back(SkillProgress(uid, skillLevel));
        return *this;
    }

    float level;
    int health;
    GameValuesMap damage;
    GameValuesMap armor;
    Props::AdditionalProps extra;
    std::vector<SkillProgress> skills;
};

// A level table holding the levels, played at `current`.
inline BaseUpdatableDef table(std::initializer_list<Level> levels, float current) {
    BaseUpdatableDef t;
    for (const Level& l : levels)
        t.addProps(l.level, Props(l.damage, l.armor, l.health, l.skills, l.extra, ResDef()));
    t.setCurrentLevel(current);
    return t;
}

// What a body asked of the level.
struct Request {
    SpriteType type;
    std::string templateName;
    float x;
    float y;
    int level;
};

struct Hud {
    HudType type;
    b2Vec2 position;
    int amount;
};

// The level as the bodies see it: it records every request and makes new bodies only through
// `maker` (none by default).
class RecordingLevel : public AExternal {
public:
    void crossFinish(int count) override { crossings += count; }
    void addHuds(HudType type, b2Vec2 position, int amount) override {
        huds.push_back({type, position, amount});
    }
    GameBody* createGameBodyExt(SpriteType type, std::string name, float x, float y, int level) override {
        requests.push_back({type, name, x, y, level});
        return maker ? maker(type, name, b2Vec2(x, y)) : nullptr;
    }
    GameBody* addGameBodyExt(GameBody*, SpriteType, std::string, float, float) override { return nullptr; }

    int coinHuds() const {
        int n = 0;
        for (const Hud& h : huds)
            n += h.type == HudType::Coins ? h.amount : 0;
        return n;
    }

    int crossings = 0;
    std::vector<Hud> huds;
    std::vector<Request> requests;
    std::function<GameBody*(SpriteType, const std::string&, b2Vec2)> maker;
};

class BodyTest : public testkit::DirectorTest {
protected:
    static constexpr int kPtm = 100;

    BodyTest() { BaseSprite::setSizes(kPtm, 0, 0); }

    void TearDown() override {
        // Bodies first: their actions still point at the pictures.
        bodies_.clear();
        for (B2BaseSprite* sprite : sprites_)
            sprite->remove();
        sprites_.clear();
        testkit::DirectorTest::TearDown();
    }

    // Writes the art into the test's folder as the "gameplay" pack of the definition.
    void giveArt(BaseDef& def, const std::vector<Art>& art) {
        if (!def.spriteDef)
            def.spriteDef = std::make_unique<BaseSpriteDef>();
        for (const auto& [name, object] : writePack(art))
            def.spriteDef->addArtObject("gameplay", name, object);
    }

    // Writes one small picture per still and per frame (8 × 8, each file its own) into the
    // test's folder and answers the pack naming them.
    BaseSpriteDef::ArtPack writePack(const std::vector<Art>& art, engine::Vec2 anchor = {0.5f, 0.5f}) {
        BaseSpriteDef::ArtPack pack;
        for (const Art& a : art) {
            if (a.frames == 0) {
                const std::string file = testkit::writePng(folder_, a.name + ".png", 8, 8);
                pack.emplace(a.name, ArtObject(anchor, {0.5f, 0.5f}, file));
                continue;
            }
            std::vector<std::string> frames;
            for (int i = 0; i < a.frames; ++i)
                frames.push_back(testkit::writePng(folder_, a.name + "_" + std::to_string(i) + ".png", 8, 8));
            pack.emplace(a.name, ArtObject(anchor, {0.5f, 0.5f}, frames));
        }
        return pack;
    }
    const testkit::TempFolder& folder() const { return folder_; }

    // Makes the body with its picture and, when the definition has a shape, its Box2D body at
    // the shape's point; the fixture owns both. The definition goes right after, as it does
    // in the level.
    template <class Body> Body* add(std::unique_ptr<BaseDef> def, const std::vector<Art>& art = {}) {
        giveArt(*def, art);
        auto* sprite = new B2BaseSprite(def.get());
        sprites_.push_back(sprite);
        auto* body = new Body(def.get(), sprite);
        adopt(std::unique_ptr<GameBody>(body), *def);
        return body;
    }

    // The body the registry's factory makes for the definition's kinds; none for a kind it
    // does not know.
    GameBody* addByKind(std::unique_ptr<BaseDef> def, const std::vector<Art>& art = {}) {
        giveArt(*def, art);
        auto* sprite = new B2BaseSprite(def.get());
        sprites_.push_back(sprite);
        GameBody* body = createConcreteGameBody(def.get(), sprite);
        if (body)
            adopt(std::unique_ptr<GameBody>(body), *def);
        return body;
    }

    // One frame of the turn machine's circle for every body: start of update, physics, update,
    // end of update, then the queued requests.
    void frames(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i) {
            for (GameBody* body : live())
                body->startUpdate();
            world_.Step(dt, 8, 3);
            for (GameBody* body : live())
                body->update(dt);
            for (GameBody* body : live())
                body->finishUpdate();
            runRequests();
        }
    }
    void frameFor(float seconds) { frames(static_cast<int>(seconds / kDt + 0.5f)); }

    void startTurn() {
        for (GameBody* body : live())
            body->startTurn();
        runRequests();
    }
    void finishTurn() {
        for (GameBody* body : live())
            body->finishTurn();
        runRequests();
    }

    // The bodies made so far, in creation order (bodies made by requests included when the
    // maker hands them to `adopt`).
    std::vector<GameBody*> live() const {
        std::vector<GameBody*> out;
        for (const auto& b : bodies_)
            out.push_back(b.get());
        return out;
    }

    static B2BaseSprite& spriteOf(const GameBody& body) {
        return *dynamic_cast<B2BaseSprite*>(body.getSprite());
    }
    static engine::Sprite* part(const GameBody& body, const std::string& name) {
        return static_cast<engine::Sprite*>(spriteOf(body).getAniamtedSprite(name).sprite);
    }
    static bool partShown(const GameBody& body, const std::string& name) {
        engine::Sprite* s = part(body, name);
        return s && s->isVisible();
    }
    static std::string hpText(const GameBody& body) { return spriteOf(body).getHpLabel()->getString(); }
    static bool hpShown(const GameBody& body) { return spriteOf(body).getHpLabel()->isVisible(); }

    b2World& world() { return world_; }
    RecordingLevel level;

private:
    // Files the body and gives it its Box2D body at the shape's point.
    void adopt(std::unique_ptr<GameBody> body, const BaseDef& def) {
        if (def.box2dDef) {
            b2BodyDef bodyDef = def.box2dDef->getBodyDef();
            b2Body* physics = world_.CreateBody(&bodyDef);
            physics->CreateFixture(&def.box2dDef->getFixtureDef());
            body->setPhysicsBody(physics);
        }
        bodies_.push_back(std::move(body));
    }

    void runRequests() {
        // Run on copies: a request may make a new body.
        for (GameBody* body : live())
            for (const ExternalAction& action : body->getExternalActions())
                action(&level);
    }

    testkit::TempFolder folder_;
    b2World world_{b2Vec2(0.0f, 0.0f)};
    std::vector<std::unique_ptr<GameBody>> bodies_;
    std::vector<B2BaseSprite*> sprites_;
};

} // namespace bodytest
