// The seam for everything that blocks or is random: message boxes, the
// name prompt, sound cues, the computer's pause and the random source.
// The real one shows dialogs, plays and sleeps; the test one answers from
// a script, records what was shown and played, and never sleeps.
#pragma once

#include <chrono>
#include <optional>

#include <QString>

class QWidget;

namespace tessary {

enum class BoxIcon { None, Critical, Information };

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box with one OK button; returns when it is closed.
    virtual void MessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon) = 0;

    // The modal name prompt for player index k. Returns the name that OK
    // stored (the typed text, or "Player 1"/"Player 2" for an empty box),
    // or nothing when the prompt was closed without OK.
    virtual std::optional<QString> PromptName(QWidget* owner, int playerIndex) = 0;

    // Plays a wave file by bare name from the working directory and
    // returns when it has ended; plays nothing for a missing file.
    virtual void PlaySoundCue(const QString& fileName) = 0;

    // The modal file chooser: a file to open, or nothing when cancelled.
    // filter is QFileDialog's ("Certificates (*.pem *.crt)"). A platform
    // that shows no windows (benchmarks, fuzzing) chooses nothing.
    virtual std::optional<QString> ChooseFile(QWidget* owner, const QString& title, const QString& filter)
    {
        (void)owner, (void)title, (void)filter;
        return std::nullopt;
    }

    // A blocking pause that lets no event in.
    virtual void Sleep(int milliseconds) = 0;

    // Milliseconds on a monotonic clock: how long the Expert thought, so
    // that its pause sleeps only the rest.
    virtual double NowMs()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // Uniform in [0, 1).
    virtual double Random() = 0;
    virtual void Reseed() = 0;
};

}  // namespace tessary
