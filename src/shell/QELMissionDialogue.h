#pragma once
// The replay's pause notice lives beside the other notice.
#include "QELDialogue.h"
