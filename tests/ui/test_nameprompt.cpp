// The name prompt: captions, the 20-character limit, no ":", Enter is OK,
// Escape does nothing, the close box stores nothing.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/frminput.h"
#include "ui/textfit.h"

using tessary::TextWidthNeeded;
using tessary::TitleWidthNeeded;

// Drives the name prompt as a player would, with keys, pastes and the close box, and reads back
// its text and its Result(). Result() is empty until the prompt is accepted, and then carries the
// name with the index of the player it belongs to. The rule that turns a caption and a typed text
// into that pair is tested by itself through NameOnOK, with no window. Each test makes its own
// prompt, so none depends on another's input.
class TestNamePrompt : public QObject {
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        // The player index counts from 0 and the captions from 1, so index 0 is "Player 1".
        QTest::newRow("first") << 0 << "Enter a Name for Player 1" << "Player 1's Name:";
        QTest::newRow("second") << 1 << "Enter a Name for Player 2" << "Player 2's Name:";
    }
    void captions()
    {
        QFETCH(int, player);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        frmInput prompt(player, nullptr);
        QCOMPARE(prompt.windowTitle(), caption);
        QCOMPARE(prompt.lbPrompt->text(), label);
        QVERIFY(prompt.tbEntry->text().isEmpty());
        QVERIFY(prompt.OKButton->isDefault());
        // 215 x 61 as drawn, wider by what the label's text needs in this
        // machine's font, and then as wide as the title needs, the controls
        // moved right by half of that; the box keeps its place right of the
        // label.
        QCOMPARE(prompt.height(), 61);
        // Without a shift the label sits at x 8, so whatever exceeds 8 is the distance the
        // controls were moved. Example: a label of 88 puts the box at 96 and its end at 209, and a
        // margin of 6 makes 215; if the title needs 255, shift is 20 and OK sits at 92.
        const int shift = prompt.lbPrompt->x() - 8;
        QCOMPARE(prompt.lbPrompt->y(), 8);
        QCOMPARE(prompt.lbPrompt->width(), std::max(88, TextWidthNeeded(prompt.lbPrompt)));
        QCOMPARE(prompt.tbEntry->geometry(), QRect(prompt.lbPrompt->geometry().right() + 1, 8, 113, 19));
        QCOMPARE(prompt.OKButton->geometry(), QRect(72 + shift, 32, 57, 25));
        // QRect::right() is the last pixel inside, hence the + 1. Subtracting shift gives the
        // width the controls need before centring.
        const int controlsWidth = prompt.tbEntry->geometry().right() + 1 + 6 - shift;
        QCOMPARE(prompt.width(), std::max(controlsWidth, TitleWidthNeeded(&prompt)));
        // Integer division: of 41 spare pixels 20 go to the left and 21 stay on the right.
        QCOMPARE(shift, (prompt.width() - controlsWidth) / 2);
    }

    void storedName_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("stored");
        QTest::newRow("first, empty") << "Enter a Name for Player 1" << "" << 0 << "Player 1";
        QTest::newRow("second, empty") << "Enter a Name for Player 2" << "" << 1 << "Player 2";
        // Blanks count as a typed name and are not trimmed; only an empty text gets the default.
        QTest::newRow("blanks kept") << "Enter a Name for Player 1" << "   " << 0 << "   ";
        QTest::newRow("typed") << "Enter a Name for Player 2" << "Bob" << 1 << "Bob";
        // The target is found from the caption, with case counting: this one differs from player
        // 1's only in its capitals and is stored for player 2.
        QTest::newRow("other caption") << "enter a name for player 1" << "" << 1 << "Player 2";
    }
    void storedName()
    {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(int, target);
        QFETCH(QString, stored);
        const frmInput::Stored s = frmInput::NameOnOK(caption, typed);
        QCOMPARE(s.Target, target);
        QCOMPARE(s.Name, stored);
    }

    void typingLimitsAndColons()
    {
        frmInput prompt(0, nullptr);
        prompt.show();
        QTest::keyClicks(prompt.tbEntry, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(prompt.tbEntry->text(), QStringLiteral("abcdefghijklmnopqrst"));
        prompt.tbEntry->clear();
        QTest::keyClicks(prompt.tbEntry, QStringLiteral("Ann:x"));
        QCOMPARE(prompt.tbEntry->text(), QStringLiteral("Annx"));
    }

    void pastingKeepsFirstTwentyAndDropsColons()
    {
        frmInput prompt(0, nullptr);
        prompt.show();
        // These 28 characters allow either order of work. Cutting to 20 first and then dropping
        // colons leaves 18 letters, while dropping colons first leaves 20; both start with the 16
        // letters checked below.
        QGuiApplication::clipboard()->setText(QStringLiteral("A:b:cdefghijklmnopqrstuvwxyz"));
        prompt.tbEntry->setFocus();
        prompt.tbEntry->paste();
        const QString text = prompt.tbEntry->text();
        QVERIFY(!text.contains(QLatin1Char(':')));
        QVERIFY(text.size() <= 20);
        QVERIFY(text.startsWith(QStringLiteral("Abcdefghijklmnop")));
        QGuiApplication::clipboard()->setText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        prompt.tbEntry->clear();
        prompt.tbEntry->paste();
        QCOMPARE(prompt.tbEntry->text(), QStringLiteral("abcdefghijklmnopqrst"));
    }

    void enterIsOKAndEscapeDoesNothing()
    {
        frmInput prompt(1, nullptr);
        prompt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prompt));
        QTest::keyClicks(prompt.tbEntry, QStringLiteral("Bob"));
        // Escape rejects and hides an ordinary QDialog; here the prompt must stay open with
        // nothing stored.
        QTest::keyClick(prompt.tbEntry, Qt::Key_Escape);
        QVERIFY(prompt.isVisible());
        QVERIFY(!prompt.Result());
        // The key goes to the entry, not to the button, so this shows that Return typed in the box
        // accepts the prompt.
        QTest::keyClick(prompt.tbEntry, Qt::Key_Return);
        QVERIFY(!prompt.isVisible());
        QVERIFY(prompt.Result());
        QCOMPARE(prompt.Result()->Name, QStringLiteral("Bob"));
        QCOMPARE(prompt.Result()->Target, 1);
    }

    void closeBoxStoresNothing()
    {
        frmInput prompt(0, nullptr);
        prompt.show();
        QTest::keyClicks(prompt.tbEntry, QStringLiteral("Ann"));
        // Closing differs from OK with an empty box, which stores the default name: here even a
        // typed name is dropped.
        prompt.close();
        QVERIFY(!prompt.Result());
    }
};

QTEST_MAIN(TestNamePrompt)
#include "test_nameprompt.moc"
