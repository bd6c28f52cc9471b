// The computer's side of an online game: two of them, host and joiner,
// playing each other through their wire texts alone, and how one answers
// texts a peer should not send.
#include <QtTest>

#include "cli/online_player.h"
#include "net/message_text.h"

using namespace tessary;

namespace {
struct Match {
    EngineSession HostEngine{nullptr};
    EngineSession JoinerEngine{nullptr};
    OnlinePlayer Host;
    OnlinePlayer Joiner;
    int Moves = 0;
    int Texts = 0;
    std::string LastRecord;  // from the host

    Match(int gridSize, int games, std::uint64_t seed)
        : Host(HostEngine, "Hal", true, gridSize, games)
        , Joiner(JoinerEngine, "Joy", false, 0, 1 << 30)
    {
        HostEngine.Handle("seed " + std::to_string(seed));
        JoinerEngine.Handle("seed " + std::to_string(seed + 1));
    }

    // Passes texts back and forth until both are quiet.
    void Run()
    {
        std::vector<std::pair<bool, std::string>> queue;  // (to the joiner, text)
        for (const std::string& t : Host.Start())
            queue.emplace_back(true, t);
        while (!queue.empty() && Texts < 10000) {
            const auto [toJoiner, text] = queue.front();
            queue.erase(queue.begin());
            ++Texts;
            if (text.rfind("MOVE:", 0) == 0)
                ++Moves;
            if (toJoiner && text.rfind("RECORD:", 0) == 0)
                LastRecord = text;
            for (const std::string& answer : (toJoiner ? Joiner : Host).Handle(text))
                queue.emplace_back(!toJoiner, answer);
        }
    }
};
}  // namespace

class TestOnlinePlayer : public QObject {
    Q_OBJECT
private slots:
    void wholeGames_data()
    {
        QTest::addColumn<int>("gridSize");
        QTest::addColumn<int>("lines");
        QTest::newRow("6 x 6") << 6 << 60;
        QTest::newRow("8 x 8") << 8 << 112;
        QTest::newRow("12 x 12") << 12 << 264;
    }
    void wholeGames()
    {
        QFETCH(int, gridSize);
        QFETCH(int, lines);
        Match match(gridSize, 1, 7);
        match.Run();
        QVERIFY(match.Host.Done());
        QCOMPARE(match.Host.Results().size(), std::size_t(1));
        QCOMPARE(match.Joiner.Results().size(), std::size_t(1));
        const auto& h = match.Host.Results()[0];
        const auto& j = match.Joiner.Results()[0];
        // Both sides kept the same board: the same scores, names and winner.
        QCOMPARE(h.Scores[0], j.Scores[0]);
        QCOMPARE(h.Scores[1], j.Scores[1]);
        QCOMPARE(h.Scores[0] + h.Scores[1], (gridSize - 1) * (gridSize - 1));
        QCOMPARE(h.Names[0], std::string("Hal"));
        QCOMPARE(j.Names[1], std::string("Joy"));
        QCOMPARE(h.Winner, j.Winner);
        QCOMPARE(match.Moves, lines);  // one MOVE a line
    }

    void severalGamesAndTheRecord()
    {
        Match match(6, 3, 11);
        match.Run();
        QCOMPARE(match.Host.Results().size(), std::size_t(3));
        QCOMPARE(match.Joiner.Results().size(), std::size_t(3));
        int hostWins = 0;
        for (const auto& r : match.Host.Results())
            hostWins += r.Winner == 0;
        // The last RECORD holds the pair's tally of this session.
        QCOMPARE(match.LastRecord,
                 "RECORD:Hal (" + std::to_string(hostWins) + ") vs Joy (" + std::to_string(3 - hostWins) + ")");
    }

    void theOpeningExchange()
    {
        EngineSession engine(nullptr);
        OnlinePlayer host(engine, "Hal", true, 8, 1);
        QCOMPARE(host.Start(), std::vector<std::string>{"NAME:Hal"});
        QCOMPARE(host.Handle("NAME:Joy"), std::vector<std::string>{"RECORD:"});
        QCOMPARE(host.Handle("READY:"), std::vector<std::string>{"NEW:8:37:7:37:296"});
        // The host moves first once the joiner hands the turn over.
        const std::vector<std::string> first = host.Handle("TURN:Hal:1");
        QCOMPARE(first.size(), std::size_t(1));
        QVERIFY(first[0].rfind("MOVE:", 0) == 0);
        QVERIFY(host.GameRunning());
    }

    void textsAPeerShouldNotSend()
    {
        EngineSession engine(nullptr);
        OnlinePlayer joiner(engine, "Joy", false, 0, 5);
        joiner.Handle("NAME:Hal");
        // A board of no known size is refused; no game starts.
        QVERIFY(joiner.Handle("NEW:7:40:6:40:280").empty());
        QVERIFY(!joiner.GameRunning());
        QCOMPARE(joiner.TakeNotes().size(), std::size_t(1));
        QCOMPARE(joiner.Handle("NEW:6:46:5:46:276"), std::vector<std::string>{"TURN:Hal:1"});
        // The host's first line, then the same line again: refused.
        const std::vector<std::string> answer = joiner.Handle("MOVE: 64: 46");
        QCOMPARE(answer.size(), std::size_t(1));
        QVERIFY(answer[0].rfind("MOVE:", 0) == 0);
        QVERIFY(joiner.Handle("MOVE: 64: 46").empty());
        QVERIFY(joiner.Handle("MOVE: 9999: 46").empty());
        QVERIFY(joiner.Handle("MOVE:nan:nan").empty());
        // A TURN naming someone else is not passed back and forth.
        QVERIFY(joiner.Handle("TURN:Someone:0").empty());
        QVERIFY(joiner.Handle("move: 64: 46").empty());
        // An abort ends the game; nothing is counted.
        QVERIFY(joiner.Handle("ABORT:Joy").empty());
        QVERIFY(!joiner.GameRunning());
        QVERIFY(joiner.Results().empty());
        QVERIFY(joiner.Handle("GAMEOVER:").empty());
        QVERIFY(joiner.Results().empty());
    }

    void levelsByName()
    {
        EngineSession engine(nullptr);
        QVERIFY(SelectLevel(engine, "standard"));
        QVERIFY(SelectLevel(engine, "expert"));
        QVERIFY(!SelectLevel(engine, "grandmaster"));
        QVERIFY(!SelectLevel(engine, "expert seed"));
        QVERIFY(!SelectLevel(engine, ""));
    }
};

QTEST_GUILESS_MAIN(TestOnlinePlayer)
#include "test_online_player.moc"
