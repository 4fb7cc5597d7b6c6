#pragma once

#include "ClientPalette.h"
#include "FontSetup.h"

// What a check needs, as the command sets it up: the font stand-ins and the client palette.
inline void PrepareChecks() {
    FontSetup::Install();
    ClientPalette::Fill();
}
