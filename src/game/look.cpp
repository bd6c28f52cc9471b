/*
 * Keeps the board's look the same in three places: the settings, app.Look and the widgets that
 * show it. Loading and changing it end alike, with a push to the menu, the play field and
 * whichever of the review and lesson windows exist, then a redraw of the board.
 */
#include "game/look.h"

#include <QAction>

#include "game/app.h"
#include "game/drawing.h"
#include "game/settings.h"
#include "ui/frmlearn.h"
#include "ui/frmmain.h"
#include "ui/frmreview.h"
#include "ui/playfield.h"

namespace tessary {

namespace {
const QString InitialsKey = QStringLiteral("View/BoxInitials");
const QString ContrastKey = QStringLiteral("View/HighContrast");

void ShowLook(App& app)
{
    frmMain& window = *app.MainWindow;
    window.mnuGameAccessInitials->setChecked(app.Look.Initials);
    window.mnuGameAccessContrast->setChecked(app.Look.HighContrast);
    window.PlayField->SetLook(app.Look);
    if (app.Review)
        app.Review->SetLook(app.Look);
    if (app.Learn)
        app.Learn->SetLook(app.Look);
}
}  // namespace

BoardLook StoredBoardLook()
{
    const QSettings settings = Settings();
    // A key that was never stored reads as false, so a first start shows neither.
    return {settings.value(InitialsKey, false).toBool(), settings.value(ContrastKey, false).toBool()};
}

void LoadBoardLook(App& app)
{
    app.Look = StoredBoardLook();
    ShowLook(app);
    RedrawBoard(app);
}

void SetBoardLook(App& app, const BoardLook& look)
{
    {
        QSettings settings = Settings();
        settings.setValue(InitialsKey, look.Initials);
        settings.setValue(ContrastKey, look.HighContrast);
    }
    app.Look = look;
    ShowLook(app);
    RedrawBoard(app);
}

}  // namespace tessary
