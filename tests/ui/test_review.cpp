// The review window: its board is the play field's picture of the same
// position at every move checked, the keys step, stepping cancels the
// analysis running and the one that arrives belongs to the position on
// show, the plot fills in and marks the fixture game's mistake, a click on
// it goes to that move, and Play On From Here starts the game from the
// position on show.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include "game/gamelog.h"
#include "game/lifecycle.h"
#include "game/review.h"
#include "support/boardlines.h"
#include "support/fixture.h"
#include "ui/frmmain.h"
#include "ui/frmlearn.h"
#include "ui/frmreview.h"
#include "ui/playfield.h"
#include "ui/reviewboard.h"
#include "ui/reviewplot.h"

using namespace tessary;

namespace {
// A shared-mouse game on 6 x 6, first free line each turn, with the play
// field's picture after every line.
std::vector<QImage> PlaySharedGame(AppFixture& f)
{
    f.State().PlayMode = SharedMouse;
    SetGridSize(f.State(), 0);
    f.Sys.PromptAnswers = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    NewGame(*f.A);
    std::vector<QImage> pictures{f.Main().PlayField->Image().copy()};
    while (f.Main().mnuGameAbort->isEnabled()) {
        const LineRef line = *FirstFreeLine(f.State());
        f.PressLine(line.Horizontal, line.C, line.R);
        pictures.push_back(f.Main().PlayField->Image().copy());
    }
    return pictures;
}

// The 3 x 3 game of the analysis tests: one mistake of player 2's.
GameRecord FixtureGame()
{
    GameRecord g;
    g.GridSize = 3;
    g.Names = {"Ann", "Bob"};
    g.Lines = {{true, 1, 1}, {true, 2, 1}, {false, 1, 1}, {false, 3, 1}, {true, 1, 3}, {true, 2, 3},
               {false, 1, 2}, {false, 3, 2}, {true, 1, 2}, {false, 2, 1}, {true, 2, 2}, {false, 2, 2}};
    return g;
}
}  // namespace

class TestReview : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary")).clear(); }

    void boardIsThePlayFieldsPicture()
    {
        AppFixture f;
        const std::vector<QImage> pictures = PlaySharedGame(f);
        QVERIFY(f.Main().mnuGameReview->isEnabled());
        f.Main().mnuGameReview->trigger();
        QVERIFY(f.A->Review);
        frmReview& review = *f.A->Review;
        QCOMPARE(review.MoveCount(), 60);
        QCOMPARE(review.Move(), 60);
        for (int move : {60, 0, 1, 7, 23, 41, 59}) {
            review.GoTo(move);
            const QImage board = review.Board->BoardImage().convertToFormat(QImage::Format_RGB32);
            const QImage field = pictures[static_cast<std::size_t>(move)].convertToFormat(QImage::Format_RGB32);
            QCOMPARE(board.size(), field.size());
            QVERIFY2(board == field, qPrintable(QStringLiteral("move %1 differs").arg(move)));
            QCOMPARE(review.Slider->value(), move);
            QCOMPARE(review.MoveList->currentRow(), move);
        }
        // The move list names who drew what and what it took.
        QCOMPARE(review.MoveList->item(0)->text(), QStringLiteral("Start"));
        QCOMPARE(review.MoveList->item(1)->text(), QStringLiteral("1. Ann: h 1 1"));
        QCOMPARE(review.MoveList->item(2)->text(), QStringLiteral("2. Bob: h 1 2"));
        bool takes = false;
        for (int i = 1; i < review.MoveList->count(); ++i)
            takes = takes || review.MoveList->item(i)->text().contains(QStringLiteral(", takes "));
        QVERIFY(takes);
    }

    void keysStep()
    {
        AppFixture f;
        PlaySharedGame(f);
        ReviewFinishedGame(*f.A);
        frmReview& review = *f.A->Review;
        review.SetAnalysisBudgetMs(1);
        QVERIFY(QTest::qWaitForWindowActive(&review));
        QTest::keyClick(&review, Qt::Key_Home);
        QCOMPARE(review.Move(), 0);
        QTest::keyClick(&review, Qt::Key_Left);
        QCOMPARE(review.Move(), 0);
        QTest::keyClick(&review, Qt::Key_Right);
        QTest::keyClick(&review, Qt::Key_Right);
        QCOMPARE(review.Move(), 2);
        QTest::keyClick(&review, Qt::Key_End);
        QCOMPARE(review.Move(), 60);
        QTest::keyClick(&review, Qt::Key_Right);
        QCOMPARE(review.Move(), 60);
        QTest::keyClick(&review, Qt::Key_Left);
        QCOMPARE(review.Move(), 59);
        // The slider steps too.
        review.Slider->setValue(12);
        QCOMPARE(review.Move(), 12);
    }

    void steppingCancelsTheAnalysis()
    {
        AppFixture f;
        PlaySharedGame(f);
        ReviewFinishedGame(*f.A);
        frmReview& review = *f.A->Review;
        review.SetAnalysisBudgetMs(600000);
        review.GoTo(2);
        QVERIFY(review.IsThinking());
        QVERIFY(review.StatusLabel->text().contains(QStringLiteral("thinking")));
        const auto running = review.AnalysisCancelFlag();
        QVERIFY(running && !running->load());
        review.GoTo(3);
        QVERIFY(running->load());
        const auto next = review.AnalysisCancelFlag();
        QVERIFY(next && !next->load());
        QVERIFY(!review.ShownAnalysis());

        // Near the end the analysis arrives, exact, for the position on show.
        review.SetAnalysisBudgetMs(5000);
        review.GoTo(57);
        QVERIFY(next->load());
        QTRY_VERIFY_WITH_TIMEOUT(!review.IsThinking(), 30000);
        const std::optional<PositionAnalysis>& shown = review.ShownAnalysis();
        QVERIFY(shown && shown->Exact);
        const std::optional<PositionAnalysis> expected = AnalysePosition(PositionAfter(review.Game(), 57), {});
        QCOMPARE(shown->Lines.size(), std::size_t{3});
        for (std::size_t i = 0; i < 3; ++i) {
            QVERIFY(shown->Lines[i].Line == expected->Lines[i].Line);
            QCOMPARE(shown->Lines[i].Value, expected->Lines[i].Value);
        }
        QVERIFY(review.StatusLabel->text().contains(QStringLiteral("exact values")));
        // At the end there is nothing to think about.
        review.GoTo(60);
        QVERIFY(!review.IsThinking());
        QVERIFY(review.StatusLabel->text().contains(QStringLiteral("the game is over")));
    }

    void plotMarksTheMistakeAndGoesThere()
    {
        AppFixture f;
        ShowReview(*f.A, FixtureGame());
        frmReview& review = *f.A->Review;
        review.resize(800, 560);
        review.show();
        QVERIFY(QTest::qWaitForWindowExposed(&review));
        QTRY_VERIFY_WITH_TIMEOUT(review.PlotComplete(), 30000);
        int mistakes = 0;
        for (const auto& point : review.Points()) {
            QVERIFY(point && point->Exact);
            mistakes += point->Mistake ? 1 : 0;
        }
        QVERIFY(mistakes >= 1);
        bool listed = false;
        for (int i = 1; i < review.MoveList->count(); ++i)
            if (review.Points()[static_cast<std::size_t>(i)]->Mistake)
                listed = review.MoveList->item(i)->text().contains(QStringLiteral("mistake"));
        QVERIFY(listed);
        QCOMPARE(review.Points().back()->Margin, 0 + PositionAfter(FixtureGame(), 12).Scores[0]
                                                     - PositionAfter(FixtureGame(), 12).Scores[1]);

        QTest::mouseClick(review.Plot, Qt::LeftButton, {}, QPoint(int(review.Plot->XOf(5)), review.Plot->height() / 2));
        QCOMPARE(review.Move(), 5);
        QCOMPARE(review.Plot->Current(), 5);
        // A 3 x 3 board is not one of the game's own: no playing on.
        QVERIFY(!review.PlayOnButton->isEnabled());
    }

    // A move marked as a mistake offers its position as an exercise; the
    // moves that are not mistakes do not.
    void practisesAMistake()
    {
        AppFixture f;
        ShowReview(*f.A, FixtureGame());
        frmReview& review = *f.A->Review;
        review.show();
        QTRY_VERIFY_WITH_TIMEOUT(review.PlotComplete(), 30000);
        int mistake = -1;
        for (int k = 1; k <= review.MoveCount(); ++k) {
            review.GoTo(k);
            const bool marked = review.Points()[static_cast<std::size_t>(k)]->Mistake;
            QCOMPARE(review.PractiseButton->isEnabled(), marked);
            if (marked && mistake < 0)
                mistake = k;
        }
        QVERIFY(mistake > 0);
        review.GoTo(mistake);
        review.PractiseButton->click();
        QVERIFY(f.A->Learn && f.A->Learn->isVisible());
        frmLearn& learn = *f.A->Learn;
        QCOMPARE(learn.Progress().Mistakes.size(), std::size_t{1});
        // The position before the mistake, its mover to play.
        const GameState before = PositionAfter(FixtureGame(), static_cast<std::size_t>(mistake - 1));
        QCOMPARE(DrawnLineCount(learn.Position()), DrawnLineCount(before));
        QCOMPARE(learn.Position().CurrentPlayer, before.CurrentPlayer);
        // The mistake itself is judged wrong there.
        learn.DrawLine(FixtureGame().Lines[static_cast<std::size_t>(mistake - 1)]);
        QVERIFY(learn.Verdict->text().startsWith(QStringLiteral("Not the best")));
    }

    void playOnFromHere()
    {
        AppFixture f;
        const std::vector<QImage> pictures = PlaySharedGame(f);
        ReviewFinishedGame(*f.A);
        frmReview& review = *f.A->Review;
        review.SetAnalysisBudgetMs(1);
        review.GoTo(30);
        QVERIFY(review.PlayOnButton->isEnabled());
        review.PlayOnMode->setCurrentIndex(0);
        f.Sys.PromptAnswers = {QStringLiteral("Cy"), QStringLiteral("Di")};
        QTest::mouseClick(review.PlayOnButton, Qt::LeftButton);
        QCOMPARE(DrawnLineCount(f.State()), 30);
        QVERIFY(f.Main().mnuGameAbort->isEnabled());
        // The play field shows the position as the review did.
        QVERIFY(f.Main().PlayField->Image().convertToFormat(QImage::Format_RGB32)
                == pictures[30].convertToFormat(QImage::Format_RGB32));
        // A game runs now: no second one from here.
        QVERIFY(!review.PlayOnButton->isEnabled());
        AbortGame(*f.A, QString());
        QVERIFY(review.PlayOnButton->isEnabled());
    }

    // "Against the computer" names the level a game from here would play.
    void playOnNamesTheLevel()
    {
        AppFixture f;
        PlaySharedGame(f);
        ReviewFinishedGame(*f.A);
        frmReview& review = *f.A->Review;
        review.SetAnalysisBudgetMs(1);
        review.GoTo(1);
        QCOMPARE(review.PlayOnMode->itemText(1), QStringLiteral("Against the computer (Standard)"));
        f.Main().mnuGameComputerExpert->trigger();
        review.GoTo(2);
        QCOMPARE(review.PlayOnMode->itemText(1), QStringLiteral("Against the computer (Expert)"));
        f.Main().mnuGameComputerMatch->trigger();
        review.GoTo(3);
        QCOMPARE(review.PlayOnMode->itemText(1), QStringLiteral("Against the computer (Match My Strength)"));
    }
};

QTEST_MAIN(TestReview)
#include "test_review.moc"
