// The teacher's judge and the shipped puzzles: every optimal line is
// accepted on a table of positions, wrong lines cost what the brute force
// says and name the idea they break, every shipped puzzle's solving lines
// are exactly its optimal lines, and every lesson exercise's right lines
// are the judge's.
#include <QtTest>

#include <set>

#include "ai/judge.h"
#include "ai/lessons.h"
#include "ai/puzzles.h"
#include "boards.h"
#include "bruteforce.h"

using namespace tessary;
using namespace tessary::test;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
std::set<std::string> Texts(const std::vector<LineRef>& lines)
{
    std::set<std::string> out;
    for (const LineRef& l : lines)
        out.insert(LineText(l));
    return out;
}

// Box (2,1) on offer with (3,1) behind it at the border; a chain of six
// boxes fills the two rows below.
std::vector<std::string> DeclineBoard()
{
    return {"+-+-+-+", "| |    ", "+-+-+-+", "      |", "+-+-+ +", "      |", "+-+-+-+"};
}

std::set<std::string> Split(const QString& list)
{
    std::set<std::string> out;
    for (const QString& s : list.split(';', Qt::SkipEmptyParts))
        out.insert(s.trimmed().toStdString());
    return out;
}
}  // namespace

class TestJudge : public QObject {
    Q_OBJECT
private slots:
    // The judge's values are the brute force's, and its right lines are all
    // the lines that reach the best value, however many.
    void AcceptsEveryOptimalLine_data()
    {
        QTest::addColumn<std::vector<std::string>>("rows");
        QTest::addColumn<QString>("right");
        // Two long chains on 3 x 3: any line of the open middle keeps
        // the value; the board is symmetric, so several are right.
        QTest::newRow("empty 3x3") << std::vector<std::string>{"+ + +", "     ", "+ + +", "     ", "+ + +"}
                                   << QString();
        // The last two boxes of a chain are on offer and a long chain waits:
        // declining (the far end) is right, taking is not.
        QTest::newRow("decline the last two")
            << std::vector<std::string>{"+-+-+", "|   |", "+-+-+", "     ", "+-+-+"} << QString();
        QTest::newRow("sampled 4x4") << std::vector<std::string>{} << QString();
    }
    void AcceptsEveryOptimalLine()
    {
        QFETCH(std::vector<std::string>, rows);
        const GameState s = rows.empty() ? SampledPosition(4, 27, 16) : BoardFromText(rows);
        const std::optional<Judgement> j = JudgePosition(s);
        QVERIFY(j);
        BruteForce brute(s);
        QCOMPARE(static_cast<int>(j->Lines.size()), brute.FreeCount());
        int best = -1000;
        for (const JudgedLine& l : j->Lines) {
            QCOMPARE(l.Value, brute.ValueAfter(l.Line));
            best = std::max(best, l.Value);
        }
        QCOMPARE(j->Best, best);
        int rightCount = 0;
        for (const JudgedLine& l : j->Lines) {
            const Verdict v = JudgeLine(s, *j, l.Line);
            QCOMPARE(v.Right, l.Value == best);
            QCOMPARE(2 * v.Cost, best - l.Value);
            QVERIFY(!v.Words.empty());
            rightCount += v.Right ? 1 : 0;
        }
        QCOMPARE(static_cast<int>(j->RightLines().size()), rightCount);
        QVERIFY(rightCount >= 1);
    }

    // Named mistakes on small fixtures where the idea is plain.
    void NamesTheIdea_data()
    {
        QTest::addColumn<std::vector<std::string>>("rows");
        QTest::addColumn<QString>("played");
        QTest::addColumn<int>("idea");
        // The last two boxes of the top chain on offer, a chain of six
        // below: taking both hands over the six.
        QTest::newRow("took instead of declining") << DeclineBoard() << "v 3 1" << int(Idea::Decline);
        // A box on offer, and the learner draws elsewhere.
        QTest::newRow("left a box on offer")
            << std::vector<std::string>{"+-+ +", "| |  ", "+ + +", "     ", "+ + +"} << "h 2 3" << int(Idea::Rules);
    }
    void NamesTheIdea()
    {
        QFETCH(std::vector<std::string>, rows);
        QFETCH(QString, played);
        QFETCH(int, idea);
        const GameState s = BoardFromText(rows);
        const std::optional<Judgement> j = JudgePosition(s);
        QVERIFY(j);
        const LineRef line = *ParseLineText(played.toStdString());
        const Verdict v = JudgeLine(s, *j, line);
        QVERIFY2(!v.Right, v.Words.c_str());
        QCOMPARE(int(v.Broken), idea);
        BruteForce brute(s);
        QCOMPARE(2 * v.Cost, j->Best - brute.ValueAfter(line));
        QVERIFY(v.Words.find("costs") != std::string::npos);
    }

    // The hint's reason for a decline and a safe line, and nothing for a
    // line that is wrong.
    void ReasonsForGoodLines()
    {
        const GameState decline = BoardFromText(DeclineBoard());
        const std::optional<Judgement> j = JudgePosition(decline);
        QVERIFY(j);
        bool sawDecline = false;
        for (const LineRef& line : j->RightLines()) {
            const Reason r = ReasonFor(decline, *j, line);
            if (r.About == Idea::Decline) {
                sawDecline = true;
                QCOMPARE(r.Words, std::string("Decline the last two boxes: your opponent must then open the next string."));
            }
        }
        QVERIFY(sawDecline);
        const GameState open = BoardFromText({"+ + + +", "       ", "+ + + +", "       ", "+ + + +", "       ", "+ + + +"});
        const std::optional<Judgement> k = JudgePosition(open);
        QVERIFY(k);
        const Reason r = ReasonFor(open, *k, k->RightLines().front());
        QCOMPARE(int(r.About), int(Idea::Safe));
        QCOMPARE(r.Words, std::string("A safe line: it gives nothing away."));
        for (const JudgedLine& l : j->Lines)
            if (l.Value != j->Best)
                QVERIFY(ReasonFor(decline, *j, l.Line).Words.empty());
    }

    // Every shipped puzzle: legal, unfinished, and its solving lines are
    // exactly the lines that keep the exact best value.
    void ShippedPuzzlesAreExact()
    {
        const PuzzleSet set = LoadPuzzles(ShippedPuzzleText());
        QVERIFY2(set.Errors.empty(), set.Errors.empty() ? "" : set.Errors.front().c_str());
        QVERIFY(set.Puzzles.size() >= 300);
        for (const Puzzle& p : set.Puzzles) {
            const std::optional<GameState> s = PuzzleState(p.Size, p.Played);
            QVERIFY2(s, p.Id.c_str());
            QVERIFY2(DrawnLineCount(*s) < LineCount(*s), p.Id.c_str());
            const std::optional<Judgement> j = JudgePosition(*s);
            QVERIFY2(j, p.Id.c_str());
            if (Texts(j->RightLines()) != Texts(p.Solutions))
                QFAIL(qPrintable(QString::fromStdString(p.Id + ": solving lines are not the optimal ones")));
            QVERIFY2(p.Theme != Idea::None, p.Id.c_str());
        }
    }

    // Every lesson exercise: legal, unfinished, on a teaching board, and the
    // lines its text calls right are right.
    void LessonExercisesAreExact()
    {
        const std::vector<Lesson>& lessons = Lessons();
        QVERIFY(lessons.size() >= 7);
        for (std::size_t i = 0; i < lessons.size(); ++i) {
            QVERIFY(lessons[i].Exercises.size() >= 3);
            if (i < 7)
                QCOMPARE(int(lessons[i].About), int(Ideas[i]));
            for (const Exercise& e : lessons[i].Exercises) {
                const GameState s = ExerciseState(e);
                QVERIFY2(s.GridSize >= 3 && s.GridSize <= 6, e.Prompt.c_str());
                QVERIFY2(s.GridSize < 6 || LineCount(s) - DrawnLineCount(s) <= 22, e.Prompt.c_str());
                const std::optional<Judgement> j = JudgePosition(s);
                QVERIFY2(j, e.Prompt.c_str());
                if (Texts(j->RightLines()) != Split(QString::fromStdString(e.Right)))
                    QFAIL(qPrintable(QString::fromStdString(lessons[i].Title + ": " + e.Prompt
                                                             + ": the right lines are not " + e.Right)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestJudge)
#include "test_judge.moc"
