#pragma once
// The check that a CFS3 aircraft is installed and as issued. Each variant
// comes with a certificate, "aircraft\<V>\<V>Online.txt", enciphered like the
// data files under the seed V + "Online": a header line, then six lines, of
// which the last three are the byte lengths of the variant's model file, its
// ".air" file and its "aircraft.cfg". A variant passes when all four files
// are there and the three lengths are written exactly so.
//
// The check shows nothing and logs nothing: every caller reports a failed
// variant in its own words.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

struct SharedState;

// The files a certificate vouches for, in the order of its length lines,
// below the variant's folder ("<V>" stands for the variant's name).
inline constexpr std::array<std::string_view, 3> CERTIFIED_FILES{"Models\\<V>.m3d", "<V>.air", "aircraft.cfg"};

// The certificate's name below the variant's folder, and its key seed.
std::string craftCertificateName(std::string_view variant);

// Lines of a certificate, counted from 1; the header line is line 1.
inline constexpr int CERTIFICATE_FIRST_LENGTH_LINE = 5;
inline constexpr int CERTIFICATE_LINES = 7;

// Whether `variant` may be joined into a path below the aircraft folder:
// a name from the data files that holds a separator or ".." is no variant.
bool isCraftVariantName(std::string_view variant);

// The whole check on the shared state: clears GCraftInvalid, then sets it
// when the variant fails. Builds the certificate's key into GKeyWork, GKey and
// GSeparator from GKeyBase, and leaves them as the reading left them.
void QELCraftCertify(SharedState& s, const std::string& variant);

} // namespace qel
