// The overlay read back from what the play field paints (its grab), never
// from the board picture: the preview of the line a press would draw, the
// keyboard cursor's ring and the hint line, when each shows and goes, and
// the board picture left untouched by all three.
#include <QtTest>

#include "engine/board.h"
#include "game/history.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "support/boardlines.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
const QColor Grey = PlayField::PreviewColour;
const QColor Orange = PlayField::HintColour;
const QColor White(255, 255, 255);

QColor Shown(PlayField& field, int x, int y)
{
    return field.grab().toImage().pixelColor(x, y);
}

// A ring pixel of dot (c, r) on the 6 x 6 board: off both lines through
// the dot, inside the ring's stroke.
QColor RingPixel(PlayField& field, int c, int r)
{
    return Shown(field, c * 46 + 5, r * 46 - 5);
}

bool IsGrey(const QColor& c)
{
    return c.red() == c.green() && c.green() == c.blue() && c.red() >= 180 && c.red() < 250;
}

void MovePointer(PlayField& field, QPointF pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, field.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &move);
}

void LeaveField(PlayField& field)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&field, &leave);
}

void Start(AppFixture& f, int mode, std::initializer_list<std::optional<QString>> answers)
{
    f.State().PlayMode = static_cast<std::int16_t>(mode);
    SetGridSize(f.State(), 0);
    for (const auto& a : answers)
        f.Sys.PromptAnswers.push_back(a);
    NewGame(*f.A);
}

// The test platform, with a look at the play field during the computer's
// pause.
struct PausePeek : TestPlatform {
    std::function<void()> During;
    void Sleep(int ms) override
    {
        if (During)
            During();
        TestPlatform::Sleep(ms);
    }
};
}  // namespace

class TestOverlay : public QObject {
    Q_OBJECT
private slots:
    void previewFollowsThePointer()
    {
        AppFixture f;
        Start(f, SharedMouse, {QString("Ann"), QString("Bob")});
        PlayField& field = *f.Main().PlayField;
        const QImage board = field.Image();

        // Near the top of box (1, 1): its top line.
        MovePointer(field, {69, 50});
        QCOMPARE(Shown(field, 69, 46), Grey);
        QCOMPARE(Shown(field, 69, 92), White);
        // At the box's centre a press draws its bottom side, so that is shown.
        MovePointer(field, {69, 69});
        QCOMPARE(Shown(field, 69, 46), White);
        QCOMPARE(Shown(field, 69, 92), Grey);
        // Outside the grid: the edge line a press there would draw.
        MovePointer(field, {2, 2});
        QCOMPARE(Shown(field, 69, 46), Grey);
        // The dots under the line's ends stay black.
        QCOMPARE(Shown(field, 46, 46), QColor(0, 0, 0));
        QCOMPARE(Shown(field, 92, 46), QColor(0, 0, 0));
        QCOMPARE(field.Image(), board);

        // Gone once the pointer leaves the field.
        LeaveField(field);
        QCOMPARE(Shown(field, 69, 46), White);
    }

    void noPreviewForADrawnLine()
    {
        AppFixture f;
        Start(f, SharedMouse, {QString("Ann"), QString("Bob")});
        PlayField& field = *f.Main().PlayField;
        MovePointer(field, {69, 50});
        f.Press(69, 50);
        // The pointer still rests on the line just drawn: it shows green.
        QCOMPARE(Shown(field, 69, 46), QColor(0, 255, 0));
        QVERIFY(!field.Overlay().Preview);
        MovePointer(field, {50, 69});
        QCOMPARE(Shown(field, 46, 69), Grey);
    }

    void ringMarksTheCursorOnlyWhileTheFieldTakesInput()
    {
        AppFixture f;
        PlayField& field = *f.Main().PlayField;
        QVERIFY(!field.Overlay().Ring);
        Start(f, SharedMouse, {QString("Ann"), QString("Bob")});
        QVERIFY(IsGrey(RingPixel(field, 1, 1)));
        QCOMPARE(field.Image().pixelColor(51, 41), White);
        AbortGame(*f.A, QString());
        QCOMPARE(RingPixel(field, 1, 1), White);
        QVERIFY(!field.Overlay().Ring && !field.Overlay().Preview);
    }

    // Shown on the person's turn, gone while the computer thinks and draws.
    void previewAndRingGoOnTheComputersTurn()
    {
        PausePeek sys;
        QTemporaryDir dir;
        App app(sys, dir.path().toStdString());
        app.CreateMainWindow();
        PlayField& field = *app.MainWindow->PlayField;
        app.State.PlayMode = VsComputer;
        sys.PromptAnswers = {QStringLiteral("Ann")};
        NewGame(app);

        MovePointer(field, {150, 100});
        const QLineF preview = *field.Overlay().Preview;
        QVERIFY(IsGrey(RingPixel(field, 1, 1)));
        int pauses = 0;
        sys.During = [&] {
            ++pauses;
            QVERIFY(!field.Overlay().Preview && !field.Overlay().Ring);
            QCOMPARE(RingPixel(field, 1, 1), White);
        };
        sys.RandomValues = {0.99};
        app.State.MoveFromPeer = False;
        PlayMoveAt(app, 1, 0, 69, 50);
        QCOMPARE(pauses, 1);
        // Ann's turn again: the ring is back, and the preview too unless the
        // computer took the line under the pointer.
        QVERIFY(IsGrey(RingPixel(field, 1, 1)));
        const std::optional<PressResolution> under = ResolvePress(app.State, 150, 100);
        QCOMPARE(field.Overlay().Preview.has_value(), !LineFlag(app.State, under->Line));
        if (field.Overlay().Preview)
            QCOMPARE(*field.Overlay().Preview, preview);
    }

    void hintIsShownOverTheBoardOnly()
    {
        AppFixture f;
        Start(f, SharedMouse, {QString("Ann"), QString("Bob")});
        PlayField& field = *f.Main().PlayField;
        const QImage board = field.Image();
        ShowHint(*f.A, LineRef{false, 3, 2});
        const QImage shown = field.grab().toImage();
        // Dashed: orange and white alternate along the line x = 138, y 92..138.
        int orange = 0, white = 0;
        for (int y = 96; y <= 134; ++y) {
            orange += shown.pixelColor(138, y) == Orange;
            white += shown.pixelColor(138, y) == White;
        }
        QVERIFY2(orange >= 10 && white >= 5, qPrintable(QStringLiteral("%1 orange, %2 white").arg(orange).arg(white)));
        QCOMPARE(field.Image(), board);
        QCOMPARE(CountColour(field.Image(), Orange), 0);

        // A drawn line or one off the board is no hint.
        f.PressLine(true, 1, 1);
        ShowHint(*f.A, LineRef{true, 1, 1});
        QVERIFY(!field.Overlay().Hint);
        ShowHint(*f.A, LineRef{true, 6, 1});
        QVERIFY(!field.Overlay().Hint);
    }

    // Whatever shows the hint, these take it away.
    void hintIsCleared_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("a person's line") << "line";
        QTest::newRow("clear") << "clear";
        QTest::newRow("undo") << "undo";
        QTest::newRow("redo") << "redo";
        QTest::newRow("abort") << "abort";
        QTest::newRow("new") << "new";
        QTest::newRow("game over") << "end";
    }
    void hintIsCleared()
    {
        QFETCH(QString, event);
        AppFixture f;
        Start(f, SharedMouse, {QString("Ann"), QString("Bob")});
        PlayField& field = *f.Main().PlayField;
        f.PressLine(true, 1, 1);
        if (event == "redo")
            UndoMove(*f.A);
        if (event == "end") {
            // Every line but the last of the board.
            while (f.State().LinesLeft > 1) {
                const LineRef l = *FirstFreeLine(f.State());
                f.PressLine(l.Horizontal, l.C, l.R);
            }
        }
        const LineRef hint = *FirstFreeLine(f.State());
        ShowHint(*f.A, hint);
        QVERIFY(field.Overlay().Hint);
        QVERIFY(CountColour(field.grab().toImage(), Orange) > 0);

        if (event == "line" || event == "end")
            f.PressLine(hint.Horizontal, hint.C, hint.R);
        else if (event == "clear")
            ClearHint(*f.A);
        else if (event == "undo")
            UndoMove(*f.A);
        else if (event == "redo")
            RedoMove(*f.A);
        else if (event == "abort")
            AbortGame(*f.A, QString());
        else if (event == "new") {
            f.Sys.PromptAnswers = {QString("Cy"), QString("Di")};
            NewGame(*f.A);
        }
        if (event == "end")
            QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        QVERIFY(!field.Overlay().Hint);
        QCOMPARE(CountColour(field.grab().toImage(), Orange), 0);
    }

    void computersLineClearsTheHint()
    {
        PausePeek sys;
        QTemporaryDir dir;
        App app(sys, dir.path().toStdString());
        app.CreateMainWindow();
        app.State.PlayMode = VsComputer;
        sys.PromptAnswers = {QStringLiteral("Ann")};
        NewGame(app);
        bool shown = false;
        sys.During = [&] {
            ShowHint(app, *FirstFreeLine(app.State));
            shown = app.MainWindow->PlayField->Overlay().Hint.has_value();
        };
        app.State.MoveFromPeer = False;
        PlayMoveAt(app, 1, 0, 69, 50);
        QVERIFY(shown);
        QVERIFY(!app.MainWindow->PlayField->Overlay().Hint);
    }

    // The exact hook the Hint command needs: a person's turn in a local game.
    void localPersonsTurn()
    {
        AppFixture f;
        QVERIFY(!IsLocalPersonsTurn(*f.A));
        Start(f, VsComputer, {QString("Ann")});
        QVERIFY(IsLocalPersonsTurn(*f.A));
        AbortGame(*f.A, QString());
        QVERIFY(!IsLocalPersonsTurn(*f.A));
    }
};

QTEST_MAIN(TestOverlay)
#include "test_overlay.moc"
