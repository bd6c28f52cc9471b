#include "ui/realplatform.h"

#include <chrono>
#include <thread>

#include <QFileDialog>
#include <QMessageBox>

#include "ui/frminput.h"
#include "ui/soundplayer.h"

namespace tessary {

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon)
{
    const QMessageBox::Icon qtIcon = icon == BoxIcon::Critical  ? QMessageBox::Critical
        : icon == BoxIcon::Information                          ? QMessageBox::Information
                                                                : QMessageBox::NoIcon;
    return std::make_unique<QMessageBox>(qtIcon, title, text, QMessageBox::Ok, owner);
}

void RealPlatform::MessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon)
{
    MakeMessageBox(owner, text, title, icon)->exec();
}

std::optional<QString> RealPlatform::PromptName(QWidget* owner, int playerIndex)
{
    frmInput prompt(playerIndex, owner);
    prompt.exec();
    const auto result = prompt.Result();
    if (!result || result->Target != playerIndex)
        return std::nullopt;
    return result->Name;
}

std::optional<QString> RealPlatform::ChooseFile(QWidget* owner, const QString& title, const QString& filter)
{
    const QString file = QFileDialog::getOpenFileName(owner, title, QString(), filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

void RealPlatform::PlaySoundCue(const QString& fileName)
{
    PlayWaveFile(fileName);
}

void RealPlatform::Sleep(int milliseconds)
{
    // Blocks the thread without an event loop, so no input or socket event
    // runs in the middle of the computer's move.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

double RealPlatform::Random()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

void RealPlatform::Reseed()
{
    random_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

}  // namespace tessary
