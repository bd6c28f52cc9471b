// The platform of the running program: real dialogs, real sound, real sleep.
#pragma once

#include <random>

#include "game/platform.h"

namespace tessary {

class RealPlatform : public Platform {
public:
    void MessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon) override;
    std::optional<QString> PromptName(QWidget* owner, int playerIndex) override;
    void PlaySoundCue(const QString& fileName) override;
    void Sleep(int milliseconds) override;
    double Random() override;
    void Reseed() override;

private:
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace tessary
