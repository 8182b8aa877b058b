/*
 * Synthesizes the shell's music and effects and writes them as WAV files. A table pairs each file
 * name with a function that makes its sound; the writer runs these in turn, converts each floating
 * buffer to 16-bit samples and stores it. The longer sounds are mixed by adding notes and filtered
 * noise into a buffer that grows as needed. Levels matter only relative to each other within one
 * sound, because the conversion scales each to the same peak. The seeds are fixed, so changing the
 * number or order of random draws changes a sound.
 */
#include "demo_sounds.h"

#include "platform/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <system_error>

namespace qel::demo {

namespace {

// Samples per second. The makers turn times and pitches into samples with it and the WAV writer
// receives it too, so the two must stay the same value.
constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

// A mixing buffer of floating samples in [-1, 1].
using Buffer = std::vector<double>;

// A small deterministic generator: the same demo every build, on every machine.
class Noise {
public:
    // The shifts below would stay at zero for ever from a zero state. The + 1 keeps seed 0 from
    // starting there, and the multiplication spreads neighbouring seeds apart.
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    double unit() {  // [0, 1)
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The upper 24 bits divided by 2^24, so the largest result is just under 1.
        return (m_state >> 8) / 16777216.0;
    }
    double signedUnit() { return unit() * 2.0 - 1.0; }
    // For a positive n the result is 0 to n - 1, because unit() does not reach 1; below(10) gives
    // 0..9.
    int below(int n) { return static_cast<int>(unit() * n); }

private:
    std::uint32_t m_state;
};

// Cuts off the fraction: 0.05 s is 1102.5 samples and gives 1102.
int samplesOf(double seconds) { return static_cast<int>(seconds * RATE); }

// Note 69 is 440 Hz and twelve semitones double the pitch, so 57 gives 220 Hz and 81 gives 880 Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Grows with silence and does not shrink, so what is already mixed in stays.
void ensureLength(Buffer& b, size_t n) {
    if (b.size() < n) b.resize(n, 0.0);
}

// A plucked or blown note: a few harmonics under a quick attack and a decay.
void addNote(Buffer& b, double startSec, double seconds, double note, double level, double brightness = 0.5,
             double decay = 3.0) {
    const int start = samplesOf(startSec);
    const int n = samplesOf(seconds);
    ensureLength(b, static_cast<size_t>(start + n));
    const double hz = midiHz(note);
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / RATE;
        // A 12 ms rise times a decay measured against the note's own length, not per second: a
        // decay of 3 leaves about 5 % at the end, however long the note is.
        double env = std::min(1.0, t / 0.012) * std::exp(-decay * t / seconds);
        // Fades the last 20 ms (441 samples) towards zero, since the decay alone would leave a
        // step that clicks.
        double release = std::min(1.0, (n - i) / (0.02 * RATE));
        double w = 2 * PI * hz * t;
        double v = std::sin(w) + brightness * 0.5 * std::sin(2 * w) + brightness * 0.25 * std::sin(3 * w);
        // Added, not assigned, so that overlapping notes mix. The divisor is the largest sum the
        // three harmonics could reach, 1.75 at brightness 1, which keeps a note within its level.
        b[static_cast<size_t>(start + i)] += level * env * release * v / (1.0 + 0.75 * brightness);
    }
}

// Noise through a one-pole low-pass filter; `cutoff` in 0..1 (small is dull).
void addNoise(Buffer& b, double startSec, double seconds, double level, double cutoff, Noise& noise,
              const std::function<double(double)>& envelope) {
    const int start = samplesOf(startSec);
    const int n = samplesOf(seconds);
    ensureLength(b, static_cast<size_t>(start + n));
    double low = 0.0;
    for (int i = 0; i < n; ++i) {
        // Moves the output a fraction `cutoff` of the way to each new noise value. A small cutoff
        // makes the result quieter as well as duller, so levels at different cutoffs do not
        // compare directly.
        low += cutoff * (noise.signedUnit() - low);
        // The envelope receives the position within the burst, from 0 to just under 1, not
        // seconds.
        b[static_cast<size_t>(start + i)] += level * envelope(static_cast<double>(i) / n) * low;
    }
}

std::vector<std::int16_t> toPcm(const Buffer& b) {
    double peak = 0.0;
    for (double v : b) peak = std::max(peak, std::abs(v));
    // Brings the loudest sample to 0.8 of full scale, about 26214, so the cast below cannot
    // overflow however much was mixed. A silent or empty buffer gets gain 0 instead of a division
    // by zero.
    const double gain = peak > 0.0 ? 0.8 / peak : 0.0;
    std::vector<std::int16_t> pcm(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        // Ramps of 5 ms at the start and 30 ms at the end, so that a sound cut off in mid-wave
        // does not click.
        double fadeIn = std::min(1.0, i / (0.005 * RATE));
        double fadeOut = std::min(1.0, (b.size() - i) / (0.03 * RATE));
        pcm[i] = static_cast<std::int16_t>(std::lround(b[i] * gain * fadeIn * fadeOut * 32767.0));
    }
    return pcm;
}

// A march in a major key, different for every seed: a melody walking the
// scale in eighths over a root-and-fifth bass, ending on the key note.
Buffer march(std::uint32_t seed, double seconds) {
    static constexpr int MAJOR[] = {0, 2, 4, 5, 7, 9, 11};
    Noise noise(seed);
    // A key note from 55 to 64. It is drawn before the tempo and the melody, so reordering the
    // draws would change every march.
    const int root = 55 + noise.below(10);
    const double beat = 60.0 / (96 + noise.below(32));
    // Rounds down to whole bars of four beats, with at least one bar. At 120 beats a minute, 5 s
    // hold 10 beats and give 8. `seconds` is therefore a target, not the exact length.
    const int beats = std::max(4, static_cast<int>(seconds / beat) / 4 * 4);
    Buffer b;
    int degree = 7;  // an octave above the root, in scale steps
    for (int i = 0; i < beats * 2; ++i) {
        // The closing note takes the place of the last two eighths and is held for two beats; the
        // break below then skips the final eighth.
        bool last = i >= beats * 2 - 2;
        int step = noise.below(5) - 2;
        // Keeps the melody within reach and the degree positive, which the division and the index
        // below depend on.
        degree = std::clamp(degree + step, 4, 14);
        if (last) degree = 7;
        // The quotient is the octave and the remainder the scale step: degree 9 is one octave plus
        // two steps, root + 12 + 4.
        int note = root + 12 * (degree / 7) + MAJOR[degree % 7];
        double length = last ? beat * 2 : beat / 2;
        addNote(b, i * beat / 2, length * 0.95, note, 0.5, 0.7);
        if (last) break;
    }
    for (int k = 0; k < beats; ++k) {
        int bass = root - 12 + (k % 2 ? 7 : 0);
        addNote(b, k * beat, beat * 0.9, bass, 0.35, 0.3, 4.0);
    }
    return b;
}

// A slow lament in a minor key.
Buffer lament(double seconds) {
    static constexpr int NOTES[] = {69, 67, 65, 64, 65, 64, 62, 57};
    Buffer b;
    const double step = seconds / 8;
    for (int i = 0; i < 8; ++i) {
        addNote(b, i * step, step * 1.1, NOTES[i], 0.45, 0.2, 1.5);
        // A second voice an octave lower, and three semitones lower still under every other note:
        // below 67 it plays 52.
        addNote(b, i * step, step * 1.1, NOTES[i] - 12 - (i % 2 ? 3 : 0), 0.25, 0.1, 1.5);
    }
    return b;
}

// Sustained chords that swell and fade, one every `chordSec`.
Buffer chords(const std::vector<std::vector<int>>& progression, double chordSec, double decay) {
    Buffer b;
    for (size_t c = 0; c < progression.size(); ++c) {
        // Each chord lasts 1.2 times the spacing, so it rings into the next and the last one runs
        // past the final step: three chords 1 s apart make 3.2 s.
        for (int note : progression[c]) addNote(b, c * chordSec, chordSec * 1.2, note, 0.3, 0.3, decay);
    }
    return b;
}

// A bugle call over a snare roll.
Buffer fanfare(std::uint32_t seed, double seconds) {
    static constexpr int CALL[] = {60, 64, 67, 72, 67, 72};
    static constexpr double LENGTHS[] = {0.25, 0.25, 0.25, 0.5, 0.25, 1.0};
    Noise noise(seed);
    Buffer b;
    // The call has a fixed length and ends at about 2.7 s whatever `seconds` is; only the roll
    // below stretches with it.
    double t = 0.3;
    for (int i = 0; i < 6; ++i) {
        addNote(b, t, LENGTHS[i] * 0.9, CALL[i] + 2, 0.5, 1.0, 1.0);
        t += LENGTHS[i];
    }
    for (double d = 0.0; d < seconds; d += 0.06) {
        // Each 50 ms stroke starts 60 ms after the one before and is weaker, until the roll dies
        // away at the end.
        double fade = 1.0 - d / seconds;
        addNoise(b, d, 0.05, 0.25 * fade, 0.6, noise, [](double x) { return std::exp(-6 * x); });
    }
    ensureLength(b, static_cast<size_t>(samplesOf(seconds)));
    return b;
}

Buffer click(double hz, double seconds) {
    Buffer b(static_cast<size_t>(samplesOf(seconds)));
    // The pitch is also the seed, so equal pitches give the same click each time.
    Noise noise(static_cast<std::uint32_t>(hz));
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double env = std::exp(-t * 60.0);
        b[i] = env * (std::sin(2 * PI * hz * t) + 0.3 * noise.signedUnit());
    }
    return b;
}

Buffer pageTurn() {
    Buffer b;
    Noise noise(7);
    // Swells from silence and back, with the falling factor moving the loudest point ahead of the
    // middle.
    addNoise(b, 0.0, 0.35, 1.0, 0.35, noise, [](double x) { return std::sin(PI * x) * (1.0 - 0.5 * x); });
    return b;
}

// Distant guns: a low rumble with thuds at uneven intervals.
Buffer battle(double seconds) {
    Buffer b;
    Noise noise(1916);
    addNoise(b, 0.0, seconds, 0.4, 0.02, noise, [](double) { return 1.0; });
    // Thuds start 0.35 to 1.25 s apart and may overlap. Stopping 0.8 s before the end leaves room
    // for the 0.7 s thud, so the buffer does not grow past the rumble. The gaps come from the same
    // generator as the noise, so a different burst length also moves the later thuds.
    for (double t = 0.2; t < seconds - 0.8; t += 0.35 + noise.unit() * 0.9) {
        double level = 0.6 + noise.unit() * 0.6;
        addNoise(b, t, 0.7, level, 0.05, noise, [](double x) { return std::exp(-5 * x); });
    }
    return b;
}

// A quiet field: wind, and now and then a bird.
Buffer peace(double seconds) {
    Buffer b;
    Noise noise(1915);
    // One full wave over the whole sound, so the wind ends as strong as it began.
    addNoise(b, 0.0, seconds, 0.3, 0.01, noise, [](double x) { return 0.6 + 0.4 * std::sin(2 * PI * x); });
    for (double t = 0.4; t < seconds - 0.3; t += 0.6 + noise.unit()) {
        const int start = samplesOf(t);
        const int n = samplesOf(0.12);
        const double from = 2500 + noise.unit() * 1500;
        ensureLength(b, static_cast<size_t>(start + n));
        double phase = 0.0;
        for (int i = 0; i < n; ++i) {
            double x = static_cast<double>(i) / n;
            // The pitch climbs 1200 Hz during the chirp, so the phase is summed sample by sample;
            // multiplying the changing pitch by the time would sweep too far.
            phase += 2 * PI * (from + 1200 * x) / RATE;
            b[static_cast<size_t>(start + i)] += 0.15 * std::sin(PI * x) * std::sin(phase);
        }
    }
    return b;
}

// An office: a soft room tone and a clock.
Buffer room(double seconds) {
    Buffer b;
    Noise noise(1914);
    addNoise(b, 0.0, seconds, 0.15, 0.03, noise, [](double) { return 1.0; });
    for (int k = 0;; ++k) {
        // Computed from the count instead of summed, so the half-second beat does not drift. A 4 s
        // room gets eight ticks, the last at 3.6 s.
        const double t = 0.1 + 0.5 * k;
        if (t >= seconds - 0.1) break;
        Buffer tick = click(k % 2 ? 2200 : 1800, 0.04);
        const int start = samplesOf(t);
        ensureLength(b, static_cast<size_t>(start) + tick.size());
        for (size_t i = 0; i < tick.size(); ++i) b[static_cast<size_t>(start) + i] += 0.3 * tick[i];
    }
    return b;
}

// A voice-like murmur for the credits' interviews: a buzz through a moving
// vowel filter, broken into syllables.
Buffer murmur(std::uint32_t seed, double seconds) {
    Noise noise(seed);
    Buffer b(static_cast<size_t>(samplesOf(seconds)));
    const double pitch = 95 + noise.below(40);
    double phase = 0.0, low = 0.0, band = 0.0;
    double syllableEnd = 0.0, syllableStart = 0.0, formant = 600.0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        // Both times start at 0, so the very first sample already draws a syllable.
        if (t >= syllableEnd) {
            // About one pause in five is a long 0.25 s, like a break between phrases; the others
            // last 30 ms. The syllable then lasts 0.12 to 0.32 s.
            syllableStart = t + (noise.unit() < 0.2 ? 0.25 : 0.03);
            syllableEnd = syllableStart + 0.12 + noise.unit() * 0.2;
            formant = 400 + noise.unit() * 900;
        }
        // The phase counts whole cycles, not radians, because the sawtooth below uses its
        // fraction. The pitch wavers by 5 % three times a second.
        phase += pitch * (1.0 + 0.05 * std::sin(2 * PI * 3 * t)) / RATE;
        double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        // A state-variable band-pass at the syllable's vowel.
        double f = 2 * std::sin(PI * formant / RATE);
        // The order of the three updates is part of the filter: `high` needs the new `low` and the
        // old `band`. The 0.3 is the damping; a smaller value would ring more sharply.
        low += f * band;
        double high = saw - low - 0.3 * band;
        band += f * high;
        double x = (t - syllableStart) / (syllableEnd - syllableStart);
        // Silent during the pause, then one smooth rise and fall. The filter keeps running through
        // the silence, so its state carries over into the next syllable.
        double env = t < syllableStart ? 0.0 : std::sin(PI * std::clamp(x, 0.0, 1.0));
        b[i] = env * band;
    }
    return b;
}

// The sound is held as a function, so listing the names costs no synthesis.
struct SoundFile {
    std::string name;
    std::function<Buffer()> make;
};

std::vector<SoundFile> soundFiles() {
    std::vector<SoundFile> files;
    files.push_back({"MenuMusic.wav", [] { return march(100, 6.0); }});
    for (int track = 1; track <= 10; ++track) {
        // The track number is captured by value because the function runs after the loop has
        // ended.
        files.push_back({"MenuMusic" + std::to_string(track) + ".wav",
                         [track] { return march(static_cast<std::uint32_t>(track), 5.0); }});
    }
    files.push_back({"button1.wav", [] { return click(1800, 0.07); }});
    files.push_back({"button2.wav", [] { return click(900, 0.09); }});
    files.push_back({"Splash.wav", [] { return chords({{48, 55, 60, 64}, {53, 57, 60, 65}, {55, 59, 62, 67}}, 1.0, 1.2); }});
    files.push_back({"Turnpage.wav", pageTurn});
    files.push_back({"ambiencebattle.wav", [] { return battle(5.0); }});
    files.push_back({"ambiencepeace.wav", [] { return peace(5.0); }});
    files.push_back({"ambienceroom.wav", [] { return room(4.0); }});
    files.push_back({"DefeatMusic.wav", [] { return lament(6.0); }});
    files.push_back({"HangarFadeMusic.wav", [] { return chords({{57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, 1.3, 2.5); }});
    files.push_back({"MissionBriefMusic.wav", [] { return fanfare(1918, 4.0); }});
    files.push_back({"NewsMusic.wav", [] { return fanfare(1917, 3.0); }});
    for (int i = 1; i <= 4; ++i) {
        files.push_back({"Interview" + std::to_string(i) + ".wav",
                         [i] { return murmur(static_cast<std::uint32_t>(i), 4.0); }});
    }
    // Same seed and length as "MenuMusic2.wav", so the two hold the same tune.
    files.push_back({"qelvane2.wav", [] { return march(2, 5.0); }});
    return files;
}

} // namespace

std::vector<std::string> demoSoundNames() {
    std::vector<std::string> names;
    for (const auto& f : soundFiles()) names.push_back(f.name);
    return names;
}

int writeDemoSounds(const std::filesystem::path& shellMusicDir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(shellMusicDir, ec);
    if (ec) {
        error = "cannot create " + shellMusicDir.string() + ": " + ec.message();
        return -1;
    }
    int written = 0;
    for (const auto& f : soundFiles()) {
        // Each sound is made, converted and written before the next begins. A failure stops here
        // and leaves the files already written.
        if (!writeWavFile(shellMusicDir / f.name, RATE, toPcm(f.make()))) {
            error = "cannot write " + (shellMusicDir / f.name).string();
            return -1;
        }
        ++written;
    }
    return written;
}

} // namespace qel::demo
