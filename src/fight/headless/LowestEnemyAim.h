#pragma once

class GameBody;
class WorldPlayPresenter;

// An aiming policy for fights played headless: aims at the lowest enemy still standing (the
// one nearest its finish line), a little to one side or the other from turn to turn so that no
// two flights repeat. Shared by the content tests, the desktop demo and the tools.
//
//     FightDriver driver;
//     driver.start(location, level);
//     driver.play(LowestEnemyAim(driver.presenter()), frameLimit);
class LowestEnemyAim {
public:
    // Where it aims when there is no hero or nothing left to aim at.
    static constexpr float kStraightUp = 1.5708f;

    explicit LowestEnemyAim(WorldPlayPresenter& presenter) : presenter_(&presenter) {}

    // The aim angle in radians for a turn counted from 0.
    float operator()(int turn) const;

    // A blob, creature or boss not yet defeated: what must go for the level to be won.
    static bool isStandingEnemy(const GameBody& body);
    static int countStandingEnemies(WorldPlayPresenter& presenter);

private:
    WorldPlayPresenter* presenter_; // not owned; outlives the policy
};
