#pragma once

#include "platform/DialogTemplate.h"

#include <vector>

// The help dialogs of the chance windows: "DIALOG_C" of Check Numbers, "DIALOG_P" of Picks Against Chance,
// "DIALOG_W" of Wheel Numbers and "DIALOG_CH", the main menu's Chance Help.
std::vector<platform::DialogTemplate> ChanceHelpDialogs();
