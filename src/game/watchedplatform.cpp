/*
 * Passes modal boxes, prompts and file choosers on to the inner platform while a scope object
 * counts them as open, and calls BoxClosed as each one ends.
 */
#include "game/watchedplatform.h"

namespace tessary {

struct WatchedPlatform::OpenScope {
    explicit OpenScope(WatchedPlatform& p) : P(p) { ++P.open_; }
    ~OpenScope()
    {
        // Lowered before the callback, so BoxClosed sees OpenBoxes() without this box; above zero
        // means an outer one is still open.
        --P.open_;
        if (P.BoxClosed)
            P.BoxClosed();
    }
    WatchedPlatform& P;
};

void WatchedPlatform::MessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon)
{
    const OpenScope scope(*this);
    inner_.MessageBox(owner, text, title, icon);
}

std::optional<QString> WatchedPlatform::PromptName(QWidget* owner, int playerIndex)
{
    const OpenScope scope(*this);
    return inner_.PromptName(owner, playerIndex);
}

std::optional<QString> WatchedPlatform::ChooseFile(QWidget* owner, const QString& title, const QString& filter)
{
    const OpenScope scope(*this);
    return inner_.ChooseFile(owner, title, filter);
}

}  // namespace tessary
