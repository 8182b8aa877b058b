#pragma once
// The splash picture lives beside the backdrop it is shown over.
#include "QELBlankBackground.h"
