/*
 * Turns a board that is merely painted into a tree of accessible children, one for each line and
 * box. A child is known only by its index in the order BoardItems gives; names, areas, states and
 * actions are worked out from a fresh Spoken() snapshot at each query. BoardFactory makes the
 * parent interface for a board widget, and the parent makes its children on demand. Only the names
 * and the focus last announced are remembered, and Notify compares against them to send events.
 * The factory must be installed before a board's interface is first asked for, and
 * NotifyBoardChanged called after each change.
 */
#include "ui/boardaccess.h"

#include <algorithm>
#include <mutex>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tessary {

namespace {
// Texts marked with QT_TRANSLATE_NOOP("BoardAccess", ...) so that lupdate finds them.
QString Tr(const char* text)
{
    // Looked up at each call, so a change of language shows in the next name asked for.
    return QCoreApplication::translate("BoardAccess", text);
}

QString DotName(int c, int r)
{
    return Tr(QT_TRANSLATE_NOOP("BoardAccess", "dot (%1, %2)")).arg(c).arg(r);
}

QString PlayerWord(const SpokenBoard& board, int player)
{
    // The mask keeps the index within the two names whatever number comes in. A nameless player 0
    // is called "player 1".
    const QString& name = board.Names[static_cast<std::size_t>(player & 1)];
    return name.isEmpty() ? Tr(QT_TRANSLATE_NOOP("BoardAccess", "player %1")).arg((player & 1) + 1) : name;
}

// The first entry for the line wins. Nothing is returned for a line without an entry, and ItemName
// then says "drawn" without a name.
std::optional<int> DrawerOf(const SpokenBoard& board, const LineRef& line)
{
    for (const auto& [drawn, player] : board.Drawers)
        if (drawn == line)
            return player;
    return std::nullopt;
}

bool IsFree(const SpokenBoard& board, const LineRef& line)
{
    // The board check comes first, so the flag is read only for a line that exists.
    return IsOnBoard(board.Position.State, line) && !LineFlag(board.Position.State, line);
}
}  // namespace

// The order made here is the identity of every child, and LineItemIndex repeats it as a formula:
// change both together. A grid of n = 3 dots a side gives 6 horizontal lines, 6 vertical lines and
// 4 boxes, 16 items in all. Fewer than 2 dots give none.
std::vector<BoardItem> BoardItems(int gridSize)
{
    std::vector<BoardItem> items;
    const int n = std::clamp(gridSize, 0, MaxGridSize);
    if (n < 2)
        return items;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n - 1; ++c)
            items.push_back({BoardItem::Line, LineRef{true, c, r}});
        // The last row of dots has no vertical lines below it.
        if (r < n)
            for (int c = 1; c <= n; ++c)
                items.push_back({BoardItem::Line, LineRef{false, c, r}});
    }
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n - 1; ++r)
            items.push_back({BoardItem::Box, {}, c, r});
    return items;
}

// Finds a line's place in BoardItems without building the list, or -1 when the line is not on the
// grid. With n = 3, the vertical line at (2, 2) has rowStart 5, then 2 horizontal lines to skip,
// then 1 for its column: index 8.
int LineItemIndex(int gridSize, const LineRef& line)
{
    const int n = gridSize;
    if (n < 2 || n > MaxGridSize || line.C < 1 || line.R < 1)
        return -1;
    // Each row before r holds n - 1 horizontal and n vertical lines.
    const int rowStart = (line.R - 1) * (2 * n - 1);
    if (line.Horizontal)
        return line.C <= n - 1 && line.R <= n ? rowStart + line.C - 1 : -1;
    return line.C <= n && line.R <= n - 1 ? rowStart + (n - 1) + line.C - 1 : -1;
}

QString ItemName(const SpokenBoard& board, const BoardItem& item)
{
    const GameState& s = board.Position.State;
    if (item.What == BoardItem::Box) {
        const int owner = board.Position.Owner(item.C, item.R);
        const QString box = Tr(QT_TRANSLATE_NOOP("BoardAccess", "box at %1")).arg(DotName(item.C, item.R));
        // A box counts as taken only when the state marks it owned and the owner is known;
        // otherwise it is called free.
        if (!s.BoxOwned(item.C, item.R) || owner < 0)
            return Tr(QT_TRANSLATE_NOOP("BoardAccess", "%1, free")).arg(box);
        // Both places are filled by one call, so a "%1" inside a player's name is not taken for a
        // placeholder.
        return Tr(QT_TRANSLATE_NOOP("BoardAccess", "%1, taken by %2")).arg(box, PlayerWord(board, owner));
    }
    const LineRef& l = item.L;
    // The far end is one dot to the right or one dot down: the horizontal line at (2, 1) runs to
    // (3, 1).
    const int c2 = l.Horizontal ? l.C + 1 : l.C;
    const int r2 = l.Horizontal ? l.R : l.R + 1;
    QString name = Tr(QT_TRANSLATE_NOOP("BoardAccess", "line from %1 to %2")).arg(DotName(l.C, l.R), DotName(c2, r2));
    // A free line ends here, so only a drawn one can be called "newest" below.
    if (!LineFlag(s, l))
        return Tr(QT_TRANSLATE_NOOP("BoardAccess", "%1, free")).arg(name);
    if (const std::optional<int> drawer = DrawerOf(board, l))
        name = Tr(QT_TRANSLATE_NOOP("BoardAccess", "%1, drawn by %2")).arg(name, PlayerWord(board, *drawer));
    else
        name = Tr(QT_TRANSLATE_NOOP("BoardAccess", "%1, drawn")).arg(name);
    if (board.Position.Newest && *board.Position.Newest == l)
        name = Tr(QT_TRANSLATE_NOOP("BoardAccess", "%1, newest")).arg(name);
    return name;
}

// Origin is the place of dot (0, 0), while the grid's own dots start at 1, so dot (1, 1) lies one
// spacing right of and below it. A box takes the square that starts at its top-left dot.
QRectF ItemArea(const SpokenBoard& board, const BoardItem& item)
{
    const qreal sp = board.Position.State.DotSpacing * board.Scale;
    const QPointF o = board.Origin;
    if (item.What == BoardItem::Box)
        return {o.x() + item.C * sp, o.y() + item.R * sp, sp, sp};
    // A line gets a strip wide enough to hit: a spacing of 30 gives 5 pixels on either side, and
    // small boards keep at least 2.
    const qreal half = std::max<qreal>(2, sp / 6);
    const QPointF from(o.x() + item.L.C * sp, o.y() + item.L.R * sp);
    return item.L.Horizontal ? QRectF(from.x(), from.y() - half, sp, 2 * half)
                             : QRectF(from.x() - half, from.y(), 2 * half, sp);
}

namespace {
class BoardItemAccessible;

// The board widget itself; its items are made when first asked for and
// live as long as it does.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Client)
    {
    }
    // The children were registered with Qt and would outlive the board's interface, so they are
    // deleted by id here. An id of 0 marks a child that was never asked for.
    ~BoardAccessible() override
    {
        for (const QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    // The cast goes through dynamic_cast because SpeakingBoard is not a QObject; a widget that is
    // none yields an empty board.
    SpokenBoard Board() const
    {
        const auto* board = dynamic_cast<const SpeakingBoard*>(widget());
        return board ? board->Spoken() : SpokenBoard{};
    }
    std::vector<BoardItem> Items() const { return BoardItems(Board().Position.State.GridSize); }

    int childCount() const override { return static_cast<int>(Items().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // One snapshot serves the whole search, so the items and their areas belong to the same
        // position.
        const SpokenBoard board = Board();
        const std::vector<BoardItem> items = BoardItems(board.Position.State.GridSize);
        // Assistive technology asks in screen coordinates, while ItemArea answers in widget
        // pixels.
        const QPointF at = widget()->mapFromGlobal(QPointF(x, y));
        // Lines first: they lie over the boxes' edges.
        for (std::size_t k = 0; k < items.size(); ++k)
            if (ItemArea(board, items[k]).contains(at))
                return child(static_cast<int>(k));
        return nullptr;
    }
    // The keyboard focus is held by the widget as a whole; the line under the cursor stands in for
    // it only while the widget has it.
    QAccessibleInterface* focusChild() const override
    {
        const int index = FocusIndex(Board());
        return index >= 0 && widget()->hasFocus() ? child(index) : nullptr;
    }

    static int FocusIndex(const SpokenBoard& board)
    {
        return board.Focus ? LineItemIndex(board.Position.State.GridSize, *board.Focus) : -1;
    }

    // Compares every name with those of the last call and announces the differences. Drawing a
    // line typically renames that line, the one that was newest before and any box it closed, so
    // few events go out. The first call has nothing to compare with: it stores the names and sends
    // no name or reorder event.
    void Notify(bool focusGained)
    {
        const SpokenBoard board = Board();
        const std::vector<BoardItem> items = BoardItems(board.Position.State.GridSize);
        std::vector<QString> names;
        names.reserve(items.size());
        for (const BoardItem& item : items)
            names.push_back(ItemName(board, item));
        // Indexes can be compared one by one only while the count is the same; a different count
        // means another grid size, which is announced as one reorder instead.
        const bool sameItems = names.size() == names_.size();
        if (sameItems) {
            for (std::size_t k = 0; k < names.size(); ++k)
                if (names[k] != names_[k]) {
                    QAccessibleEvent event(widget(), QAccessible::NameChanged);
                    event.setChild(static_cast<int>(k));
                    QAccessible::updateAccessibility(&event);
                }
        } else if (!names_.empty()) {
            QAccessibleEvent event(widget(), QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&event);
        }
        names_ = std::move(names);
        const int focus = FocusIndex(board);
        // Announced when the cursor moved, when the widget has just gained the focus or when the
        // children were replaced; otherwise the same line would be read out again at every change.
        if (widget()->hasFocus() && focus >= 0 && (focus != focus_ || focusGained || !sameItems)) {
            QAccessibleEvent event(widget(), QAccessible::Focus);
            event.setChild(focus);
            QAccessible::updateAccessibility(&event);
        }
        // Stored even without the keyboard focus. A cursor that moved meanwhile therefore looks
        // unchanged later, which is why the caller must pass focusGained when focus arrives.
        focus_ = focus;
    }

private:
    // Ids by child index, 0 where none was made yet. Mutable because the const child() fills it.
    // Entries are kept when the grid shrinks; their items then report themselves invalid.
    mutable std::vector<QAccessible::Id> ids_;
    std::vector<QString> names_;
    int focus_ = -1;
};

// One line or box. It keeps no copy of the position, only the widget and an index, so one object
// stays correct through all moves; after a change of grid size the same index may mean another
// item.
class BoardItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    BoardItemAccessible(QWidget* board, int index)
        : board_(board)
        , index_(index)
    {
    }

    bool isValid() const override { return board_ && Item().has_value(); }
    // An item has no QObject of its own; events reach it through the board widget and a child
    // index instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        const std::optional<BoardItem> item = Item();
        if (!item || t != QAccessible::Name)
            return {};
        return ItemName(Board(), *item);
    }

    QRect rect() const override
    {
        const std::optional<BoardItem> item = Item();
        if (!item)
            return {};
        // Rounded outwards to whole pixels, so thin strips lose nothing. Only the corner is moved
        // to the screen, as the size stays the same.
        const QRect area = ItemArea(Board(), *item).toAlignedRect();
        return QRect(board_->mapToGlobal(area.topLeft()), area.size());
    }

    // Lines are buttons because they offer a press; boxes only tell something.
    QAccessible::Role role() const override
    {
        const std::optional<BoardItem> item = Item();
        return item && item->What == BoardItem::Line ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const std::optional<BoardItem> item = Item();
        // The index no longer exists, for instance after a change to a smaller grid, or the widget
        // is gone.
        if (!item) {
            s.invalid = true;
            return s;
        }
        const SpokenBoard board = Board();
        if (item->What == BoardItem::Box || !board.Drawable)
            s.readOnly = true;
        if (item->What == BoardItem::Line) {
            s.focusable = true;
            // Must agree with focusChild() of the board: the widget has the focus and its cursor
            // is on this line.
            s.focused = board_->hasFocus() && board.Focus && *board.Focus == item->L;
            // A drawn line can never be drawn again.
            s.disabled = !IsFree(board, item->L);
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action base lies at another address than the object's start, and
        // Qt turns the void pointer straight back into that base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // Offers the press only for a free line on a board that accepts drawing now. doAction relies
    // on this list as its check.
    QStringList actionNames() const override
    {
        const std::optional<BoardItem> item = Item();
        if (!item || item->What != BoardItem::Line)
            return {};
        const SpokenBoard board = Board();
        return board.Drawable && IsFree(board, item->L) ? QStringList{pressAction()} : QStringList{};
    }

    QString localizedActionDescription(const QString& name) const override
    {
        return name == pressAction() ? Tr(QT_TRANSLATE_NOOP("BoardAccess", "Draws the line")) : QAccessibleActionInterface::localizedActionDescription(name);
    }

    void doAction(const QString& name) override
    {
        const std::optional<BoardItem> item = Item();
        // Only an action on offer: a drawn line or another's turn is no
        // press at all (no "already taken" box for a stale request).
        if (!item || !actionNames().contains(name))
            return;
        // Goes through the board's own drawing method, so the board still has the last word and
        // may refuse.
        if (auto* board = dynamic_cast<SpeakingBoard*>(board_.data()))
            board->DrawSpokenLine(item->L);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    SpokenBoard Board() const
    {
        const auto* board = dynamic_cast<const SpeakingBoard*>(board_.data());
        return board ? board->Spoken() : SpokenBoard{};
    }
    // The item at this index in the position of this moment, or nothing when the widget has been
    // destroyed or the grid has become too small. Every query above starts with it.
    std::optional<BoardItem> Item() const
    {
        if (!board_)
            return std::nullopt;
        const std::vector<BoardItem> items = BoardItems(Board().Position.State.GridSize);
        if (index_ < 0 || index_ >= static_cast<int>(items.size()))
            return std::nullopt;
        return items[static_cast<std::size_t>(index_)];
    }

    // Becomes null by itself when the widget is destroyed, as a registered item may still be
    // queried after that.
    QPointer<QWidget> board_;
    int index_;
};

// Makes a child the first time it is asked for and returns the same object afterwards, so
// assistive technology can hold on to it. Defined down here because it needs the complete
// BoardItemAccessible.
QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Grows just as far as needed: asking for child 7 first gives eight entries, seven of them
    // still 0.
    if (ids_.size() <= static_cast<std::size_t>(index))
        ids_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    // Registration hands the object over to Qt, which keeps it until its id is deleted in the
    // destructor.
    if (!id)
        id = QAccessible::registerAccessibleInterface(new BoardItemAccessible(widget(), index));
    return QAccessible::accessibleInterface(id);
}

// Compares addresses with the children made so far; one that was never made cannot be asked about.
int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t k = 0; k < ids_.size(); ++k)
        if (ids_[k] && QAccessible::accessibleInterface(ids_[k]) == child)
            return static_cast<int>(k);
    return -1;
}

// Qt calls this for objects of any class. A null result leaves the object to other factories, so
// ordinary widgets keep their usual interface.
QAccessibleInterface* BoardFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && dynamic_cast<SpeakingBoard*>(widget))
        return new BoardAccessible(widget);
    return nullptr;
}
}  // namespace

void InstallBoardAccessibility()
{
    // The flag lasts for the whole program, so repeated calls add no second factory.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(BoardFactory); });
}

void NotifyBoardChanged(QWidget* board, bool focusGained)
{
    // Cheap enough to do always (a few hundred short texts), and then no
    // listener that came late misses the board's state.
    if (!board)
        return;
    // Querying creates the interface if there is none yet. The cast gives null for any other kind
    // of interface, and the call then does nothing.
    if (auto* iface = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board)))
        iface->Notify(focusGained);
}

}  // namespace tessary
