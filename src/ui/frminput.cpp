#include "ui/frminput.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/textfit.h"

frmInput::frmInput(int playerIndex, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmInput"));
    setModal(true);
    setFixedSize(215, 61);
    const QString n = QString::number(playerIndex + 1);
    setWindowTitle(tr("Enter a Name for Player %1").arg(n));

    lbPrompt = new QLabel(tr("Player %1's Name:").arg(n), this);
    lbPrompt->setGeometry(8, 8, 88, 17);
    tbEntry = new QLineEdit(this);
    tbEntry->setGeometry(96, 8, 113, 19);
    tbEntry->setMaxLength(MaxNameLength);
    // A screen reader names the entry by its label.
    lbPrompt->setBuddy(tbEntry);
    // Names travel inside ":"-separated messages; a ":" would make the two
    // machines disagree about who is who. A typed ":" is dropped, and a
    // pasted text keeps everything but its colons.
    connect(tbEntry, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.contains(QLatin1Char(':')))
            return;
        const int cursor = tbEntry->cursorPosition();
        const int before = static_cast<int>(text.left(cursor).count(QLatin1Char(':')));
        QString clean = text;
        clean.remove(QLatin1Char(':'));
        tbEntry->setText(clean);
        tbEntry->setCursorPosition(cursor - before);
    });
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setGeometry(72, 32, 57, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &frmInput::OKButton_Click);
    tessary::FitTexts(this);
    tbEntry->setFocus();
}

frmInput::Stored frmInput::NameOnOK(const QString& caption, const QString& text)
{
    const bool first = caption == QLatin1String("Enter a Name for Player 1");
    Stored stored{first ? 0 : 1, text};
    if (text.isEmpty())
        stored.Name = first ? QStringLiteral("Player 1") : QStringLiteral("Player 2");
    return stored;
}

void frmInput::OKButton_Click()
{
    result_ = NameOnOK(windowTitle(), tbEntry->text());
    accept();
}

void frmInput::keyPressEvent(QKeyEvent* event)
{
    // Escape does nothing: there is no Cancel.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
