#include "net/portmapper.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <sys/select.h>

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <natpmp.h>

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

namespace tessary {

namespace {
using Clock = std::chrono::steady_clock;

constexpr const char* Description = "Tessary";
constexpr const char* Tcp = "TCP";

int MsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the answer to the request just sent, retrying as libnatpmp
// schedules it, until the deadline. NATPMP_TRYAGAIN when none came.
int AwaitNatPmp(natpmp_t& natpmp, natpmpresp_t& response, Clock::time_point deadline)
{
    for (;;) {
        const int left = MsLeft(deadline);
        if (left == 0)
            return NATPMP_TRYAGAIN;
        timeval wait{};
        getnatpmprequesttimeout(&natpmp, &wait);
        const long waitMs = wait.tv_sec * 1000L + wait.tv_usec / 1000L;
        if (waitMs > left || waitMs < 0) {
            wait.tv_sec = left / 1000;
            wait.tv_usec = (left % 1000) * 1000;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(natpmp.s, &readable);
        select(natpmp.s + 1, &readable, nullptr, nullptr, &wait);
        const int r = readnatpmpresponseorretry(&natpmp, &response);
        if (r != NATPMP_TRYAGAIN)
            return r;
    }
}
}  // namespace

// The worker thread and everything it owns. The PortMapper hands it jobs;
// the thread runs them in order. It may outlive the PortMapper when the
// exit does not wait for a slow router: then Owner is null and results
// go nowhere.
struct PortMapper::Worker {
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<std::function<void()>> Jobs;
    bool Busy = false;
    bool Quit = false;
    PortMapper* Owner = nullptr;  // guarded by Lock
    std::thread Thread;

    // The mapping as the router holds it: touched on the worker thread only.
    enum class Via { None, Upnp, NatPmp };
    Via Held = Via::None;
    std::uint16_t Port = 0;
    int LeaseSeconds = 3600;
    int DiscoveryMs = 2000;
    UPNPUrls Urls{};
    IGDdatas Data{};
    bool HaveUrls = false;
    char LanAddress[64] = {};

    ~Worker() { ForgetIgd(); }

    void Post(std::function<void()> job)
    {
        {
            const std::lock_guard<std::mutex> hold(Lock);
            Jobs.push_back(std::move(job));
        }
        Changed.notify_all();
    }

    void Run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> hold(Lock);
                Busy = false;
                Changed.notify_all();
                Changed.wait(hold, [this] { return Quit || !Jobs.empty(); });
                if (Jobs.empty())
                    return;
                job = std::move(Jobs.front());
                Jobs.pop_front();
                Busy = true;
            }
            job();
        }
    }

    // Hands an outcome to the GUI thread, if anyone still listens.
    void Report(quint64 session, const PortMapResult& result)
    {
        const std::lock_guard<std::mutex> hold(Lock);
        if (!Owner)
            return;
        PortMapper* owner = Owner;
        QMetaObject::invokeMethod(
            owner, [owner, session, result] { owner->Deliver(session, result); }, Qt::QueuedConnection);
    }

    void ForgetIgd()
    {
        if (HaveUrls)
            FreeUPNPUrls(&Urls);
        HaveUrls = false;
    }

    // --- jobs ---------------------------------------------------------

    void Map(quint64 session, std::uint16_t port)
    {
        Unmap();
        Port = port;
        PortMapResult result = MapByUpnp();
        if (result.Status == PortMapStatus::NoRouter)
            result = MapByNatPmp();
        result.Port = port;
        Report(session, result);
    }

    void Renew(quint64 session)
    {
        PortMapResult result;
        if (Held == Via::Upnp)
            result = AddUpnp();
        else if (Held == Via::NatPmp)
            result = RequestNatPmp(static_cast<std::uint32_t>(LeaseSeconds));
        else
            return;
        // A renewal that holds changes nothing the user sees.
        if (result.Status != PortMapStatus::Refused)
            return;
        result.Port = Port;
        Held = Via::None;
        Report(session, result);
    }

    void Unmap()
    {
        if (Held == Via::Upnp) {
            // Only a mapping that is still ours: another computer may have
            // taken the port since the lease ran out.
            if (HolderOfPort() == PortHolder::ThisComputer) {
                const std::string port = std::to_string(Port);
                UPNP_DeletePortMapping(Urls.controlURL, Data.first.servicetype, port.c_str(), Tcp, nullptr);
            }
        } else if (Held == Via::NatPmp) {
            // A zero lifetime removes this computer's mapping of the port.
            RequestNatPmp(0);
        }
        Held = Via::None;
    }

    // --- UPnP IGD -----------------------------------------------------

    PortMapResult NoRouter()
    {
        PortMapResult r;
        r.Status = PortMapStatus::NoRouter;
        return r;
    }

    PortMapResult Refused(std::string method, std::string reason)
    {
        PortMapResult r;
        r.Status = PortMapStatus::Refused;
        r.Method = std::move(method);
        r.Reason = std::move(reason);
        return r;
    }

    PortMapResult NoPublicAddress(std::string method, std::string_view outside)
    {
        PortMapResult r;
        r.Status = PortMapStatus::BehindAnotherNat;
        r.Method = std::move(method);
        // Shown only when it is an address and tells something.
        const OutsideAddressKind kind = ClassifyOutsideAddress(outside);
        if (kind == OutsideAddressKind::Private || kind == OutsideAddressKind::Shared)
            r.ExternalAddress = std::string(outside);
        return r;
    }

    PortMapResult MapByUpnp()
    {
        ForgetIgd();
        int error = 0;
        // Every search goes out at once and the answers are awaited once:
        // upnpDiscover would wait DiscoveryMs for each of its four searches
        // in turn when no router answers (8 s instead of 2 s).
        static const char* const searches[] = {
            "urn:schemas-upnp-org:device:InternetGatewayDevice:1",
            "urn:schemas-upnp-org:device:InternetGatewayDevice:2",
            "urn:schemas-upnp-org:service:WANIPConnection:1",
            "urn:schemas-upnp-org:service:WANIPConnection:2",
            "urn:schemas-upnp-org:service:WANPPPConnection:1",
            nullptr,
        };
        UPNPDev* devices =
            upnpDiscoverDevices(searches, DiscoveryMs, nullptr, nullptr, UPNP_LOCAL_PORT_ANY, 0, 2, &error, 1);
        if (!devices)
            return NoRouter();
        std::memset(LanAddress, 0, sizeof LanAddress);
        const int found = UPNP_GetValidIGD(devices, &Urls, &Data, LanAddress, sizeof LanAddress - 1);
        freeUPNPDevlist(devices);
        if (found != 0)
            HaveUrls = true;
        if (found == 2) {
            // An IGD that says it is not connected. A router whose own
            // outside address is private or shared says so too (it cannot
            // forward anything from the Internet), often with 0.0.0.0.
            char outside[64] = {};
            if (UPNP_GetExternalIPAddress(Urls.controlURL, Data.first.servicetype, outside) != UPNPCOMMAND_SUCCESS)
                outside[0] = '\0';
            outside[sizeof outside - 1] = '\0';
            ForgetIgd();
            return NoPublicAddress("UPnP", outside);
        }
        // 1: a connected IGD. Anything else (no IGD, a plain UPnP device)
        // leaves the field to NAT-PMP.
        if (found != 1) {
            ForgetIgd();
            return NoRouter();
        }
        if (HolderOfPort() == PortHolder::AnotherComputer)
            return Refused("UPnP", UpnpRefusalText(718));
        PortMapResult r = AddUpnp();
        if (r.Status != PortMapStatus::Refused)
            Held = Via::Upnp;
        return r;
    }

    PortHolder HolderOfPort()
    {
        char client[64] = {}, clientPort[8] = {}, desc[96] = {}, enabled[8] = {}, lease[24] = {};
        const std::string port = std::to_string(Port);
        const int r = UPNP_GetSpecificPortMappingEntry(Urls.controlURL, Data.first.servicetype, port.c_str(), Tcp,
                                                       nullptr, client, clientPort, desc, enabled, lease);
        client[sizeof client - 1] = '\0';
        return JudgePortHolder(r == UPNPCOMMAND_SUCCESS ? client : "", LanAddress);
    }

    PortMapResult AddUpnp()
    {
        const std::string port = std::to_string(Port);
        const std::string lease = std::to_string(LeaseSeconds);
        const int r = UPNP_AddPortMapping(Urls.controlURL, Data.first.servicetype, port.c_str(), port.c_str(),
                                          LanAddress, Description, Tcp, nullptr, lease.c_str());
        if (r != UPNPCOMMAND_SUCCESS)
            return Refused("UPnP", UpnpRefusalText(r));
        char outside[64] = {};
        if (UPNP_GetExternalIPAddress(Urls.controlURL, Data.first.servicetype, outside) != UPNPCOMMAND_SUCCESS)
            outside[0] = '\0';
        outside[sizeof outside - 1] = '\0';
        return MappedResult(Port, outside, "UPnP");
    }

    // --- NAT-PMP ------------------------------------------------------

    PortMapResult MapByNatPmp()
    {
        natpmp_t natpmp{};
        if (initnatpmp(&natpmp, 0, 0) < 0)
            return NoRouter();
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(DiscoveryMs);
        natpmpresp_t response{};
        // No answer, or the gateway's port is closed: no NAT-PMP router.
        if (sendpublicaddressrequest(&natpmp) < 0 || AwaitNatPmp(natpmp, response, deadline) != 0) {
            closenatpmp(&natpmp);
            return NoRouter();
        }
        closenatpmp(&natpmp);
        if (response.type != NATPMP_RESPTYPE_PUBLICADDRESS)
            return NoRouter();
        // "Network failure": the router has no usable outside address, which
        // is how it answers when that address is private.
        if (response.resultcode == 3)
            return NoPublicAddress("NAT-PMP", "");
        if (response.resultcode != 0)
            return Refused("NAT-PMP", NatPmpRefusalText(response.resultcode));
        std::string outside;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &response.pnu.publicaddress.addr, text, sizeof text))
            outside = text;
        PortMapResult r = RequestNatPmp(static_cast<std::uint32_t>(LeaseSeconds));
        if (r.Status == PortMapStatus::Refused)
            return r;
        Held = Via::NatPmp;
        return MappedResult(Port, outside, "NAT-PMP");
    }

    // Maps (or with lifetime 0 removes) the port. Mapped with no address
    // when the router agreed; Refused when it said no or gave another port.
    PortMapResult RequestNatPmp(std::uint32_t lifetime)
    {
        natpmp_t natpmp{};
        if (initnatpmp(&natpmp, 0, 0) < 0)
            return Refused("NAT-PMP", "it did not answer the request");
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(DiscoveryMs);
        natpmpresp_t response{};
        int r = sendnewportmappingrequest(&natpmp, NATPMP_PROTOCOL_TCP, Port, Port, lifetime);
        if (r >= 0)
            r = AwaitNatPmp(natpmp, response, deadline);
        if (r < 0) {
            closenatpmp(&natpmp);
            if (r == NATPMP_TRYAGAIN)
                return Refused("NAT-PMP", "it did not answer the request");
            // libnatpmp turns result codes 1..5 into -50 - code.
            return Refused("NAT-PMP", NatPmpRefusalText(r <= -50 && r >= -55 ? -50 - r : r));
        }
        if (lifetime > 0 && response.pnu.newportmapping.mappedpublicport != Port) {
            // The router gave another outside port: ours is held for another
            // computer. Take back what it gave and say so.
            sendnewportmappingrequest(&natpmp, NATPMP_PROTOCOL_TCP, Port, 0, 0);
            AwaitNatPmp(natpmp, response, Clock::now() + std::chrono::milliseconds(500));
            closenatpmp(&natpmp);
            return Refused("NAT-PMP", UpnpRefusalText(718));
        }
        closenatpmp(&natpmp);
        PortMapResult mapped;
        mapped.Status = PortMapStatus::Mapped;
        return mapped;
    }
};

PortMapper::PortMapper(QObject* parent)
    : QObject(parent)
    , renewTimer_(new QTimer(this))
{
    renewTimer_->setSingleShot(false);
    connect(renewTimer_, &QTimer::timeout, this, &PortMapper::Renew);
}

PortMapper::~PortMapper()
{
    CloseAndWait(ExitWaitMs);
    if (!worker_)
        return;
    {
        const std::lock_guard<std::mutex> hold(worker_->Lock);
        worker_->Owner = nullptr;
        worker_->Quit = true;
    }
    worker_->Changed.notify_all();
    bool idle = false;
    {
        std::unique_lock<std::mutex> hold(worker_->Lock);
        idle = !worker_->Busy && worker_->Jobs.empty();
    }
    // A router that did not answer in time keeps the thread in its call;
    // it ends on its own (the lease bounds what the router keeps).
    if (idle)
        worker_->Thread.join();
    else
        worker_->Thread.detach();
}

void PortMapper::Open(quint16 port)
{
    Close();
    if (!worker_) {
        worker_ = std::make_shared<Worker>();
        worker_->Owner = this;
        Worker* raw = worker_.get();
        // The thread holds its own reference, so a detached one never
        // outlives its state.
        worker_->Thread = std::thread([keep = worker_, raw] { raw->Run(); });
    }
    open_ = true;
    const quint64 session = ++session_;
    const Settings config = Config;
    last_ = PortMapResult{};
    last_.Status = PortMapStatus::Pending;
    last_.Port = port;
    Worker* w = worker_.get();
    worker_->Post([w, session, port, config] {
        w->LeaseSeconds = config.LeaseSeconds;
        w->DiscoveryMs = config.DiscoveryMs;
        w->Map(session, port);
    });
    emit Result(last_);
}

void PortMapper::Close()
{
    renewTimer_->stop();
    if (!open_)
        return;
    open_ = false;
    ++session_;  // outcomes still on their way are stale now
    last_ = PortMapResult{};
    Worker* w = worker_.get();
    worker_->Post([w] { w->Unmap(); });
}

bool PortMapper::CloseAndWait(int timeoutMs)
{
    Close();
    if (!worker_)
        return true;
    std::unique_lock<std::mutex> hold(worker_->Lock);
    return worker_->Changed.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                                     [this] { return !worker_->Busy && worker_->Jobs.empty(); });
}

void PortMapper::Deliver(quint64 session, const PortMapResult& result)
{
    if (session != session_ || !open_)
        return;
    last_ = result;
    const bool held = result.Status == PortMapStatus::Mapped || result.Status == PortMapStatus::BehindAnotherNat;
    if (held && !renewTimer_->isActive())
        renewTimer_->start(std::max(1, Config.LeaseSeconds / 2) * 1000);
    else if (!held)
        renewTimer_->stop();
    emit Result(last_);
}

void PortMapper::Renew()
{
    if (!open_ || !worker_)
        return;
    Worker* w = worker_.get();
    const quint64 session = session_;
    worker_->Post([w, session] { w->Renew(session); });
}

}  // namespace tessary
