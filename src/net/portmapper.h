// Opens the hosted port on the home router (UPnP IGD v1/v2, then NAT-PMP)
// for as long as a game is hosted, and says what a friend must type. The
// router's answers can take seconds, so every request runs on one worker
// thread of its own; outcomes come back on the GUI thread as the Result
// signal. The worker touches only its own state and the libraries.
#pragma once

#include <memory>

#include <QObject>

#include "net/portmap_text.h"

class QTimer;

namespace tessary {

class PortMapper : public QObject {
    Q_OBJECT
public:
    struct Settings {
        // How long discovery waits for routers to answer, per protocol.
        int DiscoveryMs = 2000;
        // The lease asked for; renewed at half of it while the port is open,
        // so a crash leaves the port open no longer than this.
        int LeaseSeconds = 3600;
    };

    explicit PortMapper(QObject* parent = nullptr);
    // Removes the mapping, waiting for the router at most ExitWaitMs.
    ~PortMapper() override;

    static constexpr int ExitWaitMs = 1000;
    // Read when Open runs.
    Settings Config;

    // Finds the router and maps port (TCP, outside = inside) to this
    // computer; Result reports Pending at once and the outcome later.
    void Open(quint16 port);
    // Removes the mapping this object made, if any; nothing is reported.
    void Close();
    // Close, then wait for the router's answer at most timeoutMs. True when
    // every request has been answered (or given up) by then.
    bool CloseAndWait(int timeoutMs);

    bool IsOpen() const { return open_; }
    const PortMapResult& LastResult() const { return last_; }

signals:
    void Result(const tessary::PortMapResult& result);

private:
    struct Worker;
    void Deliver(quint64 session, const PortMapResult& result);
    void Renew();

    std::shared_ptr<Worker> worker_;
    QTimer* renewTimer_ = nullptr;
    quint64 session_ = 0;
    bool open_ = false;
    PortMapResult last_;
};

}  // namespace tessary
