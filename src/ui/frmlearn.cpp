/*
 * Teaches play in one window: lessons with exercises, rated puzzles and the player's saved
 * mistakes share one board, one verdict line and three buttons. OpenTopic picks the source, and
 * the starter for that source hands a position to Start, which resets the state of the attempt.
 * From there each clicked line goes through DrawLine, which judges it, plays it if right, lets the
 * computer reply and calls Finish once enough right lines are drawn. Show Me replays the same
 * start on a timer. Results go into progress_, which SaveProgress writes out.
 */
#include "ui/frmlearn.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ai/lessons.h"
#include "game/app.h"
#include "game/language.h"
#include "ui/artwork.h"
#include "ui/helpmenu.h"

using namespace tessary;

namespace {
// The pause between two lines of Show Me, in milliseconds.
constexpr int ShowMeStepMs = 700;

// Maps a box, column and row both counted from 1, to its slot in an owners array. The stride is
// fixed by MaxGridSize and not by the current board, so box (2, 3) has the same slot on every
// size: MaxGridSize - 1 + 2. The largest slot must stay below the arrays' 121 entries.
std::size_t OwnerIndex(int c, int r)
{
    return static_cast<std::size_t>((c - 1) * (MaxGridSize - 1) + (r - 1));
}

// Who owns each box after `lines` are played from the empty board.
std::array<std::int8_t, 121> OwnersAfter(int size, const std::vector<LineRef>& lines)
{
    // -1 marks a box nobody owns; 0 and 1 are the players.
    std::array<std::int8_t, 121> owners;
    owners.fill(-1);
    GameState s;
    SetTeachingGeometry(s, size);
    ClearBoard(s);
    StartFirstTurnState(s);
    for (const LineRef& line : lines) {
        // Replay ends at the first line that is off the board or already drawn, and the owners
        // found up to there are returned.
        if (!IsOnBoard(s, line) || LineFlag(s, line))
            break;
        // The mover is read before PlayLine, which may pass the turn; afterwards CurrentPlayer
        // could name the opponent of the one who closed the box.
        const int mover = s.CurrentPlayer;
        PlayLine(s, line);
        // A board of GridSize has GridSize - 1 boxes each way, so both loops stop one short. A box
        // gets its owner just once, when it is first seen closed, so later lines cannot change it.
        for (int c = 1; c < s.GridSize; ++c)
            for (int r = 1; r < s.GridSize; ++r)
                if (s.BoxOwned(c, r) && owners[OwnerIndex(c, r)] < 0)
                    owners[OwnerIndex(c, r)] = static_cast<std::int8_t>(mover);
    }
    return owners;
}

// The third argument tells translators how the word is used, since the colour is set into "you
// play %1" and may need another form there.
QString PlayerColour(int player)
{
    return player == 0 ? QCoreApplication::translate("frmLearn", "red", "you play red")
                       : QCoreApplication::translate("frmLearn", "blue", "you play blue");
}

// Draws a lesson diagram through the same board class the review uses, without showing a widget.
// The picture is fitted into 200 by 200 pixels with its proportions kept.
QImage DiagramImage(const Diagram& d)
{
    ReviewBoard board;
    ReviewPosition p;
    p.State = DiagramState(d);
    p.Owners = OwnersAfter(d.Size, PlayedLines(d.Played));
    board.SetPosition(p);
    return board.BoardImage().scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
}  // namespace

frmLearn::frmLearn(App& app, const QString& progressFile)
    : QWidget(nullptr, Qt::Window)
    , app_(app)
    , progressFile_(progressFile)
{
    setObjectName(QStringLiteral("frmLearn"));
    setWindowTitle(tr("Learn to Play"));
    setWindowIcon(ApplicationIcon());
    // A window of its own, owned by the App like the review; closing the
    // main window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Progress and puzzles are loaded before OpenTopic below, which shows the rating and the
    // puzzle count; the controls must also exist by then, because OpenTopic writes to them.
    progress_ = LoadLearnProgress(progressFile_, loadMessage_);
    puzzles_ = LoadPuzzles(ShippedPuzzleText());
    position_.Owners.fill(-1);
    showTimer_.setInterval(ShowMeStepMs);
    connect(&showTimer_, &QTimer::timeout, this, &frmLearn::ShowMeStep);
    BuildControls();
    resize(1000, 620);
    OpenTopic(0);
}

frmLearn::~frmLearn() = default;

// The topic list holds the lessons first, so their number is also the row of Puzzles. With 8
// lessons they take rows 0 to 7, Puzzles is row 8 and My Mistakes row 9.
int frmLearn::PuzzlesRow() const
{
    return static_cast<int>(Lessons().size());
}

// Builds three panes: topics, text or mistakes, and the board. The order in which topics are added
// here must agree with PuzzlesRow and MistakesRow.
void frmLearn::BuildControls()
{
    Topics = new QListWidget(this);
    Topics->setObjectName(QStringLiteral("LearnTopics"));
    Topics->setAccessibleName(tr("Topics"));
    for (const Lesson& lesson : Lessons())
        Topics->addItem(CoreText("Lessons", lesson.Title));
    Topics->addItem(tr("Puzzles"));
    Topics->addItem(tr("My Mistakes"));
    // The row is -1 when the list has no current item, and there is no topic to open then.
    connect(Topics, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            OpenTopic(row);
    });

    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("LearnText"));
    Text->setOpenLinks(false);
    ThemeBox = new QComboBox(this);
    ThemeBox->setObjectName(QStringLiteral("LearnTheme"));
    ThemeBox->setAccessibleName(tr("Theme"));
    ThemeBox->addItem(tr("Any theme"));
    // Each theme carries its Idea as item data. "Any theme" at index 0 carries none, which is why
    // StartPuzzle tests the index before it reads the data.
    for (Idea idea : Ideas)
        ThemeBox->addItem(CoreText("Ideas", IdeaTitle(idea)),
                          static_cast<int>(idea));
    // The activated signal comes from the user's choice and not from setting the index in code. It
    // also comes when the same theme is chosen again, which then asks for a puzzle anew.
    connect(ThemeBox, &QComboBox::activated, this, [this] {
        if (source_ == Source::Puzzle)
            StartPuzzle();
    });
    Stats = new QLabel(this);
    Stats->setObjectName(QStringLiteral("LearnStats"));
    Stats->setWordWrap(true);
    MistakeList = new QListWidget(this);
    MistakeList->setObjectName(QStringLiteral("LearnMistakes"));
    MistakeList->setAccessibleName(tr("My Mistakes"));
    // The test against mistake_ keeps an attempt in progress from being restarted when its own row
    // is selected.
    connect(MistakeList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && source_ == Source::Mistake && row != mistake_)
            StartMistake(row);
    });
    auto* middle = new QWidget(this);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->addWidget(Text, 1);
    middleLayout->addWidget(ThemeBox);
    middleLayout->addWidget(MistakeList, 1);
    middleLayout->addWidget(Stats);

    Prompt = new QLabel(this);
    Prompt->setObjectName(QStringLiteral("LearnPrompt"));
    Prompt->setWordWrap(true);
    Prompt->setTextFormat(Qt::PlainText);
    Board = new LearnBoard(this);
    Board->SetLook(app_.Look);
    connect(Board, &LearnBoard::LineClicked, this, &frmLearn::DrawLine);
    Verdict = new QLabel(this);
    Verdict->setObjectName(QStringLiteral("LearnVerdict"));
    Verdict->setWordWrap(true);
    Verdict->setTextFormat(Qt::PlainText);
    // Room for three lines is kept from the start, so the board above does not change size
    // whenever a short verdict replaces a longer one.
    Verdict->setMinimumHeight(Verdict->fontMetrics().lineSpacing() * 3);
    Verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TryAgainButton = new QPushButton(tr("&Try Again"), this);
    ShowMeButton = new QPushButton(tr("&Show Me"), this);
    NextButton = new QPushButton(tr("&Next"), this);
    connect(TryAgainButton, &QPushButton::clicked, this, &frmLearn::TryAgain);
    connect(ShowMeButton, &QPushButton::clicked, this, &frmLearn::ShowMe);
    connect(NextButton, &QPushButton::clicked, this, &frmLearn::Next);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(TryAgainButton);
    buttons->addWidget(ShowMeButton);
    buttons->addStretch(1);
    buttons->addWidget(NextButton);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(Prompt);
    rightLayout->addWidget(Board, 1);
    rightLayout->addWidget(Verdict);
    rightLayout->addLayout(buttons);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(Topics);
    splitter->addWidget(middle);
    splitter->addWidget(right);
    // Extra width goes to the text and the board in equal parts; the topics keep their width.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 3);
    // The topics whole: the widest title and a margin.
    int widest = 0;
    for (int i = 0; i < Topics->count(); ++i)
        widest = std::max(widest, Topics->fontMetrics().horizontalAdvance(Topics->item(i)->text()));
    splitter->setSizes({widest + 40, 380, 420});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { ShowHelpSection(app_, QStringLiteral("learn")); });
}

// Switches the window to a topic row and starts its first position. Called both from the list and
// from code, such as Next and AddMistake.
void frmLearn::OpenTopic(int row)
{
    // A Show Me still running belongs to the old topic; its timer must not play lines on the new
    // board.
    showTimer_.stop();
    showing_ = false;
    if (Topics->currentRow() != row) {
        // Without the block, selecting the row would signal currentRowChanged and open the same
        // topic a second time from inside this call.
        const QSignalBlocker block(Topics);
        Topics->setCurrentRow(row);
    }
    const bool puzzles = row == PuzzlesRow();
    const bool mistakes = row == MistakesRow();
    ThemeBox->setVisible(puzzles);
    MistakeList->setVisible(mistakes);
    Text->setVisible(!mistakes);
    if (puzzles) {
        source_ = Source::Puzzle;
        Text->setHtml(tr(
            "<h2>Puzzles</h2><p>Positions cut from real games, where the line that looks natural loses at least "
            "two boxes. Find a best line for the player to move: every line that keeps the best result counts.</p>"
            "<p>Puzzles come near your puzzle rating, which rises when you solve one at the first try and falls "
            "when you do not. Choose a theme to practise one idea.</p>"));
        StartPuzzle();
    } else if (mistakes) {
        source_ = Source::Mistake;
        // The list is filled before StartMistake, which selects a row in it.
        FillMistakeList();
        // Opens the first unsolved mistake: with solved, solved, unsolved that is index 2. When
        // every one is solved it stays at 0, and an empty list passes -1, for which StartMistake
        // shows the hint text.
        int first = 0;
        for (std::size_t i = 0; i < progress_.Mistakes.size(); ++i)
            if (!progress_.Mistakes[i].Solved) {
                first = static_cast<int>(i);
                break;
            }
        StartMistake(progress_.Mistakes.empty() ? -1 : first);
    } else if (row >= 0 && row < PuzzlesRow()) {
        ShowLesson(row);
    }
    UpdateStats();
}

// Builds the lesson page as HTML and starts its first exercise. The lesson's texts are escaped, so
// a "<" in them shows as a character.
void frmLearn::ShowLesson(int index)
{
    source_ = Source::Lesson;
    const Lesson& lesson = Lessons()[static_cast<std::size_t>(index)];
    QTextDocument* doc = Text->document();
    QString html = QStringLiteral("<h2>%1</h2>").arg(CoreText("Lessons", lesson.Title).toHtmlEscaped());
    for (const std::string& p : lesson.Paragraphs)
        html += QStringLiteral("<p>%1</p>").arg(CoreText("Lessons", p).toHtmlEscaped());
    for (std::size_t i = 0; i < lesson.Diagrams.size(); ++i) {
        // The name holds lesson and diagram number, for example "diagram:2-0", so pictures of
        // different lessons do not replace each other in the document. They are registered before
        // setHtml, so the img tags can find them.
        const QString name = QStringLiteral("diagram:%1-%2").arg(index).arg(i);
        doc->addResource(QTextDocument::ImageResource, QUrl(name), DiagramImage(lesson.Diagrams[i]));
        html += QStringLiteral("<p align=\"center\"><img src=\"%1\"><br><i>%2</i></p>")
                    .arg(name, CoreText("Lessons", lesson.Diagrams[i].Caption).toHtmlEscaped());
    }
    html += tr("<p>Then try the %n exercise(s) on the board: draw a line with the mouse.</p>", nullptr,
                 static_cast<int>(lesson.Exercises.size()));
    Text->setHtml(html);
    StartLessonExercise(index, 0);
}

void frmLearn::StartLessonExercise(int lesson, int exercise)
{
    lesson_ = lesson;
    exercise_ = exercise;
    const Lesson& l = Lessons()[static_cast<std::size_t>(lesson)];
    const Exercise& e = l.Exercises[static_cast<std::size_t>(exercise)];
    const GameState s = ExerciseState(e);
    std::array<std::int8_t, 121> owners;
    owners.fill(-1);
    // An exercise with a size is reached by playing lines from the empty board, so the same lines
    // tell who owns which box. Without a size the boxes start unowned.
    if (e.Size > 0)
        owners = OwnersAfter(e.Size, PlayedLines(e.Played));
    Start(s, owners, e.Moves);
    // Set after Start, because PlayerColour needs the learner_ that Start takes from the position.
    Prompt->setText(tr("Exercise %1 of %2 (you play %3): %4")
                        .arg(QString::number(exercise + 1), QString::number(l.Exercises.size()),
                             PlayerColour(learner_), CoreText("Lessons", e.Prompt)));
}

void frmLearn::StartPuzzle()
{
    // Left empty for "Any theme", so NextPuzzle gets no theme to filter by.
    std::optional<Idea> theme;
    if (ThemeBox->currentIndex() > 0)
        theme = static_cast<Idea>(ThemeBox->currentData().toInt());
    puzzle_ = NextPuzzle(puzzles_.Puzzles, progress_, theme);
    if (!puzzle_) {
        // Zero moves make Start mark the attempt finished, so no line can be drawn.
        Start(GameState{}, {}, 0);
        Prompt->setText(tr("Every puzzle of this theme is solved. Choose another theme."));
        return;
    }
    const std::optional<GameState> s = PuzzleState(puzzle_->Size, puzzle_->Played);
    // One right line solves a puzzle. If the recorded lines give no state, an empty one is passed
    // instead.
    Start(s ? *s : GameState{}, OwnersAfter(puzzle_->Size, puzzle_->Played), 1);
    Prompt->setText(tr("Puzzle %1, %2, rating %3 (you play %4): find the best line.")
                        .arg(QString::fromStdString(puzzle_->Id), CoreText("Ideas", IdeaTitle(puzzle_->Theme)).toLower(),
                             QString::number(puzzle_->Rating), PlayerColour(learner_)));
}

// Rebuilds the list from progress_. Row and index in Mistakes are the same number, which
// StartMistake and Finish rely on. Signals are blocked so that clearing and refilling does not
// start a position.
void frmLearn::FillMistakeList()
{
    const QSignalBlocker block(MistakeList);
    MistakeList->clear();
    for (const SavedMistake& m : progress_.Mistakes)
        MistakeList->addItem((m.Solved ? QStringLiteral("\u2713 ") : QStringLiteral("  ")) + m.From);
}

void frmLearn::StartMistake(int index)
{
    // Stored before the row is selected, and also when the index is out of range, so Finish can
    // tell by its range check that there is no mistake to mark.
    mistake_ = index;
    if (index < 0 || index >= static_cast<int>(progress_.Mistakes.size())) {
        Start(GameState{}, {}, 0);
        // OpenTopic has hidden the text pane for this topic; it is needed again for the hint.
        Text->setVisible(true);
        Text->setHtml(tr("<h2>My Mistakes</h2><p>No position is saved yet. In the review window "
                                     "(Game &gt; Review Game), step to a move marked as a mistake and choose "
                                     "<b>Practise This Position</b>.</p>"));
        Prompt->setText(QString());
        return;
    }
    {
        const QSignalBlocker block(MistakeList);
        MistakeList->setCurrentRow(index);
    }
    const SavedMistake& m = progress_.Mistakes[static_cast<std::size_t>(index)];
    const std::optional<GameState> s = MistakeState(m);
    Start(s ? *s : GameState{}, OwnersAfter(m.Size, m.Played), 1);
    Prompt->setText(tr("From your game %1 (you play %2): find a better line.")
                        .arg(m.From, PlayerColour(learner_)));
}

// The one place where an attempt begins: sets the position, the side the learner plays (whoever is
// to move) and the number of right lines needed, and clears counts and verdicts. The start is kept
// for TryAgain and ShowMe. A board under size 2 has no boxes and counts as finished, as does a
// call with no moves.
void frmLearn::Start(const GameState& state, const std::array<std::int8_t, 121>& owners, int moves)
{
    showTimer_.stop();
    showing_ = false;
    start_ = state;
    startOwners_ = owners;
    position_.State = state;
    position_.Owners = owners;
    position_.Newest.reset();
    learner_ = state.CurrentPlayer;
    needed_ = moves;
    done_ = 0;
    failed_ = false;
    finished_ = state.GridSize < 2 || moves <= 0;
    judgement_.reset();
    Board->Show(position_);
    Board->setVisible(state.GridSize >= 2);
    Verdict->setText(finished_ ? QString() : tr("Your move."));
    TryAgainButton->setEnabled(!finished_);
    ShowMeButton->setEnabled(!finished_);
    // Next only where there is something else to show: not on the last
    // puzzle of a theme, nor with no other saved mistake.
    NextButton->setEnabled(source_ == Source::Lesson || (source_ == Source::Puzzle && puzzle_ != nullptr)
                           || (source_ == Source::Mistake && progress_.Mistakes.size() > 1));
}

// Plays one line for whoever is to move and gives the boxes it closes to that player. It serves
// the learner, the computer's reply and Show Me alike.
void frmLearn::Play(const LineRef& line)
{
    GameState& s = position_.State;
    const int mover = s.CurrentPlayer;
    PlayLine(s, line);
    for (int c = 1; c < s.GridSize; ++c)
        for (int r = 1; r < s.GridSize; ++r)
            if (s.BoxOwned(c, r) && position_.Owners[OwnerIndex(c, r)] < 0)
                position_.Owners[OwnerIndex(c, r)] = static_cast<std::int8_t>(mover);
    position_.Newest = line;
    // The cached judgement describes the position before this line, so it has to go.
    judgement_.reset();
    Board->Show(position_);
}

// Handles a line clicked by the learner. Clicks are ignored when the attempt is over, during Show
// Me, on the computer's turn, and for a line off the board or already drawn.
void frmLearn::DrawLine(const LineRef& line)
{
    GameState& s = position_.State;
    if (finished_ || showing_ || s.CurrentPlayer != learner_ || !IsOnBoard(s, line) || LineFlag(s, line))
        return;
    // Judged once per position: a wrong line is not played, so the next try reuses the same
    // judgement.
    if (!judgement_)
        judgement_ = JudgePosition(s);
    if (!judgement_)
        return;
    // The type needs its namespace here, because the label member Verdict hides it. The line must
    // be judged before Play changes the position.
    const tessary::Verdict v = JudgeLine(s, *judgement_, line);
    if (!v.Right) {
        // Only the first wrong line counts against the puzzle; failed_ is set right after, so
        // further wrong tries are not recorded again.
        if (!failed_ && source_ == Source::Puzzle && puzzle_) {
            RecordPuzzle(progress_, *puzzle_, false);
            SaveProgress();
        }
        failed_ = true;
        Verdict->setText(Sentences({JudgeText(v.Said), tr("Try another line, or Show Me.")}));
        UpdateStats();
        return;
    }
    Play(line);
    ++done_;
    QString words = JudgeText(v.Said);
    const bool over = DrawnLineCount(s) >= LineCount(s);
    // Done when enough right lines are drawn or the board is full, whichever comes first. The
    // verdict is set before Finish, which appends to the text it finds there.
    if (over || done_ >= needed_) {
        Verdict->setText(words);
        Finish(true);
        return;
    }
    // The turn may stay with the learner after a line; then there is nothing to answer.
    if (s.CurrentPlayer != learner_) {
        ReplyAsComputer();
        words = Sentences({words, tr("The computer answered with its best line.")});
    }
    // The reply may have drawn the last line, and then no move is left to ask for.
    if (DrawnLineCount(s) >= LineCount(s)) {
        Verdict->setText(words);
        Finish(true);
        return;
    }
    Verdict->setText(Sentences({words, tr("Your move again.")}));
}

// Plays the first of the best lines until the turn is back with the learner or the board is full.
// It is a loop because the computer can keep the turn after a line.
void frmLearn::ReplyAsComputer()
{
    GameState& s = position_.State;
    while (s.CurrentPlayer != learner_ && DrawnLineCount(s) < LineCount(s)) {
        const std::optional<Judgement> j = JudgePosition(s);
        if (!j)
            return;
        Play(j->RightLines().front());
    }
}

// Ends the attempt. Only a solution without a wrong line or Show Me is recorded as solved; a
// failed puzzle was already recorded when it failed.
void frmLearn::Finish(bool solved)
{
    finished_ = true;
    const bool clean = solved && !failed_;
    if (source_ == Source::Puzzle && puzzle_ && clean)
        RecordPuzzle(progress_, *puzzle_, true);
    if (source_ == Source::Mistake && clean && mistake_ >= 0
        && mistake_ < static_cast<int>(progress_.Mistakes.size())) {
        progress_.Mistakes[static_cast<std::size_t>(mistake_)].Solved = true;
        // Refilled to show the tick. That clears the selection, so the row is set again, with
        // signals blocked.
        FillMistakeList();
        const QSignalBlocker block(MistakeList);
        MistakeList->setCurrentRow(mistake_);
    }
    if (source_ != Source::Lesson)
        SaveProgress();
    Verdict->setText(Sentences({Verdict->text(), clean ? tr("Solved!") : tr("Done, though not at the first try.")}));
    UpdateStats();
}

void frmLearn::TryAgain()
{
    const int moves = needed_;
    const GameState s = start_;
    const std::array<std::int8_t, 121> owners = startOwners_;
    // Start clears failed_, so it is saved first and put back afterwards.
    const bool failed = failed_;
    Start(s, owners, moves);
    // A retry is practice: the first try already counted.
    failed_ = failed;
}

// Plays a best solution from the start position, not from where the learner stands. Using it on an
// unfinished puzzle counts as a failure, unless a wrong line already did.
void frmLearn::ShowMe()
{
    if (start_.GridSize < 2)
        return;
    if (!failed_ && !finished_ && source_ == Source::Puzzle && puzzle_) {
        RecordPuzzle(progress_, *puzzle_, false);
        SaveProgress();
    }
    TryAgain();
    // These two come after TryAgain, which restores the old failed_ and, through Start, clears
    // showing_.
    failed_ = true;
    showing_ = true;
    Verdict->setText(tr("A best line, move by move:"));
    showTimer_.start();
}

// One timer tick: plays one best line for whichever side is to move, or ends the show. The end is
// noticed one tick after the last line. finished_ then blocks drawing until Try Again.
void frmLearn::ShowMeStep()
{
    GameState& s = position_.State;
    if (done_ >= needed_ || DrawnLineCount(s) >= LineCount(s)) {
        showTimer_.stop();
        showing_ = false;
        finished_ = true;
        Verdict->setText(Sentences({Verdict->text(), tr("Try Again to play it yourself.")}));
        UpdateStats();
        return;
    }
    const std::optional<Judgement> j = JudgePosition(s);
    if (!j) {
        showTimer_.stop();
        showing_ = false;
        return;
    }
    const LineRef line = j->RightLines().front();
    // Both this and the reason are taken before Play, which can pass the turn and changes the
    // position they speak of.
    const bool learners = s.CurrentPlayer == learner_;
    const Reason why = ReasonFor(s, *j, line);
    Play(line);
    if (learners) {
        // Only the learner's lines count towards needed_ and are explained. With needed_ at 2, the
        // computer's lines in between take ticks of their own.
        ++done_;
        // The line in words, not the engine's notation; the board shows it
        // as the newest line while the words are read.
        const QString step = tr("Draw %1.").arg(JudgeText(LinePhrase(s.GridSize, line)));
        Verdict->setText(Sentences({Verdict->text(), step, JudgeText(why.Said)}));
    }
}

// Runs the rest of the show at once, without waiting for the timer. It ends because each step
// either draws a line or clears showing_.
void frmLearn::FinishShowMe()
{
    while (showing_)
        ShowMeStep();
}

// Goes to the next exercise, then to the next lesson, and from the last lesson to Puzzles.
void frmLearn::Next()
{
    switch (source_) {
    case Source::Lesson: {
        const Lesson& l = Lessons()[static_cast<std::size_t>(lesson_)];
        if (exercise_ + 1 < static_cast<int>(l.Exercises.size()))
            StartLessonExercise(lesson_, exercise_ + 1);
        else
            OpenTopic(lesson_ + 1 < PuzzlesRow() ? lesson_ + 1 : PuzzlesRow());
        break;
    }
    case Source::Puzzle:
        StartPuzzle();
        break;
    case Source::Mistake:
        // Wraps around: with 3 mistakes, index 2 is followed by 0.
        if (!progress_.Mistakes.empty())
            StartMistake((mistake_ + 1) % static_cast<int>(progress_.Mistakes.size()));
        break;
    case Source::None:
        break;
    }
    UpdateStats();
}

// Saves a position and opens it for practice. One with the same size and lines is not added twice;
// the entry already there is used, with its solved mark.
void frmLearn::AddMistake(const SavedMistake& mistake)
{
    int index = -1;
    for (std::size_t i = 0; i < progress_.Mistakes.size(); ++i)
        if (progress_.Mistakes[i].Size == mistake.Size && progress_.Mistakes[i].Played == mistake.Played)
            index = static_cast<int>(i);
    if (index < 0) {
        progress_.Mistakes.push_back(mistake);
        index = static_cast<int>(progress_.Mistakes.size()) - 1;
        SaveProgress();
    }
    // Must come first: it sets the source and fills the list. It also starts a mistake of its own
    // choice, which the next call replaces with the wanted one.
    OpenTopic(MistakesRow());
    StartMistake(index);
}

// Refreshes the figures and the two buttons. Unlike Start, it enables them by the start position
// and not by finished_, so a finished exercise can be tried or shown again.
void frmLearn::UpdateStats()
{
    int solved = 0, failed = 0;
    for (const auto& [id, ok] : progress_.Puzzles)
        (ok ? solved : failed) += 1;
    Stats->setText(tr("Puzzle rating %1 \u00b7 streak %2 \u00b7 solved %3 \u00b7 failed %4 of %5")
                       .arg(progress_.Rating)
                       .arg(progress_.Streak)
                       .arg(solved)
                       .arg(failed)
                       .arg(puzzles_.Puzzles.size()));
    TryAgainButton->setEnabled(start_.GridSize >= 2 && !showing_);
    ShowMeButton->setEnabled(start_.GridSize >= 2 && !showing_);
}

// A failed write is reported only as a tooltip on the figures. The progress stays in memory, and
// the next save passes it whole again.
void frmLearn::SaveProgress()
{
    if (!SaveLearnProgress(progressFile_, progress_))
        Stats->setToolTip(tr("The progress file could not be written."));
}

void frmLearn::SetLook(const BoardLook& look)
{
    Board->SetLook(look);
}
