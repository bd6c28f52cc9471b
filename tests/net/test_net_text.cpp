// The message texts: building, splitting, and the numbers inside them.
#include <cmath>
#include <limits>

#include <QtTest>

#include "text/codepage_text.h"
#include "net/message_text.h"
#include "net/number_text.h"

using namespace tessary;

namespace {
// Views aren't null-terminated, so the length is passed along. The strings are copies, so the list
// stays valid after the text behind the views has gone.
QStringList ToList(const std::vector<std::string_view>& parts)
{
    QStringList list;
    for (std::string_view p : parts)
        list << QString::fromUtf8(p.data(), static_cast<qsizetype>(p.size()));
    return list;
}

// The fields are views into the caller's string, which must live as long as they are used. That is
// why the tests keep the text in a local variable instead of passing a temporary.
std::vector<std::string_view> Fields(const std::string& text)
{
    return SplitFields(text);
}
}  // namespace

// The tables go from single numbers to whole messages: writing and reading a number, building a
// message, splitting it, and then reading its fields. A failure in an early table can therefore
// cause failures in the later ones.
class TestNetText : public QObject {
    Q_OBJECT
private slots:
    void formatWireSingle_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        // A number that isn't negative gets a blank where the minus sign would stand, and a
        // fraction below 1 loses the zero before its point.
        QTest::newRow("whole") << 120.0f << " 120";
        QTest::newRow("half") << 47.5f << " 47.5";
        QTest::newRow("quarter below 1") << 0.25f << " .25";
        QTest::newRow("negative whole") << -3.0f << "-3";
        QTest::newRow("negative below 1") << -0.5f << "-.5";
        QTest::newRow("third") << 1.0f / 3.0f << " .3333333";
        QTest::newRow("seven digits") << 123.4567f << " 123.4567";
        // Seven significant digits are kept, wherever the point falls: 66.66667 here, .3333333 for
        // a third.
        QTest::newRow("rounded to seven") << 2.0f / 3.0f * 100.0f << " 66.66667";
        QTest::newRow("zero") << 0.0f << " 0";
        // Negative zero compares equal to zero and has to be written like it, with the blank and
        // no minus sign.
        QTest::newRow("negative zero") << -0.0f << " 0";
        QTest::newRow("one tenth") << 0.1f << " .1";
        QTest::newRow("edge of field") << 329.0f << " 329";
        // Eight digits before the point don't fit into seven, so the exponent form takes over and
        // 1.2345678 is rounded to 1.234568. Ten million also has eight digits and changes form,
        // though its value would need just one.
        QTest::newRow("large") << 12345678.0f << " 1.234568E+07";
        QTest::newRow("ten million") << 1.0e7f << " 1E+07";
        // The smallest value here still in plain form; a tenth of it, in the next row, is written
        // with an exponent of at least two digits.
        QTest::newRow("small") << 0.0001f << " .0001";
        QTest::newRow("tiny") << 0.00001f << " 1E-05";
    }
    void formatWireSingle()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatWireSingle(value)), text);
    }

    void formatReadsBack_data()
    {
        QTest::addColumn<float>("value");
        QTest::newRow("whole") << 120.0f;
        QTest::newRow("fraction") << 47.25f;
        QTest::newRow("below 1") << 0.75f;
        QTest::newRow("negative") << -8.5f;
        QTest::newRow("large") << 12345678.0f;
        QTest::newRow("tiny") << 0.00001f;
    }
    void formatReadsBack()
    {
        QFETCH(float, value);
        const double read = ReadWireNumber(FormatWireSingle(value));
        // QCOMPARE allows floats a small relative difference, and the large row needs it: 12345678
        // is written as 1.234568E+07 and comes back as 12345680, off by 2.
        QCOMPARE(static_cast<float>(read), value);
    }

    void readWireNumber_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("leading space") << QByteArray(" 120") << 120.0;
        QTest::newRow("plain") << QByteArray("47") << 47.0;
        QTest::newRow("exponent") << QByteArray("1e2") << 100.0;
        QTest::newRow("exponent upper signed") << QByteArray("2.5E+1") << 25.0;
        QTest::newRow("negative exponent") << QByteArray("5e-1") << 0.5;
        // An ampersand and H start a hex number, in either case: 1F is 16 + 15 = 31. An ampersand
        // and O start an octal one, where 17 is 8 + 7 = 15.
        QTest::newRow("hex") << QByteArray("&H1F") << 31.0;
        QTest::newRow("hex lower") << QByteArray("&h1f") << 31.0;
        QTest::newRow("octal") << QByteArray("&O17") << 15.0;
        // 8 is not an octal digit, so reading stops there and keeps the 17 before it. The same
        // holds for decimal numbers: what follows the longest readable start is ignored, not
        // refused.
        QTest::newRow("octal stops at 8") << QByteArray("&O178") << 15.0;
        QTest::newRow("ampersand alone") << QByteArray("&") << 0.0;
        QTest::newRow("ampersand other") << QByteArray("&X12") << 0.0;
        QTest::newRow("empty") << QByteArray("") << 0.0;
        QTest::newRow("letters") << QByteArray("abc") << 0.0;
        // Blanks, tabs and line feeds are skipped even between digits, so this reads as 123. A
        // carriage return isn't among them and ends the number.
        QTest::newRow("tab and line feed inside") << QByteArray("\t12\n3") << 123.0;
        QTest::newRow("blanks inside") << QByteArray(" 1 2 . 5") << 12.5;
        QTest::newRow("carriage return stops") << QByteArray("12\r3") << 12.0;
        QTest::newRow("minus") << QByteArray("-3") << -3.0;
        QTest::newRow("plus") << QByteArray("+3") << 3.0;
        QTest::newRow("point first") << QByteArray(".25") << 0.25;
        QTest::newRow("negative point first") << QByteArray("-.5") << -0.5;
        QTest::newRow("trailing point") << QByteArray("7.") << 7.0;
        QTest::newRow("second point stops") << QByteArray("1.2.3") << 1.2;
        QTest::newRow("trailing letters") << QByteArray("12abc") << 12.0;
        // An exponent without digits is dropped together with its E and sign, and the digits
        // before it still count.
        QTest::newRow("exponent without digits") << QByteArray("1e") << 1.0;
        QTest::newRow("exponent sign without digits") << QByteArray("1e+") << 1.0;
        QTest::newRow("sign alone") << QByteArray("-") << 0.0;
        QTest::newRow("point alone") << QByteArray(".") << 0.0;
        QTest::newRow("underflow") << QByteArray("1e-999") << 0.0;
    }
    void readWireNumber()
    {
        QFETCH(QByteArray, field);
        QFETCH(double, value);
        // The comparison is relative, so where 0 is expected nothing but 0 passes.
        QCOMPARE(ReadWireNumber(field.toStdString()), value);
    }

    // ReadWireNumber gives 0 both for a written zero and for a field without a number.
    // ParseWireNumber tells the two apart, and these rows mark that border.
    void parseWireNumberFindsNone_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("found");
        QTest::newRow("number") << QByteArray(" 12") << true;
        QTest::newRow("zero") << QByteArray("0") << true;
        QTest::newRow("hex") << QByteArray("&H0") << true;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("blanks") << QByteArray(" \t\n") << false;
        // Not-a-number can't be sent by name: the letters hold no digits, so no number is found.
        QTest::newRow("letters") << QByteArray("NaN") << false;
        QTest::newRow("sign and point") << QByteArray("-.") << false;
        QTest::newRow("hex without digits") << QByteArray("&H") << false;
        // The prefix alone is not a number. 9 is no octal digit, so nothing follows the prefix,
        // unlike &O178 above, which has two good digits first.
        QTest::newRow("octal with a 9") << QByteArray("&O9") << false;
    }
    void parseWireNumberFindsNone()
    {
        QFETCH(QByteArray, field);
        QFETCH(bool, found);
        QCOMPARE(ParseWireNumber(field.toStdString()).has_value(), found);
    }

    void readWireNumberNotFinite()
    {
        // Too large a number becomes infinity and isn't reported as missing, so whoever uses the
        // value has to check its range. The geometry and move tables below each have a row for
        // that.
        QCOMPARE(ReadWireNumber("1e999"), std::numeric_limits<double>::infinity());
        QCOMPARE(ReadWireNumber("-1e999"), -std::numeric_limits<double>::infinity());
        // A field of 60,000 digits is read without harm.
        QVERIFY(std::isinf(ReadWireNumber(std::string(60000, '9'))));
        // Hex digits go through the same overflow: 60,000 of them are 240,000 bits, far past the
        // largest double, and the value must not wrap round.
        QVERIFY(std::isinf(ReadWireNumber("&H" + std::string(60000, 'F'))));
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::addColumn<bool>("fits");
        // A half goes to the even neighbour, so 2.5 goes down to 2 and 3.5 up to 4, and the
        // negative values mirror them.
        QTest::newRow("2.5") << 2.5 << 2 << true;
        QTest::newRow("3.5") << 3.5 << 4 << true;
        QTest::newRow("-2.5") << -2.5 << -2 << true;
        QTest::newRow("-3.5") << -3.5 << -4 << true;
        QTest::newRow("2.4") << 2.4 << 2 << true;
        QTest::newRow("2.6") << 2.6 << 3 << true;
        QTest::newRow("46") << 46.0 << 46 << true;
        QTest::newRow("max") << 32767.0 << 32767 << true;
        // The range is judged after rounding. 32767.5 lies between 32767 and the even 32768, goes
        // up and no longer fits, whereas -32768.5 goes to the even -32768 and does.
        QTest::newRow("max + 0.5 rounds to even, out") << 32767.5 << 0 << false;
        QTest::newRow("min") << -32768.0 << -32768 << true;
        QTest::newRow("min - 0.5 rounds to even, fits") << -32768.5 << -32768 << true;
        QTest::newRow("too large") << 40000.0 << 0 << false;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0 << false;
        // Every comparison with this value is false, so a range check has to be written in a way
        // that refuses it.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << false;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QFETCH(bool, fits);
        const std::optional<std::int16_t> r = RoundHalfEvenTo16(value);
        QCOMPARE(r.has_value(), fits);
        // Refused rows hold a 0 in the rounded column just to fill it.
        if (fits)
            QCOMPARE(int(*r), rounded);
    }

    // The port is read more strictly than a wire number: signs, fractions, hex and trailing
    // letters refuse the whole text instead of ending it early.
    void portText_data()
    {
        QTest::addColumn<QByteArray>("text");
        // 0 can stand for a refusal because port 0 is itself refused.
        QTest::addColumn<int>("port");  // 0: refused
        QTest::newRow("default") << QByteArray("9999") << 9999;
        QTest::newRow("lowest") << QByteArray("1") << 1;
        QTest::newRow("highest") << QByteArray("65535") << 65535;
        QTest::newRow("blanks around") << QByteArray(" 80 ") << 80;
        // The value counts and not the length, so seven characters can still be a port of four
        // digits.
        QTest::newRow("leading zeros") << QByteArray("0009999") << 9999;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("too large") << QByteArray("65536") << 0;
        // About 1e20, more than 64 bits can hold, so a reader that wrapped round could end up with
        // a valid port.
        QTest::newRow("far too large") << QByteArray("99999999999999999999") << 0;
        QTest::newRow("negative") << QByteArray("-1") << 0;
        QTest::newRow("plus") << QByteArray("+80") << 0;
        QTest::newRow("fraction") << QByteArray("80.5") << 0;
        QTest::newRow("letters") << QByteArray("abc") << 0;
        QTest::newRow("trailing letters") << QByteArray("12x") << 0;
        QTest::newRow("hex") << QByteArray("&H50") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("blanks only") << QByteArray("   ") << 0;
        // Blanks are dropped at the ends but not inside, where ReadWireNumber would skip them and
        // read 9999.
        QTest::newRow("blank inside") << QByteArray("99 99") << 0;
    }
    void portText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, port);
        const std::optional<std::uint16_t> p = ReadPortText(text.toStdString());
        QCOMPARE(p.has_value(), port != 0);
        if (p)
            QCOMPARE(int(*p), port);
    }

    void messageTexts_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("name") << QByteArray::fromStdString(NameMessage("Ann")) << QByteArray("NAME:Ann");
        QTest::newRow("ready") << QByteArray::fromStdString(ReadyMessage()) << QByteArray("READY:");
        // The numbers belong together: 6 dots, 5 boxes a side and a spacing of 46, which makes the
        // last one 6 x 46 = 276. The other rows follow suit: 8 x 37 = 296, 10 x 30 = 300 and 12 x
        // 25 = 300.
        QTest::newRow("new 6") << QByteArray::fromStdString(NewMessage(6, 46, 5, 46, 276))
                               << QByteArray("NEW:6:46:5:46:276");
        QTest::newRow("new 8") << QByteArray::fromStdString(NewMessage(8, 37, 7, 37, 296))
                               << QByteArray("NEW:8:37:7:37:296");
        QTest::newRow("new 10") << QByteArray::fromStdString(NewMessage(10, 30, 9, 30, 300))
                                << QByteArray("NEW:10:30:9:30:300");
        QTest::newRow("new 12") << QByteArray::fromStdString(NewMessage(12, 25, 11, 25, 300))
                                << QByteArray("NEW:12:25:11:25:300");
        // The last field is the flag as 1 or 0: 1 when the message answers NEW, 0 after a box.
        QTest::newRow("turn answering new") << QByteArray::fromStdString(TurnMessage("Ann", true))
                                            << QByteArray("TURN:Ann:1");
        QTest::newRow("turn after a box") << QByteArray::fromStdString(TurnMessage("Bob", false))
                                          << QByteArray("TURN:Bob:0");
        // The blank before each number comes from the number format, which keeps a place for the
        // sign. The whole numbers in NEW are written without it.
        QTest::newRow("move") << QByteArray::fromStdString(MoveMessage(120, 47)) << QByteArray("MOVE: 120: 47");
        QTest::newRow("move fractions") << QByteArray::fromStdString(MoveMessage(47.5f, 0.25f))
                                        << QByteArray("MOVE: 47.5: .25");
        // A message without fields still ends in a colon. SplitArrival needs it to know a key word
        // from ordinary text.
        QTest::newRow("gameover") << QByteArray::fromStdString(GameOverMessage()) << QByteArray("GAMEOVER:");
        QTest::newRow("abort") << QByteArray::fromStdString(AbortMessage("Bob")) << QByteArray("ABORT:Bob");
    }
    void messageTexts()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, text);
        QCOMPARE(built, text);
    }

    void moveTextIsThirteenCharacters()
    {
        // MOVE and its colon take 5 characters, " 120" takes 4, the second colon 1 and " 47" 3.
        QCOMPARE(MoveMessage(120, 47).size(), std::size_t(13));
    }

    // The key is matched whole and in capitals. Anything else, even with just a blank before it,
    // is Unknown and not the nearest key.
    void keys_data()
    {
        QTest::addColumn<QByteArray>("field0");
        QTest::addColumn<int>("key");
        // The enum goes through the table as an int, a type Qt Test can already store and print.
        QTest::newRow("NAME") << QByteArray("NAME") << int(MessageKey::Name);
        QTest::newRow("RECORD") << QByteArray("RECORD") << int(MessageKey::Record);
        QTest::newRow("READY") << QByteArray("READY") << int(MessageKey::Ready);
        QTest::newRow("NEW") << QByteArray("NEW") << int(MessageKey::New);
        QTest::newRow("TURN") << QByteArray("TURN") << int(MessageKey::Turn);
        QTest::newRow("MOVE") << QByteArray("MOVE") << int(MessageKey::Move);
        QTest::newRow("GAMEOVER") << QByteArray("GAMEOVER") << int(MessageKey::GameOver);
        QTest::newRow("ABORT") << QByteArray("ABORT") << int(MessageKey::Abort);
        QTest::newRow("lower case") << QByteArray("ready") << int(MessageKey::Unknown);
        QTest::newRow("blank before") << QByteArray(" READY") << int(MessageKey::Unknown);
        QTest::newRow("longer") << QByteArray("READYX") << int(MessageKey::Unknown);
        QTest::newRow("empty") << QByteArray("") << int(MessageKey::Unknown);
    }
    void keys()
    {
        QFETCH(QByteArray, field0);
        QFETCH(int, key);
        QCOMPARE(int(KeyOf(field0.toStdString())), key);
    }

    // A text with n separators gives n + 1 fields, empty ones included, so even the empty text has
    // one field. The blanks before numbers stay in their fields.
    void splitFields_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("no separator") << QByteArray("READY") << QStringList{"READY"};
        QTest::newRow("trailing separator") << QByteArray("READY:") << QStringList{"READY", ""};
        QTest::newRow("adjacent separators") << QByteArray("TURN::0") << QStringList{"TURN", "", "0"};
        QTest::newRow("move") << QByteArray("MOVE: 120: 47") << QStringList{"MOVE", " 120", " 47"};
        QTest::newRow("extra field") << QByteArray("NAME:Ann:x") << QStringList{"NAME", "Ann", "x"};
        QTest::newRow("only separators") << QByteArray("::") << QStringList{"", "", ""};
        QTest::newRow("empty") << QByteArray("") << QStringList{""};
    }
    void splitFields()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, fields);
        const std::string s = text.toStdString();
        QCOMPARE(ToList(SplitFields(s)), fields);
    }

    // TCP keeps no message borders, so one arrival can hold several messages run together without
    // a mark between them. A new one starts where a known key word and its colon appear, once the
    // current message has had all the separators its own key calls for.
    void splitArrival_data()
    {
        QTest::addColumn<QByteArray>("arrival");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("one") << QByteArray("MOVE: 120: 47") << QStringList{"MOVE: 120: 47"};
        QTest::newRow("gameover then record")
            << QByteArray("GAMEOVER:RECORD:Ann (1) vs Bob (0)") << QStringList{"GAMEOVER:", "RECORD:Ann (1) vs Bob (0)"};
        QTest::newRow("move then abort") << QByteArray("MOVE: 1: 2ABORT:Bob") << QStringList{"MOVE: 1: 2", "ABORT:Bob"};
        QTest::newRow("two moves") << QByteArray("MOVE: 1: 2MOVE:-3: .5") << QStringList{"MOVE: 1: 2", "MOVE:-3: .5"};
        QTest::newRow("ready twice") << QByteArray("READY:READY:") << QStringList{"READY:", "READY:"};
        // ABORT needs one separator and has it, so NAME starts a message and isn't taken for the
        // name of whoever aborted.
        QTest::newRow("empty abort then name") << QByteArray("ABORT:NAME:x") << QStringList{"ABORT:", "NAME:x"};
        // RENEW ends in NEW and a colon follows, but TURN needs two separators and has had one, so
        // the text is still part of the name.
        QTest::newRow("turn naming a key word") << QByteArray("TURN:RENEW:1") << QStringList{"TURN:RENEW:1"};
        // Here NEW is followed by an R and not by a colon, so it starts nothing. READY has its
        // colon and does.
        QTest::newRow("name ending in a key word, then ready")
            << QByteArray("NAME:RENEWREADY:") << QStringList{"NAME:RENEW", "READY:"};
        QTest::newRow("name ending in a key word alone") << QByteArray("NAME:RENEW") << QStringList{"NAME:RENEW"};
        QTest::newRow("turn then move") << QByteArray("TURN:Ann:0MOVE: 5: 6")
                                        << QStringList{"TURN:Ann:0", "MOVE: 5: 6"};
        // NEW calls for five separators. After the fifth, the key word can follow the last digit
        // directly.
        QTest::newRow("new then abort") << QByteArray("NEW:6:46:5:46:276ABORT:Bob")
                                        << QStringList{"NEW:6:46:5:46:276", "ABORT:Bob"};
        QTest::newRow("record then new") << QByteArray("RECORD:NEW:6:46:5:46:276")
                                         << QStringList{"RECORD:", "NEW:6:46:5:46:276"};
        QTest::newRow("three") << QByteArray("MOVE: 1: 2GAMEOVER:RECORD:")
                               << QStringList{"MOVE: 1: 2", "GAMEOVER:", "RECORD:"};
        QTest::newRow("no separator") << QByteArray("READY") << QStringList{"READY"};
        // With an unknown key the number of separators isn't known either, so the rest of the
        // arrival stays in one piece.
        QTest::newRow("unknown key") << QByteArray("HELLO:MOVE: 1: 2") << QStringList{"HELLO:MOVE: 1: 2"};
        QTest::newRow("lower-case next key stays") << QByteArray("READY:ready:") << QStringList{"READY:ready:"};
        QTest::newRow("extra field stays") << QByteArray("NAME:Ann:x") << QStringList{"NAME:Ann:x"};
        QTest::newRow("extra field, then a message")
            << QByteArray("READY:xMOVE: 1: 2") << QStringList{"READY:x", "MOVE: 1: 2"};
        // Kept whole rather than dropped, so the shortage is left for ReadNewGeometry to refuse.
        QTest::newRow("too few separators") << QByteArray("NEW:6:46") << QStringList{"NEW:6:46"};
        // No bytes give no messages, whereas SplitFields gives one empty field for the same text.
        QTest::newRow("empty") << QByteArray("") << QStringList{};
    }
    void splitArrival()
    {
        QFETCH(QByteArray, arrival);
        QFETCH(QStringList, messages);
        const std::string s = arrival.toStdString();
        QCOMPARE(ToList(SplitArrival(s)), messages);
    }

    void newGeometry_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("gridSize");  // 0: refused
        QTest::newRow("6 x 6") << QByteArray("NEW:6:46:5:46:276") << 6;
        QTest::newRow("8 x 8") << QByteArray("NEW:8:37:7:37:296") << 8;
        QTest::newRow("10 x 10") << QByteArray("NEW:10:30:9:30:300") << 10;
        QTest::newRow("12 x 12") << QByteArray("NEW:12:25:11:25:300") << 12;
        // Every field goes through the lenient reader and is then rounded: &H2E is 2 x 16 + 14 =
        // 46, 5.4 becomes 5, 46e0 is 46 and 2.76E2 is 276, which together are the row for 6.
        QTest::newRow("lenient numbers") << QByteArray("NEW: 6:&H2E:5.4:46e0:2.76E2") << 6;
        // 6.5 goes down to 6 and 45.5 up to 46, both to the even side, so the row matches. In the
        // row with 7.5 the size becomes 8, which doesn't go with a spacing of 46.
        QTest::newRow("halves to even") << QByteArray("NEW:6.5:45.5:5:46:276") << 6;
        QTest::newRow("extra field") << QByteArray("NEW:6:46:5:46:276:9") << 6;
        QTest::newRow("halves to odd row") << QByteArray("NEW:7.5:46:5:46:276") << 0;
        // The numbers agree with each other, as 7 x 46 = 322, but a size of 7 isn't offered.
        // Agreement alone is not enough; the five have to form one of the known rows.
        QTest::newRow("not a row") << QByteArray("NEW:7:46:6:46:322") << 0;
        QTest::newRow("mixed rows") << QByteArray("NEW:6:25:5:25:300") << 0;
        // Also consistent, 100 x 3 = 300, so nothing but the list of known rows keeps this size
        // away from the board arrays.
        QTest::newRow("too large for the arrays") << QByteArray("NEW:100:3:99:3:300") << 0;
        QTest::newRow("negative") << QByteArray("NEW:-6:46:5:46:276") << 0;
        // 65542 is 65536 + 6, so cutting it to 16 bits would turn it into a valid 6. It has to be
        // refused before it is narrowed.
        QTest::newRow("not 16 bits") << QByteArray("NEW:65542:46:5:46:276") << 0;
        QTest::newRow("infinite") << QByteArray("NEW:1e999:46:5:46:276") << 0;
        QTest::newRow("four numbers") << QByteArray("NEW:6:46:5:46") << 0;
        QTest::newRow("none") << QByteArray("NEW") << 0;
        // Has the right number of fields, but empty ones read as 0, and no row consists of zeros.
        QTest::newRow("empty fields") << QByteArray("NEW:::::") << 0;
    }
    void newGeometry()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, gridSize);
        const std::string s = text.toStdString();
        const std::optional<NetGeometry> g = ReadNewGeometry(Fields(s));
        QCOMPARE(g.has_value(), gridSize != 0);
        if (g) {
            QCOMPARE(int(g->GridSize), gridSize);
            QCOMPARE(int(g->BoxesPerSide), gridSize - 1);
            // Ties the end of the grid to the spacing, for instance 46 x 6 = 276, so the accepted
            // values are checked against each other and not just the size.
            QCOMPARE(int(g->GridEnd), g->DotSpacing * gridSize);
        }
    }

    void movePoint_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("as sent") << QByteArray("MOVE: 120: 47") << true << 120.0f << 47.0f;
        QTest::newRow("no spaces") << QByteArray("MOVE:120:47") << true << 120.0f << 47.0f;
        QTest::newRow("fractions") << QByteArray("MOVE: 47.5: .25") << true << 47.5f << 0.25f;
        // 0.1 is read as a double and must arrive as the float nearest to it, the value the sender
        // would have had.
        QTest::newRow("nearest float") << QByteArray("MOVE:0.1:1") << true << 0.1f << 1.0f;
        QTest::newRow("corner") << QByteArray("MOVE:0:329") << true << 0.0f << 329.0f;
        // A point may lie up to 10 outside the field, whose edges are 0 and 329, so -10 and 339
        // are the last values taken and -10.5 is out.
        QTest::newRow("inside the margin") << QByteArray("MOVE:-10:339") << true << -10.0f << 339.0f;
        QTest::newRow("zero") << QByteArray("MOVE: 0: 47") << true << 0.0f << 47.0f;
        // 7 x 16 + 8 = 120 and 5 x 8 + 7 = 47, the same point as in the first row.
        QTest::newRow("hex") << QByteArray("MOVE:&H78:&O57") << true << 120.0f << 47.0f;
        // A field without a number refuses the move. Read as 0 it would lie inside the field and
        // count as a real press.
        QTest::newRow("not a number") << QByteArray("MOVE:abc:47") << false << 0.0f << 0.0f;
        QTest::newRow("empty field") << QByteArray("MOVE:120:") << false << 0.0f << 0.0f;
        QTest::newRow("hex without digits") << QByteArray("MOVE:&H:47") << false << 0.0f << 0.0f;
        QTest::newRow("beyond the margin") << QByteArray("MOVE:-10.5:47") << false << 0.0f << 0.0f;
        QTest::newRow("far away") << QByteArray("MOVE:100000:47") << false << 0.0f << 0.0f;
        QTest::newRow("far below") << QByteArray("MOVE:47:-3e30") << false << 0.0f << 0.0f;
        QTest::newRow("infinite") << QByteArray("MOVE:1e999:47") << false << 0.0f << 0.0f;
        // Fits a double but not a float, and C++ leaves such a conversion undefined, so the move
        // has to be refused before it is narrowed.
        QTest::newRow("too large for a float") << QByteArray("MOVE:1e300:47") << false << 0.0f << 0.0f;
        QTest::newRow("one field") << QByteArray("MOVE: 120") << false << 0.0f << 0.0f;
        QTest::newRow("none") << QByteArray("MOVE") << false << 0.0f << 0.0f;
    }
    void movePoint()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QFETCH(float, x);
        QFETCH(float, y);
        const std::string s = text.toStdString();
        const std::optional<NetPoint> p = ReadMovePoint(Fields(s));
        QCOMPARE(p.has_value(), accepted);
        if (p) {
            QCOMPARE(p->X, x);
            QCOMPARE(p->Y, y);
        }
    }

    void utf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("Ann") << true;
        QTest::newRow("two bytes") << QByteArray("Zo\xc3\xab") << true;
        QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x8e\xb2") << true;
        // In UTF-8 this byte announces a sequence of three, and nothing follows it. Text from a
        // peer that sends one byte per character is mostly recognised by such breaks.
        QTest::newRow("latin-1 byte") << QByteArray("Zo\xeb") << false;
        QTest::newRow("cut short") << QByteArray("\xe2\x82") << false;
        // A slash spelled in two bytes where one is enough. UTF-8 allows the shortest form alone.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
        // This would be U+D800, half of a UTF-16 pair, and the row below would be U+110000, one
        // past the last code point. Both have the right bit pattern, so checking lead and
        // following bytes isn't enough.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("beyond unicode") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("empty") << QByteArray("") << true;
    }
    void utf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(IsValidUtf8(bytes.toStdString()), valid);
    }

    void wireBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QString("Ann") << QByteArray("Ann");
        // The code page is preferred when it has every character, so the letter goes out as one
        // byte, not as the two of UTF-8.
        QTest::newRow("latin-1 letter, one byte") << QString::fromUtf8("Zo\u00eb") << QByteArray("Zo\xeb");
        // The literal is split because 5 is a hex digit and would otherwise become part of the
        // escape.
        QTest::newRow("euro sign, code page byte") << QString::fromUtf8("\u20ac5") << QByteArray("\x80" "5");
        // One character outside the code page is enough to send the text as UTF-8, here two bytes
        // for the first letter.
        QTest::newRow("outside the code page, UTF-8") << QString::fromUtf8("\u03a9mega") << QByteArray("\xce\xa9mega");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void wireBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const std::string sent = ToWireBytes(text.toUtf8().toStdString());
        QCOMPARE(QByteArray::fromStdString(sent), bytes);
        // The receiver isn't told which form was sent. It takes the bytes as UTF-8 if they are
        // valid and as the code page if not, and each row here must come back unchanged.
        QCOMPARE(QString::fromUtf8(QByteArray::fromStdString(FromWireBytes(sent))), text);
    }

    // Byte 81 has no character of its own in Windows-1252 and is kept as U+0081, so nothing is
    // lost from the name. Bytes 93 and 94 are curly quotes there, where Latin-1 has control
    // characters, which shows which of the two tables is in use.
    void wireBytesFromAnEightBitPeer()
    {
        // Bytes that are not UTF-8 are read in the code page, every byte a character.
        QCOMPARE(QString::fromUtf8(QByteArray::fromStdString(FromWireBytes("Ren\xe9\x81"))),
                 QString::fromUtf8("Ren\u00e9\u0081"));
        QCOMPARE(QString::fromUtf8(QByteArray::fromStdString(FromWireBytes("\x93quoted\x94"))),
                 QString::fromUtf8("\u201cquoted\u201d"));
    }
};

QTEST_APPLESS_MAIN(TestNetText)
#include "test_net_text.moc"
