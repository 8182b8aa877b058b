/*
 * Checks the WAV writer and the header reader through files in a temporary folder. A written sound
 * is read back with its figures; then hand-built files try the reader on extra chunks, a cut-off
 * end and input it has to refuse.
 */
#include "platform/wav_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(WavFile, AWrittenSoundReadsBackWithItsLength) {
    test::TempDir dir;
    std::vector<std::int16_t> samples(22050 * 3 / 2, 1000);  // 1.5 s
    ASSERT_TRUE(writeWavFile(dir.path() / "tone.wav", 22050, samples));
    auto info = readWavInfo(dir.path() / "tone.wav");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->bitsPerSample, 16);
    // 33075 mono samples of two bytes make 66150 data bytes; at 44100 bytes a second that is 1500
    // ms.
    EXPECT_EQ(info->dataBytes, 22050 * 3);
    EXPECT_EQ(info->durationMs, 1500);
    EXPECT_EQ(dir.read("tone.wav").substr(0, 4), "RIFF");
    // The 44 bytes are 12 for RIFF and WAVE, 24 for the format chunk and 8 for the head of the
    // data chunk.
    EXPECT_EQ(dir.read("tone.wav").size(), 44u + 22050 * 3);
}

TEST(WavFile, OtherChunksAreSkippedAndACutFilePlaysWhatIsThere) {
    test::TempDir dir;
    // The explicit length keeps the zero bytes inside the literal.
    std::string fmt("fmt \x10\0\0\0\x01\0\x02\0\x44\xAC\0\0\x10\xB1\x02\0\x04\0\x10\0", 24);  // 44.1 kHz stereo
    // RIFF chunks start at even offsets, so a size of 3 takes up 4 bytes; a reader that skipped
    // only 3 would miss the data chunk.
    std::string list("LIST\x03\0\0\0abc\0", 12);                                            // odd size, padded
    std::string data("data\x10\xB1\x02\0", 8);                                              // claims 1 s
    std::string body = "WAVE" + fmt + list + data + std::string(44100, '\0');              // has 0.25 s
    dir.write("cut.wav", "RIFF" + std::string("\0\0\0\0", 4) + body);
    auto info = readWavInfo(dir.path() / "cut.wav");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    // The length comes from the bytes present, not the 176400 claimed: 44100 / (44100 * 4) is 0.25
    // s.
    EXPECT_EQ(info->durationMs, 250);
}

TEST(WavFile, WhatIsNotAnUncompressedWavIsRefused) {
    test::TempDir dir;
    const std::string fmtHead("fmt \x10\0\0\0", 8);
    const std::string mono16("\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0", 14);
    struct Case {
        const char* why;
        std::string bytes;
    };
    const Case cases[] = {
        {"text", "this is no sound"},
        {"empty", ""},
        {"no data chunk", "RIFF\0\0\0\0WAVE" + fmtHead + std::string("\x01\0", 2) + mono16},
        {"compressed", "RIFF\0\0\0\0WAVE" + fmtHead + std::string("\x55\0", 2) + mono16 + "data\0\0\0\0"},
        {"data before format", std::string("RIFF\0\0\0\0WAVEdata\0\0\0\0", 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        dir.write("bad.wav", c.bytes);
        EXPECT_FALSE(readWavInfo(dir.path() / "bad.wav"));
    }
    EXPECT_FALSE(readWavInfo(dir.path() / "missing.wav"));
}

} // namespace
} // namespace qel
