// The cue files the build synthesizes, and the real wave-file player on a
// machine without sound: it must give up at once, not hang.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/soundplayer.h"

using namespace tessary;

namespace {

// Runs the cue generator once into a temporary directory, then inspects the wave files it wrote
// and hands them to PlayWaveFile. initTestCase has to succeed first, because the later tests read
// the files it made and count on PULSE_SERVER naming a socket nobody serves. ReadWave turns a file
// into WaveFacts for the format checks, while FakeSoundServer plays the far end of the connection
// for the player checks. PULSE_SERVER is state of the whole process, so a test that points it at
// its own server points it back before asserting anything.
const QStringList kCueNames = {
    "splash.wav", "scratch.wav", "square.wav", "snore.wav", "abort.wav",
    "scream.wav", "cackle.wav", "winner.wav", "loser.wav", "disconnect.wav",
};

// Gives the generator's exit code, or -1 when it did not start, crashed or ran past 60 seconds.
// The negative value fails both kinds of caller: those that expect 0, and generatorRefuses, which
// wants a code above 0, so a crash never passes for a refusal.
int RunGenerator(const QStringList& arguments)
{
    QProcess generator;
    generator.start(QStringLiteral(MAKECUES_PROGRAM), arguments);
    if (!generator.waitForFinished(60000) || generator.exitStatus() != QProcess::NormalExit)
        return -1;
    return generator.exitCode();
}

// Little-endian read of `size` bytes, at most 4; the caller makes sure they lie within `bytes`. It
// starts at the highest byte: 22 56 00 00 (hex) builds up 0, 0, 0x56, 0x5622, which is 22050. The
// cast to quint8 keeps a byte of 0x80 or more from being sign-extended over the bits already
// gathered.
quint32 Le(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// ReadWave fills this in as it goes, so the other fields count only while Fault is empty; after a
// fault, those not yet reached are still zero.
struct WaveFacts {
    quint16 Format = 0, Channels = 0, BlockAlign = 0, Bits = 0;
    quint32 Rate = 0, ByteRate = 0;
    QByteArray Data;
    QString Fault;  // empty when the file is well formed
};

// Reads a RIFF/WAVE file chunk by chunk, as a strict reader would.
WaveFacts ReadWave(const QByteArray& bytes)
{
    WaveFacts w;
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
        w.Fault = "no RIFF/WAVE header";
        return w;
    }
    // The RIFF size leaves out the 8 bytes of its own id and size field: a file of 44 bytes must
    // say 36.
    if (Le(bytes, 4, 4) != static_cast<quint32>(bytes.size() - 8)) {
        w.Fault = "RIFF size disagrees with the file size";
        return w;
    }
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = Le(bytes, at + 4, 4);
        // Checked before the chunk's contents are touched, so the reads below stay inside the
        // file.
        if (at + 8 + static_cast<qsizetype>(size) > bytes.size()) {
            w.Fault = "chunk " + QString::fromLatin1(id) + " runs past the end";
            return w;
        }
        // The fields read here end 24 bytes from the chunk's start, that is 8 of header and 16 of
        // contents. A shorter fmt chunk is passed over and ends as "no fmt chunk".
        if (id == "fmt " && size >= 16) {
            haveFormat = true;
            w.Format = static_cast<quint16>(Le(bytes, at + 8, 2));
            w.Channels = static_cast<quint16>(Le(bytes, at + 10, 2));
            w.Rate = Le(bytes, at + 12, 4);
            w.ByteRate = Le(bytes, at + 16, 4);
            w.BlockAlign = static_cast<quint16>(Le(bytes, at + 20, 2));
            w.Bits = static_cast<quint16>(Le(bytes, at + 22, 2));
        } else if (id == "data") {
            w.Data = bytes.mid(at + 8, size);
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: size 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat)
        w.Fault = "no fmt chunk";
    else if (w.Data.isEmpty())
        w.Fault = "no sound data";
    return w;
}

// Stands in for a sound server on a unix socket and counts the connections
// made to it. It either hangs up on each at once, which libpulse takes as a
// failure, or accepts and never answers, like a wedged server.
class FakeSoundServer {
public:
    enum class Behaviour { HangUp, NeverAnswer };

    // Any failure returns early with listening_ still false and no thread, so a test must check
    // Listening() before relying on the server. The thread starts last, once the socket accepts
    // connections.
    FakeSoundServer(const QString& path, Behaviour behaviour)
        : behaviour_(behaviour)
    {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // A name as long as sun_path is refused too: the zeroed address must keep at least one
        // zero byte after the name to end it.
        if (listener_ < 0 || name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
            return;
        std::copy(name.begin(), name.end(), address.sun_path);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener_, 8) != 0)
            return;
        listening_ = true;
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeSoundServer()
    {
        // The order matters: the thread has to be told to stop and joined before the descriptors
        // are closed, since until then it may still poll listener_ or add to held_.
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        for (const int peer : held_)
            ::close(peer);
        if (listener_ >= 0)
            ::close(listener_);
    }
    bool Listening() const { return listening_; }
    int Connections() const { return connections_; }

private:
    void Serve()
    {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms timeout bounds how long the destructor waits, as a thread blocked without
            // limit would not see stop_ change.
            if (::poll(&waiting, 1, 20) != 1)
                continue;
            const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (peer < 0)
                continue;
            // Counted before the hang-up, so a player that has noticed the closed connection is
            // already in the count.
            ++connections_;
            if (behaviour_ == Behaviour::HangUp)
                ::close(peer);
            else
                held_.push_back(peer);
        }
    }

    Behaviour behaviour_;
    int listener_ = -1;
    bool listening_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::vector<int> held_;  // touched by the serving thread only until it is joined
    std::thread thread_;
};

}  // namespace

class TestSound : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString cues_;

    QString Cue(const QString& name) const { return cues_ + "/" + name; }
    QString NoServer() const { return dir_.filePath("no-server"); }
    static void UseServer(const QString& socketPath) { qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socketPath)); }

    // Logs how long the player took, which tells a quick refusal from a timeout in the test
    // output; no limit is applied to the time here.
    static bool Play(const QString& path)
    {
        QElapsedTimer clock;
        clock.start();
        const bool played = PlayWaveFile(path);
        qInfo("PlayWaveFile returned %s after %.2f ms", played ? "true" : "false", double(clock.nsecsElapsed()) / 1e6);
        return played;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Keep a developer's own sound server out of these tests: by default
        // libpulse is pointed at a socket that nobody serves.
        UseServer(NoServer());

        // The name "play" is used again in generatorRefuses_data, where play/splash.wav must be an
        // existing file.
        cues_ = dir_.filePath("play");
        QCOMPARE(RunGenerator({cues_}), 0);
    }

    void generatedCue_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kCueNames)
            QTest::newRow(qPrintable(name)) << name;
    }
    void generatedCue()
    {
        QFETCH(QString, name);
        QFile file(Cue(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const WaveFacts wave = ReadWave(file.readAll());
        QVERIFY2(wave.Fault.isEmpty(), qPrintable(wave.Fault));
        QCOMPARE(wave.Format, quint16(1));  // PCM
        QCOMPARE(wave.Channels, quint16(1));
        QVERIFY2(wave.Rate == 22050 || wave.Rate == 44100, qPrintable(QString::number(wave.Rate)));
        QCOMPARE(wave.Bits, quint16(16));
        QCOMPARE(wave.BlockAlign, quint16(2));
        // One channel of 2-byte samples: 22050 samples a second make 44100 bytes a second.
        QCOMPARE(wave.ByteRate, wave.Rate * 2);
        QCOMPARE(wave.Data.size() % 2, 0);

        // Short, audible and not clipped.
        const qsizetype samples = wave.Data.size() / 2;
        // At 22050 Hz the limit is 44100 samples, or 88200 bytes of data.
        QVERIFY2(samples < qsizetype(wave.Rate) * 2, "a cue should last well under two seconds");
        int peak = 0;
        // Going through qint16 restores the sign: 0xFF38 reads as 65336, becomes -200 and counts
        // as 200. The absolute value is taken as an int, so -32768 gives 32768 and also fails the
        // clipping check.
        for (qsizetype i = 0; i < samples; ++i)
            peak = std::max(peak, std::abs(int(static_cast<qint16>(Le(wave.Data, 2 * i, 2)))));
        QVERIFY2(peak > 3000, qPrintable(QString("peak %1 is too quiet").arg(peak)));
        QVERIFY2(peak < 32767, "clipped");
    }

    void cuesAreDistinct()
    {
        // A set keeps equal digests once, so its size falls below the number of names as soon as
        // two cues have the same bytes.
        std::set<QByteArray> digests;
        for (const QString& name : kCueNames) {
            QFile file(Cue(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            digests.insert(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        }
        QCOMPARE(digests.size(), std::size_t(kCueNames.size()));
    }

    void generatorIsReproducible()
    {
        const QString again = dir_.filePath("again");
        QCOMPARE(RunGenerator({again}), 0);
        for (const QString& name : kCueNames) {
            QFile first(Cue(name));
            QFile second(again + "/" + name);
            QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
            QVERIFY2(first.readAll() == second.readAll(), qPrintable(name));
        }
    }

    void generatorRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no directory") << QStringList{};
        QTest::newRow("two directories") << QStringList{"a", "b"};
        QTest::newRow("directory below a file") << QStringList{"play/splash.wav/play"};
    }
    void generatorRefuses()
    {
        QFETCH(QStringList, arguments);
        // Places the arguments under the temporary directory, so a generator that wrongly accepts
        // them writes nothing elsewhere.
        for (QString& argument : arguments)
            argument = dir_.filePath(argument);
        QVERIFY(RunGenerator(arguments) > 0);
    }

    // Each file is offered to a stand-in server: only a playable one may
    // reach it, and none may hang the player or be reported as played.
    void playerWithHangUpServer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("reachesServer");
        QTest::newRow("generated cue") << "cue" << true;
        QTest::newRow("missing file") << "missing" << false;
        QTest::newRow("empty file") << "empty" << false;
        QTest::newRow("text") << "text" << false;
        // The sizes in this file agree, 20 for RIFF and 8 for its single chunk in 28 bytes, so
        // what it lacks is the fmt and data chunks.
        QTest::newRow("wave without format") << "no-format" << false;
        // The first 20 bytes end just after the first chunk's header, while the sizes still
        // promise the whole file.
        QTest::newRow("truncated header") << "truncated" << false;
        QTest::newRow("header without samples") << "header-only" << false;
        QTest::newRow("directory") << "directory" << false;
        // Nobody opens the pipe for writing, so a plain blocking open for reading would wait
        // forever.
        QTest::newRow("named pipe") << "fifo" << false;
    }
    void playerWithHangUpServer()
    {
        QFETCH(QString, kind);
        QFETCH(bool, reachesServer);

        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString path = work.filePath("cue.wav");
        QFile cue(Cue("square.wav"));
        QVERIFY(cue.open(QIODevice::ReadOnly));
        const QByteArray good = cue.readAll();
        const auto write = [&](const QByteArray& bytes) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
        // "missing" matches no branch, which leaves the path without a file.
        if (kind == "cue")
            write(good);
        else if (kind == "empty")
            write({});
        else if (kind == "text")
            write(QByteArray("not a sound at all\n").repeated(200));
        else if (kind == "no-format")
            write(QByteArray("RIFF\x14\0\0\0WAVEjunk\x08\0\0\0", 20) + QByteArray(8, '\x5a'));
        else if (kind == "truncated")
            write(good.left(20));
        else if (kind == "header-only") {
            // Keeps 12 bytes of RIFF header, 24 of fmt chunk and 8 of data header. The RIFF size
            // becomes 0x24 = 36 = 44 - 8, so the header stays consistent and only the samples are
            // absent.
            QByteArray header = good.left(44);
            header.replace(40, 4, QByteArray(4, '\0'));  // data size 0
            header.replace(4, 4, QByteArray("\x24\0\0\0", 4));
            write(header);
        } else if (kind == "directory")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        const QString socketPath = work.filePath("server");
        FakeSoundServer server(socketPath, FakeSoundServer::Behaviour::HangUp);
        QVERIFY(server.Listening());
        UseServer(socketPath);
        const bool played = Play(path);
        // Comes before the checks because a failing QVERIFY leaves the function at once and would
        // pass this server's path on to the next test.
        UseServer(NoServer());

        QVERIFY(!played);
        // Asks only whether the server was reached, not how often.
        QCOMPARE(server.Connections() > 0, reachesServer);
    }

    // A server that takes the connection and then says nothing must not
    // keep the game waiting.
    void playerWithSilentServer()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString socketPath = work.filePath("server");
        FakeSoundServer server(socketPath, FakeSoundServer::Behaviour::NeverAnswer);
        QVERIFY(server.Listening());
        UseServer(socketPath);
        const bool played = Play(Cue("scratch.wav"));
        UseServer(NoServer());

        QVERIFY(!played);
        // Exactly one connection: the player reached the server and did not try again after giving
        // up on it.
        QCOMPARE(server.Connections(), 1);
    }

    void playerWithoutSoundServer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("shortest cue") << "scratch.wav";
        QTest::newRow("longest cue") << "splash.wav";
    }
    // Relies on the PULSE_SERVER value set in initTestCase: no socket exists at that path, so
    // connecting fails outright.
    void playerWithoutSoundServer()
    {
        QFETCH(QString, name);
        QVERIFY(!Play(Cue(name)));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
