#include "ui/realplatform.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QGridLayout>
#include <QFileDialog>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/frminput.h"
#include "ui/soundplayer.h"
#include "ui/textfit.h"

namespace tessary {

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon)
{
    const QMessageBox::Icon qtIcon = icon == BoxIcon::Critical  ? QMessageBox::Critical
        : icon == BoxIcon::Information                          ? QMessageBox::Information
                                                                : QMessageBox::NoIcon;
    auto box = std::make_unique<QMessageBox>(qtIcon, title, text, QMessageBox::Ok, owner);
    // The box sizes itself to its text and buttons; a row as wide as the
    // title needs keeps a short text ("Ann is the winner!") from cutting
    // the title on the window manager's bar.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = TitleWidthNeeded(box.get()) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(std::max(0, width), 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    return box;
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
