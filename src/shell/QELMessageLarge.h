#pragma once
// The taller one-button message lives beside its smaller sibling.
#include "QELMessage.h"
