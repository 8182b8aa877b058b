/*
 * Produces the demo's films from drawn pictures: names are collected from the video tables, turned
 * into paths, and each film is described as a list of shots whose pictures are drawn one at a time
 * and handed to FFmpeg. Encoding goes into a ".part" file that takes the final name only when
 * complete. Several threads draw the next film number from one atomic counter; names, paths and
 * errors are vectors matched by that number. The paths must be resolved before the threads start
 * and the errors read only after they are joined.
 */
#include "demo_films.h"

#include "demo_pictures.h"

#include "platform/win_path.h"
#include "shell/videos_table.h"

#include <QFont>
#include <QPainter>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <memory>
#include <system_error>
#include <thread>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// --- Writing: one ASF file of WMV 8 pictures -------------------------------

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The output file is closed first, because its handle hangs on the context that is freed next.
// avio_closep also clears the pointer, so a file that encode has already closed is not closed
// twice.
struct FormatCloser {
    void operator()(AVFormatContext* format) const {
        if (format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};
struct CodecCloser {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleCloser {
    void operator()(SwsContext* scale) const { sws_freeContext(scale); }
};

// Moves every packet the encoder has ready into the file.
int drainPackets(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    // One picture may give no packet or several. EAGAIN means that the encoder wants more pictures
    // and EOF that it has been emptied, so both end the loop as success.
    for (;;) {
        int got = avcodec_receive_packet(codec, packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return 0;
        if (got < 0) return got;
        // The encoder counts time in pictures, but writing the header may have given the stream
        // another unit. In a stream that counts milliseconds, picture number FILM_FPS, one second
        // into the film, gets the time 1000.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // The call takes over the packet's data and leaves the packet blank, so the same one
        // serves for the next round without being cleared here.
        int written = av_interleaved_write_frame(format, packet);
        if (written < 0) return written;
    }
}

// Writes the film to `file`; false with `error` set. The caller removes a
// half-written file.
bool encode(const fs::path& file, int frames, const std::function<QImage(int)>& frame, std::string& error) {
    // The steps depend on each other: the encoder is opened before its settings are copied to the
    // stream, the header comes before any packet and the trailer after the last one. Ownership
    // passes to the smart pointers as soon as something is made, so each early return also closes
    // the file.
    AVFormatContext* rawFormat = nullptr;
    int result = avformat_alloc_output_context2(&rawFormat, nullptr, "asf", nullptr);
    if (result < 0 || !rawFormat) {
        error = "FFmpeg has no ASF writer: " + avError(result);
        return false;
    }
    std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    // No library version and no time in the file: every build writes the same bytes.
    format->flags |= AVFMT_FLAG_BITEXACT;

    const AVCodec* wmv = avcodec_find_encoder(AV_CODEC_ID_WMV2);
    if (!wmv) {
        error = "FFmpeg has no Windows Media Video 8 encoder";
        return false;
    }
    AVStream* stream = avformat_new_stream(format.get(), nullptr);
    std::unique_ptr<AVCodecContext, CodecCloser> codec(avcodec_alloc_context3(wmv));
    if (!stream || !codec) {
        error = "out of memory";
        return false;
    }
    codec->width = FILM_W;
    codec->height = FILM_H;
    // One tick is one picture, which lets the loop below use the picture's number as its time.
    codec->time_base = AVRational{1, FILM_FPS};
    codec->framerate = AVRational{FILM_FPS, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->bit_rate = 700000;
    codec->gop_size = FILM_FPS;
    // With one thread the encoder's output does not depend on how many processors the machine has.
    codec->thread_count = 1;
    codec->flags |= AV_CODEC_FLAG_BITEXACT;
    // This has to be set before the encoder is opened, since it decides whether the codec's header
    // data goes into the file header or into the stream.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((result = avcodec_open2(codec.get(), wmv, nullptr)) < 0) {
        error = "cannot start the film encoder: " + avError(result);
        return false;
    }
    // Opening the encoder fills in its header data, so an earlier copy would lack it.
    avcodec_parameters_from_context(stream->codecpar, codec.get());
    stream->time_base = codec->time_base;

    // "file:" keeps FFmpeg from reading a protocol into the name.
    const std::string url = "file:" + file.string();
    if ((result = avio_open(&format->pb, url.c_str(), AVIO_FLAG_WRITE)) < 0) {
        error = "cannot write " + file.string() + ": " + avError(result);
        return false;
    }
    if ((result = avformat_write_header(format.get(), nullptr)) < 0) {
        error = "cannot write " + file.string() + ": " + avError(result);
        return false;
    }

    std::unique_ptr<AVFrame, FrameCloser> picture(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    // RGB32 is the same 32-bit layout as QImage's Format_RGB32, so the rows can be read without
    // reordering. The exact and accurate flags keep the colour conversion from varying with the
    // processor's fast paths.
    std::unique_ptr<SwsContext, ScaleCloser> scale(sws_getContext(FILM_W, FILM_H, AV_PIX_FMT_RGB32, FILM_W, FILM_H,
                                                                  AV_PIX_FMT_YUV420P,
                                                                  SWS_BICUBIC | SWS_BITEXACT | SWS_ACCURATE_RND,
                                                                  nullptr, nullptr, nullptr));
    if (!picture || !packet || !scale) {
        error = "out of memory";
        return false;
    }
    // The buffer's size is worked out from these three values, so they must be set before it is
    // asked for.
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = FILM_W;
    picture->height = FILM_H;
    if ((result = av_frame_get_buffer(picture.get(), 0)) < 0) {
        error = "out of memory: " + avError(result);
        return false;
    }

    for (int i = 0; i < frames; ++i) {
        QImage image = frame(i).convertToFormat(QImage::Format_RGB32);
        // The scaler reads FILM_H full rows whatever the image holds, so a smaller one would be
        // read past its end. The null image that shotFrame returns after the last shot is stopped
        // here too.
        if (image.size() != QSize(FILM_W, FILM_H)) {
            error = "a film picture has the wrong size";
            return false;
        }
        // The encoder may still hold the buffer of the previous picture. In that case this gives
        // the frame a buffer of its own, so drawing the next picture does not alter the one being
        // encoded.
        if ((result = av_frame_make_writable(picture.get())) < 0) {
            error = avError(result);
            return false;
        }
        const uint8_t* rows[1] = {image.constBits()};
        const int strides[1] = {static_cast<int>(image.bytesPerLine())};
        sws_scale(scale.get(), rows, strides, 0, FILM_H, picture->data, picture->linesize);
        picture->pts = i;
        // The encoder is emptied after each picture, so it has room to accept the next one.
        if ((result = avcodec_send_frame(codec.get(), picture.get())) < 0 ||
            (result = drainPackets(codec.get(), format.get(), stream, packet.get())) < 0) {
            error = "cannot encode " + file.string() + ": " + avError(result);
            return false;
        }
    }
    // A null picture tells the encoder that no more will come. It then gives out what it still
    // holds, and the trailer may follow only after those packets.
    if ((result = avcodec_send_frame(codec.get(), nullptr)) < 0 ||
        (result = drainPackets(codec.get(), format.get(), stream, packet.get())) < 0 ||
        (result = av_write_trailer(format.get())) < 0) {
        error = "cannot finish " + file.string() + ": " + avError(result);
        return false;
    }
    // Closing writes the last buffered bytes, and a full disk may show only now. The closer of
    // `format` would drop that error.
    if ((result = avio_closep(&format->pb)) < 0) {
        error = "cannot write " + file.string() + ": " + avError(result);
        return false;
    }
    return true;
}

// --- Drawing: intertitles and slow pans --------------------------------------

constexpr int TITLE_FRAMES = FILM_FPS * 6 / 5;  // 1.2 s
constexpr int PAN_FRAMES = FILM_FPS * 14 / 5;   // 2.8 s
constexpr int FADE_FRAMES = 4;

const QColor INK(14, 11, 8);
const QColor CREAM(236, 226, 198);

// Darkens the first and last few pictures of a shot into and out of black.
void fade(QPainter& p, int i, int frames) {
    // The distance to the nearer end sets the darkness: pictures 0 to 3 are covered with an alpha
    // of 204, 153, 102 and 51, picture 4 with none, and the last four mirror this. Even the first
    // picture is therefore not fully black.
    int edge = std::min(i, frames - 1 - i);
    if (edge >= FADE_FRAMES) return;
    p.fillRect(0, 0, FILM_W, FILM_H, QColor(0, 0, 0, 255 * (FADE_FRAMES - edge) / (FADE_FRAMES + 1)));
}

// The unsteady light of an old projector: a small, fixed flicker per picture.
void flicker(QPainter& p, int i) { p.fillRect(0, 0, FILM_W, FILM_H, QColor(0, 0, 0, 4 + (i * 37) % 13)); }

// The size is in pixels, so the text takes the same share of the picture whatever the screen's
// resolution.
QFont titleFont(double pixels, bool italic) {
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(static_cast<int>(pixels));
    font.setItalic(italic);
    return font;
}

QImage intertitle(const QString& heading, const QString& line, int i, int frames) {
    QImage image(FILM_W, FILM_H, QImage::Format_RGB32);
    image.fill(INK);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(CREAM, 2));
    p.drawRect(QRectF(14, 14, FILM_W - 28, FILM_H - 28));
    p.setPen(QPen(CREAM, 1));
    p.drawRect(QRectF(20, 20, FILM_W - 40, FILM_H - 40));
    p.setPen(CREAM);
    // Without a second line the heading fills the card in upright letters of 26 pixels. With one
    // it is set in italics of 44 pixels at the top and leaves the space from y = 130 to the line.
    bool big = line.isEmpty();
    p.setFont(titleFont(big ? 26 : 44, !big));
    QRect top(28, big ? 40 : 50, FILM_W - 56, big ? FILM_H - 80 : 70);
    p.drawText(top, Qt::AlignCenter | Qt::TextWordWrap, heading);
    if (!big) {
        p.setFont(titleFont(15, true));
        p.drawText(QRect(28, 130, FILM_W - 56, 60), Qt::AlignCenter | Qt::TextWordWrap, line);
    }
    // The alpha depends on the picture's number alone and stays between 4 and 16: pictures 0, 1
    // and 2 get 4, 15 and 13. Flicker and fade come last so that they cover frame and text alike.
    flicker(p, i);
    fade(p, i, frames);
    return image;
}

// A slow pan from the lower left of `picture` to its upper right, closing in a little.
QImage pan(const QImage& picture, int i, int frames) {
    QImage image(FILM_W, FILM_H, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // t runs from 0 on the first picture to 1 on the last; a shot of one picture stays at 0
    // instead of dividing by zero.
    double t = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0;
    // The height of the cut shrinks from 86 to 76 percent of the picture, and its width follows
    // the film's shape so that nothing is stretched. At the start x is 0 and y is 14 percent of
    // the height; at the end x is all that is left of the width and y is 0. The picture must be at
    // least as wide as the cut, or x turns negative.
    double h = picture.height() * (0.86 - 0.1 * t);
    double w = h * FILM_W / FILM_H;
    double x = (picture.width() - w) * t;
    double y = (picture.height() - h) * (1 - t);
    p.drawImage(QRectF(0, 0, FILM_W, FILM_H), picture, QRectF(x, y, w, h));
    flicker(p, i);
    fade(p, i, frames);
    return image;
}

// Shots are filled in by position, so a change in the order of these fields must be carried into
// the lists below.
struct Shot {
    enum Kind { Title, Pan } kind;
    QString heading;  // Title
    QString line;     // Title; empty for a plain title
    QImage picture;   // Pan
    int frames;
};

int frameCount(const std::vector<Shot>& shots) {
    int total = 0;
    for (const Shot& shot : shots) total += shot.frames;
    return total;
}

// The number is counted down shot by shot: after a title of TITLE_FRAMES pictures, number
// TITLE_FRAMES + 3 is picture 3 of the pan. Each shot thus sees its own numbering and fades in and
// out by itself.
QImage shotFrame(const std::vector<Shot>& shots, int i) {
    for (const Shot& shot : shots) {
        if (i < shot.frames) {
            return shot.kind == Shot::Title ? intertitle(shot.heading, shot.line, i, shot.frames)
                                            : pan(shot.picture, i, shot.frames);
        }
        i -= shot.frames;
    }
    return {};
}

// Which page picture a film pans over, by a word of its name; the first row
// that matches counts, and the airfield under the weather is the rest.
struct FilmLook {
    // Searched for in the lowered name, so it must be in lower case itself.
    const char* word;
    const char* picture;
};
// Words are found anywhere in the name and the order decides: a name with both "balloon" and
// "attack" gets "Success", as the balloon row comes first.
constexpr std::array<FilmLook, 13> LOOKS{{
    {"burial", "Killed"},    {"wounded", "Injured2"}, {"promoted", "Success"}, {"flying", "Success"},
    {"archie", "Success"},   {"balloon", "Success"},  {"march", "Transfer"},   {"walking", "Transfer"},
    {"troops", "Transfer"},  {"tank", "Transfer"},    {"attack", "Transfer"},  {"gas", "Transfer"},
    {"supply", "Transfer"},
}};
constexpr const char* AIRFIELD_LOOK = "Weather";

std::string lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char may have for letters
    // beyond ASCII.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "CamVids\QEL_ger start Fokker DVII.wmv" -> "ger start Fokker DVII".
std::string filmStem(const std::string& name) {
    // Without a backslash find_last_of gives npos, and npos + 1 is 0, so the whole name is kept.
    // The tests below ignore case, but the stem keeps its own.
    std::string stem = name.substr(name.find_last_of('\\') + 1);
    if (lower(stem).rfind("qel_", 0) == 0) stem.erase(0, 4);
    if (lower(stem).size() > 4 && lower(stem).substr(stem.size() - 4) == ".wmv") stem.erase(stem.size() - 4);
    return stem;
}

// The intertitle of a film: its name with the sides written out.
QString filmTitle(const std::string& stem) {
    struct Word {
        const char* abbreviation;
        const char* written;
    };
    // Whole words are compared with their case: "ger" becomes "German", while "Ger" or "us" stays
    // as it is. "ger start Fokker DVII" gives "German start Fokker DVII".
    static constexpr Word WORDS[] = {{"brit", "British"}, {"ger", "German"}, {"french", "French"}, {"US", "American"}};
    QStringList words = QString::fromStdString(stem).split(' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        for (const Word& w : WORDS) {
            if (word == QLatin1String(w.abbreviation)) word = QLatin1String(w.written);
        }
    }
    QString title = words.join(' ');
    if (!title.isEmpty()) title[0] = title[0].toUpper();
    return title;
}

std::vector<Shot> campaignFilm(const std::string& name) {
    const std::string stem = filmStem(name);
    const std::string low = lower(stem);
    std::string picture = AIRFIELD_LOOK;
    for (const FilmLook& look : LOOKS) {
        if (low.find(look.word) != std::string::npos) {
            picture = look.picture;
            break;
        }
    }
    const bool german = low.rfind("ger ", 0) == 0 || low.find("eindecker") != std::string::npos;
    // German pictures carry a "G" at the end, except that "Injured2" becomes "InjuredG". "ger
    // start Fokker DVII" matches no word of the table, so it pans over "WeatherG".
    if (german) picture = picture == "Injured2" ? "InjuredG" : picture + "G";
    return {{Shot::Title, filmTitle(stem), QStringLiteral("~ 1914 - 1918 ~"), {}, TITLE_FRAMES},
            {Shot::Pan, {}, {}, drawPagePicture(picture), PAN_FRAMES}};
}

// Five shots of two seconds make ten seconds. The second title has no line of its own and so takes
// the plain layout.
std::vector<Shot> openingMovie() {
    const int shot = FILM_FPS * 2;
    return {{Shot::Title, QStringLiteral("QELVANE"), QStringLiteral("Air war over the Western Front, 1914 - 1918"), {},
             shot},
            {Shot::Pan, {}, {}, drawPagePicture("Weather"), shot},
            {Shot::Title, QStringLiteral("Four years, four fronts, and the men who flew over them."), {}, {}, shot},
            {Shot::Pan, {}, {}, drawPagePicture("Success"), shot},
            {Shot::Pan, {}, {}, drawPagePicture("Armistice"), shot}};
}

bool writeShots(const fs::path& file, const std::vector<Shot>& shots, std::string& error) {
    return writeFilm(file, frameCount(shots), [&](int i) { return shotFrame(shots, i); }, error);
}

} // namespace

// Names that differ only in case count as one and the first spelling stays. On a file system that
// ignores case they would be one file, and two threads would write the same ".part".
std::vector<std::string> demoFilmNames() {
    std::vector<std::string> names{std::string(OPENING_MOVIE)};
    auto add = [&](std::string_view name) {
        for (const std::string& have : names) {
            if (equalsNoCase(have, name)) return;
        }
        names.emplace_back(name);
    };
    for (bool german : {false, true}) {
        for (const VideoRow& row : campaignVideos(german)) add(row.file);
        for (const VideoRow& row : actionVideos(german)) add(row.file);
    }
    for (const VideoRow& row : burialVideos()) add(row.file);
    add(MEDAL_VIDEO);
    add(WOUNDED_VIDEO);
    return names;
}

bool writeFilm(const fs::path& file, int frames, const std::function<QImage(int)>& frame, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path part = file;
    // The ending is added to the whole name, as in "film.wmv.part", so FFmpeg could not tell the
    // format from it; encode therefore asks for "asf" by name.
    part += ".part";
    if (!encode(part, frames, frame, error)) {
        fs::remove(part, ec);
        return false;
    }
    // encode has closed the file by now, and renaming replaces an older film in one step, so a
    // broken run does not leave half a film under the final name.
    fs::rename(part, file, ec);
    if (ec) {
        fs::remove(part, ec);
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

int writeDemoFilms(const fs::path& campaignData, std::string& error) {
    av_log_set_level(AV_LOG_ERROR);
    const std::vector<std::string> names = demoFilmNames();
    // Every name is resolved before the first film is made, so a bad one ends the run with nothing
    // written.
    std::vector<fs::path> files;
    for (const std::string& name : names) {
        auto file = WinPath::resolve(campaignData, name);
        if (!file) {
            error = "a film name leaves the campaign data folder: " + name;
            return -1;
        }
        files.push_back(*file);
    }
    // The films do not depend on one another: they are made side by side,
    // each by one thread, so the bytes stay those of a film made alone.
    std::vector<std::string> errors(names.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Fetching and raising the counter is one atomic step, so no two threads get the same
        // film. Each writes only its own entry of `errors`, which never changes size, so no lock
        // is needed.
        for (size_t i = next++; i < names.size(); i = next++) {
            const auto shots = names[i] == OPENING_MOVIE ? openingMovie() : campaignFilm(names[i]);
            // An empty text means success in the check below, so a failure without a reason is
            // given one.
            if (!writeShots(files[i], shots, errors[i]) && errors[i].empty()) errors[i] = "cannot write " + names[i];
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0, which becomes 1. The calling thread works as well, so a
    // count of 4 starts three more threads.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    // The first error in the order of the names is reported, whichever thread failed first; the
    // other films have still been tried.
    for (const std::string& e : errors) {
        if (!e.empty()) {
            error = e;
            return -1;
        }
    }
    return static_cast<int>(names.size());
}

} // namespace qel::demo
