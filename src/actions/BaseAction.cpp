#include "actions/BaseAction.h"
