// Finding and entering the lobby after a sign-in. With no room chosen, the
// server's service discovery names its group-chat service and the lobby is
// the room of our fixed name there (disco_text.h); a chosen room is entered
// as it is. Entered or Refused follows, with the reason in words. The
// lobby's occupants are the window's (or the bot's) to keep; this class
// knows only the way in, so that what is built on the lobby later (friends,
// challenges, watching) finds it in one place.
#pragma once

#include <vector>

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include "net/xmppclient.h"

namespace tessary {

class OnlineLobby : public QObject {
    Q_OBJECT
public:
    explicit OnlineLobby(XmppClient& client, QObject* parent = nullptr);

    // After SignedIn: finds the lobby (chosenRoom empty) or takes chosenRoom,
    // and enters it under nick, free or playing, with the player's rating.
    void Enter(const QString& chosenRoom, const QString& nick, const QString& state, int rating);
    // Stops looking; says nothing to the room (signing out leaves it).
    void Reset();
    QString Room() const { return room_; }
    bool IsInside() const { return inside_; }

    // How long the server may take to answer each step.
    int AnswerTimeoutMs = 10000;

signals:
    // The room is known (found or chosen) and asked to let us in.
    void RoomChosen(const QString& room);
    void Entered(const QString& room);
    // reason ends a sentence: "Could not enter the lobby: <reason>."
    void Refused(const QString& reason);

private:
    void OnAnswer(const QString& id, const XmlNode& iq);
    void OnPresence(const XmppPresence& presence);
    void OnRefused(const QString& from, const StanzaError& error);
    void Decide();
    void Join(const QString& room);
    void Fail(const QString& reason);

    XmppClient& client_;
    QTimer timer_;
    QString room_;
    QString nick_;
    QString state_;
    int rating_ = 0;
    bool active_ = false;
    bool inside_ = false;
    QString itemsId_;
    QStringList services_;
    // Each service's answer: -1 not yet, 0 no group chat, 1 group chat.
    std::vector<int> answers_;
    QHash<QString, int> infoIds_;
};

}  // namespace tessary
