#pragma once
// The realism rating: 100 for the plain options, less for every aid or easy
// option, a little more for hard enemy gunnery. Each flight in the pilot's log
// carries the rating in force, so the log shows how hard it was flown.

#include <string>

namespace qel {

struct SharedState;

struct RealismRating {
    int rating = 100;        // may go below zero (-830 with every easy option)
    std::string exceptions;  // "Exceptions: " and the text of every option that lowered it
    bool lowered = false;    // some option lowered the rating: the list shows in red
    std::string caption;     // "Overall Settings: " and the rating
};

// Computed from scratch from the option selections and variables.
RealismRating rateSettings(const SharedState& state);

// Recomputes GRealismRating and GExceptionsText.
void Rate_Settings(SharedState& state);

// The last rating as the Workshops screen's two result controls show it,
// from GRealismRating and GExceptionsText. Before the first rating the list
// is empty and counts as not lowered.
RealismRating lastRating(const SharedState& state);

} // namespace qel
