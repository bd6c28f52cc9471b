// The seam as the procedures reach it (App::Sys): every call goes on to the
// platform the App was made with, and the message boxes and name prompts
// open (and the file chooser) are counted. A modal box runs the event loop while the procedure
// that opened it waits; online arrivals that would run procedures wait
// until it closes (OnlineChannel::Held), and BoxClosed lets them go on.
#pragma once

#include <functional>

#include "game/platform.h"

namespace tessary {

class WatchedPlatform : public Platform {
public:
    explicit WatchedPlatform(Platform& inner) : inner_(inner) {}

    // Boxes and prompts open just now (they nest: a box may open another).
    int OpenBoxes() const { return open_; }
    // Called after each box or prompt has closed.
    std::function<void()> BoxClosed;

    void MessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon) override;
    std::optional<QString> PromptName(QWidget* owner, int playerIndex) override;
    std::optional<QString> ChooseFile(QWidget* owner, const QString& title, const QString& filter) override;
    void PlaySoundCue(const QString& fileName) override { inner_.PlaySoundCue(fileName); }
    void Sleep(int milliseconds) override { inner_.Sleep(milliseconds); }
    double NowMs() override { return inner_.NowMs(); }
    double Random() override { return inner_.Random(); }
    void Reseed() override { inner_.Reseed(); }

private:
    struct OpenScope;
    Platform& inner_;
    int open_ = 0;
};

}  // namespace tessary
