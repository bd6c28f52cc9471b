#include "ui/helpmenu.h"

#include <exception>
#include <stdexcept>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "game/app.h"
#include "game/language.h"
#include "ui/frmabout.h"
#include "ui/frmmain.h"
#include "ui/helpviewer.h"

namespace tessary {

QString DefaultHelpFile()
{
    const QString installed = QStringLiteral(TESSARY_HELP_FILE);
    if (QFileInfo::exists(installed))
        return installed;
    return QStringLiteral(TESSARY_BUILD_HELP_FILE);
}

QString HelpFileFor(const QString& englishFile, const QString& language)
{
    const QFileInfo english(englishFile);
    if (language.isEmpty() || language == QLatin1String("en"))
        return englishFile;
    // Only a language code becomes part of the name.
    for (const QChar c : language)
        if (!c.isLetter() || c.unicode() > 127)
            return englishFile;
    const QString translated = english.dir().filePath(english.completeBaseName() + QLatin1Char('.') + language
                                                      + QLatin1Char('.') + english.suffix());
    return QFileInfo(translated).isFile() ? translated : englishFile;
}

QString SpokenHelpFile()
{
    return HelpFileFor(DefaultHelpFile(), SpokenLanguage());
}

namespace {

enum class HelpPlace { Contents, Search };

void ShowHelp(App& app, const QString& helpFile, HelpPlace place, const QString& anchor = {})
{
    QWidget* main = app.MainWindow.get();
    // Asked for from a modal dialog (F1 in Options), the help window belongs
    // to that dialog while it is open: a modal dialog blocks every window
    // that is not its own.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = main && modal ? modal : main;
    try {
        if (!main)
            throw std::runtime_error(QT_TRANSLATE_NOOP("HelpMenu", "The help window cannot open before the main window."));
        // One help window; a new one when the file it holds has changed or
        // could not be read, so a help file installed later is found.
        auto* viewer = main->findChild<HelpViewer*>();
        if (viewer && (!viewer->Loaded() || viewer->HelpFile() != helpFile)) {
            delete viewer;
            viewer = nullptr;
        }
        if (viewer && viewer->parentWidget() != owner)
            viewer->setParent(owner, viewer->windowFlags());
        if (!viewer)
            viewer = new HelpViewer(helpFile, owner);
        if (place == HelpPlace::Search)
            viewer->ShowSearch();
        else
            viewer->ShowContents();
        for (int i = 0; i < viewer->Sections().size(); ++i)
            if (!anchor.isEmpty() && viewer->Sections()[i].Anchor == anchor)
                viewer->ShowSection(i);
    } catch (const std::exception& failure) {
        // Our own failures are marked for translation; any other is told as it is.
        app.Sys.MessageBox(owner, QCoreApplication::translate("HelpMenu", failure.what()), QStringLiteral("Tessary"),
                           BoxIcon::None);
    }
}

}  // namespace

void ShowHelpContents(App& app, const QString& helpFile)
{
    ShowHelp(app, helpFile, HelpPlace::Contents);
}

void ShowHelpSection(App& app, const QString& anchor, const QString& helpFile)
{
    ShowHelp(app, helpFile, HelpPlace::Contents, anchor);
}

void ShowHelpSearch(App& app, const QString& helpFile)
{
    ShowHelp(app, helpFile, HelpPlace::Search);
}

void ShowAboutBox(App& app)
{
    frmAbout box(app, app.MainWindow.get());
    box.exec();
}

}  // namespace tessary
