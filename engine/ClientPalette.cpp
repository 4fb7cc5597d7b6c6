/*
 * Fill copies every entry of kValues into ColorPalette, from index zero up.
 */
#include "ClientPalette.h"

#include "ColorPalette.h"

namespace ClientPalette {

void Fill() {
    for (size_t i = 0; i < kValues.size(); ++i)
        ColorPalette[i] = kValues[i];
}

}  // namespace ClientPalette
