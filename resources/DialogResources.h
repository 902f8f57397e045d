#pragma once

#include "platform/DialogTemplate.h"

#include <array>
#include <span>
#include <string_view>

// Which help dialog each help command of the menus opens.
struct HelpDialogEntry {
    int command;
    const char* dialog;
};

inline constexpr std::array<HelpDialogEntry, 20> HelpDialogTable = {{
    {109, "DIALOG_1"},   {110, "DIALOG_2"},   {111, "DIALOG_3"},   {112, "DIALOG_4"},   {113, "DIALOG_5"},
    {1131, "DIALOG_5a"}, {1132, "DIALOG_5b"}, {114, "DIALOG_6"},   {115, "DIALOG_7"},   {1151, "DIALOG_7a"},
    {1152, "DIALOG_7b"}, {116, "DIALOG_8"},   {1161, "DIALOG_8a"}, {1162, "DIALOG_8b"}, {117, "DIALOG_9"},
    {118, "DIALOG_0"},   {119, "DIALOG_C"},   {120, "DIALOG_P"},   {121, "DIALOG_W"},   {24, "DIALOG_CH"},
}};

// The dialog resource of a help command; null for any other command.
constexpr const char* HelpDialogFor(int command) {
    for (const HelpDialogEntry& entry : HelpDialogTable) {
        if (entry.command == command)
            return entry.dialog;
    }
    return nullptr;
}

// The twenty help dialogs and "ABOUT".
std::span<const platform::DialogTemplate> AllDialogs();

// The dialog template of that name, looked up without regard to case; null when there is none.
const platform::DialogTemplate* FindDialog(std::string_view name);
