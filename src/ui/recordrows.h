// The Hall of Records list keeps the main window's designed size, which was
// drawn for a narrower face than today's desktops use. A record line too
// wide for it wraps, after its "vs" where it can, so both names and both
// counts are read whole, without a scroll bar across. The items' texts stay
// the record lines; only their drawing wraps.
#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;

namespace tessary {

class WrappedRecordRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // As wide as the list's viewport, as tall as the wrapped lines.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The text a row lays out: the record line as it is when it fits `width`,
// else with a line break after its first "Name (count) vs".
QString RecordRowText(const QString& line, const QFontMetrics& metrics, int width);

}  // namespace tessary
