/*
 * Turns the game configuration's three switches into the aids one fight plays with.
 */
#include "fight/play/PlayAids.h"

#include "resources/GameConfResource.h"

PlayAids PlayAids::fromConf(const GameConfResource& conf) {
    PlayAids aids;
    aids.aimPreview = conf.aimPreview;
    aids.fastForward = conf.fastForward;
    aids.recall = conf.recall;
    return aids;
}
