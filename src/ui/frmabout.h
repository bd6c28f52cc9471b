// The About box: title, version, a few words from us, the dedication, and a
// button that starts the desktop's system-information program.
#pragma once

#include <array>

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tessary {
struct App;

// The system-information programs tried, in order, by bare name.
const QStringList& SysInfoPrograms();

// The directories named by a PATH-style value. Relative entries (and the
// empty one, which means the current directory) are left out: the game
// runs in a directory of data files, which must not supply programs.
QStringList SearchDirectories(const QString& pathVariable);

// The full path of the first of the programs found as an executable file
// in the directories, tried program by program; empty when none is there.
QString FindProgram(const QStringList& programs, const QStringList& directories);
}  // namespace tessary

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(tessary::App& app, QWidget* owner);

    // The heading and our dedication lines, joined by CR LF, none at the end.
    static QString DedicationText();

    // Starts the first system-information program found in SysInfoSearchPath;
    // shows "System Information Is Unavailable At This Time" when there is
    // none or it does not start.
    void StartSysInfo();

    // Where StartSysInfo looks; the absolute directories of PATH at first.
    QStringList SysInfoSearchPath;

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* tbDedication = nullptr;
    std::array<QFrame*, 2> Line1{};  // (0) the white line, (1) the grey one over it
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    static constexpr int ClientWidth = 391;
    static constexpr int ClientHeight = 320;

private slots:
    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    void Form_Load();

    tessary::App& app_;
};
