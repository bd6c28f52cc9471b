// libstrophe's stanzas to and from the plain tree that the pure readers of
// src/net take (xmlnode_text.h). A tree made from a stanza is cut at
// MaxXmlDepth and MaxXmlChildren, and its texts at MaxXmlTextBytes.
#pragma once

#include "net/xmlnode_text.h"

struct _xmpp_ctx_t;
struct _xmpp_stanza_t;

namespace tessary {

inline constexpr std::size_t MaxXmlTextBytes = 4096;

XmlNode NodeFromStanza(_xmpp_stanza_t* stanza);
// A new stanza (the caller releases it).
_xmpp_stanza_t* StanzaFromNode(_xmpp_ctx_t* ctx, const XmlNode& node);

}  // namespace tessary
