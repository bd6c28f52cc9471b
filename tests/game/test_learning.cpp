// Learn to Play as a learner meets it: the window from the Help menu, a
// lesson exercise judged line by line, Try Again and Show Me, puzzles near
// the rating and by theme with progress kept in its own file, a damaged
// progress file set aside, and a position from one's own game practised.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>

#include "ai/lessons.h"
#include "game/app.h"
#include "game/learning.h"
#include "support/fixture.h"
#include "ui/frmlearn.h"
#include "ui/frmmain.h"
#include "ui/helpviewer.h"

using namespace tessary;

namespace {
// A right line for the learner now, by the judge.
LineRef RightLine(const frmLearn& w)
{
    return JudgePosition(w.Position())->RightLines().front();
}

LineRef WrongLine(const frmLearn& w)
{
    const Judgement j = *JudgePosition(w.Position());
    for (const JudgedLine& l : j.Lines)
        if (l.Value < j.Best)
            return l.Line;
    return {};
}
}  // namespace

class TestLearning : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString File() const { return dir_.filePath(QStringLiteral("learning.json")); }

private slots:
    void init() { QFile::remove(File()); }

    void opensFromTheHelpMenu()
    {
        AppFixture f;
        QAction* learn = f.Main().mnuHelpLearn;
        QCOMPARE(learn->text(), QStringLiteral("&Learn to Play..."));
        learn->trigger();
        QVERIFY(f.A->Learn);
        QCOMPARE(f.A->Learn->windowTitle(), QStringLiteral("Learn to Play"));
        QVERIFY(f.A->Learn->isVisible());
        QCOMPARE(f.A->Learn->Topics->count(), static_cast<int>(Lessons().size()) + 2);
        QCOMPARE(f.A->Learn->Topics->item(f.A->Learn->PuzzlesRow())->text(), QStringLiteral("Puzzles"));
        QCOMPARE(f.A->Learn->Topics->item(f.A->Learn->MistakesRow())->text(), QStringLiteral("My Mistakes"));
        // The same window the second time.
        frmLearn* first = f.A->Learn.get();
        learn->trigger();
        QCOMPARE(f.A->Learn.get(), first);
    }

    // F1 in the window opens the help at its section.
    void f1OpensItsHelp()
    {
        AppFixture f;
        ShowLearnToPlay(*f.A);
        QShortcut* help = nullptr;
        for (QShortcut* s : f.A->Learn->findChildren<QShortcut*>())
            if (s->key() == QKeySequence(Qt::Key_F1))
                help = s;
        QVERIFY(help);
        emit help->activated();
        auto* viewer = f.Main().findChild<HelpViewer*>();
        QVERIFY(viewer && viewer->isVisible());
        int learn = -1;
        for (int i = 0; i < viewer->Sections().size(); ++i)
            if (viewer->Sections()[i].Anchor == QStringLiteral("learn"))
                learn = i;
        QVERIFY(learn >= 0);
        // Its heading at the top of the view.
        QTRY_VERIFY(std::abs(viewer->SectionRect(learn).top()) < 40);
    }

    // A wrong line is answered in words and not drawn; a right one is drawn
    // and solves; Try Again starts over.
    void judgesALessonExercise()
    {
        AppFixture f;
        frmLearn w(*f.A, File());
        w.OpenTopic(0);
        const GameState start = w.Position();
        w.DrawLine(WrongLine(w));
        QVERIFY(w.Verdict->text().startsWith(QStringLiteral("Not the best: this costs")));
        QCOMPARE(DrawnLineCount(w.Position()), DrawnLineCount(start));
        QVERIFY(!w.Finished());
        w.DrawLine(RightLine(w));
        QVERIFY(w.Finished());
        QVERIFY(!w.Solved());  // not at the first try
        w.TryAgain();
        QCOMPARE(DrawnLineCount(w.Position()), DrawnLineCount(start));
        QVERIFY(!w.Finished());
        // Every right line counts, not only one stored answer.
        const std::vector<LineRef> right = JudgePosition(start)->RightLines();
        for (const LineRef& line : right) {
            frmLearn fresh(*f.A, File());
            fresh.OpenTopic(0);
            fresh.DrawLine(line);
            QVERIFY(fresh.Solved());
        }
    }

    // An exercise of two moves: the learner's, then the next.
    void takesSeveralMoves()
    {
        AppFixture f;
        frmLearn w(*f.A, File());
        w.OpenTopic(3);  // declining: the second exercise takes two moves
        w.Next();
        QCOMPARE(Lessons()[3].Exercises[1].Moves, 2);
        w.DrawLine(RightLine(w));
        QVERIFY(!w.Finished());
        QVERIFY(w.Verdict->text().endsWith(QStringLiteral("Your move again.")));
        w.DrawLine(RightLine(w));
        QVERIFY(w.Solved());
    }

    void showMePlaysABestLine()
    {
        AppFixture f;
        frmLearn w(*f.A, File());
        w.OpenTopic(3);
        const GameState start = w.Position();
        const Judgement j = *JudgePosition(start);
        w.ShowMe();
        w.FinishShowMe();
        QVERIFY(w.Finished());
        QVERIFY(!w.Solved());
        QVERIFY(DrawnLineCount(w.Position()) > DrawnLineCount(start));
        // The line shown first is one of the best.
        bool foundRight = false;
        for (const LineRef& line : j.RightLines())
            if (LineFlag(w.Position(), line))
                foundRight = true;
        QVERIFY(foundRight);
    }

    // Puzzles near the rating; solving raises it and is kept in the file.
    void puzzlesKeepProgress()
    {
        AppFixture f;
        QString id;
        int rating = 0;
        {
            frmLearn w(*f.A, File());
            QVERIFY(w.LoadMessage().isEmpty());
            w.OpenTopic(w.PuzzlesRow());
            const Puzzle* p = w.CurrentPuzzle();
            QVERIFY(p);
            int nearest = 10000;
            for (const Puzzle& q : w.Puzzles())
                nearest = std::min(nearest, std::abs(q.Rating - LearnProgress::StartRating));
            QCOMPARE(std::abs(p->Rating - LearnProgress::StartRating), nearest);
            id = QString::fromStdString(p->Id);
            w.DrawLine(p->Solutions.back());
            QVERIFY(w.Solved());
            QCOMPARE(w.Progress().Streak, 1);
            rating = w.Progress().Rating;
            QVERIFY(rating > LearnProgress::StartRating);
            w.Next();
            QVERIFY(QString::fromStdString(w.CurrentPuzzle()->Id) != id);
            // A failed puzzle ends the streak and lowers the rating.
            w.DrawLine(WrongLine(w));
            QCOMPARE(w.Progress().Streak, 0);
            QVERIFY(w.Progress().Rating < rating);
            rating = w.Progress().Rating;
            // By theme on request.
            w.ThemeBox->setCurrentIndex(w.ThemeBox->findData(static_cast<int>(Idea::Decline)));
            emit w.ThemeBox->activated(w.ThemeBox->currentIndex());
            QCOMPARE(int(w.CurrentPuzzle()->Theme), int(Idea::Decline));
        }
        frmLearn again(*f.A, File());
        QVERIFY(again.LoadMessage().isEmpty());
        QCOMPARE(again.Progress().Rating, rating);
        QVERIFY(again.Progress().Puzzles.at(id));
        QCOMPARE(again.Progress().Puzzles.size(), std::size_t{2});
        QVERIFY(!QFile::exists(f.A->WorkFile("scores.rec")));
    }

    void damagedProgressIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("\x01\x02garbage{");
        QTest::newRow("wrong format") << QByteArray(R"({"format":7,"rating":1200,"streak":0})");
        QTest::newRow("rating out of range") << QByteArray(R"({"format":1,"rating":99999,"streak":0})");
        QTest::newRow("bad puzzle result") << QByteArray(R"({"format":1,"rating":1200,"streak":0,"puzzles":{"p1":"maybe"}})");
        QTest::newRow("mistake off the board")
            << QByteArray(R"({"format":1,"rating":1200,"streak":0,"mistakes":[{"size":4,"lines":"h 9 9"}]})");
    }
    void damagedProgressIsSetAside()
    {
        QFETCH(QByteArray, bytes);
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        AppFixture f;
        frmLearn w(*f.A, File());
        QVERIFY(w.LoadMessage().contains(QStringLiteral("could not be read")));
        QCOMPARE(w.Progress().Rating, LearnProgress::StartRating);
        QVERIFY(!QFile::exists(File()));
        QFile aside(File() + QStringLiteral(".damaged"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), bytes);
        QFile::remove(aside.fileName());
    }

    // The window tells the damage when it opens from the menu.
    void damageIsTold()
    {
        QFile file(LearnProgressFile());
        QDir().mkpath(QFileInfo(file).absolutePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nonsense");
        file.close();
        AppFixture f;
        ShowLearnToPlay(*f.A);
        QCOMPARE(f.Sys.Boxes.size(), std::size_t{1});
        QVERIFY(f.Sys.Boxes.front().Text.contains(QStringLiteral("set aside")));
        QFile::remove(LearnProgressFile() + QStringLiteral(".damaged"));
    }

    // A position from a kept game: saved once among My Mistakes, and solved.
    void practisesOwnMistakes()
    {
        AppFixture f;
        const Puzzle p = LoadPuzzles(ShippedPuzzleText()).Puzzles.front();
        GameRecord game;
        game.GridSize = p.Size;
        game.Names = {"Ann", "Bob"};
        game.Lines = p.Played;
        game.Lines.push_back(p.Solutions.front());
        QVERIFY(CanPractise(game, p.Played.size()));
        QVERIFY(!CanPractise(game, 0));  // too early to judge at once
        PractisePosition(*f.A, game, p.Played.size());
        PractisePosition(*f.A, game, p.Played.size());
        frmLearn& w = *f.A->Learn;
        QCOMPARE(w.Progress().Mistakes.size(), std::size_t{1});
        QCOMPARE(w.MistakeList->count(), 1);
        QVERIFY(w.Prompt->text().contains(QStringLiteral("Ann v Bob")));
        w.DrawLine(RightLine(w));
        QVERIFY(w.Solved());
        QVERIFY(w.Progress().Mistakes.front().Solved);
        QString message;
        QVERIFY(LoadLearnProgress(LearnProgressFile(), message).Mistakes.front().Solved);
    }

    // Next is offered only where it leads somewhere: on a lesson, and
    // among My Mistakes once there is another position to go to.
    void nextOnlyWithSomethingNext()
    {
        QFile::remove(LearnProgressFile());
        AppFixture f;
        ShowLearnToPlay(*f.A);
        frmLearn& w = *f.A->Learn;
        QVERIFY(w.NextButton->isEnabled());
        w.OpenTopic(w.MistakesRow());
        QVERIFY(!w.NextButton->isEnabled());
        const std::vector<Puzzle> puzzles = LoadPuzzles(ShippedPuzzleText()).Puzzles;
        for (std::size_t k = 0; k < 2; ++k) {
            const Puzzle& p = puzzles[k];
            GameRecord game;
            game.GridSize = p.Size;
            game.Names = {"Ann", "Bob"};
            game.Lines = p.Played;
            game.Lines.push_back(p.Solutions.front());
            PractisePosition(*f.A, game, p.Played.size());
            QCOMPARE(w.Progress().Mistakes.size(), k + 1);
            QCOMPARE(w.NextButton->isEnabled(), k == 1);
        }
        w.NextButton->click();
        QCOMPARE(w.MistakeList->currentRow(), 0);
        w.OpenTopic(0);
        QVERIFY(w.NextButton->isEnabled());
        QFile::remove(LearnProgressFile());
    }
};

QTEST_MAIN(TestLearning)
#include "test_learning.moc"
