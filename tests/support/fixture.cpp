#include "support/fixture.h"

#include "game/moves.h"

namespace tessary {

AppFixture::AppFixture()
{
    A = std::make_unique<App>(Sys, std::filesystem::path(Dir.path().toStdString()));
    A->CreateMainWindow();
}

AppFixture::~AppFixture() = default;

void AppFixture::Press(float x, float y)
{
    A->State.MoveFromPeer = False;
    PlayMoveAt(*A, 1, 0, x, y);
}

void AppFixture::PressLine(bool horizontal, int c, int r)
{
    const float s = A->State.DotSpacing;
    if (horizontal)
        Press(float(c) * s + s / 2 - 1, float(r) * s);
    else
        Press(float(c) * s, float(r) * s + s / 2 - 1);
}

QString AppFixture::Status()
{
    return A->MainWindow->StatusText();
}

}  // namespace tessary
