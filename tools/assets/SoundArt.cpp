/*
 * Builds each clip as a vector of float samples by mixing decaying sine tones and noise into one
 * buffer, then packs the buffer into a WAV file. The short effects call AddTone and AddNoise
 * directly, while the win and fail tunes and the songs go through Tune, which turns beats into
 * seconds. Environment fills its buffer sample by sample and uses AddTone only for its chimes.
 * Limit is the last step for the tunes and the ambience, where many voices add up, and WriteAll
 * passes the encoded clips to the writer.
 */
#include "SoundArt.h"

#include "AssetWriter.h"

#include "ui/AssetNames.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = SoundArt::kSampleRate;

// A fixed generator, so the noise of every run is the same.
class Noise {
public:
    // Steps a 32-bit linear congruential generator; the unsigned product wraps, as the method
    // needs. The low eight bits, the least random, are dropped, and the other 24 fit a float
    // exactly, so results run from -1 up to but not including 1.
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    uint32_t state_ = 0x1ce4e5b9u;
};

QString Name(std::string_view path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

QString SongPath(std::string_view name) {
    return QString::fromStdString(AssetNames::InFolder(AssetNames::kMusicFolder, name));
}

// Rounds to the nearest sample: 0.12 s gives 2646. Start and length are rounded apart, so a note's
// end can differ by one sample from its rounded end time.
int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

// Equal temperament around note 69: 69 gives 440 Hz and 81, twelve steps higher, gives 880.
double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds a tone with a quick attack and an exponential decay; a few harmonics make it less bare.
void AddTone(std::vector<float>& out, double start, double length, double hz, float level, double decay,
             std::initializer_list<float> harmonics = {1.0f}) {
    const int from = Samples(start);
    const int count = Samples(length);
    // The buffer only grows, and new samples are silent, so tones may come in any order, overlap
    // or leave gaps. The start must not be negative, as it becomes an index.
    if (out.size() < static_cast<std::size_t>(from + count))
        out.resize(static_cast<std::size_t>(from + count), 0.0f);
    const double attack = 0.004;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The attack climbs over 4 ms, about 88 samples, so a tone does not begin abruptly. The
        // decay is a rate per second: at 8, a tone is down to about 0.38 after 0.12 s.
        double envelope = std::min(1.0, t / attack) * std::exp(-t * decay);
        // The last 10 ms fade to silence, so no clip ends with a click.
        envelope *= std::min(1.0, (length - t) / 0.01);
        double value = 0;
        // The weights belong to the first, second, third multiple of the pitch and so on, and a
        // zero skips one: {1, 0, 0.35} at 330 Hz sounds 330 and 990. They are not normalised, so
        // extra weights can raise the peak above the level.
        int n = 1;
        for (float weight : harmonics)
            value += weight * std::sin(2 * kPi * hz * n++ * t);
        out[static_cast<std::size_t>(from + i)] += static_cast<float>(value * envelope * level);
    }
}

// Takes one value per sample from the caller's generator. Unlike AddTone it has no closing fade,
// so the decay must do that work: 180 over 0.03 s leaves under half a percent of the level.
void AddNoise(std::vector<float>& out, double start, double length, float level, double decay, Noise& noise) {
    const int from = Samples(start);
    const int count = Samples(length);
    if (out.size() < static_cast<std::size_t>(from + count))
        out.resize(static_cast<std::size_t>(from + count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[static_cast<std::size_t>(from + i)] += noise.next() * level * static_cast<float>(std::exp(-t * decay));
    }
}

// One factor for the whole clip keeps the balance of its voices: a peak of 1.8 halves every
// sample. A clip that peaks at 0.9 or less, or is empty, is left as it is, which also rules out a
// division by zero.
void Limit(std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0.9f)
        for (float& s : samples)
            s *= 0.9f / peak;
}

std::vector<float> Click() {
    std::vector<float> out;
    // A generator of its own starts from the fixed seed, so the clip does not depend on which
    // others were made before it.
    Noise noise;
    AddNoise(out, 0, 0.03, 0.35f, 180, noise);
    AddTone(out, 0, 0.04, 2200, 0.4f, 120);
    return out;
}

std::vector<float> Step(double hz) {
    std::vector<float> out;
    Noise noise;
    AddTone(out, 0, 0.12, hz, 0.7f, 35, {1.0f, 0.3f});
    AddNoise(out, 0, 0.05, 0.12f, 90, noise);
    return out;
}

std::vector<float> Beep() {
    std::vector<float> out;
    // Only odd multiples have weight, which gives a hollow tone. The second tone starts 10 ms
    // after this one ends, and the gap is the silence AddTone fills in.
    AddTone(out, 0, 0.12, 330, 0.45f, 8, {1.0f, 0.0f, 0.35f, 0.0f, 0.15f});
    AddTone(out, 0.13, 0.15, 262, 0.45f, 8, {1.0f, 0.0f, 0.35f, 0.0f, 0.15f});
    return out;
}

std::vector<float> Money() {
    std::vector<float> out;
    AddTone(out, 0, 0.12, NoteHz(88), 0.4f, 18, {1.0f, 0.25f});
    // Starts before the first note has ended, so the two ring together; its end at 0.4 s sets the
    // clip's length.
    AddTone(out, 0.07, 0.33, NoteHz(93), 0.45f, 9, {1.0f, 0.25f});
    return out;
}

std::vector<float> Message() {
    std::vector<float> out;
    AddTone(out, 0, 0.25, NoteHz(76), 0.45f, 7, {1.0f, 0.2f, 0.1f});
    AddTone(out, 0.14, 0.35, NoteHz(81), 0.45f, 6, {1.0f, 0.2f, 0.1f});
    return out;
}

// A tune of (note, start beat, beats) at the tempo, with a soft bass under it.
struct Note {
    int midi;
    double beat;
    double beats;
};

std::vector<float> Tune(const std::vector<Note>& melody, const std::vector<Note>& bass, double bpm, double totalBeats) {
    // At 150 beats a minute a beat is 0.4 s, so 8.5 beats make 3.4 s. The total is given apart
    // from the notes to leave a rest: the win tune's last note ends at beat 8.
    const double beat = 60.0 / bpm;
    std::vector<float> out(static_cast<std::size_t>(Samples(totalBeats * beat)), 0.0f);
    for (const Note& note : melody)
        AddTone(out, note.beat * beat, note.beats * beat, NoteHz(note.midi), 0.35f, 2.5, {1.0f, 0.3f, 0.12f});
    for (const Note& note : bass)
        AddTone(out, note.beat * beat, note.beats * beat, NoteHz(note.midi), 0.3f, 1.2, {1.0f, 0.5f});
    // AddTone lengthens the buffer for a note that runs past the total, so it is cut back here.
    out.resize(static_cast<std::size_t>(Samples(totalBeats * beat)));
    Limit(out);
    return out;
}

std::vector<float> Win() {
    return Tune({{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 2}, {79, 5, 1}, {84, 6, 2}},
                {{48, 0, 3}, {55, 3, 2}, {48, 5, 3}}, 150, 8.5);
}

std::vector<float> Fail() {
    return Tune({{76, 0, 1.5}, {74, 1.5, 1.5}, {72, 3, 1.5}, {71, 4.5, 1.5}, {69, 6, 3}},
                {{45, 0, 3}, {40, 3, 3}, {45, 6, 3}}, 100, 9.5);
}

// The ambience of a running party: a quiet park. Wind in low-passed noise, a soft pad that walks
// through four chords, and now and then a far-off chime, over some thirty seconds. It loops: the
// clip is made a little longer and its overhang is faded into its start, so its last sample runs
// on into its first without a click.
std::vector<float> Environment() {
    const double length = 32.0;
    const double overhang = 2.0;
    const int count = Samples(length);
    const int tail = Samples(overhang);
    std::vector<float> raw(static_cast<std::size_t>(count + tail), 0.0f);
    Noise noise;
    float low = 0;
    float lower = 0;
    for (int i = 0; i < count + tail; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Two one-pole low-passes in a row: each moves a small part of the way to its input, so
        // fast swings cancel out. Both carry state from sample to sample, so the loop must run
        // unbroken through the overhang.
        low += (noise.next() - low) * 0.02f;
        lower += (low - lower) * 0.08f;
        // Stays between 0.1 and 1. The 5.3 s wave does not fit a whole number of times into 32 s;
        // the closing crossfade covers the mismatch.
        const double gusts = 0.55 + 0.25 * std::sin(2 * kPi * t / 8.0) + 0.2 * std::sin(2 * kPi * t / 5.3 + 1.0);
        raw[static_cast<std::size_t>(i)] = static_cast<float>(lower * 1.6 * gusts);
    }
    // The pad: C, A minor, F, G, eight seconds each, every chord faded in and out over two.
    const int chords[4][3] = {{48, 55, 64}, {45, 52, 60}, {41, 53, 57}, {43, 50, 59}};
    const double chordLength = length / 4;
    for (int chord = 0; chord < 4; ++chord) {
        const double from = chord * chordLength;
        for (int voice = 0; voice < 3; ++voice) {
            const double hz = NoteHz(chords[chord][voice] + 12);
            // Each chord reaches one second past both its ends: the second sounds from 7 to 17 s.
            // The first is cut at zero and so begins half faded in, while the last runs on to 33
            // s, into the overhang.
            const int first = Samples(std::max(0.0, from - overhang / 2));
            const int last = std::min(count + tail, Samples(from + chordLength + overhang / 2));
            for (int i = first; i < last; ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double in = std::clamp((t - (from - overhang / 2)) / overhang, 0.0, 1.0);
                const double out = std::clamp((from + chordLength + overhang / 2 - t) / overhang, 0.0, 1.0);
                // Where two chords overlap, the one's `out` and the other's `in` add up to 1, so
                // their squared sines do too and the pad keeps an even level.
                const double envelope = std::sin(kPi / 2 * std::min(in, out));
                const double value = std::sin(2 * kPi * hz * t) + 0.25 * std::sin(4 * kPi * hz * t);
                raw[static_cast<std::size_t>(i)] += static_cast<float>(value * envelope * envelope * 0.035);
            }
        }
    }
    // Chimes on a pentatonic scale, at fixed places of the loop.
    const double chimes[][2] = {{1.5, 84},  {5.2, 88},  {9.8, 91},  {13.1, 86},
                                {17.6, 84}, {21.4, 93}, {24.9, 88}, {28.3, 91}};
    for (const auto& chime : chimes)
        AddTone(raw, chime[0], 2.0, NoteHz(static_cast<int>(chime[1])), 0.05f, 2.2, {1.0f, 0.0f, 0.2f});
    raw.resize(static_cast<std::size_t>(count + tail));
    std::vector<float> out(raw.begin(), raw.begin() + count);
    // The first sample becomes raw[count], the one that follows the last sample kept, which is
    // what closes the loop. Over two seconds the weight moves to the clip's own start.
    for (int i = 0; i < tail; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(tail);
        out[static_cast<std::size_t>(i)] =
            raw[static_cast<std::size_t>(i)] * in + raw[static_cast<std::size_t>(count + i)] * (1.0f - in);
    }
    Limit(out);
    return out;
}

// A melody over a repeating chord progression; each song has its key, tempo and figure.
std::vector<float> Song(int root, double bpm, const std::vector<int>& figure, const std::vector<int>& chords) {
    std::vector<Note> melody;
    std::vector<Note> bass;
    double beat = 0;
    for (int bar = 0; bar < 8; ++bar) {
        // Shorter progressions repeat over the eight bars; the list must not be empty, as its size
        // is the divisor.
        const int chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        bass.push_back({root - 24 + chord, beat, 4});
        for (std::size_t i = 0; i < figure.size(); ++i) {
            // The last note of every fourth bar ignores the chord and returns to the song's key:
            // in song2 the fourth bar's chord is 7, yet it closes on 62 and not 69.
            const int shift = (bar % 4 == 3 && i + 1 == figure.size()) ? 0 : chord;
            melody.push_back({root + figure[i] + shift,
                              beat + static_cast<double>(i) * 4.0 / static_cast<double>(figure.size()),
                              4.0 / static_cast<double>(figure.size())});
        }
        beat += 4;
    }
    // The extra beat is a rest after the 32 played ones; at 112 beats a minute the song lasts
    // about 17.7 s.
    return Tune(melody, bass, bpm, beat + 1);
}

}  // namespace

// The paths carry no extension here; WriteAll adds it.
std::vector<SoundArt::Clip> SoundArt::Effects() {
    return {
        {Name(AssetNames::kClickSound), Click()},
        {Name(AssetNames::kStep1Sound), Step(196)},
        {Name(AssetNames::kStep2Sound), Step(233)},
        {Name(AssetNames::kBeepSound), Beep()},
        {Name(AssetNames::kMoneySound), Money()},
        {Name(AssetNames::kMessageSound), Message()},
        {Name(AssetNames::kWinSound), Win()},
        {Name(AssetNames::kFailSound), Fail()},
        {Name(AssetNames::kEnvironmentSound), Environment()},
    };
}

std::vector<SoundArt::Clip> SoundArt::Songs() {
    return {
        {SongPath("song1"), Song(67, 112, {0, 4, 7, 4, 12, 7, 4, 7}, {0, 5, 7, 0})},
        {SongPath("song2"), Song(62, 96, {7, 5, 4, 2, 4, 0}, {0, 9, 5, 7})},
        {SongPath("song3"), Song(65, 128, {0, 2, 4, 7, 9, 7, 4, 2}, {0, 7, 9, 5})},
    };
}

QByteArray SoundArt::Wav(const std::vector<float>& samples) {
    const auto u32 = [](QByteArray& out, uint32_t value) {
        char bytes[4];
        // Fixes the byte order whatever the machine, as RIFF numbers are little-endian.
        qToLittleEndian(value, bytes);
        out.append(bytes, 4);
    };
    const auto u16 = [](QByteArray& out, uint16_t value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        out.append(bytes, 2);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data header, then the samples. One second of sound gives 36 + 44100 = 44136.
    u32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, kSampleRate);
    u32(out, kSampleRate * 2);
    u16(out, 2);
    u16(out, 16);
    out.append("data");
    u32(out, dataBytes);
    for (float sample : samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends within 16 bits: 1 gives 32767 and -1 gives -32767. The
        // cast to unsigned keeps the bit pattern.
        u16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    return out;
}

void SoundArt::WriteAll(AssetWriter& writer) {
    for (const Clip& clip : Effects())
        writer.writeFile(clip.resourcePath + ".wav", Wav(clip.samples));
    for (const Clip& clip : Songs())
        writer.writeFile(clip.resourcePath + ".wav", Wav(clip.samples));
}
