// Windows used with the keyboard alone: the lessons' board played with the
// arrow keys (a wrong line answered, a right one drawn, the focused line
// told to assistive technology), and every control of Learn to Play, the
// review, Ratings and Play Online reached by Tab.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "game/learning.h"
#include "game/online.h"
#include "game/review.h"
#include "support/fixture.h"
#include "ui/boardaccess.h"
#include "ui/frmlearn.h"
#include "ui/frmmain.h"
#include "ui/frmonline.h"
#include "ui/frmratings.h"
#include "ui/frmreview.h"

using namespace tessary;

namespace {
void Arrow(QWidget* board, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(board, key, modifiers);
}

// Walks the cursor to the dot a line starts from (its left or top end) and
// draws it with Shift and the arrow along it.
void DrawByKeys(LearnBoard* board, const LineRef& line)
{
    for (int i = 0; i < MaxGridSize; ++i) {
        Arrow(board, Qt::Key_Left);
        Arrow(board, Qt::Key_Up);
    }
    for (int c = 1; c < line.C; ++c)
        Arrow(board, Qt::Key_Right);
    for (int r = 1; r < line.R; ++r)
        Arrow(board, Qt::Key_Down);
    QCOMPARE(board->Cursor(), (Dot{line.C, line.R}));
    Arrow(board, line.Horizontal ? Qt::Key_Right : Qt::Key_Down, Qt::ShiftModifier);
}

LineRef WrongLine(const GameState& s)
{
    const Judgement j = *JudgePosition(s);
    for (const JudgedLine& l : j.Lines)
        if (l.Value < j.Best)
            return l.Line;
    return {};
}

// A list's header is part of its list, not a control of its own.
bool IsControl(const QWidget* w)
{
    if (qobject_cast<const QHeaderView*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const LearnBoard*>(w);
}

QString Describe(const QWidget* w)
{
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             button ? button->text() : w->accessibleName());
}

// Every control the Tab key reaches, starting from the window's first.
QSet<QWidget*> ReachedByTab(QWidget* window)
{
    QSet<QWidget*> reached;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return reached;
    QWidget* first = window->nextInFocusChain();
    while (first != window && !(first->isVisible() && first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)))
        first = first->nextInFocusChain();
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 200; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (!now)
            break;
        reached.insert(now);
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return reached;
}
}  // namespace

class TestKeyboardReach : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // The first exercise with the keys alone: a wrong line is answered and
    // not drawn, a right one is drawn and ends it.
    void lessonBoardPlaysByKeys()
    {
        AppFixture f;
        frmLearn w(*f.A, dir_.filePath(QStringLiteral("learning.json")));
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.OpenTopic(0);
        w.Board->setFocus(Qt::TabFocusReason);
        QVERIFY(w.Board->hasFocus());
        const int before = DrawnLineCount(w.Position());

        const LineRef wrong = WrongLine(w.Position());
        DrawByKeys(w.Board, wrong);
        QVERIFY(w.Verdict->text().startsWith(QStringLiteral("Not the best")));
        QCOMPARE(DrawnLineCount(w.Position()), before);
        // The line the cursor points at is the focused one, as on the play
        // field, and its words say where the cursor is.
        QCOMPARE(w.Board->Spoken().Focus, std::optional<LineRef>(wrong));
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w.Board);
        QVERIFY(board && board->focusChild());
        QCOMPARE(board->focusChild(), board->child(LineItemIndex(w.Position().GridSize, wrong)));
        QVERIFY(w.Board->accessibleDescription().startsWith(
            QStringLiteral("dot (%1, %2); free lines:").arg(wrong.C).arg(wrong.R)));
        QVERIFY(!w.Finished());

        DrawByKeys(w.Board, JudgePosition(w.Position())->RightLines().front());
        QCOMPARE(DrawnLineCount(w.Position()), before + 1);
        QVERIFY(w.Finished());
        QVERIFY(!w.Solved());  // not at the first try
    }

    // The ring is painted while the board has the keyboard, and only then.
    void lessonBoardRingFollowsFocus()
    {
        AppFixture f;
        frmLearn w(*f.A, dir_.filePath(QStringLiteral("learning.json")));
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Topics->setFocus();
        const QImage without = w.Board->grab().toImage();
        w.Board->setFocus(Qt::TabFocusReason);
        const QImage with = w.Board->grab().toImage();
        QVERIFY(with != without);
        w.Topics->setFocus();
        QCOMPARE(w.Board->grab().toImage(), without);
    }

    // The review's step keys keep working while its Play On controls have
    // the keyboard; Up and Down still choose in the list of modes.
    void reviewKeysStepFromItsControls()
    {
        AppFixture f;
        GameRecord g;
        g.GridSize = 3;
        g.Names = {"Ann", "Bob"};
        g.Lines = {{true, 1, 1}, {true, 2, 1}, {false, 1, 1}};
        ShowReview(*f.A, g);
        frmReview& review = *f.A->Review;
        review.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&review));
        review.PlayOnMode->setFocus(Qt::TabFocusReason);
        QTest::keyClick(review.PlayOnMode, Qt::Key_Home);
        QCOMPARE(review.Move(), 0);
        QTest::keyClick(review.PlayOnMode, Qt::Key_Right);
        QCOMPARE(review.Move(), 1);
        const int mode = review.PlayOnMode->currentIndex();
        QTest::keyClick(review.PlayOnMode, mode == 0 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(review.PlayOnMode->currentIndex() != mode);
        review.PlayOnButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(review.PlayOnButton, Qt::Key_End);
        QCOMPARE(review.Move(), review.MoveCount());
    }

    void everyControlReachedByTab_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("learn to play") << QStringLiteral("learn");
        QTest::newRow("review") << QStringLiteral("review");
        QTest::newRow("ratings") << QStringLiteral("ratings");
        QTest::newRow("online, signing in") << QStringLiteral("signin");
        QTest::newRow("online, lobby") << QStringLiteral("lobby");
    }

    void everyControlReachedByTab()
    {
        QFETCH(QString, window);
        AppFixture f;
        QWidget* w = nullptr;
        // Controls left out on purpose: the review's keys (Home, Left,
        // Right, End) step through the moves whatever has the keyboard, so
        // its slider, step buttons and move list are for the mouse.
        QList<QWidget*> mouseOnly;
        if (window == QStringLiteral("learn")) {
            ShowLearnToPlay(*f.A);
            w = f.A->Learn.get();
        } else if (window == QStringLiteral("review")) {
            GameRecord g;
            g.GridSize = 3;
            g.Names = {"Ann", "Bob"};
            g.Lines = {{true, 1, 1}, {true, 2, 1}, {false, 1, 1}};
            ShowReview(*f.A, g);
            frmReview* review = f.A->Review.get();
            w = review;
            mouseOnly = {review->Slider, review->MoveList};
            for (QAbstractButton* b : review->findChildren<QAbstractButton*>())
                if (b->text().contains(QLatin1Char('<')) || b->text().contains(QLatin1Char('>')))
                    mouseOnly.push_back(b);
        } else if (window == QStringLiteral("ratings")) {
            f.Main().mnuGameComputerRatings->trigger();
            w = f.Main().findChild<frmRatings*>();
        } else {
            ShowOnlineWindow(*f.A);
            frmOnline* online = f.A->Online->Window.get();
            w = online;
            if (window == QStringLiteral("signin"))
                online->cmdAdvanced->click();
            else
                online->Pages->setCurrentIndex(1);
        }
        QVERIFY(w && w->isVisible());
        const QSet<QWidget*> reached = ReachedByTab(w);
        QVERIFY(!reached.isEmpty());
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!IsControl(c) || !c->isVisible() || !c->isEnabled() || mouseOnly.contains(c))
                continue;
            QVERIFY2(reached.contains(c), qPrintable(Describe(c)));
        }
    }
};

QTEST_MAIN(TestKeyboardReach)
#include "test_keyboard_reach.moc"
