#include "game/netgame.h"

#include "game/app.h"
#include "game/moves.h"

namespace tessary {

void StartNetGame(App& app)
{
    SetStatus(app, QStringLiteral("No opponent is connected."));
}

void NetMoveTail(App&, float, float, bool) {}

}  // namespace tessary
