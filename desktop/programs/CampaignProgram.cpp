/*
 * Hands the command line and both streams to a `Campaign` and returns its exit status.
 */
#include "programs/CampaignProgram.h"

#include "Campaign.h"

int CampaignProgram::run() {
    return Campaign(line_, out_, err_).run();
}
