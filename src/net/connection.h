// The TCP connection of a network game (sockets owned for the main
// window's life, events on the GUI thread).
#pragma once

#include <QObject>

namespace tessary {
struct App;

class NetConnection : public QObject {
    Q_OBJECT
public:
    explicit NetConnection(App& app);

private:
    App& app_;
};
}  // namespace tessary
