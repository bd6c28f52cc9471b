// The test platform: answers prompts from a script, records message boxes
// and cues in order, never sleeps, draws from a seeded generator.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include <QString>
#include <QStringList>

#include "game/platform.h"

namespace tessary {

struct ShownBox {
    QString Text;
    QString Title;
    BoxIcon Icon;
};

class TestPlatform : public Platform {
public:
    explicit TestPlatform(std::uint64_t seed = 12345) : random_(seed) {}

    void MessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon) override;
    std::optional<QString> PromptName(QWidget* owner, int playerIndex) override;
    std::optional<QString> ChooseFile(QWidget* owner, const QString& title, const QString& filter) override;
    void PlaySoundCue(const QString& fileName) override;
    void Sleep(int milliseconds) override;
    double Random() override;
    void Reseed() override {}
    // A clock that moves only by ClockStepMs at each reading, so a test
    // knows exactly how long the Expert "thought".
    double NowMs() override { return Clock += ClockStepMs; }

    double Clock = 0;
    double ClockStepMs = 20;

    // Scripted prompt answers, in order: a text as if typed and OK pressed
    // (empty text gives the default name), or nothing for the close box.
    std::deque<std::optional<QString>> PromptAnswers;
    // Scripted file choices, in order (nothing: the chooser was cancelled);
    // the titles the chooser was shown with.
    std::deque<std::optional<QString>> FileAnswers;
    QStringList FileChooserTitles;
    // Fixed values for Random(), used before the seeded generator.
    std::deque<double> RandomValues;

    std::vector<ShownBox> Boxes;
    // Run while each box is "open", to see what stands around it.
    std::function<void(const ShownBox&)> WhileBoxOpen;
    QStringList Cues;
    // Boxes, cues, prompts and pauses in the order they happened.
    QStringList Events;
    int Sleeps = 0;
    int PromptsShown = 0;

private:
    std::mt19937_64 random_;
};

}  // namespace tessary
