// The boards as a screen reader meets them (lines and boxes as accessible
// children, their names, the focused line, drawing by action, the events
// as things change: those are heard only through a real bridge, in
// tests/atspi), the look for players who cannot rely on colour, and
// an accessible name on every control of every window.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "engine/board.h"
#include "game/learning.h"
#include "game/lifecycle.h"
#include "game/look.h"
#include "game/spoken.h"
#include "support/fixture.h"
#include "ui/boardaccess.h"
#include "ui/frmabout.h"
#include "ui/frminput.h"
#include "ui/frmlearn.h"
#include "ui/frmoptions.h"
#include "ui/frmreview.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
void StartShared(AppFixture& f)
{
    f.State().PlayMode = SharedMouse;
    SetGridSize(f.State(), 0);
    f.Sys.PromptAnswers = {QString("Ann"), QString("Bob")};
    NewGame(*f.A);
}

QAccessibleInterface* Field(AppFixture& f)
{
    return QAccessible::queryAccessibleInterface(f.Main().PlayField);
}

QAccessibleInterface* LineItem(QAccessibleInterface* board, int gridSize, const LineRef& line)
{
    return board->child(LineItemIndex(gridSize, line));
}

void Draw(QAccessibleInterface* item)
{
    QVERIFY(item->actionInterface());
    QCOMPARE(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Pixels of `colour` inside box (c, r) of the play field's picture.
int ColourInBox(AppFixture& f, int c, int r, const QColor& colour)
{
    const int sp = f.State().DotSpacing;
    int count = 0;
    for (int y = r * sp + 5; y < (r + 1) * sp - 5; ++y)
        for (int x = c * sp + 5; x < (c + 1) * sp - 5; ++x)
            count += f.Main().PlayField->PixelAt(x, y) == colour;
    return count;
}

// Every control a person can reach by Tab or act on, with no name: the
// path of each, for the failure message.
QStringList Unnamed(QAccessibleInterface* iface, const QString& path = {})
{
    static const QList<QAccessible::Role> Controls{
        QAccessible::Button,  QAccessible::CheckBox,  QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::List, QAccessible::Slider,    QAccessible::SpinBox,
        QAccessible::PageTab, QAccessible::Table,     QAccessible::Tree,        QAccessible::ButtonMenu};
    QStringList found;
    if (!iface || iface->state().invisible)
        return found;
    const QString here = path + QLatin1Char('/') + (iface->object() ? iface->object()->objectName() : QString())
                         + QLatin1Char(':') + QString::number(iface->role());
    if (Controls.contains(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        found << here;
    // The boards' items are named by the board; their own test reads them.
    if (iface->object() && dynamic_cast<SpeakingBoard*>(iface->object()))
        return found;
    for (int k = 0; k < iface->childCount(); ++k)
        found << Unnamed(iface->child(k), here);
    return found;
}
}  // namespace

class TestBoardAccess : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary")).clear();
    }

    // Lines row by row, then boxes; each line's index found back.
    void itemsInReadingOrder_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {2, 6, 8, 12})
            QTest::addRow("%d dots", n) << n;
    }
    void itemsInReadingOrder()
    {
        QFETCH(int, n);
        const std::vector<BoardItem> items = BoardItems(n);
        QCOMPARE(static_cast<int>(items.size()), 2 * n * (n - 1) + (n - 1) * (n - 1));
        for (std::size_t k = 0; k < items.size(); ++k)
            if (items[k].What == BoardItem::Line)
                QCOMPARE(LineItemIndex(n, items[k].L), static_cast<int>(k));
        QCOMPARE(items[static_cast<std::size_t>(n - 1)].L, (LineRef{false, 1, 1}));
        for (const LineRef& off : {LineRef{true, n, 1}, LineRef{false, 1, n}, LineRef{true, 0, 1}, LineRef{false, 1, 0}})
            QCOMPARE(LineItemIndex(n, off), -1);
        QVERIFY(BoardItems(1).empty());
        QVERIFY(BoardItems(MaxGridSize + 1).size() == BoardItems(MaxGridSize).size());
    }

    // Drawing through the action is a press: turns pass, boxes are taken,
    // and every change is told.
    void linesDrawnByTheirAction()
    {
        AppFixture f;
        QCOMPARE(Field(f)->childCount(), 0);  // no board before a game
        StartShared(f);
        QAccessibleInterface* field = Field(f);
        QCOMPARE(field->childCount(), 60 + 25);
        QAccessibleInterface* first = LineItem(field, 6, {true, 1, 1});
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("line from dot (1, 1) to dot (2, 1), free"));
        QCOMPARE(first->role(), QAccessible::Button);
        Draw(first);
        QVERIFY(f.State().HorizontalLines(1, 1));
        QCOMPARE(f.Status(), QStringLiteral("Bob's Turn"));
        QCOMPARE(first->text(QAccessible::Name),
                 QStringLiteral("line from dot (1, 1) to dot (2, 1), drawn by Ann, newest"));
        QVERIFY(first->actionInterface()->actionNames().isEmpty());
        QVERIFY(first->state().disabled);

        Draw(LineItem(field, 6, {false, 1, 1}));
        Draw(LineItem(field, 6, {true, 1, 2}));
        Draw(LineItem(field, 6, {false, 2, 1}));  // Bob closes box (1, 1)
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("line from dot (1, 1) to dot (2, 1), drawn by Ann"));
        const int box = static_cast<int>(BoardItems(6).size()) - 25;
        QCOMPARE(field->child(box)->text(QAccessible::Name), QStringLiteral("box at dot (1, 1), taken by Bob"));
        QCOMPARE(field->child(box + 1)->text(QAccessible::Name), QStringLiteral("box at dot (1, 2), free"));
        QCOMPARE(f.Main().PlayerScores[1]->accessibleDescription(), QStringLiteral("Bob, 1 box"));
        QCOMPARE(f.Main().PlayerScores[0]->accessibleDescription(), QStringLiteral("Ann, 0 boxes"));
        QCOMPARE(f.Main().PlayerNames[1]->accessibleDescription(), QStringLiteral("Bob"));
        // The status line's name is its text.
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(f.Main().findChild<QLabel*>("StatusText"));
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Bob's Turn"));

        // A drawn line's action is gone; a refused draw changes nothing.
        const int drawn = DrawnLineCount(f.State());
        first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(DrawnLineCount(f.State()), drawn);
        QVERIFY(f.Sys.Boxes.empty());
    }

    // Against the computer: the lines have no action while it moves or
    // once the game is over.
    void noActionWhenNotYourTurn()
    {
        AppFixture f;
        f.StartVsComputer();
        LeaveOneLine(f.State());
        QAccessibleInterface* last = LineItem(Field(f), 6, {false, 6, 5});
        QVERIFY(!last->actionInterface()->actionNames().isEmpty());
        f.Main().PlayField->SetInputEnabled(false);
        QVERIFY(last->actionInterface()->actionNames().isEmpty());
        last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!f.State().VerticalLines(6, 5));
    }

    // The cursor's line is the focused child, and each step is told.
    void focusFollowsTheCursor()
    {
        AppFixture f;
        f.Main().show();
        QVERIFY(QTest::qWaitForWindowActive(&f.Main()));
        StartShared(f);
        QVERIFY(f.Main().PlayField->hasFocus());
        QAccessibleInterface* field = Field(f);
        QCOMPARE(field->focusChild()->text(QAccessible::Name), QStringLiteral("line from dot (1, 1) to dot (2, 1), free"));
        QTest::keyClick(f.Main().PlayField, Qt::Key_Right);
        QCOMPARE(field->focusChild()->text(QAccessible::Name), QStringLiteral("line from dot (2, 1) to dot (3, 1), free"));
        QTest::keyClick(f.Main().PlayField, Qt::Key_Down);
        QCOMPARE(field->focusChild()->text(QAccessible::Name), QStringLiteral("line from dot (2, 2) to dot (2, 3), free"));
        QVERIFY(field->focusChild()->state().focused);
        // At the edge the cursor points back along the row.
        for (int k = 0; k < 6; ++k)
            QTest::keyClick(f.Main().PlayField, Qt::Key_Right);
        QCOMPARE(field->focusChild()->text(QAccessible::Name), QStringLiteral("line from dot (6, 2) to dot (6, 3), free"));
        // Shift+arrow draws the line that way, which is then the focused one.
        QTest::keyClick(f.Main().PlayField, Qt::Key_Down);
        QTest::keyClick(f.Main().PlayField, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(field->focusChild()->text(QAccessible::Name),
                 QStringLiteral("line from dot (5, 3) to dot (6, 3), drawn by Ann, newest"));
    }

    void reviewBoardIsReadOnly()
    {
        ReviewBoard board;
        board.resize(200, 200);
        board.show();
        ReviewPosition p;
        SetGridSize(p.State, 0);
        p.Owners.fill(-1);
        p.State.HorizontalLines(2, 1) = True;
        p.Newest = LineRef{true, 2, 1};
        board.SetNames({QStringLiteral("Ann"), QStringLiteral("Bob")});
        board.SetPosition(p);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&board);
        QCOMPARE(iface->childCount(), 85);
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("line from dot (2, 1) to dot (3, 1), drawn, newest"));
        for (int k : {0, 1, 30})
            QVERIFY(iface->child(k)->actionInterface()->actionNames().isEmpty());
        QVERIFY(iface->child(0)->state().readOnly);
        // Each item lies where it is drawn, inside the board.
        const QRect area = iface->child(0)->rect();
        QVERIFY(iface->rect().contains(area));
        QCOMPARE(iface->childAt(area.center().x(), area.center().y())->text(QAccessible::Name),
                 iface->child(0)->text(QAccessible::Name));
    }

    void lessonBoardDrawsLikeAClick()
    {
        LearnBoard board;
        ReviewPosition p;
        SetGridSize(p.State, 0);
        p.Owners.fill(-1);
        board.Show(p);
        QSignalSpy clicked(&board, &LearnBoard::LineClicked);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&board);
        Draw(iface->child(LineItemIndex(6, {false, 3, 2})));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0][0].value<LineRef>(), (LineRef{false, 3, 2}));
    }

    // The default look is the game's own, pixel for pixel; initials and
    // high contrast change the picture and are remembered.
    void lookForThoseWhoCannotRelyOnColour()
    {
        AppFixture f;
        StartShared(f);
        for (const LineRef& l : {LineRef{true, 1, 1}, LineRef{false, 1, 1}, LineRef{true, 1, 2}, LineRef{false, 2, 1}})
            f.PressLine(l.Horizontal, l.C, l.R);
        QVERIFY(f.State().BoxOwned(1, 1));
        const QImage own = f.Main().PlayField->Image().copy();
        QCOMPARE(ColourInBox(f, 1, 1, Qt::white), 0);

        SetBoardLook(*f.A, {true, false});
        QVERIFY(ColourInBox(f, 1, 1, Qt::white) > 0);  // Bob's "B" on his blue
        QVERIFY(f.Main().mnuGameAccessInitials->isChecked());
        QCOMPARE(f.Main().PlayField->PixelAt(3, 3), QColor(Qt::white));

        SetBoardLook(*f.A, {true, true});
        const int sp = f.State().DotSpacing;
        QCOMPARE(f.Main().PlayField->PixelAt(3, 3), QColor(Qt::black));   // the ground
        QCOMPARE(f.Main().PlayField->PixelAt(sp, sp), QColor(Qt::white)); // a dot
        QCOMPARE(f.Main().PlayField->PixelAt(sp + sp / 2, 2 * sp), QColor(Qt::white));  // a black line
        QCOMPARE(f.Main().PlayField->PixelAt(2 * sp, sp + sp / 2), QColor(255, 255, 0)); // the newest
        QCOMPARE(StoredBoardLook(), (BoardLook{true, true}));

        SetBoardLook(*f.A, {});
        QVERIFY(f.Main().PlayField->Image() == own);
        QCOMPARE(StoredBoardLook(), BoardLook{});
    }

    void everyControlHasAName()
    {
        AppFixture f;
        f.StartVsComputer();
        PlayVsComputerToTheEnd(f);
        f.Main().mnuGameReview->trigger();
        ShowLearnToPlay(*f.A);
        frmInput prompt(0, &f.Main());
        frmAbout about(*f.A, &f.Main());
        const QList<QWidget*> windows{&f.Main(), &f.A->Options(), f.A->Review.get(), f.A->Learn.get(), &prompt, &about};
        for (QWidget* window : windows) {
            QVERIFY(window);
            window->show();
            const QStringList unnamed = Unnamed(QAccessible::queryAccessibleInterface(window));
            QVERIFY2(unnamed.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + unnamed.join(", ")));
            window->hide();
        }
    }
};

QTEST_MAIN(TestBoardAccess)
#include "test_boardaccess.moc"
