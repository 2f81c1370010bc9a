#pragma once
// The twips helper lives one level up, shared by forms and widgets.
#include "platform/twips.h"
