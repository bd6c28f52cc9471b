/*
 * Finds the lobby room and enters it, reporting Entered or Refused. Enter joins a chosen room
 * directly; otherwise it asks the server for its services, asks each service what it is, and lets
 * Decide pick one and Join its room. The presence of our own nick in the room then completes the
 * entry. active_ marks an attempt or a stay, room_ is empty until a room is chosen, and the
 * handlers use both to pass over what comes at the wrong stage.
 */
#include "net/onlinelobby.h"

#include "net/disco_text.h"

namespace tessary {

OnlineLobby::OnlineLobby(XmppClient& client, QObject* parent)
    : QObject(parent)
    , client_(client)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!active_)
            return;
        Fail(room_.isEmpty() ? QStringLiteral("the server did not say where its group chat is")
                             : QStringLiteral("the lobby %1 did not answer").arg(room_));
    });
    connect(&client_, &XmppClient::QueryAnswered, this, &OnlineLobby::OnAnswer);
    connect(&client_, &XmppClient::PresenceArrived, this, &OnlineLobby::OnPresence);
    connect(&client_, &XmppClient::PresenceRefused, this, &OnlineLobby::OnRefused);
}

// Forgetting the query ids is what makes late answers to an earlier attempt match nothing in
// OnAnswer.
void OnlineLobby::Reset()
{
    active_ = false;
    inside_ = false;
    timer_.stop();
    room_.clear();
    itemsId_.clear();
    services_.clear();
    answers_.clear();
    infoIds_.clear();
}

void OnlineLobby::Enter(const QString& chosenRoom, const QString& nick, const QString& state, int rating)
{
    Reset();
    active_ = true;
    nick_ = nick;
    state_ = state;
    rating_ = rating;
    // One period covers the whole search for a service, not each query; Join starts it afresh for
    // the room's own answer.
    timer_.start(AnswerTimeoutMs);
    if (!chosenRoom.isEmpty()) {
        Join(chosenRoom);
        return;
    }
    itemsId_ = client_.SendQuery(client_.ServerDomain(), QStringLiteral("get"), DiscoQuery(DiscoItemsNamespace));
    if (itemsId_.isEmpty())
        Fail(QStringLiteral("not signed in"));
}

void OnlineLobby::OnAnswer(const QString& id, const XmlNode& iq)
{
    // Once a room is chosen, answers from the remaining services no longer matter.
    if (!active_ || !room_.isEmpty())
        return;
    if (id == itemsId_) {
        itemsId_.clear();
        for (const std::string& service : ReadDiscoItems(iq))
            services_ << QString::fromStdString(service);
        // -1 means not answered yet, 0 no group chat, 1 a group chat. services_ and answers_ share
        // their index, and infoIds_ leads from a query's id to it.
        answers_.assign(services_.size(), -1);
        for (int i = 0; i < services_.size(); ++i)
            infoIds_.insert(client_.SendQuery(services_[i], QStringLiteral("get"), DiscoQuery(DiscoInfoNamespace)), i);
        // Needed for an empty list: no further answer would come to call Decide, which then fails
        // at once instead of leaving the timer to run out.
        Decide();
        return;
    }
    const auto it = infoIds_.find(id);
    if (it == infoIds_.end())
        return;
    answers_[*it] = IsGroupChatService(iq) ? 1 : 0;
    infoIds_.erase(it);
    Decide();
}

// The first service the server lists that is a group chat, once every one
// before it has answered; so the same server always gives the same lobby.
void OnlineLobby::Decide()
{
    // With answers 0, -1, 1 this waits for the second service although the third is known to fit;
    // with 0, 0, 1 it joins the third, and with 0, 0 it fails.
    for (int i = 0; i < int(answers_.size()); ++i) {
        if (answers_[i] < 0)
            return;
        if (answers_[i] == 1) {
            Join(QString::fromStdString(LobbyRoomAt(services_[i].toStdString())));
            return;
        }
    }
    Fail(QStringLiteral("the server %1 offers no group chat, so it has no lobby (choose another lobby under "
                        "Advanced, or ask the server's keeper to add a group-chat service)")
             .arg(client_.ServerDomain()));
}

void OnlineLobby::Join(const QString& room)
{
    room_ = room;
    timer_.start(AnswerTimeoutMs);
    emit RoomChosen(room_);
    client_.JoinRoom(room_, nick_, state_, rating_);
}

void OnlineLobby::OnPresence(const XmppPresence& presence)
{
    // A room shows each occupant as room/nick, so our own nick coming back means that we are in.
    if (!active_ || inside_ || room_.isEmpty() || !presence.Available || presence.From != room_ + u'/' + nick_)
        return;
    inside_ = true;
    timer_.stop();
    emit Entered(room_);
}

void OnlineLobby::OnRefused(const QString& from, const StanzaError& error)
{
    if (!active_ || inside_ || room_.isEmpty() || from.section(u'/', 0, 0).compare(room_, Qt::CaseInsensitive) != 0)
        return;
    Fail(QStringLiteral("%1 would not let us in: %2").arg(room_, QString::fromStdString(RoomRefusalText(error))));
}

void OnlineLobby::Fail(const QString& reason)
{
    // Cleared before Refused is emitted, so that a receiver may call Enter again from inside the
    // signal without this undoing the new attempt.
    active_ = false;
    inside_ = false;
    timer_.stop();
    emit Refused(reason);
}

}  // namespace tessary
