/*
 * Writes demo films from generated pictures and checks them from the outside. One helper decodes a
 * film with FFmpeg and reports its container, codec, size and picture count, while another
 * compares raw bytes. The remaining tests cover a failed write, the presence of the films named in
 * the program's own video tables, and playback in the Qt player. They share a fixture that keeps a
 * QApplication alive for as long as a test runs.
 */
#include "demo_films.h"

#include "platform/QtVideoPlayer.h"
#include "platform/video_player.h"
#include "platform/win_path.h"
#include "shell/videos_table.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <fstream>
#include <iterator>

namespace qel {
namespace {

// The film titles need fonts and the player needs widgets: an application.
struct DemoFilms : ::testing::Test {
    // QApplication keeps a reference to argc and uses argv for its whole life, so these are
    // members declared before app: built first and destroyed last.
    int argc = 1;
    char arg0[8] = "test";
    char* argv[1] = {arg0};
    QApplication app{argc, argv};
};

// A numbered test card, so that each picture differs from the last.
QImage card(int i) {
    QImage image(demo::FILM_W, demo::FILM_H, QImage::Format_RGB32);
    // Red rises by 10 and the white bar moves 12 pixels per picture: i = 0 gives red 20 with the
    // bar at x = 10, i = 19 gives red 210 with the bar at x = 238. QColor accepts at most 255,
    // which red keeps up to i = 23.
    image.fill(QColor(20 + i * 10, 40, 60));
    QPainter p(&image);
    p.fillRect(10 + i * 12, 60, 40, 120, Qt::white);
    return image;
}

// Reads in binary mode so that no line-end translation alters the bytes. A file that cannot be
// opened yields an empty string, so callers first assert that the film was written.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The defaults stand for a film that could not be read: no format, no codec and zero pictures.
struct FilmInfo {
    std::string format;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0, height = 0;
    int pictures = 0;  // decoded
};

// Reads the film back with FFmpeg, decoding every picture.
FilmInfo readFilm(const std::filesystem::path& file) {
    FilmInfo info;
    AVFormatContext* format = nullptr;
    // The "file:" prefix stops FFmpeg from taking anything before a colon in the path for a
    // protocol name. When opening fails, FFmpeg frees the context itself, so returning here leaks
    // nothing.
    if (avformat_open_input(&format, ("file:" + file.string()).c_str(), nullptr, nullptr) < 0) return info;
    // Only a film with exactly one stream is described; an added sound track would leave the
    // result at its defaults and fail the test.
    if (avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams == 1) {
        info.format = format->iformat->name;
        const AVCodecParameters* par = format->streams[0]->codecpar;
        info.codec = par->codec_id;
        info.width = par->width;
        info.height = par->height;
        const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
        AVCodecContext* codec = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(codec, par);
        if (avcodec_open2(codec, decoder, nullptr) == 0) {
            AVPacket* packet = av_packet_alloc();
            AVFrame* frame = av_frame_alloc();
            // One packet may yield no picture or several, so this receives until the decoder asks
            // for more input or reports its end.
            auto drain = [&] {
                while (avcodec_receive_frame(codec, frame) == 0) ++info.pictures;
            };
            while (av_read_frame(format, packet) >= 0) {
                avcodec_send_packet(codec, packet);
                // The packet is reused for each read, and its data must be released every time or
                // it leaks.
                av_packet_unref(packet);
                drain();
            }
            // A null packet tells the decoder that the input is over, so that it hands out
            // pictures it still holds back. Without it the count could fall short.
            avcodec_send_packet(codec, nullptr);
            drain();
            av_frame_free(&frame);
            av_packet_free(&packet);
        }
        avcodec_free_context(&codec);
    }
    avformat_close_input(&format);
    return info;
}

TEST_F(DemoFilms, AFilmIsWindowsMediaVideoInAsfWithEveryPictureAndTheSameBytesEachTime) {
    test::TempDir dir;
    std::string error;
    const auto first = dir.path() / "one" / "film.wmv";
    const auto second = dir.path() / "two" / "film.wmv";
    ASSERT_TRUE(demo::writeFilm(first, 20, card, error)) << error;
    ASSERT_TRUE(demo::writeFilm(second, 20, card, error)) << error;
    // Nothing that changes from run to run, such as a creation time, may enter the film.
    EXPECT_EQ(bytesOf(first), bytesOf(second));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "one" / "film.wmv.part"));

    FilmInfo info = readFilm(first);
    EXPECT_EQ(info.format, "asf");
    EXPECT_EQ(info.codec, AV_CODEC_ID_WMV2);
    EXPECT_EQ(info.width, demo::FILM_W);
    EXPECT_EQ(info.height, demo::FILM_H);
    EXPECT_EQ(info.pictures, 20);
}

TEST_F(DemoFilms, AFilmThatCannotBeWrittenLeavesNoFile) {
    test::TempDir dir;
    std::string error;
    // The writer expects pictures of FILM_W by FILM_H, so a 16 by 16 picture makes it fail after
    // it was asked for five.
    auto wrongSize = [](int) { return QImage(16, 16, QImage::Format_RGB32); };
    EXPECT_FALSE(demo::writeFilm(dir.path() / "film.wmv", 5, wrongSize, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "film.wmv"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "film.wmv.part"));
}

TEST_F(DemoFilms, EveryFilmTheProgramAsksForIsShipped) {
    test::TempDir dir;
    std::string error;
    const auto names = demo::demoFilmNames();
    ASSERT_EQ(demo::writeDemoFilms(dir.path(), error), static_cast<int>(names.size())) << error;
    // The wanted names come from the program's tables for both sides, not from the demo's own
    // list, so a table row without a film fails here.
    std::vector<std::string_view> wanted{OPENING_MOVIE, MEDAL_VIDEO, WOUNDED_VIDEO};
    for (bool german : {false, true}) {
        for (const VideoRow& row : campaignVideos(german)) wanted.push_back(row.file);
        for (const VideoRow& row : actionVideos(german)) wanted.push_back(row.file);
    }
    for (const VideoRow& row : burialVideos()) wanted.push_back(row.file);
    for (std::string_view name : wanted) {
        auto file = WinPath::resolve(dir.path(), name);
        ASSERT_TRUE(file);
        EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << name;
    }
    // The two spellings of one film are one file, not two.
    EXPECT_EQ(WinPath::listFiles(dir.path() / "CamVids").size(), names.size() - 1);
}

// The program's own film player plays a demo film to its end.
TEST_F(DemoFilms, TheProgramsPlayerPlaysADemoFilmToItsEnd) {
    test::TempDir dir;
    std::string error;
    const auto film = dir.path() / "film.wmv";
    // FILM_FPS pictures make a film of one second, which keeps the test short.
    ASSERT_TRUE(demo::writeFilm(film, demo::FILM_FPS, card, error)) << error;
    QtVideoPlayer player;
    ASSERT_TRUE(player.setUrl(film));
    // Set only when PLAYING is actually seen while polling, since the final state alone would not
    // show that the film ran.
    bool played = false;
    QElapsedTimer timer;
    timer.start();
    // The player advances through Qt events, so the loop has to process them by hand. It gives up
    // after 15 seconds, and the 10 ms sleep keeps it from spinning.
    while (timer.elapsed() < 15000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
        ASSERT_NE(player.openState(), VideoOpenState::OPENING_UNKNOWN_URL) << "the film could not be decoded";
        if (player.playState() == VideoPlayState::PLAYING) played = true;
        if (player.playState() == VideoPlayState::MEDIA_ENDED) break;
    }
    EXPECT_TRUE(played);
    EXPECT_EQ(player.openState(), VideoOpenState::MEDIA_OPEN);
    EXPECT_EQ(player.playState(), VideoPlayState::MEDIA_ENDED);
    player.close();
}

} // namespace
} // namespace qel
