/*
 * Shows the help file in a text browser and searches it section by section. The constructor builds
 * the window, loads the file and then fills the list of sections. Loading splits the parsed
 * document at its headings into sections_, and the search, the list rows and the scrolling all
 * name a section by its index there. A choice in the list goes through lbTopics_Select to
 * ShowSection. When loading fails, sections_ stays empty, the browser holds a message instead, and
 * loaded_ keeps ShowContents from replacing it.
 */
#include "ui/helpviewer.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/artwork.h"

namespace tessary {

namespace {

// Pictures stand in the text as U+FFFC; they say nothing to a search.
QString CleanText(QString text)
{
    // Pictures go first: one standing between two blanks leaves both behind, and simplified() then
    // makes them one.
    text.remove(QChar::ObjectReplacementCharacter);
    return text.simplified();
}

// An id sits on a piece of the block's text, not on the block itself, so the fragments are walked
// until one has a name. Without a name the result is empty, and ShowSection then scrolls by
// position.
QString BlockAnchor(const QTextBlock& block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.first();
    }
    return {};
}

// The block's text less the text of its links: a list of links (the
// contents) names other sections and should not be found in their place.
QString BlockTextWithoutLinks(const QTextBlock& block)
{
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        // An anchor without an address is a target, not a link, so its text stays in the search.
        if (format.isAnchor() && !format.anchorHref().isEmpty())
            continue;
        text += fragment.text();
    }
    return text;
}

// Splits at runs of white space: "  long  chain " gives "long" and "chain". A blank query gives no
// words at all, which HoldsAll accepts for every text.
QStringList QueryWords(const QString& query)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return query.split(blanks, Qt::SkipEmptyParts);
}

// Words match as parts of longer ones, so "chain" is found in "chains". The order of the words
// does not matter.
bool HoldsAll(const QString& text, const QStringList& words)
{
    for (const QString& word : words)
        if (!text.contains(word, Qt::CaseInsensitive))
            return false;
    return true;
}

}  // namespace

// One pass over the blocks: a heading opens a section, and any other block adds its text to the
// section opened last. Text before the first heading belongs to no section and is left out.
QList<HelpSection> HelpSections(const QTextDocument& document)
{
    QList<HelpSection> sections;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0) {
            HelpSection section;
            section.Heading = CleanText(block.text());
            section.Level = level;
            section.Anchor = BlockAnchor(block);
            // A character offset in this document, which findBlock() later turns back into the
            // heading's block.
            section.Position = block.position();
            section.Text = section.Heading;
            sections.append(section);
        } else if (!sections.isEmpty()) {
            const QString text = CleanText(BlockTextWithoutLinks(block));
            // Blocks of nothing but links or pictures are empty by now and add nothing. The
            // newline keeps the last word of one block from joining the first word of the next
            // into a false match.
            if (!text.isEmpty())
                sections.last().Text += QLatin1Char('\n') + text;
        }
    }
    return sections;
}

// A section goes into one of the two lists at most. If "score" is in the text of section 0 and in
// the heading of section 1, the result is 1, 0; within each list the document's order stays.
QList<int> FindHelpSections(const QList<HelpSection>& sections, const QString& query)
{
    const QStringList words = QueryWords(query);
    QList<int> inHeading;
    QList<int> inText;
    for (int i = 0; i < sections.size(); ++i) {
        if (HoldsAll(sections[i].Heading, words))
            inHeading.append(i);
        else if (HoldsAll(sections[i].Text, words))
            inText.append(i);
    }
    return inHeading + inText;
}

HelpViewer::HelpViewer(const QString& helpFile, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , helpFile_(helpFile)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Tessary Help"));
    setWindowIcon(ApplicationIcon());
    resize(760, 560);

    cmdContents = new QPushButton(tr("&Contents"), this);
    cmdSearch = new QPushButton(tr("&Search"), this);
    cmdBack = new QPushButton(tr("&Back"), this);
    // There is no history yet; backwardAvailable switches the button from here on.
    cmdBack->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdContents);
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdBack);
    buttons->addStretch(1);

    SearchPanel = new QWidget(this);
    tbSearch = new QLineEdit(SearchPanel);
    tbSearch->setClearButtonEnabled(true);
    tbSearch->setPlaceholderText(tr("Words to find"));
    auto* searchLabel = new QLabel(tr("&Type the words to find:"), SearchPanel);
    searchLabel->setBuddy(tbSearch);
    lbTopics = new QListWidget(SearchPanel);
    auto* topicsLabel = new QLabel(tr("Sections that hold &them:"), SearchPanel);
    topicsLabel->setBuddy(lbTopics);
    auto* panel = new QVBoxLayout(SearchPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(searchLabel);
    panel->addWidget(tbSearch);
    panel->addWidget(topicsLabel);
    panel->addWidget(lbTopics, 1);
    SearchPanel->hide();

    Browser = new QTextBrowser(this);
    Browser->setOpenExternalLinks(false);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(SearchPanel);
    splitter->addWidget(Browser);
    // Extra width goes to the browser, while the search panel keeps its own.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 530});
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(cmdContents, &QPushButton::clicked, this, &HelpViewer::ShowContents);
    connect(cmdSearch, &QPushButton::clicked, this, &HelpViewer::ShowSearch);
    connect(cmdBack, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(Browser, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    connect(tbSearch, &QLineEdit::textChanged, this, &HelpViewer::tbSearch_Change);
    connect(tbSearch, &QLineEdit::returnPressed, this, &HelpViewer::tbSearch_Enter);
    // Both signals are needed: the first reports a move to another row, the second a repeated
    // choice of the row that is already current.
    connect(lbTopics, &QListWidget::currentItemChanged, this, &HelpViewer::lbTopics_Select);
    connect(lbTopics, &QListWidget::itemActivated, this, &HelpViewer::lbTopics_Select);
    // Lets eventFilter see the arrow keys before the field does.
    tbSearch->installEventFilter(this);

    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, &HelpViewer::ShowSearch);
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, Browser, &QTextBrowser::backward);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // The sections must be loaded before the list is filled. The field is still empty, so every
    // section is listed at the start.
    loaded_ = Load();
    tbSearch_Change();
}

// Tests the file step by step, so that the message can give the exact reason, and reads the
// sections only once the browser has parsed the text.
bool HelpViewer::Load()
{
    const QFileInfo info(helpFile_);
    if (!info.exists()) {
        ShowMissingFile(tr("The file does not exist."));
        return false;
    }
    QFile file(helpFile_);
    // Opened only to learn whether it can be read and, if not, why; the browser reads it again by
    // itself. A directory is never opened, so errorString() would have nothing to say about it.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        ShowMissingFile(info.isFile() ? file.errorString() : tr("It is not a file."));
        return false;
    }
    file.close();
    Browser->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    if (Browser->document()->isEmpty()) {
        ShowMissingFile(tr("The file is empty."));
        return false;
    }
    sections_ = HelpSections(*Browser->document());
    return true;
}

// Path and reason are escaped, so a "<" or "&" in them shows as itself. Both go into one arg()
// call: with two calls, a "%2" inside the path would be taken for the second place.
void HelpViewer::ShowMissingFile(const QString& reason)
{
    Browser->setHtml(tr("<h2>Help is not available</h2>"
                        "<p>Tessary could not open its help file:</p>"
                        "<p><tt>%1</tt></p><p>%2</p>"
                        "<p>The help file is installed with the game; installing Tessary "
                        "again should bring it back.</p>")
                         .arg(helpFile_.toHtmlEscaped(), reason.toHtmlEscaped()));
}

void HelpViewer::ShowContents()
{
    SearchPanel->hide();
    show();
    raise();
    activateWindow();
    if (loaded_)
        Browser->setSource(QUrl::fromLocalFile(QFileInfo(helpFile_).absoluteFilePath()));
    // Set by hand, since the browser may already be at this address but scrolled down, or may hold
    // the failure message.
    Browser->verticalScrollBar()->setValue(0);
    Browser->setFocus();
}

void HelpViewer::ShowSearch()
{
    // The panel comes before the focus: a field in a hidden panel cannot hold the keyboard.
    SearchPanel->show();
    show();
    raise();
    activateWindow();
    tbSearch->setFocus();
    tbSearch->selectAll();
}

// An index out of range does nothing. A heading with an id is reached as a link would be; one
// without is reached by moving the scroll bar alone, which adds nothing to the history.
void HelpViewer::ShowSection(int index)
{
    if (index < 0 || index >= sections_.size())
        return;
    const HelpSection& section = sections_[index];
    if (!section.Anchor.isEmpty()) {
        // Through the browser's own navigation, so Back returns here.
        QUrl url = QUrl::fromLocalFile(QFileInfo(helpFile_).absoluteFilePath());
        url.setFragment(section.Anchor);
        Browser->setSource(url);
        return;
    }
    const QTextBlock block = Browser->document()->findBlock(section.Position);
    const QRectF rect = Browser->document()->documentLayout()->blockBoundingRect(block);
    Browser->verticalScrollBar()->setValue(static_cast<int>(rect.top()));
}

// The layout counts from the top of the document, so the scroll offsets are taken off: a heading
// at 900 with the bar at 850 lies at 50. One scrolled past has a negative top, and a bad index
// gives an empty rectangle.
QRect HelpViewer::SectionRect(int index) const
{
    if (index < 0 || index >= sections_.size())
        return {};
    const QTextBlock block = Browser->document()->findBlock(sections_[index].Position);
    const QRectF rect = Browser->document()->documentLayout()->blockBoundingRect(block);
    return rect.toRect().translated(-Browser->horizontalScrollBar()->value(), -Browser->verticalScrollBar()->value());
}

QList<int> HelpViewer::ListedSections() const
{
    QList<int> listed;
    for (int row = 0; row < lbTopics->count(); ++row)
        listed.append(lbTopics->item(row)->data(Qt::UserRole).toInt());
    return listed;
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down in the search field walk the list of sections, so the
    // hands can stay on the keys while searching.
    if (watched == tbSearch && event->type() == QEvent::KeyPress && lbTopics->count() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int row = lbTopics->currentRow();
            // With no current row (-1), Down gives 0 and Up gives max(-2, 0) = 0. At the last of
            // five rows, Down gives min(5, 4) = 4, so the walk stops at the ends. Setting the row
            // shows its section through currentItemChanged.
            const int next = key == Qt::Key_Down ? std::min(row + 1, lbTopics->count() - 1) : std::max(row - 1, 0);
            lbTopics->setCurrentRow(next);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::tbSearch_Change()
{
    // Refilling must not scroll the browser: only a choice in the list does.
    const QSignalBlocker quiet(lbTopics);
    lbTopics->clear();
    for (int index : FindHelpSections(sections_, tbSearch->text())) {
        const HelpSection& section = sections_[index];
        // Two blanks for each level below the first: none for level 1, four for level 3.
        auto* item = new QListWidgetItem(QString(2 * (section.Level - 1), QLatin1Char(' ')) + section.Heading);
        item->setData(Qt::UserRole, index);
        lbTopics->addItem(item);
    }
    // With no row current, Enter or Down starts at the first match.
    lbTopics->setCurrentRow(-1);
}

void HelpViewer::tbSearch_Enter()
{
    if (lbTopics->count() == 0)
        return;
    // Making a row current already shows its section through the signal. A row that is current
    // would send none, so it is shown directly.
    if (lbTopics->currentRow() < 0)
        lbTopics->setCurrentRow(0);
    else
        lbTopics_Select(lbTopics->currentItem());
}

void HelpViewer::lbTopics_Select(QListWidgetItem* item)
{
    // The item is null when the list has no current row.
    if (item)
        ShowSection(item->data(Qt::UserRole).toInt());
}

}  // namespace tessary
