// Undo and Redo in local games: every position comes back exactly (board
// picture, box fills, scores, turn, status line, newest line), Redo replays
// and a new line ends it, the computer's chain goes with the person's line,
// and the commands are off where nothing may be taken back. The records
// file sees none of it.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include "engine/board.h"
#include "game/drawing.h"
#include "game/history.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "support/boardlines.h"
#include "support/fixture.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
// What a user sees of a position.
struct Seen {
    QImage Board;
    QString Status;
    QString Score0, Score1;
    int Player;
    int LinesLeft;
};

Seen Look(AppFixture& f)
{
    return {f.Main().PlayField->Image(), f.Status(), f.Main().PlayerScores[0]->text(),
            f.Main().PlayerScores[1]->text(), f.State().CurrentPlayer, f.State().LinesLeft};
}

void ExpectSame(const Seen& got, const Seen& want)
{
    QCOMPARE(got.Status, want.Status);
    QCOMPARE(got.Score0, want.Score0);
    QCOMPARE(got.Score1, want.Score1);
    QCOMPARE(got.Player, want.Player);
    QCOMPARE(got.LinesLeft, want.LinesLeft);
    QVERIFY2(got.Board == want.Board, "the board picture differs");
}

void Start(AppFixture& f, int mode)
{
    f.State().PlayMode = static_cast<std::int16_t>(mode);
    SetGridSize(f.State(), 0);
    f.Sys.PromptAnswers = {QString("Ann"), QString("Bob")};
    NewGame(*f.A);
}

LineRef Parse(const QString& text)
{
    const QStringList p = text.split(' ');
    return {p[0] == "h", p[1].toInt(), p[2].toInt()};
}

QByteArray RecordsBytes(AppFixture& f)
{
    QFile file(f.A->WorkFile("scores.rec"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

bool UndoOn(AppFixture& f) { return f.Main().mnuGameUndo->isEnabled(); }
bool RedoOn(AppFixture& f) { return f.Main().mnuGameRedo->isEnabled(); }
}  // namespace

class TestUndo : public QObject {
    Q_OBJECT
private slots:
    // Lines by two people; undo all the way back and redo all the way
    // forward, comparing each position with what was seen when it was live.
    void sharedMouseWalksBackAndForth_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::newRow("first move") << "h 1 1";
        QTest::newRow("plain lines") << "h 1 1,v 3 3,h 5 6";
        // Bob closes box (1, 1) with the fourth line and moves again.
        QTest::newRow("box-closing line") << "h 1 1,h 1 2,v 1 1,v 2 1,h 4 4";
        // One line closing two boxes at once.
        QTest::newRow("two boxes at once") << "h 1 1,h 1 2,v 1 1,h 2 1,h 2 2,v 3 1,v 2 1";
    }
    void sharedMouseWalksBackAndForth()
    {
        QFETCH(QString, lines);
        AppFixture f;
        Start(f, SharedMouse);
        QVERIFY(!UndoOn(f) && !RedoOn(f));
        std::vector<Seen> seen{Look(f)};
        for (const QString& l : lines.split(',')) {
            const LineRef line = Parse(l);
            f.PressLine(line.Horizontal, line.C, line.R);
            seen.push_back(Look(f));
        }
        for (std::size_t k = seen.size() - 1; k-- > 0;) {
            QVERIFY(UndoOn(f));
            UndoMove(*f.A);
            ExpectSame(Look(f), seen[k]);
            QVERIFY(RedoOn(f));
        }
        QVERIFY(!UndoOn(f));
        for (std::size_t k = 1; k < seen.size(); ++k) {
            QVERIFY(RedoOn(f));
            RedoMove(*f.A);
            ExpectSame(Look(f), seen[k]);
        }
        QVERIFY(!RedoOn(f));
        QVERIFY(UndoOn(f));
    }

    void newLineClearsRedo()
    {
        AppFixture f;
        Start(f, SharedMouse);
        f.PressLine(true, 1, 1);
        f.PressLine(true, 2, 1);
        UndoMove(*f.A);
        QVERIFY(RedoOn(f));
        f.PressLine(false, 4, 4);
        QVERIFY(!RedoOn(f));
        RedoMove(*f.A);  // nothing to redo: nothing changes
        QVERIFY(f.State().VerticalLines(4, 4));
        QVERIFY(!f.State().HorizontalLines(2, 1));
        // Undo now goes back over the new line, then the first.
        UndoMove(*f.A);
        QVERIFY(!f.State().VerticalLines(4, 4));
        QVERIFY(f.State().HorizontalLines(1, 1));
        QCOMPARE(f.State().LinesLeft, std::int16_t(59));
    }

    // The person opens a chain of three boxes; the computer takes it and
    // draws one more line. Undo takes all of that back at once.
    void vsComputerUndoesTheComputersChain()
    {
        AppFixture f;
        Start(f, VsComputer);
        GameState& s = f.State();
        for (const char* l : {"h 1 1", "h 2 1", "h 3 1", "h 1 2", "h 2 2", "h 3 2"}) {
            LineFlag(s, Parse(l)) = True;
            --s.LinesLeft;
        }
        RedrawLines(*f.A);
        RefreshPlayField(*f.A);
        const Seen before = Look(f);

        f.Sys.RandomValues = {0.5};
        f.PressLine(false, 4, 1);
        QCOMPARE(f.Main().PlayerScores[1]->text(), QStringLiteral("3"));
        QCOMPARE(f.State().LinesLeft, std::int16_t(60 - 6 - 1 - 4));
        const Seen after = Look(f);
        QCOMPARE(after.Status, QStringLiteral("Ann's Turn"));

        QVERIFY(UndoOn(f));
        UndoMove(*f.A);
        ExpectSame(Look(f), before);
        QVERIFY(!UndoOn(f));
        RedoMove(*f.A);
        ExpectSame(Look(f), after);
    }

    // A box-closing line keeps the person's turn: Undo takes back only it,
    // not the computer's earlier lines.
    void vsComputerUndoesOnlyTheLineThatKeptTheTurn()
    {
        AppFixture f;
        Start(f, VsComputer);
        f.Sys.RandomValues = {0.0};
        f.PressLine(true, 5, 6);  // the computer answers with one line
        QCOMPARE(f.State().LinesLeft, std::int16_t(58));
        // Box (3, 3) one side short, as if the game had come to that.
        GameState& s = f.State();
        for (const char* l : {"h 3 3", "h 3 4", "v 3 3"}) {
            QVERIFY(!LineFlag(s, Parse(l)));
            LineFlag(s, Parse(l)) = True;
            --s.LinesLeft;
        }
        RedrawLines(*f.A);
        RefreshPlayField(*f.A);
        const Seen mid = Look(f);
        f.PressLine(false, 4, 3);  // Ann closes box (3, 3) and moves again
        QCOMPARE(f.Main().PlayerScores[0]->text(), QStringLiteral("1"));
        QCOMPARE(f.Status(), QStringLiteral("Ann's Turn"));
        UndoMove(*f.A);
        ExpectSame(Look(f), mid);
        // Once more: Ann's first line and the computer's answer.
        UndoMove(*f.A);
        QCOMPARE(f.State().LinesLeft, std::int16_t(60));
        QVERIFY(!UndoOn(f));
    }

    void commandsOffWhereNothingMayBeTakenBack()
    {
        AppFixture f;
        QVERIFY(!UndoOn(f) && !RedoOn(f));
        Start(f, SharedMouse);
        f.PressLine(true, 1, 1);
        QVERIFY(UndoOn(f));
        AbortGame(*f.A, QString());
        QVERIFY(!UndoOn(f) && !RedoOn(f));
        UndoMove(*f.A);  // refused
        QVERIFY(f.State().HorizontalLines(1, 1));

        // A name prompt closed on New: no game runs.
        f.Sys.PromptAnswers = {std::nullopt};
        NewGame(*f.A);
        QVERIFY(!UndoOn(f));
    }

    // The finished game is recorded once and cannot be taken back; undo and
    // redo before its end never touch the records file.
    void recordsUntouchedAndGameOverFinal()
    {
        AppFixture f;
        Start(f, SharedMouse);
        const QByteArray empty = RecordsBytes(f);
        for (int i = 0; i < 10; ++i) {
            const LineRef l = *FirstFreeLine(f.State());
            f.PressLine(l.Horizontal, l.C, l.R);
        }
        UndoMove(*f.A);
        UndoMove(*f.A);
        RedoMove(*f.A);
        QCOMPARE(RecordsBytes(f), empty);
        while (f.State().LinesLeft > 0) {
            const LineRef l = *FirstFreeLine(f.State());
            f.PressLine(l.Horizontal, l.C, l.R);
        }
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        const QByteArray recorded = RecordsBytes(f);
        QCOMPARE(recorded.size(), 68);
        QVERIFY(!UndoOn(f) && !RedoOn(f));
        UndoMove(*f.A);
        QCOMPARE(f.State().LinesLeft, std::int16_t(0));
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        QCOMPARE(RecordsBytes(f), recorded);
    }

    void menuItemsAndKeys()
    {
        AppFixture f;
        frmMain& m = f.Main();
        QCOMPARE(m.mnuGameUndo->text(), QStringLiteral("&Undo"));
        QCOMPARE(m.mnuGameRedo->text(), QStringLiteral("&Redo"));
        QVERIFY(m.mnuGame->actions().contains(m.mnuGameUndo));
        QCOMPARE(m.mnuGameUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(m.mnuGameRedo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        QVERIFY(m.mnuGameRedo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));

        m.show();
        QApplication::setActiveWindow(&m);
        QVERIFY(QTest::qWaitForWindowActive(&m));
        Start(f, SharedMouse);
        f.PressLine(true, 1, 1);
        QTest::keyClick(&m, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f.State().HorizontalLines(1, 1));
        QTest::keyClick(&m, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(f.State().HorizontalLines(1, 1));
        QTest::keyClick(&m, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&m, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(f.State().HorizontalLines(1, 1));
    }
};

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
