#include "game/options.h"

#include <QGroupBox>
#include <QRadioButton>

#include "game/app.h"
#include "ui/frmoptions.h"

namespace tessary {

void ShowOptionsDialog(App& app)
{
    PrepareOptionsDialog(app);
    app.Options().exec();
}

void PrepareOptionsDialog(App&) {}

void DisableSizeAndModeChoices(App& app)
{
    frmOptions& dialog = app.Options();
    dialog.GameSizeframe->setEnabled(false);
    for (auto* option : dialog.GameSizeOption)
        option->setEnabled(false);
    for (auto* method : dialog.TwoPlayerMethod)
        method->setEnabled(false);
}

QWidget* OptionsDialogWindow(App& app)
{
    return &app.Options();
}

}  // namespace tessary
