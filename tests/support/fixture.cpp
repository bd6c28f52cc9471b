/*
 * Builds an App on the scripted platform with a temporary directory as its working directory, and
 * plays moves by turning lines into play-field pixels. PressLine goes through Press into
 * PlayMoveAt, so a test's move takes the path of a click at that spot. The free functions drive a
 * whole game or write a near-finished board straight into the state.
 */
#include "support/fixture.h"

#include <QAction>
#include <QtTest>

#include "game/language.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "support/boardlines.h"

namespace tessary {

AppFixture::AppFixture()
{
    InstallTestTranslators();
    // Sys and Dir are declared before A, so they exist before the App that is given them and are
    // destroyed after it.
    A = std::make_unique<App>(Sys, std::filesystem::path(Dir.path().toStdString()));
    A->CreateMainWindow();
}

AppFixture::~AppFixture() = default;

void InstallTestTranslators()
{
    // The program installs its translators before any window; tests speak
    // English (whatever the machine's locale) unless TESSARY_TEST_LANGUAGE
    // names another language.
    if (QCoreApplication::instance() && !TranslatorsInstalled())
        InstallTranslators(*QCoreApplication::instance(), TestLocale());
}

QLocale TestLocale()
{
    const QString language = qEnvironmentVariable("TESSARY_TEST_LANGUAGE");
    return language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
}

void AppFixture::Press(float x, float y)
{
    // Cleared first, so the press counts as a local move even if the last move came from a peer.
    A->State.MoveFromPeer = False;
    PlayMoveAt(*A, 1, 0, x, y);
}

void AppFixture::PressLine(bool horizontal, int c, int r)
{
    const float s = A->State.DotSpacing;
    // One pixel short of the midpoint: with s = 40, H(2,3) is pressed at x = 80 + 20 - 1 = 99, y =
    // 120.
    if (horizontal)
        Press(float(c) * s + s / 2 - 1, float(r) * s);
    else
        Press(float(c) * s, float(r) * s + s / 2 - 1);
}

void AppFixture::StartVsComputer(int choice)
{
    SetGridSize(A->State, choice);
    A->State.PlayMode = VsComputer;
    Sys.PromptAnswers = {QStringLiteral("Ann")};
    NewGame(*A);
}

void PlayVsComputerToTheEnd(AppFixture& f)
{
    int guard = 0;
    // The guard ends a game that makes no progress after 400 turns; the LinesLeft check below then
    // fails instead of the test hanging.
    while (f.Main().mnuGameAbort->isEnabled() && guard++ < 400) {
        QCOMPARE(f.State().CurrentPlayer, 0);
        const LineRef line = *FirstFreeLine(f.State());
        f.PressLine(line.Horizontal, line.C, line.R);
        QCOMPARE(int(f.State().LinesLeft), LineCount(f.State()) - DrawnLineCount(f.State()));
        QCOMPARE(f.State().Scores[0] + f.State().Scores[1], OwnedBoxCount(f.State()));
    }
    QCOMPARE(int(f.State().LinesLeft), 0);
}

void LeaveOneLine(GameState& s)
{
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 6; ++r)
            s.HorizontalLines(c, r) = True;
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 5; ++r)
            s.VerticalLines(c, r) = c == 6 && r == 5 ? False : True;
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 5; ++r)
            s.BoxOwned(c, r) = c == 5 && r == 5 ? False : True;
    s.Scores = {12, 12};
    s.LinesLeft = 1;
}

QString AppFixture::Status()
{
    return A->MainWindow->StatusText();
}

}  // namespace tessary
