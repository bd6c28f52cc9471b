#include "game/hint.h"

#include <QAction>

#include "game/app.h"
#include "game/language.h"
#include "ai/judge.h"
#include "game/computer.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "ui/frmmain.h"
#include "ui/playfield.h"

namespace tessary {

void ShowHintForPlayerToMove(App& app)
{
    if (!IsLocalPersonsTurn(app))
        return;
    // The busy pointer while the Expert thinks; no event loop runs meanwhile,
    // as during the computer's own thinking.
    PlayField& field = *app.MainWindow->PlayField;
    const int pointer = field.Pointer();
    field.SetPointer(PointerBusy);
    const std::optional<LineRef> line = ExpertLine(app);
    field.SetPointer(pointer);
    if (!line)
        return;
    ShowHint(app, *line);
    // Where the theory names the line, the status bar says why.
    const Reason why = ReasonForChoice(app.State, *line);
    if (!why.Said.Empty())
        SetStatus(app, JudgeText(why.Said));
}

void UpdateHintCommand(App& app)
{
    app.MainWindow->mnuGameHint->setEnabled(IsLocalPersonsTurn(app));
}

}  // namespace tessary
