#include "ui/recordrows.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>

namespace tessary {

namespace {

// The room the style keeps clear on either side of an item's text.
int TextMargin(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// Lays the text out in lines of `width`, broken at spaces and, for a word
// longer than a line (a long name without blanks), anywhere; returns the
// height the lines take. The lines after the first are indented, so that
// where one record ends and the next begins stays plain.
qreal LayOut(QTextLayout& layout, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int indent = std::min(width / 4, 2 * QFontMetrics(layout.font()).averageCharWidth());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const int x = height > 0 ? indent : 0;
        line.setLineWidth(std::max(1, width - x));
        line.setPosition(QPointF(x, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

}  // namespace

QString RecordRowText(const QString& line, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    // The first "name (count) vs ": a name may hold brackets or "vs" itself.
    static const QRegularExpression firstHalf(QStringLiteral("^.*? \\(-?\\d+\\) vs "));
    const QRegularExpressionMatch match = firstHalf.match(line);
    if (!match.hasMatch())
        return line;
    QString text = line;
    text[match.capturedEnd() - 1] = QChar::LineSeparator;
    return text;
}

void WrappedRecordRows::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString line = item.text;
    // The style draws the row's ground; the text is laid out here.
    item.text.clear();
    const QWidget* widget = item.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const int margin = TextMargin(widget);
    const QRect room = item.rect.adjusted(margin, 0, -margin, 0);
    QTextLayout layout(RecordRowText(line, item.fontMetrics, room.width()), item.font);
    const qreal height = LayOut(layout, room.width());
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (item.state & QStyle::State_Active)                                 ? QPalette::Active
                                                                              : QPalette::Inactive;
    painter->save();
    painter->setPen(item.palette.color(group, QPalette::Text));
    layout.draw(painter, QPointF(room.left(), room.top() + (room.height() - height) / 2));
    painter->restore();
}

QSize WrappedRecordRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // One line as the style pads it, then the wrapped lines in its place.
    QStyleOptionViewItem single = option;
    single.features &= ~QStyleOptionViewItem::WrapText;
    const QSize oneLine = QStyledItemDelegate::sizeHint(single, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(item.widget);
    const int width = view ? view->viewport()->width() : oneLine.width();
    const int room = width - 2 * TextMargin(item.widget);
    QTextLayout layout(RecordRowText(item.text, item.fontMetrics, room), item.font);
    const qreal height = LayOut(layout, room);
    const int padding = std::max(0, oneLine.height() - item.fontMetrics.height());
    return QSize(width, std::max(oneLine.height(), static_cast<int>(std::ceil(height)) + padding));
}

}  // namespace tessary
