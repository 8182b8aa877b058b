#pragma once
// The user's regional settings, as far as the program reads them.

namespace qel {

// The decimal separator of the user's regional settings: "." or ","
// (another character is passed on as the user chose it). The mission file's
// position texts are written with it, as CFS3 on the same desktop reads them.
// "." when the settings cannot be read.
char userDecimalSeparator();

} // namespace qel
