// The main window: play field, names, scores, the Hall of Records list,
// menus, toolbar and status bar. Its handlers forward to the procedures.
#pragma once

#include <array>
#include <vector>

#include <QMainWindow>

#include "ai/level.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class frmRatings;

namespace tessary {
struct App;
class PlayField;
}

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(tessary::App& app);
    ~frmMain() override;

    // The status line: one text, replaced whole.
    void SetStatusText(const QString& text);
    QString StatusText() const;

    // The toolbar's picture buttons by key ("New", "Options").
    QToolButton* ToolbarButton(const QString& key) const;

    // Takes a system-menu entry away: 2 Size, 3 Minimize, 4 Maximize,
    // 6 Close. Window flags stand in for the system menu.
    static void RemoveSystemMenuItem(QWidget* window, int position);

    // Refills the Ratings window, if it was ever opened, after the ratings
    // changed.
    void RatingsChanged();

    // The load handler: lays the window out, sets the commands, fills the
    // Hall of Records and sets the defaults. Run once the App holds the
    // window, since the procedures reach the controls through it.
    void Form_Load();

    QToolBar* tbToolBar = nullptr;
    QAction* tbNew = nullptr;
    QAction* tbOptions = nullptr;
    QFrame* Frame2 = nullptr;
    tessary::PlayField* PlayField = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    std::array<QLabel*, 2> PlayerNames{};
    std::array<QLabel*, 2> PlayerScores{};
    QGroupBox* GameFrame = nullptr;
    QListWidget* GameList = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    // Right of the status line while hosting: what a friend on the Internet
    // types, or why the router's port could not be opened.
    QLabel* lblInternet = nullptr;
    // Right of the status line in games against the computer: the
    // person's rating, and after a game how much it moved.
    QLabel* lblRating = nullptr;

    QMenu* mnuGame = nullptr;
    QAction* mnuGameAbort = nullptr;
    QAction* mnuGameDisconnect = nullptr;
    QAction* mnuGameCopyInvitation = nullptr;
    QAction* mnuGameNew = nullptr;
    QAction* mnuGameUndo = nullptr;
    QAction* mnuGameRedo = nullptr;
    QAction* mnuGameHint = nullptr;
    QAction* mnuGameReview = nullptr;
    QAction* mnuGameSaveAs = nullptr;
    QAction* mnuGameOpen = nullptr;
    QAction* mnuGameKeep = nullptr;
    QAction* mnuGameOptions = nullptr;
    QAction* mnuGamePlayOnline = nullptr;
    QMenu* mnuGameComputer = nullptr;
    // One item a level, weakest first (the ladder's order).
    std::vector<QAction*> mnuGameComputerLevels;
    QAction* mnuGameComputerStandard = nullptr;
    QAction* mnuGameComputerExpert = nullptr;
    QAction* mnuGameComputerMatch = nullptr;
    QAction* mnuGameComputerRatings = nullptr;
    // Game > Language: "System Default", then each shipped language in its
    // own words (the code in data()); applied at the next start.
    QMenu* mnuGameLanguage = nullptr;
    std::vector<QAction*> mnuGameLanguages;
    QMenu* mnuGameAccess = nullptr;
    QAction* mnuGameAccessInitials = nullptr;
    QAction* mnuGameAccessContrast = nullptr;
    QAction* mnuGameExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSearchForHelpOn = nullptr;
    QAction* mnuHelpLearn = nullptr;
    QAction* mnuHelpBar0 = nullptr;
    QAction* mnuHelpAbout = nullptr;

    static constexpr int OuterWidth = 523;
    static constexpr int OuterHeight = 440;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void PlayField_MouseDown(int button, int shift, float x, float y);
    void PlayField_MouseMove(float x, float y);
    void PlayField_MouseLeave();
    void PlayField_KeyDown(int key, int shift);
    void tbToolBar_ButtonClick(QAction* button);
    void mnuGameAbort_Click();
    void mnuGameDisconnect_Click();
    void mnuGameCopyInvitation_Click();
    void mnuGameNew_Click();
    void mnuGameUndo_Click();
    void mnuGameRedo_Click();
    void mnuGameHint_Click();
    void mnuGameReview_Click();
    void mnuGameSaveAs_Click();
    void mnuGameOpen_Click();
    void mnuGameKeep_Click(bool checked);
    void mnuGameOptions_Click();
    void mnuGameLanguage_Click(const QString& code);
    void mnuGamePlayOnline_Click();
    void mnuGameComputerLevel_Click(tessary::ComputerLevel level);
    void mnuGameComputerMatch_Click(bool checked);
    void mnuGameComputerRatings_Click();
    void mnuGameAccessInitials_Click(bool checked);
    void mnuGameAccessContrast_Click(bool checked);
    void mnuGameExit_Click();
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpLearn_Click();
    void mnuHelpAbout_Click();

private:
    void BuildMenus();
    void BuildLanguageMenu();
    void BuildToolbar();
    void BuildControls();
    void FitOuterSize();

    tessary::App& app_;
    QLabel* statusText_ = nullptr;
    frmRatings* ratings_ = nullptr;  // a child, made when first asked for
};
