#include "game/levels.h"

#include <QAction>

#include "game/app.h"
#include "game/settings.h"
#include "ui/frmmain.h"

namespace tessary {

namespace {
const QString LevelKey = QStringLiteral("Computer/Level");

void ShowLevel(App& app)
{
    app.MainWindow->mnuGameComputerStandard->setChecked(app.Level == ComputerLevel::Standard);
    app.MainWindow->mnuGameComputerExpert->setChecked(app.Level == ComputerLevel::Expert);
}
}  // namespace

void LoadComputerLevel(App& app)
{
    // Anything but the one known word (a hand-edited file) means Standard.
    const QString saved = Settings().value(LevelKey).toString();
    app.Level = saved == QLatin1String("Expert") ? ComputerLevel::Expert : ComputerLevel::Standard;
    ShowLevel(app);
}

void SetComputerLevel(App& app, ComputerLevel level)
{
    app.Level = level;
    ShowLevel(app);
    QSettings settings = Settings();
    settings.setValue(LevelKey, level == ComputerLevel::Expert ? QStringLiteral("Expert") : QStringLiteral("Standard"));
}

}  // namespace tessary
