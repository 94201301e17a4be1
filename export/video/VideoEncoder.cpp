// The video encoder, built as a module of its own (libfablewick-video.so) because FFmpeg's
// libraries bring a hundred more shared libraries with them: the program loads it when a
// video is first made, not at start. The story's pictures come from the program, drawn
// as its screens draw them.
#include "export/video/VideoEncoder.h"

#include <QFile>
#include <memory>
#include <vector>

#include <sndfile.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {
struct Deleters {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
    void operator()(AVFrame* f) const { av_frame_free(&f); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(SwrContext* s) const { swr_free(&s); }
    void operator()(SwsContext* s) const { sws_freeContext(s); }
    void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
    void operator()(SNDFILE* f) const { sf_close(f); }
};
template <typename T> using Owned = std::unique_ptr<T, Deleters>;

// The output file: closed and freed in every case; the caller removes a failed file.
struct Output {
    AVFormatContext* format = nullptr;
    bool opened = false;
    ~Output()
    {
        if (format && opened) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

QString Failed(const char* what, int error = 0)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (error < 0) av_strerror(error, text, sizeof text);
    return QStringLiteral("Fablewick could not make the video (%1%2%3).")
        .arg(QString::fromUtf8(what), error < 0 ? QStringLiteral(": ") : QString(), QString::fromUtf8(text));
}

// Sends a frame (or the end, with nullptr) and writes every packet the encoder gives.
int Encode(AVFormatContext* format, AVCodecContext* codec, AVStream* stream, AVFrame* frame, AVPacket* packet)
{
    int rc = avcodec_send_frame(codec, frame);
    if (rc < 0) return rc;
    for (;;) {
        rc = avcodec_receive_packet(codec, packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return 0;
        if (rc < 0) return rc;
        // A frame lasts one tick of the encoder's clock; without it the muxer cannot tell
        // how long the last frame is shown and the track comes out a frame short.
        if (codec->codec_type == AVMEDIA_TYPE_VIDEO && packet->duration <= 0) packet->duration = 1;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        rc = av_interleaved_write_frame(format, packet);
        if (rc < 0) return rc;
    }
}

// A story picture as a video frame in the encoder's own format.
Owned<AVFrame> PictureFrame(const QImage& picture, SwsContext* scale)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Owned<AVFrame> frame(av_frame_alloc());
    if (!frame) return {};
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = VideoFormat::FrameSize.width();
    frame->height = VideoFormat::FrameSize.height();
    if (av_frame_get_buffer(frame.get(), 0) < 0) return {};
    const uint8_t* source[1] = {image.constBits()};
    const int stride[1] = {int(image.bytesPerLine())};
    sws_scale(scale, source, stride, 0, image.height(), frame->data, frame->linesize);
    return frame;
}
}

extern "C" Q_DECL_EXPORT void FablewickEncodeVideo(const StoryForExport& story, int recordingFd,
                                                   const QString& mp4Path, const ExportProgress& progress,
                                                   const VideoPicture& pictureOf, QString& answer)
{
    answer = EncodeVideo(story, recordingFd, mp4Path, progress, pictureOf);
}

QString EncodeVideo(const StoryForExport& story, int recordingFd, const QString& mp4Path,
                    const ExportProgress& progress, const VideoPicture& pictureOf)
{
    using namespace VideoFormat;
    av_log_set_level(AV_LOG_ERROR);   // the libraries' chatter is not for teachers
    const QByteArray path = QFile::encodeName(mp4Path);
    SF_INFO soundInfo{};
    Owned<SNDFILE> sound(recordingFd < 0 ? nullptr : sf_open_fd(recordingFd, SFM_READ, &soundInfo, SF_FALSE));
    // The rates a recording is made at; anything else is a damaged header (at 1 Hz a
    // short story would become a video of many hours). The web page refuses the same.
    if (!sound || soundInfo.channels < 1 || soundInfo.channels > 2 || soundInfo.samplerate < 8000 ||
        soundInfo.samplerate > 48000)
        return QStringLiteral("The story's recording could not be read.");

    Output out;
    int rc = avformat_alloc_output_context2(&out.format, nullptr, "mp4", path.constData());
    if (rc < 0 || !out.format) return Failed("no MP4 writer", rc);

    // The pictures: H.264.
    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264) h264 = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!h264) return Failed("no H.264 encoder");
    AVStream* videoStream = avformat_new_stream(out.format, nullptr);
    Owned<AVCodecContext> video(avcodec_alloc_context3(h264));
    if (!videoStream || !video) return Failed("out of memory");
    video->width = FrameSize.width();
    video->height = FrameSize.height();
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    video->time_base = AVRational{1, FramesPerSecond};
    video->framerate = AVRational{FramesPerSecond, 1};
    video->gop_size = FramesPerSecond * 10;
    video->colorspace = AVCOL_SPC_SMPTE170M;
    video->color_primaries = AVCOL_PRI_SMPTE170M;
    video->color_trc = AVCOL_TRC_SMPTE170M;
    video->color_range = AVCOL_RANGE_MPEG;
    if (out.format->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(video->priv_data, "preset", "veryfast", 0);
    av_opt_set(video->priv_data, "tune", "stillimage", 0);
    av_opt_set(video->priv_data, "profile", "main", 0);
    if ((rc = avcodec_open2(video.get(), h264, nullptr)) < 0) return Failed("H.264 encoder", rc);
    avcodec_parameters_from_context(videoStream->codecpar, video.get());
    videoStream->time_base = video->time_base;

    // The sound: AAC, stereo, at a rate every player takes.
    const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!aac) return Failed("no AAC encoder");
    AVStream* audioStream = avformat_new_stream(out.format, nullptr);
    Owned<AVCodecContext> audio(avcodec_alloc_context3(aac));
    if (!audioStream || !audio) return Failed("out of memory");
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio->sample_rate = SoundRate;
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    av_channel_layout_copy(&audio->ch_layout, &stereo);
    audio->bit_rate = 128000;
    audio->time_base = AVRational{1, SoundRate};
    if (out.format->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((rc = avcodec_open2(audio.get(), aac, nullptr)) < 0) return Failed("AAC encoder", rc);
    avcodec_parameters_from_context(audioStream->codecpar, audio.get());
    audioStream->time_base = audio->time_base;

    AVChannelLayout inLayout{};
    av_channel_layout_default(&inLayout, soundInfo.channels);
    SwrContext* rawResample = nullptr;
    rc = swr_alloc_set_opts2(&rawResample, &audio->ch_layout, AV_SAMPLE_FMT_FLTP, SoundRate, &inLayout,
                             AV_SAMPLE_FMT_FLT, soundInfo.samplerate, 0, nullptr);
    Owned<SwrContext> resample(rawResample);
    if (rc < 0 || !resample || swr_init(resample.get()) < 0) return Failed("sound converter", rc);
    Owned<AVAudioFifo> fifo(av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, 2, SoundRate));
    Owned<SwsContext> scale(sws_getContext(FrameSize.width(), FrameSize.height(), AV_PIX_FMT_RGB32, FrameSize.width(),
                                           FrameSize.height(), AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr,
                                           nullptr));
    Owned<AVPacket> packet(av_packet_alloc());
    if (!fifo || !scale || !packet) return Failed("out of memory");

    if ((rc = avio_open(&out.format->pb, path.constData(), AVIO_FLAG_WRITE)) < 0) return Failed("cannot write", rc);
    out.opened = true;
    AVDictionary* muxOptions = nullptr;
    av_dict_set(&muxOptions, "movflags", "+faststart", 0);   // plays while it downloads
    rc = avformat_write_header(out.format, &muxOptions);
    av_dict_free(&muxOptions);
    if (rc < 0) return Failed("MP4 header", rc);

    const qint64 lengthMs = story.lengthMs;
    const qint64 videoFrames = (lengthMs * FramesPerSecond + 999) / 1000;
    qint64 nextVideo = 0;        // frames
    qint64 nextAudio = 0;        // samples at SoundRate
    bool soundEnded = false;
    bool audioFlushed = false;
    qsizetype showing = -1;   // the picture on the frame: -1 the bare background
    bool titled = false;      // the story's name is on it
    bool drawn = false;
    Owned<AVFrame> picture;
    std::vector<float> block(size_t(4096) * soundInfo.channels);
    std::vector<float> left(static_cast<size_t>(SoundRate)), right(static_cast<size_t>(SoundRate));
    Owned<AVFrame> audioFrame(av_frame_alloc());
    if (!audioFrame) return Failed("out of memory");

    while (nextVideo < videoFrames || !audioFlushed) {
        // Whichever stream is behind goes next, so the file is interleaved as it grows.
        const bool videoNext = nextVideo < videoFrames &&
                               (audioFlushed || nextVideo * SoundRate < nextAudio * FramesPerSecond);
        if (videoNext) {
            const qint64 ms = nextVideo * 1000 / FramesPerSecond;
            qsizetype due = showing;
            while (due + 1 < story.shown.size() && story.shown.at(due + 1).startMs <= ms) ++due;
            const bool title = ms < TitleMs;
            if (!drawn || due != showing || title != titled) {
                picture = PictureFrame(pictureOf(due >= 0 ? story.shown.at(due).path : QString(), title), scale.get());
                if (!picture) return Failed("out of memory");
                picture->pict_type = AV_PICTURE_TYPE_I;   // each new picture starts a key frame
                showing = due;
                titled = title;
                drawn = true;
            } else {
                picture->pict_type = AV_PICTURE_TYPE_NONE;
            }
            picture->pts = nextVideo++;
            if ((rc = Encode(out.format, video.get(), videoStream, picture.get(), packet.get())) < 0)
                return Failed("H.264 encoding", rc);
            // Told every frame (a few milliseconds of work), so a stop is heard at once.
            if (!progress(int(nextVideo * 99 / qMax<qint64>(1, videoFrames)))) return QStringLiteral("The export was stopped.");
            continue;
        }
        // Sound: fill the queue from the recording, then encode whole frames from it.
        const int frameSize = audio->frame_size > 0 ? audio->frame_size : 1024;
        while (!soundEnded && av_audio_fifo_size(fifo.get()) < frameSize) {
            const sf_count_t got = sf_readf_float(sound.get(), block.data(), 4096);
            const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(block.data())};
            uint8_t* planes[2] = {reinterpret_cast<uint8_t*>(left.data()), reinterpret_cast<uint8_t*>(right.data())};
            // At the end the converter still holds sound of its own: drained until it
            // gives no more, so the sound lasts as long as the recording.
            const int made = got > 0 ? swr_convert(resample.get(), planes, SoundRate, in, int(got))
                                     : swr_convert(resample.get(), planes, SoundRate, nullptr, 0);
            if (made < 0) return Failed("sound conversion", made);
            if (made > 0) av_audio_fifo_write(fifo.get(), reinterpret_cast<void**>(planes), made);
            if (got <= 0 && made == 0) soundEnded = true;
        }
        const int take = qMin(frameSize, av_audio_fifo_size(fifo.get()));
        if (take > 0) {
            av_frame_unref(audioFrame.get());
            audioFrame->nb_samples = take;
            audioFrame->format = AV_SAMPLE_FMT_FLTP;
            audioFrame->sample_rate = SoundRate;
            av_channel_layout_copy(&audioFrame->ch_layout, &audio->ch_layout);
            if (av_frame_get_buffer(audioFrame.get(), 0) < 0) return Failed("out of memory");
            av_audio_fifo_read(fifo.get(), reinterpret_cast<void**>(audioFrame->data), take);
            audioFrame->pts = nextAudio;
            nextAudio += take;
            if ((rc = Encode(out.format, audio.get(), audioStream, audioFrame.get(), packet.get())) < 0)
                return Failed("AAC encoding", rc);
        } else {
            if ((rc = Encode(out.format, audio.get(), audioStream, nullptr, packet.get())) < 0)
                return Failed("AAC encoding", rc);
            audioFlushed = true;
        }
    }
    if ((rc = Encode(out.format, video.get(), videoStream, nullptr, packet.get())) < 0) return Failed("H.264 encoding", rc);
    if ((rc = av_write_trailer(out.format)) < 0) return Failed("MP4 ending", rc);
    if ((rc = avio_closep(&out.format->pb)) < 0) return Failed("cannot write", rc);
    out.opened = false;
    return {};
}
