// Judging a home router's answers: its outside address, whose mapping a
// port is, its refusals, and the line shown for each outcome.
#include <QtTest>

#include "net/portmap_text.h"

using namespace tessary;

// Checks how a router's answers are judged and how the outcome is put into words. An address text
// is sorted into an OutsideAddressKind and the holder of a port into a PortHolder, while
// MappedResult turns a reported address into the result that InternetLine words. Each _data slot
// supplies the rows for the slot of the same name without the suffix. Both enums are declared as
// meta types at global scope, ahead of the class, so that table columns can hold them.
Q_DECLARE_METATYPE(tessary::OutsideAddressKind)
Q_DECLARE_METATYPE(tessary::PortHolder)

class TestPortMapText : public QObject {
    Q_OBJECT
private slots:
    void classifyOutsideAddress_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<OutsideAddressKind>("kind");
        const auto row = [](const char* name, QByteArray text, OutsideAddressKind kind) {
            QTest::newRow(name) << text << kind;
        };
        row("public", "203.0.113.7", OutsideAddressKind::Public);
        row("public, test net", "11.22.33.44", OutsideAddressKind::Public);
        row("10/8", "10.1.2.3", OutsideAddressKind::Private);
        // The /12 prefix covers second parts 16 to 31, so 172.31 is the last private one, and
        // 172.15 and 172.32 are public.
        row("172.16/12 low", "172.16.0.1", OutsideAddressKind::Private);
        row("172.16/12 high", "172.31.255.255", OutsideAddressKind::Private);
        row("172.32 is public", "172.32.0.1", OutsideAddressKind::Public);
        row("172.15 is public", "172.15.0.1", OutsideAddressKind::Public);
        row("192.168/16", "192.168.1.1", OutsideAddressKind::Private);
        // The /10 prefix covers second parts 64 to 127; the neighbours 63 and 128 are public.
        row("100.64/10 low", "100.64.0.1", OutsideAddressKind::Shared);
        row("100.64/10 high", "100.127.255.254", OutsideAddressKind::Shared);
        row("100.128 is public", "100.128.0.1", OutsideAddressKind::Public);
        row("100.63 is public", "100.63.255.255", OutsideAddressKind::Public);
        row("unspecified", "0.0.0.0", OutsideAddressKind::Unusable);
        row("loopback", "127.0.0.1", OutsideAddressKind::Unusable);
        row("link-local", "169.254.1.1", OutsideAddressKind::Unusable);
        row("multicast", "239.255.255.250", OutsideAddressKind::Unusable);
        row("broadcast", "255.255.255.255", OutsideAddressKind::Unusable);
        // Malformed answers: never an address to show.
        row("empty", "", OutsideAddressKind::Unusable);
        row("three parts", "1.2.3", OutsideAddressKind::Unusable);
        row("five parts", "1.2.3.4.5", OutsideAddressKind::Unusable);
        row("part over 255", "1.2.3.256", OutsideAddressKind::Unusable);
        // The value 4 would fit, but a part of four digits is refused all the same.
        row("four digits", "1.2.3.0004", OutsideAddressKind::Unusable);
        row("trailing dot", "1.2.3.4.", OutsideAddressKind::Unusable);
        row("leading blank", " 1.2.3.4", OutsideAddressKind::Unusable);
        row("trailing text", "1.2.3.4<script>", OutsideAddressKind::Unusable);
        row("empty part", "1..3.4", OutsideAddressKind::Unusable);
        row("sign", "1.2.3.+4", OutsideAddressKind::Unusable);
        row("IPv6", "2001:db8::1", OutsideAddressKind::Unusable);
        // Seven characters and the null after them make 8 bytes. The length has to be given,
        // because a conversion from the plain literal would stop at the null and test a good
        // address instead.
        row("embedded NUL", QByteArray("1.2.3.4\0", 8), OutsideAddressKind::Unusable);
        // This is far beyond what a 32-bit integer holds. It has to be refused, not wrapped round
        // into the range 0 to 255.
        row("huge number", "99999999999999999999.1.1.1", OutsideAddressKind::Unusable);
    }
    void classifyOutsideAddress()
    {
        QFETCH(QByteArray, text);
        QFETCH(OutsideAddressKind, kind);
        QCOMPARE(ClassifyOutsideAddress(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))),
                 kind);
    }

    void judgePortHolder_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<PortHolder>("judged");
        QTest::newRow("no mapping") << "" << "192.168.1.20" << PortHolder::Nobody;
        QTest::newRow("ours") << "192.168.1.20" << "192.168.1.20" << PortHolder::ThisComputer;
        // The parts count as decimal numbers: 001 is 1, and 020 is 20, not octal 16. Comparing the
        // strings would take our own mapping for another computer's.
        QTest::newRow("ours, other spelling") << "192.168.001.020" << "192.168.1.20" << PortHolder::ThisComputer;
        QTest::newRow("another computer") << "192.168.1.21" << "192.168.1.20" << PortHolder::AnotherComputer;
        // When either address cannot be read, the port counts as another computer's, so an unclear
        // answer does not pass for a mapping of our own.
        QTest::newRow("garbage holder") << "not an address" << "192.168.1.20" << PortHolder::AnotherComputer;
        QTest::newRow("our address unknown") << "192.168.1.21" << "" << PortHolder::AnotherComputer;
    }
    void judgePortHolder()
    {
        QFETCH(QString, holder);
        QFETCH(QString, ours);
        QFETCH(PortHolder, judged);
        QCOMPARE(JudgePortHolder(holder.toStdString(), ours.toStdString()), judged);
    }

    void internetLine_data()
    {
        // The status travels as int and is cast back in internetLine, so PortMapStatus needs no
        // meta type declaration.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("line");
        QTest::newRow("off") << int(PortMapStatus::Off) << "" << "" << "";
        QTest::newRow("pending") << int(PortMapStatus::Pending) << "" << ""
                                 << "Internet: opening port 9999 on the router...";
        QTest::newRow("mapped") << int(PortMapStatus::Mapped) << "203.0.113.7" << ""
                                << "Internet: 203.0.113.7 port 9999";
        QTest::newRow("no router") << int(PortMapStatus::NoRouter) << "" << ""
                                   << "Internet: no router answered; forward port 9999 by hand";
        // The reason is put after the colon as it stands, so reason texts have to read well after
        // "the router refused: ".
        QTest::newRow("refused") << int(PortMapStatus::Refused) << "" << "the port is mapped to another computer"
                                 << "Internet: the router refused: the port is mapped to another computer";
        QTest::newRow("shared outside") << int(PortMapStatus::BehindAnotherNat) << "100.64.1.2" << ""
                                        << "Internet: unreachable, the router is behind another network (100.64.1.2)";
        // Without an address the line changes its wording and shows no empty brackets.
        QTest::newRow("no outside address") << int(PortMapStatus::BehindAnotherNat) << "" << ""
                                            << "Internet: unreachable, the router has no public address of its own";
    }
    void internetLine()
    {
        QFETCH(int, status);
        QFETCH(QString, address);
        QFETCH(QString, reason);
        QFETCH(QString, line);
        PortMapResult r;
        r.Status = static_cast<PortMapStatus>(status);
        r.Port = 9999;
        r.ExternalAddress = address.toStdString();
        r.Reason = reason.toStdString();
        QCOMPARE(QString::fromStdString(InternetLine(r)), line);
    }

    // What the router reports as its outside address decides the outcome of
    // a mapping that held; a text that is no address is never shown.
    void mappedResult_data()
    {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("line");
        QTest::newRow("public") << "203.0.113.7" << "Internet: 203.0.113.7 port 9999";
        QTest::newRow("private") << "192.168.0.5"
                                 << "Internet: unreachable, the router is behind another network (192.168.0.5)";
        QTest::newRow("carrier-grade NAT") << "100.100.0.9"
                                           << "Internet: unreachable, the router is behind another network (100.100.0.9)";
        QTest::newRow("none") << "" << "Internet: the router refused: it reported no usable outside address";
        QTest::newRow("garbage") << "<b>hi</b>" << "Internet: the router refused: it reported no usable outside address";
        QTest::newRow("0.0.0.0") << "0.0.0.0" << "Internet: the router refused: it reported no usable outside address";
    }
    void mappedResult()
    {
        QFETCH(QString, outside);
        QFETCH(QString, line);
        QCOMPARE(QString::fromStdString(InternetLine(MappedResult(9999, outside.toStdString(), "UPnP"))), line);
    }

    void refusalTexts_data()
    {
        QTest::addColumn<bool>("natPmp");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // The two protocols number their refusals separately, so natPmp chooses the function that
        // reads the code. UPnP's 606 and NAT-PMP's 2 end in the same words.
        QTest::newRow("UPnP conflict") << false << 718 << "the port is mapped to another computer";
        QTest::newRow("UPnP not authorized") << false << 606 << "it does not let programs open ports";
        QTest::newRow("UPnP permanent only") << false << 725 << "it only takes mappings that never expire";
        QTest::newRow("UPnP unknown") << false << 799 << "error 799";
        // A negative code is the library's, not the router's, and gets words of its own where an
        // unknown positive code would show its number.
        QTest::newRow("UPnP library error") << false << -3 << "it did not answer the request";
        QTest::newRow("NAT-PMP refused") << true << 2 << "it does not let programs open ports";
        QTest::newRow("NAT-PMP network failure") << true << 3 << "it has no outside connection";
        QTest::newRow("NAT-PMP out of resources") << true << 4 << "it has no room for another mapping";
        QTest::newRow("NAT-PMP unknown") << true << 77 << "error 77";
    }
    void refusalTexts()
    {
        QFETCH(bool, natPmp);
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(natPmp ? NatPmpRefusalText(code) : UpnpRefusalText(code)), text);
    }
};

// No application object is created, so the functions tested here have to work without an event
// loop.
QTEST_APPLESS_MAIN(TestPortMapText)
#include "test_portmap_text.moc"
