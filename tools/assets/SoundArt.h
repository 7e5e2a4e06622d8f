#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class AssetWriter;

// The game's own sounds, synthesised: the nine clips of "Sounds/" (click, steps, beep, money,
// message, the win and fail tunes and the party ambience) and three short songs in "Music/".
// Mono 16-bit WAV at 22,050 Hz, made from fixed notes and a fixed noise seed, so a re-run writes
// the same bytes.
class SoundArt {
public:
    static constexpr int kSampleRate = 22050;

    struct Clip {
        QString resourcePath;
        std::vector<float> samples;  // -1 to 1
    };

    static std::vector<Clip> Effects();
    static std::vector<Clip> Songs();
    // A whole RIFF/WAVE file of the samples.
    static QByteArray Wav(const std::vector<float>& samples);

    static void WriteAll(AssetWriter& writer);
};
