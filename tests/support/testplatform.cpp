/*
 * Stands in for the user and the desktop: queued answers are consumed front first, and boxes,
 * prompts, file choices, cues and pauses go into Events, so a test can check their order across
 * kinds. Nothing here waits or opens a window.
 */
#include "support/testplatform.h"

#include "ui/frminput.h"

namespace tessary {

void TestPlatform::MessageBox(QWidget*, const QString& text, const QString& title, BoxIcon icon)
{
    // Recorded before the callback runs, so WhileBoxOpen already sees this box in Boxes and
    // Events.
    Boxes.push_back({text, title, icon});
    Events << QStringLiteral("box:") + title + QStringLiteral(":") + text;
    if (WhileBoxOpen)
        WhileBoxOpen(Boxes.back());
}

std::optional<QString> TestPlatform::ChooseFile(QWidget*, const QString& title, const QString&)
{
    FileChooserTitles << title;
    Events << QStringLiteral("choose-file");
    // An empty queue counts as a cancelled chooser, so an unscripted call cannot block a test.
    if (FileAnswers.empty())
        return std::nullopt;
    const std::optional<QString> answer = FileAnswers.front();
    FileAnswers.pop_front();
    return answer;
}

std::optional<QString> TestPlatform::PromptName(QWidget*, int playerIndex)
{
    ++PromptsShown;
    Events << QStringLiteral("prompt:%1").arg(playerIndex);
    if (PromptAnswers.empty())
        return std::nullopt;
    const std::optional<QString> answer = PromptAnswers.front();
    PromptAnswers.pop_front();
    if (!answer)
        return std::nullopt;
    const QString caption = QStringLiteral("Enter a Name for Player %1").arg(playerIndex + 1);
    // Cut to the length limit first, then passed through the dialog's own OK rule.
    return frmInput::NameOnOK(caption, answer->left(frmInput::MaxNameLength)).Name;
}

void TestPlatform::PlaySoundCue(const QString& fileName)
{
    Cues << fileName;
    Events << QStringLiteral("cue:") + fileName;
}

void TestPlatform::Sleep(int milliseconds)
{
    ++Sleeps;
    Events << QStringLiteral("sleep:%1").arg(milliseconds);
}

double TestPlatform::Random()
{
    // Queued values leave the seeded generator untouched, so its sequence starts where it stood.
    if (!RandomValues.empty()) {
        const double u = RandomValues.front();
        RandomValues.pop_front();
        return u;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

}  // namespace tessary
