#include "ui/soundplayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <pulse/pulseaudio.h>
#include <sndfile.h>

namespace tessary {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr sf_count_t kFramesPerBlock = 4096;
// The server's default buffer of two seconds may become the sink's latency
// and be added to every cue; a fifth of a second still keeps a busy machine
// from starving the stream.
constexpr pa_usec_t kBufferMicroseconds = 200'000;
// A sound server that does not answer within these times is taken as
// absent, so a wedged server costs a moment, never a hang.
constexpr auto kSetupTimeout = 1s;
constexpr auto kStallTimeout = 2s;
// The sink PulseAudio (and PipeWire's pulse server) substitute when the
// machine has no audio device: it plays nothing and, having no clock of its
// own, holds every stream for up to two seconds.
constexpr const char* kNoDeviceSink = "auto_null";

// An open cue file: libsndfile reads from a descriptor that we own, so it
// is closed exactly once whether or not libsndfile accepted the file.
class SoundFile {
public:
    SoundFile() = default;
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile()
    {
        if (file_)
            sf_close(file_);
        if (fd_ >= 0)
            ::close(fd_);
    }

    // Opens a regular file only, without waiting: a FIFO or device under a
    // cue's name would otherwise block the game in open() or read().
    bool Open(const QString& path, SF_INFO& info)
    {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0)
            return false;
        struct stat status {};
        if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
            return false;
        file_ = sf_open_fd(fd_, SFM_READ, &info, SF_FALSE);
        return file_ != nullptr;
    }

    // Decodes up to one block into `block`; returns the frames read.
    sf_count_t Read(std::vector<short>& block) { return sf_readf_short(file_, block.data(), kFramesPerBlock); }

private:
    int fd_ = -1;
    SNDFILE* file_ = nullptr;
};

// One connection to the sound server, driven by libpulse's own loop on this
// thread: only the server's socket is polled, so no input, repaint or
// network event of the game can run while a cue plays.
class PulseSession {
public:
    PulseSession()
    {
        loop_ = pa_mainloop_new();
        if (loop_)
            context_ = pa_context_new(pa_mainloop_get_api(loop_), "Tessary");
    }
    PulseSession(const PulseSession&) = delete;
    PulseSession& operator=(const PulseSession&) = delete;
    ~PulseSession()
    {
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        if (loop_)
            pa_mainloop_free(loop_);
    }

    // Connects without starting a server of our own and checks that the
    // default sink is a real device.
    bool Connect()
    {
        const auto deadline = Clock::now() + kSetupTimeout;
        if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        const bool ready = RunUntil(deadline, [this] {
            const pa_context_state_t state = pa_context_get_state(context_);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        });
        if (!ready || pa_context_get_state(context_) != PA_CONTEXT_READY)
            return false;

        struct DefaultSink {
            bool Done = false;
            bool Usable = false;
        } sink;
        const auto onSink = [](pa_context*, const pa_sink_info* info, int eol, void* data) {
            auto* result = static_cast<DefaultSink*>(data);
            if (eol == 0 && info)
                result->Usable = std::strcmp(info->name, kNoDeviceSink) != 0;
            else
                result->Done = true;
        };
        return Await(pa_context_get_sink_info_by_name(context_, "@DEFAULT_SINK@", onSink, &sink), deadline,
                   [&sink] { return sink.Done; })
            && sink.Usable;
    }

    bool OpenStream(const QString& name, const pa_sample_spec& spec)
    {
        const auto deadline = Clock::now() + kSetupTimeout;
        stream_ = pa_stream_new(context_, QFile::encodeName(name).constData(), &spec, nullptr);
        if (!stream_)
            return false;
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferMicroseconds, &spec));
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
            return false;
        return RunUntil(deadline, [this] { return pa_stream_get_state(stream_) != PA_STREAM_CREATING; })
            && pa_stream_get_state(stream_) == PA_STREAM_READY;
    }

    // Hands the bytes to the server as fast as it takes them.
    bool Write(const char* bytes, std::size_t size)
    {
        while (size > 0) {
            const bool writable = RunUntil(Clock::now() + kStallTimeout, [this] {
                return pa_stream_get_state(stream_) != PA_STREAM_READY || pa_stream_writable_size(stream_) > 0;
            });
            if (!writable || pa_stream_get_state(stream_) != PA_STREAM_READY)
                return false;
            const std::size_t chunk = std::min(size, pa_stream_writable_size(stream_));
            if (pa_stream_write(stream_, bytes, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return false;
            bytes += chunk;
            size -= chunk;
        }
        return true;
    }

    // Waits until the server has played the last sample.
    bool Drain()
    {
        struct Drained {
            bool Done = false;
            bool Success = false;
        } drained;
        const auto onDrained = [](pa_stream*, int success, void* data) {
            auto* result = static_cast<Drained*>(data);
            result->Done = true;
            result->Success = success != 0;
        };
        return Await(pa_stream_drain(stream_, onDrained, &drained), Clock::now() + kStallTimeout,
                   [&drained] { return drained.Done; })
            && drained.Success;
    }

private:
    // Runs libpulse's loop until `done` holds, the connection fails or the
    // deadline passes; returns whether `done` holds.
    template <typename Done>
    bool RunUntil(Clock::time_point deadline, Done done)
    {
        while (!done()) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0 || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
                return false;
            if (pa_mainloop_prepare(loop_, static_cast<int>(left.count())) < 0 || pa_mainloop_poll(loop_) < 0
                || pa_mainloop_dispatch(loop_) < 0)
                return false;
        }
        return true;
    }

    // Waits for an operation's callback; an operation still running at the
    // deadline is cancelled so its callback can no longer touch our data.
    template <typename Done>
    bool Await(pa_operation* operation, Clock::time_point deadline, Done done)
    {
        if (!operation)
            return false;
        const bool finished = RunUntil(deadline, done);
        if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            pa_operation_cancel(operation);
        pa_operation_unref(operation);
        return finished;
    }

    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};

}  // namespace

bool PlayWaveFile(const QString& path)
{
    SF_INFO info{};
    SoundFile file;
    if (!file.Open(path, info))
        return false;

    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = info.samplerate > 0 ? static_cast<std::uint32_t>(info.samplerate) : 0;
    spec.channels = info.channels > 0 && info.channels <= static_cast<int>(PA_CHANNELS_MAX)
        ? static_cast<std::uint8_t>(info.channels)
        : 0;
    if (!pa_sample_spec_valid(&spec))
        return false;

    // Decode the first block before reaching for the sound server, so a file
    // with a sound header but no sound costs nothing more.
    std::vector<short> block(static_cast<std::size_t>(kFramesPerBlock) * spec.channels);
    sf_count_t frames = file.Read(block);
    if (frames <= 0)
        return false;

    // With no server running, every socket libpulse tries is refused at
    // once, so this fails within a millisecond or so.
    PulseSession pulse;
    if (!pulse.Connect() || !pulse.OpenStream(QFileInfo(path).fileName(), spec))
        return false;
    const std::size_t bytesPerFrame = sizeof(short) * spec.channels;
    for (; frames > 0; frames = file.Read(block)) {
        if (!pulse.Write(reinterpret_cast<const char*>(block.data()), static_cast<std::size_t>(frames) * bytesPerFrame))
            return false;
    }
    return pulse.Drain();
}

}  // namespace tessary
