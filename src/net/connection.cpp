#include "net/connection.h"

namespace tessary {

NetConnection::NetConnection(App& app)
    : app_(app)
{
    (void)app_;
}

}  // namespace tessary
