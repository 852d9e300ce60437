#include "playtest/runner.h"
