/*
 * Keeps the one set of sound switches for the whole process.
 */
#include "base/SoundService.h"

SoundService* SoundService::getInstance() {
    static SoundService service;
    return &service;
}
