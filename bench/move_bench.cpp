// A whole move through the game's procedures: a mouse press delivered to
// the real play field of a shown main window, through PlayMoveAt, scoring
// and the turn, to the repainted line. Cues and pauses are off (the
// platform answers at once); Qt's offscreen platform stands in for a screen.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include "engine/board.h"
#include "game/app.h"
#include "game/lifecycle.h"
#include "ui/frmmain.h"
#include "ui/playfield.h"

#include "qtbenchmain.h"

using namespace tessary;

namespace {

class QuietPlatform : public Platform {
public:
    void MessageBox(QWidget*, const QString&, const QString&, BoxIcon) override {}
    std::optional<QString> PromptName(QWidget*, int player) override
    {
        return player == 0 ? QStringLiteral("Ann") : QStringLiteral("Bob");
    }
    void PlaySoundCue(const QString&) override {}
    void Sleep(int) override {}
    double Random() override { return 0.5; }
    void Reseed() override {}
};

void WaitUntilExposed(QWidget& window)
{
    for (int i = 0; i < 500 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
}

// The middle of every line of the board, in a fixed shuffled order.
std::vector<QPointF> LineMiddles(const GameState& s)
{
    std::vector<QPointF> points;
    const double sp = s.DotSpacing;
    for (int c = 1; c <= s.GridSize - 1; ++c)
        for (int r = 1; r <= s.GridSize; ++r)
            points.emplace_back(c * sp + sp / 2 - 1, r * sp);
    for (int c = 1; c <= s.GridSize; ++c)
        for (int r = 1; r <= s.GridSize - 1; ++r)
            points.emplace_back(c * sp, r * sp + sp / 2 - 1);
    std::shuffle(points.begin(), points.end(), std::mt19937_64(42));
    return points;
}

void PressOnPlayField(PlayField& field, const QPointF& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, field.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&field, &press);
}

// Every line of a shared-mouse game but the last, so that each timed press
// is an ordinary move (drawing, any box fills, the turn); the game's end,
// with its records update, is measured by records_bench. A new game starts
// untimed when the board is nearly full.
void WholeMove(benchmark::State& state)
{
    const int choice = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    QuietPlatform platform;
    App app(platform, std::filesystem::path(dir.path().toStdString()));
    app.CreateMainWindow();
    app.MainWindow->show();
    WaitUntilExposed(*app.MainWindow);

    app.State.PlayMode = SharedMouse;
    app.State.SoundOn = False;
    SetGridSize(app.State, choice);
    PlayField& field = *app.MainWindow->PlayField;
    const std::vector<QPointF> presses = LineMiddles(app.State);
    std::size_t next = presses.size();

    for (auto _ : state) {
        if (next >= presses.size() - 1) {
            state.PauseTiming();
            NewGame(app);
            next = 0;
            state.ResumeTiming();
        }
        PressOnPlayField(field, presses[next++]);
    }
    if (app.State.LinesLeft != static_cast<int>(presses.size() - next))
        state.SkipWithError("a press did not draw its line");
    state.SetLabel(GridSizes[static_cast<std::size_t>(choice)].Caption);
}
BENCHMARK(WholeMove)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
