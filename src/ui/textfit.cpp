/*
 * Widens controls at fixed positions to hold their texts and moves their right-hand neighbours
 * along. FitTexts takes the window's design, lets FitChildren fit the innermost children first,
 * then allows for the title and sizes the window. Designs are kept in a dynamic property on each
 * widget, and placement starts from them, so repeated calls do not add up. FitTitle and
 * PlaceholderWidthNeeded use no design.
 */
#include "ui/textfit.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QVariant>

namespace tessary {

namespace {

const char* const DesignProperty = "tessaryDesignGeometry";

// The first call fixes the design, so it has to come before the widget is moved or resized here;
// later calls return the stored rectangle and ignore the current geometry.
QRect Design(QWidget* widget)
{
    const QVariant stored = widget->property(DesignProperty);
    if (stored.isValid())
        return stored.toRect();
    widget->setProperty(DesignProperty, widget->geometry());
    return widget->geometry();
}

int PushButtonWidthNeeded(const QPushButton* button)
{
    // The push button's own size hint has a style's minimum width; only the
    // text with the button's margins and frame counts here.
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    // TextShowMnemonic keeps the marker out of the measure: "&Open" counts as "Open".
    int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    width += style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    if (button->autoDefault() || button->isDefault())
        width += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
    return width;
}

bool RowsOverlap(const QRect& a, const QRect& b)
{
    // QRect::bottom() is top + height - 1, so a control at y 0 with height 20 ends at 19 and
    // shares no row with one at y 20.
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Places the children of `parent` from their designs, widened where their
// texts need it; returns the width `parent` needs to hold them with its
// designed right margin (its design width when nothing grew past it).
int FitChildren(QWidget* parent, int designWidth)
{
    struct Item {
        QWidget* Widget;
        QRect Design;
        int Grow;
        int Shift;
    };
    std::vector<Item> items;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect design = Design(child);
        // A group box needs the wider of its title and its contents. The recursion measures
        // against the design width, as an earlier call may have changed the current one.
        const int needed = std::max(TextWidthNeeded(child), FitChildren(child, design.width()));
        items.push_back({child, design, std::max(0, needed - design.width()), 0});
    }
    if (items.empty())
        return designWidth;
    // Left to right, so that an item's Shift is final before the items to its right read it.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.Design.left() < b.Design.left(); });
    int designRight = 0;
    int fittedRight = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // Moved on by whatever grew, or moved, to its left on its row.
        for (std::size_t j = 0; j < i; ++j) {
            const Item& left = items[j];
            // A control at x 10, 50 wide, that needs 70 has Grow 20; its neighbour at x 70 moves
            // to 90 and the gap stays 10. left.Shift already holds the pushes from further left.
            if (left.Design.right() < item.Design.left() && RowsOverlap(left.Design, item.Design))
                item.Shift = std::max(item.Shift, left.Shift + left.Grow);
        }
        const QRect fitted = item.Design.adjusted(item.Shift, 0, item.Shift + item.Grow, 0);
        item.Widget->setGeometry(fitted);
        designRight = std::max(designRight, item.Design.right() + 1);
        fittedRight = std::max(fittedRight, fitted.right() + 1);
    }
    if (fittedRight <= designRight)
        return designWidth;
    // With a design width of 200, children that ended at 180 and now end at 200 give 200 + 20 =
    // 220. Children designed past the edge count as a margin of 0.
    return std::max(designWidth, fittedRight + std::max(0, designWidth - designRight));
}

}  // namespace

int TextWidthNeeded(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        return label->sizeHint().width();
    }
    // QPushButton derives from QAbstractButton, so it has to be tested first.
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text().isEmpty() ? 0 : PushButtonWidthNeeded(button);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title().isEmpty() ? 0 : frame->minimumSizeHint().width();
    return 0;
}

int TitleWidthNeeded(const QWidget* window)
{
    const QString title = window->windowTitle();
    if (title.isEmpty())
        return 0;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() is -1.
    if (QFontInfo(font).pixelSize() < QFontInfo(QApplication::font()).pixelSize())
        font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarAllowance;
}

void FitTitle(QWidget* window)
{
    const int needed = TitleWidthNeeded(window);
    if (window->minimumWidth() < needed)
        window->setMinimumWidth(needed);
    if (window->width() < needed)
        window->resize(needed, window->height());
}

int PlaceholderWidthNeeded(const QLineEdit* box)
{
    if (box->placeholderText().isEmpty())
        return 0;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    // What the style takes at the sides: the whole width less that of the contents.
    const int frame =
        box->width() - box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width();
    const QMargins margins = box->textMargins();
    // The line edit keeps 2 pixels clear on either side of its text.
    return box->fontMetrics().horizontalAdvance(box->placeholderText()) + frame + margins.left() + margins.right()
        + 2 * 2;
}

void FitTexts(QWidget* window)
{
    const QRect design = Design(window);
    int width = FitChildren(window, design.width());
    const int title = TitleWidthNeeded(window);
    if (title > width) {
        // A title needing 300 over a width of 240 moves the children by 30. FitChildren has just
        // placed them from their designs, so the shift does not accumulate over calls.
        const int shift = (title - width) / 2;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                child->move(child->x() + shift, child->y());
        width = title;
    }
    // Equal limits mean a fixed size, which resize() cannot exceed. Such a window can also get
    // narrower again when a text becomes shorter; others are only widened.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(width, design.height());
    else if (width > window->width())
        window->resize(width, window->height());
}

}  // namespace tessary
