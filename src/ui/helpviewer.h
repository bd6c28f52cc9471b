// The program's own help window: the help file in a browser, and a search
// panel that lists the sections matching the words typed so far.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;
class QTextDocument;

namespace tessary {

// One section of a help document: a heading and the text up to the next one.
struct HelpSection {
    QString Heading;
    int Level = 1;     // 1 for <h1>, 2 for <h2>...
    QString Anchor;    // the heading's id, for links and for scrolling
    int Position = 0;  // where the heading starts in the document
    QString Text;      // heading and body, without the text of links
};

// The document's sections, split at its headings, in document order.
QList<HelpSection> HelpSections(const QTextDocument& document);

// Indexes of the sections whose heading or text holds every word of the
// query, in any case; sections whose heading holds them all come first.
// An empty query lists every section.
QList<int> FindHelpSections(const QList<HelpSection>& sections, const QString& query);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Loads the help file at once. A file that cannot be read leaves a
    // message saying so in the window itself.
    HelpViewer(const QString& helpFile, QWidget* owner);

    bool Loaded() const { return loaded_; }
    const QString& HelpFile() const { return helpFile_; }

    // Shows the window at the beginning of the help, without the search.
    void ShowContents();
    // Shows the window with the search panel and its field focused; what
    // was typed last time stays, selected, so typing replaces it.
    void ShowSearch();
    // Scrolls to a section by its index in Sections().
    void ShowSection(int index);

    const QList<HelpSection>& Sections() const { return sections_; }
    // Where a section's heading lies in the browser's viewport now.
    QRect SectionRect(int index) const;
    // The section indexes listed under the search field, top to bottom.
    QList<int> ListedSections() const;

    QPushButton* cmdContents = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdBack = nullptr;
    QWidget* SearchPanel = nullptr;
    QLineEdit* tbSearch = nullptr;
    QListWidget* lbTopics = nullptr;
    QTextBrowser* Browser = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void tbSearch_Change();
    void tbSearch_Enter();
    void lbTopics_Select(QListWidgetItem* item);

private:
    bool Load();
    void ShowMissingFile(const QString& reason);

    QString helpFile_;
    bool loaded_ = false;
    QList<HelpSection> sections_;
};

}  // namespace tessary
