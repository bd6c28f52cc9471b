/*
 * Builds the main window in code and turns its menu, toolbar, mouse and key events into calls on
 * the game's procedures, which receive the shared App. The constructor creates the menus, then the
 * toolbar, then the play field, score panel, record list and status bar. Form_Load comes
 * afterwards: it places the controls, sets which commands start disabled and calls the procedures
 * that load records, ratings and settings. The window has a fixed size, worked out by FitOuterSize
 * from the layout and, once the window is on screen, from the frame around it. The handlers hold
 * next to no game logic, so a change in play belongs in the procedures they call.
 */
#include "ui/frmmain.h"

#include <algorithm>

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "ai/ladder.h"
#include "game/learning.h"
#include "game/app.h"
#include "game/connection.h"
#include "game/gamelog.h"
#include "game/review.h"
#include "game/levels.h"
#include "game/hint.h"
#include "game/history.h"
#include "game/keyboard.h"
#include "game/language.h"
#include "game/lifecycle.h"
#include "game/look.h"
#include "game/spoken.h"
#include "game/moves.h"
#include "game/online.h"
#include "game/options.h"
#include "game/overlay.h"
#include "game/ratings.h"
#include "game/records.h"
#include "game/routerport.h"
#include "ui/artwork.h"
#include "ui/helpmenu.h"
#include "ui/frmratings.h"
#include "ui/playfield.h"
#include "ui/recordrows.h"

using namespace tessary;

namespace {
// "Batang" where it exists; otherwise a bold 12-point face of similar width.
// A wider face (DejaVu Serif, where it is the only serif) is made smaller
// until the names the program writes there itself fit the label's width.
QFont NameFont(const QWidget* label, int width)
{
    QFont font;
    font.setFamilies({QStringLiteral("Batang"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setBold(true);
    // Only names the program supplies are measured: these two and each level's player name. A name
    // from elsewhere may still be wider than the label.
    QStringList names{QStringLiteral("Player 1"), QStringLiteral("Player 2")};
    for (const LevelInfo& level : Levels())
        names << QString::fromUtf8(level.PlayerName.data(), static_cast<qsizetype>(level.PlayerName.size()));
    // Tries 12, 11.5, 11 and so on down to 8.5, and returns the first size at which every name
    // fits. One name that is too wide rejects the size for all of them.
    for (qreal size = 12; size > 8; size -= 0.5) {
        font.setPointSizeF(size);
        // Measured for the label as paint device, so its resolution counts in the widths.
        const QFontMetrics metrics(font, label);
        if (std::all_of(names.begin(), names.end(),
                        [&metrics, width](const QString& name) { return metrics.horizontalAdvance(name) <= width; }))
            return font;
    }
    // Reached when even 8.5 is too wide. Size 8 is taken without measuring, so a name can still be
    // cut off there.
    font.setPointSizeF(8);
    return font;
}

// Gives each text of one menu an access key no other text of it has: the
// first free initial of its words, else its first free letter. The menu's
// texts come from the ladder's list, so the keys cannot be written by hand.
class AccessKeys {
public:
    // The result depends on the order of calls, since each call takes a letter away from later
    // ones. If "Standard" comes first it becomes "&Standard"; a following "Strong" finds S taken,
    // has no second word, and becomes "S&trong".
    QString Mark(const QString& text)
    {
        int at = -1;
        // First pass: only letters that start the text or follow a space. The loop ends at the
        // first hit, because at is then no longer negative.
        for (int i = 0; i < text.size() && at < 0; ++i)
            if ((i == 0 || text[i - 1] == QLatin1Char(' ')) && Free(text[i]))
                at = i;
        for (int i = 0; i < text.size() && at < 0; ++i)
            if (Free(text[i]))
                at = i;
        // No letter is left, so the text goes into the menu without an access key rather than
        // sharing one.
        if (at < 0)
            return text;
        // Stored in lower case, as Free compares in lower case: S and s are the same key.
        used_ << text[at].toLower();
        return text.left(at) + QLatin1Char('&') + text.mid(at);
    }

    // Keeps the key a text already marks (a translation chooses its own).
    QString Reserved(const QString& marked)
    {
        // Only the first ampersand is looked at. In "Match M&y Strength" it is at index 7, so y is
        // recorded. A text without one, or with nothing after it, reserves nothing.
        const qsizetype at = marked.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < marked.size())
            used_ << marked[at + 1].toLower();
        return marked;
    }

private:
    // Digits, spaces and punctuation never become keys, but letters of any alphabet can.
    bool Free(QChar c) const { return c.isLetter() && !used_.contains(c.toLower()); }
    QList<QChar> used_;
};

// The platform's Redo keys, and both of the common ones whatever the
// desktop: Ctrl+Shift+Z and Ctrl+Y.
QList<QKeySequence> RedoShortcuts()
{
    // The platform's own keys stay in front, and the first in the list is the action's primary
    // shortcut. The contains test keeps a key the platform already lists from being added twice.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

QString GameFileFilter()
{
    // A free function has no tr(), so the context "frmMain" is named here. The extension is filled
    // in after translation, so translators must keep %1.
    return QCoreApplication::translate("frmMain", "Tessary games (*%1);;All files (*)")
        .arg(QString::fromLatin1(GameFileExtension));
}

// The kept games' directory and a name made from the date and the players.
QString SuggestedGamePath(const App& app)
{
    // The directory is created first, so that the save dialog has an existing place to open in
    // even before any game was kept.
    const QString dir = KeptGamesDirectory();
    QDir().mkpath(dir);
    const std::optional<GameRecord> game = CurrentGameRecord(app);
    // Without a current game there is nothing to name the file after, so only the directory is
    // suggested.
    if (!game)
        return dir;
    return dir + QLatin1Char('/') + KeptGameFileName(dir, *game, app.Log.StartedAt);
}

// The parent owns the square. Its fill is the palette's Window colour, which a child frame paints
// only because autoFillBackground is on.
QFrame* SolidSquare(QWidget* parent, const QColor& colour, int x, int y)
{
    auto* shape = new QFrame(parent);
    shape->setGeometry(x, y, 17, 17);
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, colour);
    shape->setPalette(palette);
    shape->setFrameShape(QFrame::Box);
    return shape;
}
}  // namespace

frmMain::frmMain(App& app)
    : QMainWindow(nullptr)
    , app_(app)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessary"));
    setWindowIcon(ApplicationIcon());
    BuildMenus();
    BuildToolbar();
    BuildControls();
}

frmMain::~frmMain() = default;

// Items appear in the order they are added here. Hint, Review Game and Save Game As are disabled
// at once; Abort, Disconnect and Copy Invitation stay enabled until Form_Load disables them.
void frmMain::BuildMenus()
{
    mnuGame = menuBar()->addMenu(tr("&Game"));
    mnuGameAbort = mnuGame->addAction(tr("&Abort"), this, &frmMain::mnuGameAbort_Click);
    mnuGameAbort->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuGameDisconnect = mnuGame->addAction(tr("&Disconnect"), this, &frmMain::mnuGameDisconnect_Click);
    mnuGameDisconnect->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuGameCopyInvitation =
        mnuGame->addAction(tr("Copy &Invitation"), this, &frmMain::mnuGameCopyInvitation_Click);
    mnuGameNew = mnuGame->addAction(tr("&New"), this, &frmMain::mnuGameNew_Click);
    mnuGameNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuGame->addSeparator();
    mnuGameUndo = mnuGame->addAction(tr("&Undo"), this, &frmMain::mnuGameUndo_Click);
    mnuGameUndo->setShortcuts(QKeySequence::Undo);
    mnuGameRedo = mnuGame->addAction(tr("&Redo"), this, &frmMain::mnuGameRedo_Click);
    mnuGameRedo->setShortcuts(RedoShortcuts());
    mnuGameHint = mnuGame->addAction(tr("&Hint"), this, &frmMain::mnuGameHint_Click);
    mnuGameHint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuGameHint->setEnabled(false);
    mnuGame->addSeparator();
    mnuGameReview = mnuGame->addAction(tr("Re&view Game"), this, &frmMain::mnuGameReview_Click);
    mnuGameReview->setEnabled(false);
    mnuGameSaveAs = mnuGame->addAction(tr("&Save Game As..."), this, &frmMain::mnuGameSaveAs_Click);
    mnuGameSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuGameSaveAs->setEnabled(false);
    mnuGameOpen = mnuGame->addAction(tr("O&pen Game..."), this, &frmMain::mnuGameOpen_Click);
    // Ctrl+O is Options.
    mnuGameOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    mnuGameKeep = mnuGame->addAction(tr("&Keep Finished Games"));
    mnuGameKeep->setCheckable(true);
    mnuGameKeep->setChecked(true);
    // Connected to triggered, not toggled: setChecked() from code moves the check mark without
    // calling the handler. The other checkable items in these menus rely on the same thing.
    connect(mnuGameKeep, &QAction::triggered, this, &frmMain::mnuGameKeep_Click);
    mnuGame->addSeparator();
    mnuGameOptions = mnuGame->addAction(tr("&Options..."), this, &frmMain::mnuGameOptions_Click);
    mnuGameOptions->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuGamePlayOnline =
        mnuGame->addAction(tr("Play On&line..."), this, &frmMain::mnuGamePlayOnline_Click);
    mnuGameComputer = mnuGame->addMenu(tr("&Computer"));
    mnuGameComputer->setObjectName(QStringLiteral("mnuGameComputer"));
    // Every level of the ladder, weakest first, one check mark.
    auto* levels = new QActionGroup(this);
    // The two fixed items keep their keys (Y, R) whatever the levels are
    // called; the levels take theirs around them.
    AccessKeys keys;
    // Both texts are reserved before the loop although their items are added after it, because
    // Mark avoids only letters already recorded.
    const QString matchText = keys.Reserved(tr("Match M&y Strength"));
    const QString ratingsText = keys.Reserved(tr("&Ratings..."));
    for (const LevelInfo& info : Levels()) {
        QAction* item = mnuGameComputer->addAction(keys.Mark(LevelMenuText(info)));
        item->setObjectName(QStringLiteral("mnuGameComputer_") + QString::fromUtf8(info.Key.data(), info.Key.size()));
        item->setCheckable(true);
        levels->addAction(item);
        // Copied so that the handler holds the value itself; info is a reference that ends with
        // this pass of the loop.
        const ComputerLevel level = info.Level;
        connect(item, &QAction::triggered, this, [this, level] { mnuGameComputerLevel_Click(level); });
        mnuGameComputerLevels.push_back(item);
        // These two levels also get a pointer of their own, besides their place in the list.
        if (level == ComputerLevel::Standard)
            mnuGameComputerStandard = item;
        else if (level == ComputerLevel::Expert)
            mnuGameComputerExpert = item;
    }
    // Needs a Standard level in Levels(), or the pointer would still be null. The group is
    // exclusive, so checking another level clears this one.
    mnuGameComputerStandard->setChecked(true);
    mnuGameComputer->addSeparator();
    mnuGameComputerMatch = mnuGameComputer->addAction(matchText);
    mnuGameComputerMatch->setObjectName(QStringLiteral("mnuGameComputerMatch"));
    // Not part of the level group, so it can be checked together with a level instead of replacing
    // it.
    mnuGameComputerMatch->setCheckable(true);
    connect(mnuGameComputerMatch, &QAction::triggered, this, &frmMain::mnuGameComputerMatch_Click);
    mnuGameComputerRatings = mnuGameComputer->addAction(ratingsText, this,
                                                        &frmMain::mnuGameComputerRatings_Click);
    mnuGameComputerRatings->setObjectName(QStringLiteral("mnuGameComputerRatings"));
    // The level is chosen between games only: Abort is on exactly while
    // a game runs.
    connect(mnuGameAbort, &QAction::enabledChanged, this, [this](bool gameRunning) {
        // The signal comes only when Abort's state really changes. The Ratings item is left out on
        // purpose of this rule: it chooses no level, so it stays usable during a game.
        for (QAction* item : mnuGameComputerLevels)
            item->setEnabled(!gameRunning);
        mnuGameComputerMatch->setEnabled(!gameRunning);
    });
    // T, the one free key of Accessibility's own letters in this menu.
    mnuGameAccess = mnuGame->addMenu(tr("Accessibili&ty"));
    mnuGameAccess->setObjectName(QStringLiteral("mnuGameAccess"));
    mnuGameAccessInitials = mnuGameAccess->addAction(tr("&Initials in Taken Boxes"));
    mnuGameAccessInitials->setObjectName(QStringLiteral("mnuGameAccessInitials"));
    mnuGameAccessInitials->setCheckable(true);
    connect(mnuGameAccessInitials, &QAction::triggered, this, &frmMain::mnuGameAccessInitials_Click);
    mnuGameAccessContrast = mnuGameAccess->addAction(tr("&High Contrast"));
    mnuGameAccessContrast->setObjectName(QStringLiteral("mnuGameAccessContrast"));
    mnuGameAccessContrast->setCheckable(true);
    connect(mnuGameAccessContrast, &QAction::triggered, this, &frmMain::mnuGameAccessContrast_Click);
    BuildLanguageMenu();
    mnuGameExit = mnuGame->addAction(tr("E&xit"), this, &frmMain::mnuGameExit_Click);
    mnuGameExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelpContents = mnuHelp->addAction(tr("&Contents"), this, &frmMain::mnuHelpContents_Click);
    mnuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpSearchForHelpOn =
        mnuHelp->addAction(tr("&Search For Help On..."), this, &frmMain::mnuHelpSearchForHelpOn_Click);
    mnuHelpLearn = mnuHelp->addAction(tr("&Learn to Play..."), this, &frmMain::mnuHelpLearn_Click);
    mnuHelpBar0 = mnuHelp->addSeparator();
    mnuHelpAbout = mnuHelp->addAction(tr("&About "), this, &frmMain::mnuHelpAbout_Click);

    // The keys act while this window is the active one, not application-wide.
    for (QAction* action : {mnuGameAbort, mnuGameDisconnect, mnuGameNew, mnuGameUndo, mnuGameRedo, mnuGameHint,
                            mnuGameSaveAs, mnuGameOpen, mnuGameOptions, mnuGameExit})
        action->setShortcutContext(Qt::WindowShortcut);
}

// Called from the middle of BuildMenus, which puts the submenu between Accessibility and Exit. No
// item is checked here; Form_Load calls ShowLanguageChoice later.
void frmMain::BuildLanguageMenu()
{
    mnuGameLanguage = mnuGame->addMenu(tr("Lan&guage"));
    mnuGameLanguage->setObjectName(QStringLiteral("mnuGameLanguage"));
    auto* group = new QActionGroup(this);
    // Each language names itself, so a player who cannot read the one on
    // screen still finds their own.
    QList<ShippedLanguage> choices{{QString(), tr("&System Default")}};
    AccessKeys keys;
    // The System Default text marks its own key, so it is reserved before the languages are
    // marked. With S taken by "&System Default", a language called "Svenska" would become
    // "S&venska".
    keys.Reserved(choices.first().NativeName);
    for (const ShippedLanguage& language : ShippedLanguages())
        choices.append({language.Code, keys.Mark(language.NativeName)});
    for (const ShippedLanguage& choice : choices) {
        QAction* item = mnuGameLanguage->addAction(choice.NativeName);
        // The System Default has an empty code, so it gets the word "system" to keep its object
        // name distinct.
        item->setObjectName(QStringLiteral("mnuGameLanguage_") + (choice.Code.isEmpty() ? QStringLiteral("system") : choice.Code));
        item->setData(choice.Code);
        item->setCheckable(true);
        group->addAction(item);
        // A copy for the handler: choices is a local list, gone long before anyone clicks.
        const QString code = choice.Code;
        connect(item, &QAction::triggered, this, [this, code] { mnuGameLanguage_Click(code); });
        mnuGameLanguages.push_back(item);
    }
}

// An empty code stands for System Default.
void frmMain::mnuGameLanguage_Click(const QString& code)
{
    ChooseLanguage(app_, code);
}

void frmMain::BuildToolbar()
{
    tbToolBar = new QToolBar(QStringLiteral("tbToolBar"), this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    // The layout counts on these 28 pixels: BuildControls, Form_Load and FitOuterSize all use the
    // number, so they must change together.
    tbToolBar->setFixedHeight(28);
    tbToolBar->setIconSize(QSize(22, 22));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Otherwise a right click would reach the main window's own popup menu, from which the toolbar
    // could be hidden.
    tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, tbToolBar);

    // ImageList1: the two pictures by key.
    tbNew = tbToolBar->addAction(QIcon(NewGamePicture()), QString());
    // The click handler and ToolbarButton tell the buttons apart by this key. It is not
    // translated, unlike the tip, so the comparison works in every language.
    tbNew->setData(QStringLiteral("New"));
    tbNew->setToolTip(tr("New Game"));
    tbOptions = tbToolBar->addAction(QIcon(OptionsPicture()), QString());
    tbOptions->setData(QStringLiteral("Options"));
    tbOptions->setToolTip(tr("Game Options"));
    connect(tbToolBar, &QToolBar::actionTriggered, this, &frmMain::tbToolBar_ButtonClick);
    // Picture buttons: a screen reader says what the tip says.
    for (QAction* button : {tbNew, tbOptions})
        tbToolBar->widgetForAction(button)->setAccessibleName(button->toolTip());
}

void frmMain::BuildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    // Positions in the window's client area below the menu bar are 30 pixels
    // below the toolbar's top; the toolbar takes 28 of them.
    const int top = 30 - 28;

    // This position, 0 across and 2 down, is set again with the same numbers in Form_Load; keep
    // both in step.
    Frame2 = new QFrame(central);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setGeometry(0, top, 338, 344);
    // Child widgets without a cursor of their own inherit this one.
    Frame2->setCursor(Qt::ForbiddenCursor);

    PlayField = new tessary::PlayField(Frame2);
    PlayField->setObjectName(QStringLiteral("PlayField"));
    PlayField->setAccessibleName(tr("Play field"));
    connect(PlayField, &PlayField::MouseDown, this, &frmMain::PlayField_MouseDown);
    connect(PlayField, &PlayField::MouseMove, this, &frmMain::PlayField_MouseMove);
    connect(PlayField, &PlayField::MouseLeave, this, &frmMain::PlayField_MouseLeave);
    connect(PlayField, &PlayField::KeyDown, this, &frmMain::PlayField_KeyDown);

    Frame1 = new QFrame(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setAutoFillBackground(true);
    {
        QPalette palette = Frame1->palette();
        // The Active group's colour is written to all groups, so the panel does not change shade
        // when the window loses focus.
        palette.setColor(QPalette::Window, palette.color(QPalette::Active, QPalette::Midlight));
        Frame1->setPalette(palette);
    }

    // The squares' tops, 16 and 40, match the name and score rows below, which lie at 16 + 24 * k.
    // Red marks the first player, blue the second.
    Shape1 = SolidSquare(Frame1, QColor(255, 0, 0), 8, 16);
    Shape2 = SolidSquare(Frame1, QColor(0, 0, 255), 8, 40);
    for (int k = 0; k < 2; ++k) {
        PlayerNames[k] = new QLabel(k == 0 ? QStringLiteral("Player 1") : QStringLiteral("Player 2"), Frame1);
        PlayerNames[k]->setObjectName(QStringLiteral("PlayerNames%1").arg(k));
        PlayerNames[k]->setGeometry(32, 16 + 24 * k, 81, 17);
    }
    // Asked for only after setGeometry has made the label 81 wide, since the font is fitted to
    // that width. One font serves both names and both scores, so the rows look alike.
    const QFont font = NameFont(PlayerNames[0], PlayerNames[0]->contentsRect().width());
    for (int k = 0; k < 2; ++k) {
        PlayerNames[k]->setFont(font);
        // Names are shown letter for letter; anything in them that looks like HTML is not
        // interpreted.
        PlayerNames[k]->setTextFormat(Qt::PlainText);
        PlayerScores[k] = new QLabel(QStringLiteral("0"), Frame1);
        PlayerScores[k]->setObjectName(QStringLiteral("PlayerScores%1").arg(k));
        PlayerScores[k]->setGeometry(120, 16 + 24 * k, 33, 17);
        PlayerScores[k]->setFont(font);
        PlayerScores[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlayerNames[k]->setAccessibleName(k == 0 ? tr("First player's name") : tr("Second player's name"));
        PlayerScores[k]->setAccessibleName(k == 0 ? tr("First player's score") : tr("Second player's score"));
    }

    GameFrame = new QGroupBox(tr("Hall of Records"), Frame1);
    GameFrame->setObjectName(QStringLiteral("GameFrame"));
    GameList = new QListWidget(GameFrame);
    GameList->setObjectName(QStringLiteral("GameList"));
    GameList->setAccessibleName(tr("Hall of Records"));
    {
        QPalette palette = GameList->palette();
        // Base and text are set as a pair for every state, so the black text keeps its pale
        // background whatever the desktop theme or the window's focus.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, QColor(255, 192, 255));
            palette.setColor(group, QPalette::Text, Qt::black);
        }
        GameList->setPalette(palette);
    }
    // Shows only: nothing can be selected or focused, but a long list can
    // still be scrolled into view.
    GameList->setSelectionMode(QAbstractItemView::NoSelection);
    GameList->setFocusPolicy(Qt::NoFocus);
    // A row wider than the list wraps; with word wrap on, the list lays its
    // rows out again when a scroll bar takes some of its width.
    GameList->setWordWrap(true);
    // The view does not take ownership of a delegate; passing the list as its parent is what gets
    // it deleted.
    GameList->setItemDelegate(new WrappedRecordRows(GameList));

    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setSizeGripEnabled(false);
    sbStatusBar->setFixedHeight(18);
    // A plain label rather than showMessage(): menu status tips must not
    // wipe the status line.
    statusText_ = new QLabel(sbStatusBar);
    statusText_->setTextFormat(Qt::PlainText);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    // Its name is its text, so a screen reader hears every new status; the
    // description says what it is.
    statusText_->setAccessibleDescription(tr("Status line"));
    // Stretch 1 gives the status text all the width that the permanent labels on the right leave
    // over.
    sbStatusBar->addWidget(statusText_, 1);
    lblInternet = new QLabel(sbStatusBar);
    lblInternet->setObjectName(QStringLiteral("lblInternet"));
    lblInternet->setTextFormat(Qt::PlainText);
    // A hidden label takes no room in the bar, so the status text has the full width until this
    // one is shown.
    lblInternet->hide();
    sbStatusBar->addPermanentWidget(lblInternet);
    lblRating = new QLabel(sbStatusBar);
    lblRating->setObjectName(QStringLiteral("lblRating"));
    lblRating->setTextFormat(Qt::PlainText);
    lblRating->setAccessibleName(tr("Your rating"));
    lblRating->setContentsMargins(0, 0, 4, 0);
    lblRating->hide();
    sbStatusBar->addPermanentWidget(lblRating);
    setStatusBar(sbStatusBar);
}

// Geometry comes first, because FitOuterSize and the fixed size set by RemoveSystemMenuItem build
// on it. The loading procedures come last, when every control they may reach exists and has its
// place.
void frmMain::Form_Load()
{
    const int top = 30 - 28;
    Frame2->setGeometry(0, top, 338, 344);
    PlayField->setGeometry(4, 10, 329, 329);
    // Frame2 is 338 wide, so this panel starts at 343; FitOuterSize repeats that 343 and the 170
    // as plain numbers.
    Frame1->setGeometry(Frame2->width() + 5, top, 170, Frame2->height());
    GameFrame->setGeometry(7, 64, 156, 273);
    GameList->setGeometry(7, 13, 141, 260);
    FitOuterSize();
    // Abort was enabled until now, so this also fires enabledChanged(false), which leaves the
    // level items enabled for choosing.
    mnuGameAbort->setEnabled(false);
    mnuGameDisconnect->setEnabled(false);
    mnuGameCopyInvitation->setEnabled(false);
    UpdateUndoCommands(app_);
    // Maximize goes first and Size second. Each call starts from the window's current flags, so
    // the second keeps what the first removed.
    RemoveSystemMenuItem(this, 4);
    RemoveSystemMenuItem(this, 2);
    LoadHallOfRecords(app_);
    SetStartupDefaults(app_.State);
    LoadComputerLevel(app_);
    LoadKeepGames(app_);
    LoadPlayerRatings(app_);
    ShowLanguageChoice(app_);
    ConnectSpokenBoard(app_);
    LoadBoardLook(app_);
}

void frmMain::FitOuterSize()
{
    // The client area that the layout needs; a window manager's frame
    // around it brings the outer size to 523 x 440 (see showEvent).
    const int needed = menuBar()->sizeHint().height() + 28 + 30 - 28 + 344 + 4 + 18;
    // Frame1's left edge, its width and 2 pixels of margin: 515. The height above adds up to the
    // menu bar plus 396.
    const int width = 343 + 170 + 2;
    int clientWidth = width;
    int clientHeight = needed;
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const int dw = frame.width() - inner.width();
    const int dh = frame.height() - inner.height();
    // Before the window is shown, or where it has no frame, the differences say nothing useful and
    // the layout's own size is used.
    if (isVisible() && (dw > 0 || dh > 0)) {
        // The larger value wins, so a thick frame makes the window bigger instead of cutting the
        // layout. With a frame 8 wide in all, 523 - 8 gives exactly 515. With a menu bar of 22 the
        // layout needs 418: a frame height of 20 gives 420, while 30 would give 410, so 418 stays.
        clientWidth = std::max(width, OuterWidth - dw);
        clientHeight = std::max(needed, OuterHeight - dh);
    }
    setFixedSize(clientWidth, clientHeight);
}

// Repeats the fit 100 ms after every show event, since the one in Form_Load may have run without a
// frame. With this as the timer's context, the call is dropped if the window is destroyed first.
void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The frame is known only once the window manager has decorated us.
    QTimer::singleShot(100, this, [this] { FitOuterSize(); });
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program: no hidden dialog keeps it
    // alive, and the sockets close with the window.
    QMainWindow::closeEvent(event);
    // A refused close leaves the program running, so its connections must stay open too.
    if (event->isAccepted())
        CloseAllConnections(app_);
}

void frmMain::RemoveSystemMenuItem(QWidget* window, int position)
{
    // CustomizeWindowHint switches off the default title bar hints, so the title and the system
    // menu have to be asked for by name.
    Qt::WindowFlags flags = window->windowFlags() | Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint;
    switch (position) {
    case 2:  // Size
        window->setFixedSize(window->size());
        break;
    case 3:  // Minimize
        flags &= ~Qt::WindowMinimizeButtonHint;
        break;
    case 4:  // Maximize
        flags &= ~Qt::WindowMaximizeButtonHint;
        // Minimize and Close are added back because the defaults are off. For the same reason the
        // order of calls matters: 4 after 3 or 6 would restore the button they took away.
        flags |= Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case 6:  // Close
        flags &= ~Qt::WindowCloseButtonHint;
        break;
    default:
        // Other positions leave the window untouched, as the flags are not applied.
        return;
    }
    // Qt hides a visible window when its flags are set, so a caller that does this after showing
    // it must show it again.
    window->setWindowFlags(flags);
}

void frmMain::SetStatusText(const QString& text)
{
    statusText_->setText(text);
}

QString frmMain::StatusText() const
{
    return statusText_->text();
}

QToolButton* frmMain::ToolbarButton(const QString& key) const
{
    QAction* action = key == QLatin1String("New") ? tbNew : key == QLatin1String("Options") ? tbOptions : nullptr;
    // Null for an unknown key, so callers must check the result or pass one of the two keys
    // exactly as written.
    return action ? qobject_cast<QToolButton*>(tbToolBar->widgetForAction(action)) : nullptr;
}

void frmMain::PlayField_MouseDown(int button, int shift, float x, float y)
{
    // The press comes from this window's own mouse, so the flag is cleared before the move is
    // played.
    app_.State.MoveFromPeer = False;
    PlayMoveAt(app_, button, shift, x, y);
}

void frmMain::mnuGameAccessInitials_Click(bool checked)
{
    // The whole look is copied and one field changed, so the contrast setting survives.
    // SetBoardLook gets the result; app_.Look is not written here.
    BoardLook look = app_.Look;
    look.Initials = checked;
    SetBoardLook(app_, look);
}

void frmMain::mnuGameAccessContrast_Click(bool checked)
{
    // The same pattern the other way round: the initials setting is carried over.
    BoardLook look = app_.Look;
    look.HighContrast = checked;
    SetBoardLook(app_, look);
}

void frmMain::PlayField_MouseMove(float x, float y) { PointerMovedOver(app_, x, y); }
void frmMain::PlayField_MouseLeave() { PointerLeftField(app_); }
void frmMain::PlayField_KeyDown(int key, int shift) { PlayFieldKeyDown(app_, key, shift); }

void frmMain::tbToolBar_ButtonClick(QAction* button)
{
    // A failure inside the command must not escape the toolbar.
    try {
        // Runs the same procedures as Game > New and Game > Options. Any other key does nothing.
        const QString key = button->data().toString();
        if (key == QLatin1String("New"))
            NewGame(app_);
        else if (key == QLatin1String("Options"))
            ShowOptionsDialog(app_);
    } catch (...) {
    }
}

void frmMain::mnuGameAbort_Click() { AbortGame(app_, QString()); }
void frmMain::mnuGameDisconnect_Click() { Disconnect(app_); }
void frmMain::mnuGameCopyInvitation_Click() { CopyInvitation(app_); }
void frmMain::mnuGameNew_Click() { NewGame(app_); }
void frmMain::mnuGameUndo_Click() { UndoMove(app_); }
void frmMain::mnuGameRedo_Click() { RedoMove(app_); }
void frmMain::mnuGameHint_Click() { ShowHintForPlayerToMove(app_); }
void frmMain::mnuGameReview_Click() { ReviewFinishedGame(app_); }
void frmMain::mnuGameKeep_Click(bool checked) { SetKeepGames(app_, checked); }

void frmMain::mnuGameSaveAs_Click()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Game As"), SuggestedGamePath(app_),
                                                      GameFileFilter());
    // The path is empty when the dialog was cancelled; nothing is saved then.
    if (!path.isEmpty())
        SaveGameTo(app_, path);
}

void frmMain::mnuGameOpen_Click()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open Game"), KeptGamesDirectory(), GameFileFilter());
    if (!path.isEmpty())
        OpenGameFile(app_, path);
}

void frmMain::mnuGameOptions_Click() { ShowOptionsDialog(app_); }
void frmMain::mnuGameComputerLevel_Click(ComputerLevel level) { SetComputerLevel(app_, level); }
void frmMain::mnuGameComputerMatch_Click(bool checked) { SetMatchStrength(app_, checked); }

void frmMain::RatingsChanged()
{
    // The window is null until the Ratings item is first chosen. Once made, it is refilled even
    // while closed.
    if (ratings_)
        ratings_->Fill();
}

void frmMain::mnuGameComputerRatings_Click()
{
    // Made once and reused. The pointer is not reset when that window closes, so closing must only
    // hide it, not delete it.
    if (!ratings_)
        ratings_ = new frmRatings(app_, this);
    ratings_->Fill();
    ratings_->show();
    // Needed when the window is already open behind others: show() alone would not bring it
    // forward.
    ratings_->raise();
    ratings_->activateWindow();
}
void frmMain::mnuGamePlayOnline_Click() { ShowOnlineWindow(app_); }
// Goes through closeEvent like the title bar's button, so the connections are closed on this way
// out too.
void frmMain::mnuGameExit_Click() { close(); }
void frmMain::mnuHelpContents_Click() { ShowHelpContents(app_); }
void frmMain::mnuHelpSearchForHelpOn_Click() { ShowHelpSearch(app_); }
void frmMain::mnuHelpLearn_Click() { ShowLearnToPlay(app_); }
void frmMain::mnuHelpAbout_Click() { ShowAboutBox(app_); }
