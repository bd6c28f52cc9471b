// The platform of the running program: real dialogs, real sound, real sleep.
#pragma once

#include <memory>
#include <random>

#include "game/platform.h"

class QMessageBox;

namespace tessary {

// The box RealPlatform::MessageBox shows, made but not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon);

class RealPlatform : public Platform {
public:
    void MessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon) override;
    std::optional<QString> PromptName(QWidget* owner, int playerIndex) override;
    std::optional<QString> ChooseFile(QWidget* owner, const QString& title, const QString& filter) override;
    void PlaySoundCue(const QString& fileName) override;
    void Sleep(int milliseconds) override;
    double Random() override;
    void Reseed() override;

private:
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace tessary
