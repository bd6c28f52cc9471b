// One App with the test platform and a private working directory.
#pragma once

#include <memory>

#include <QLocale>
#include <QTemporaryDir>

#include "game/app.h"
#include "support/testplatform.h"
#include "ui/frmmain.h"

namespace tessary {

struct AppFixture {
    AppFixture();
    ~AppFixture();

    QTemporaryDir Dir;
    TestPlatform Sys;
    std::unique_ptr<App> A;

    frmMain& Main() { return *A->MainWindow; }
    GameState& State() { return A->State; }

    // Press at play-field pixel (x, y) as the local user would.
    void Press(float x, float y);
    // Press the middle of a line.
    void PressLine(bool horizontal, int c, int r);
    // Status line text.
    QString Status();
    // A vs-computer game on size-table row `choice`, Ann against the computer.
    void StartVsComputer(int choice = 0);
};

// The language tests speak: English, or TESSARY_TEST_LANGUAGE's; installed
// once, as main() does, by the first App a test makes.
QLocale TestLocale();
void InstallTestTranslators();

// Ann draws the first free line on each of her turns against the
// computer until the game ends; the board stays consistent all along.
void PlayVsComputerToTheEnd(AppFixture& f);

// Every line of the 6 x 6 board drawn but V(6,5), every box owned but
// (5,5), 12 boxes each: the next line ends the game.
void LeaveOneLine(GameState& s);

}  // namespace tessary
