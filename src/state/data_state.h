#pragma once
// Shared variables written by the campaign data readers.

#include <string>
#include <vector>

namespace qel {

struct DataState {
    bool GDataFileError = false;         // a data-file reader or set-up step failed
    bool GMissionCreationError = false;  // the mission could not be built
    bool GCraftInvalid = false;          // the aircraft is not installed or not intact
    bool GCFS3FileError = false;         // a CFS3 file could not be read or written
    bool GSquadResolveError = false;     // a sector squadron list could not be built
    bool GEnemyCraftMissing = false;     // an enemy flight's aircraft type found nowhere, or its file failed
    bool GFriendlyCraftMissing = false;  // the same for a friendly flight

    // The record being read, field k in element k (1..50000; element 0 unused).
    std::vector<std::string> GRecordLines;
    // The lines-per-record text of the file being read.
    std::string GReadLine;
    // A whole text file being rewritten (0..100000).
    std::vector<std::string> GFileLines;

    // Cipher state of the enciphered file being read, rebuilt before each file:
    // the working copy of GKeyBase, the current key (reversed after every record
    // line) and the current number separator (128..255). Never logged or written.
    std::string GKeyWork;
    std::string GKey;
    unsigned char GSeparator = 128;
};

} // namespace qel
