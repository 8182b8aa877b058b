#pragma once
// The seven sound members every screen plays through. Each takes a file name
// without folder and replaces it with the full path it plays; all but
// PlaySoundWaitX ignore every failure.

#include <string>

namespace qel {

struct AppContext;

class Sounds {
public:
    explicit Sounds(AppContext& context) : m_context(context) {}

    // Not gated by the option "Menu Music": the click and page sounds.
    void PlaySoundOpening(std::string& name);
    // Gated by "Menu Music".
    void PlaySoundX(std::string& name);
    void PlayNoLoopSoundX(std::string& name);
    // Repeats until another sound starts.
    void PlayLoopSoundX(std::string& name);
    // Refused while another sound plays; GMusicFileFound tells whether it started.
    void PlaySoundXNoStop(std::string& name);
    // Synchronous: returns when the sound has ended; false when it could not
    // be played. True, without a sound, while the menu music is off.
    bool PlaySoundWaitX(std::string& name);
    // From CFS3's own "Sounds\" folder; not gated.
    void PlayCFS3Sound(std::string& name);

    // The click convention of every screen: "button1.wav" or "button2.wav"
    // through PlaySoundOpening, only while the menu music is off.
    void click(const char* name);

private:
    AppContext& m_context;
};

} // namespace qel
