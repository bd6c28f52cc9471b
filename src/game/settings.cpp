#include "game/settings.h"

namespace tessary {

QSettings Settings()
{
    return QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary"));
}

}  // namespace tessary
