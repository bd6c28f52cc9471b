/*
 * Shows the modal About dialog and starts a system information program from it. The constructor
 * builds every widget at fixed pixel positions, fills in the dedication through Form_Load and fits
 * the texts last. The System Info button leads to StartSysInfo, which searches the directories of
 * PATH, read once when the dialog is made, for the first known program. The search helpers are
 * free functions that take their lists as arguments, so they depend on neither the dialog nor the
 * environment. When nothing can be started, a message box says so.
 */
#include "ui/frmabout.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include "game/app.h"
#include "ui/artwork.h"
#include "ui/textfit.h"

namespace tessary {

// In order of preference: FindProgram takes the earliest name it can find.
const QStringList& SysInfoPrograms()
{
    static const QStringList programs{
        QStringLiteral("hardinfo2"),
        QStringLiteral("hardinfo"),
        QStringLiteral("kinfocenter"),
        QStringLiteral("gnome-system-monitor"),
    };
    return programs;
}

// Splits a PATH value into clean absolute directories in their given order. On Linux
// "/usr/bin::bin:/opt/x/" gives "/usr/bin" and "/opt/x": the empty and the relative entry are
// dropped, as both would depend on the current directory.
QStringList SearchDirectories(const QString& pathVariable)
{
    QStringList directories;
    for (const QString& entry : pathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(entry))
            directories.append(QDir::cleanPath(entry));
    return directories;
}

// Returns the full path of the first match, or an empty string. The program is the outer loop, so
// a preferred one in the last directory beats a lesser one in the first.
QString FindProgram(const QStringList& programs, const QStringList& directories)
{
    for (const QString& program : programs) {
        for (const QString& directory : directories) {
            const QFileInfo candidate(QDir(directory).filePath(program));
            // Directories can carry the executable bit too, hence both tests.
            if (candidate.isFile() && candidate.isExecutable())
                return candidate.absoluteFilePath();
        }
    }
    return {};
}

}  // namespace tessary

namespace {

QFont FancyFont(qreal pointSize)
{
    // "Papyrus" where it is installed; DejaVu Serif, which the package
    // depends on, everywhere else.
    QFont font;
    // Qt tries the families in this order.
    font.setFamilies({QStringLiteral("Papyrus"), QStringLiteral("DejaVu Serif")});
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

// A plain coloured rectangle. The frame draws no border of its own, so the colour comes from the
// background fill, which needs both autoFillBackground and the Window colour. The parent owns the
// result.
QFrame* SolidLine(QWidget* parent, const QColor& colour, const QRect& geometry, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setGeometry(geometry);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

}  // namespace

frmAbout::frmAbout(tessary::App& app, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , SysInfoSearchPath(tessary::SearchDirectories(qEnvironmentVariable("PATH")))
    , app_(app)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    setWindowTitle(tr("About Tessary"));
    setFixedSize(ClientWidth, ClientHeight);
    // The layout is measured for small dialog text; a large desktop font
    // would spill out of the fixed labels.
    QFont small = font();
    // Set on the dialog and inherited by its children, except for those that get a font of their
    // own below.
    small.setPointSizeF(8);
    setFont(small);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(16, 16, 36, 36);
    picIcon->setAutoFillBackground(true);
    QPalette grey = picIcon->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    picIcon->setPalette(grey);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(tessary::ApplicationIcon().pixmap(32, 32));

    lblTitle = new QLabel(QStringLiteral("Tessary"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(70, 16, 273, 32);
    lblTitle->setFont(FancyFont(14.25));

    lblVersion = new QLabel(tr("Version 1.0"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(70, 52, 273, 15);

    lblDescription = new QLabel(
        tr("We fell in love with this game on squared paper at school: noughts and "
                       "crosses without the draws. Read the source and change it!"),
        this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setGeometry(70, 72, 273, 46);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    tbDedication = new QPlainTextEdit(this);
    tbDedication->setObjectName(QStringLiteral("tbDedication"));
    tbDedication->setGeometry(8, 120, 377, 121);
    tbDedication->setReadOnly(true);
    tbDedication->setAccessibleName(tr("Dedication"));
    tbDedication->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tbDedication->setFont(FancyFont(9.75));
    QPalette pink = tbDedication->palette();
    // A text edit paints its background with Base, not with Window as the labels do.
    pink.setColor(QPalette::Base, QColor(255, 128, 255));
    pink.setColor(QPalette::Text, QColor(128, 0, 128));
    tbDedication->setPalette(pink);

    // The etched separator: a grey line over a white one two pixels high.
    Line1[0] = SolidLine(this, Qt::white, QRect(8, 251, 362, 2), QStringLiteral("Line1_0"));
    // Grey at y = 250 and white at 251 and 252, shifted one pixel to the left; both end at x =
    // 370, which gives the engraved look.
    Line1[1] = SolidLine(this, QColor(128, 128, 128), QRect(7, 250, 363, 1), QStringLiteral("Line1_1"));

    lblDisclaimer = new QLabel(tr("Tessary is free software by the Tessary developers. "
                                              "Share it, study it, improve it."),
                               this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setGeometry(9, 263, 258, 31);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(275, 263, 98, 23);
    // Enter presses this button.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(276, 293, 97, 23);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // Without this the focus could start in the dedication, which takes keys for scrolling.
    cmdOK->setFocus();
    Form_Load();
    // Comes last, when all children have their texts, fonts and positions.
    tessary::FitTexts(this);
}

// Each line is translated on its own and the lines are joined afterwards, so translators never
// handle the line breaks. The text edit reads each "\r\n" as one break.
QString frmAbout::DedicationText()
{
    return QStringList{
        tr("Dedicated to the following people:"),
        tr("Everyone who ever drew dots on squared paper in the back of a classroom,"),
        tr("the teachers who pretended not to see,"),
        tr("the friends who always spotted the long chain before we did,"),
        tr("our families, who lost graciously and won without mercy,"),
        tr("and you, for reading all the way down here."),
    }
        .join(QStringLiteral("\r\n"));
}

void frmAbout::Form_Load()
{
    tbDedication->setPlainText(DedicationText());
}

void frmAbout::cmdOK_Click()
{
    // Closes the dialog with the result Accepted.
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

// Tries one program only, the first that FindProgram returns. The message appears in two cases:
// nothing was found, or the program found could not be started.
void frmAbout::StartSysInfo()
{
    // Started directly by its full path, never through a shell.
    const QString program = tessary::FindProgram(tessary::SysInfoPrograms(), SysInfoSearchPath);
    // Detached, so the program keeps running after the dialog or the whole application has closed.
    // It gets no arguments.
    if (!program.isEmpty() && QProcess::startDetached(program, {}))
        return;
    app_.Sys.MessageBox(this, tr("System Information Is Unavailable At This Time"),
                        QStringLiteral("Tessary"), tessary::BoxIcon::None);
}
