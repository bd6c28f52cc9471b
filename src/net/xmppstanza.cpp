/*
 * Copies a libstrophe stanza into a plain XmlNode tree and builds a stanza back from such a tree.
 * Both directions walk the children recursively. The copy is bounded because its input comes from
 * the network: whatever exceeds a limit is dropped silently, and the rest of the tree is still
 * returned.
 */
#include "net/xmppstanza.h"

#include <strophe.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tessary {

namespace {
void Fill(XmlNode& node, xmpp_stanza_t* stanza, int depth)
{
    if (const char* name = xmpp_stanza_get_name(stanza))
        node.Name = name;
    if (const char* ns = xmpp_stanza_get_ns(stanza))
        node.Namespace = ns;
    const int count = xmpp_stanza_get_attribute_count(stanza);
    // The array has room for 64 key and value pairs; an element with more attributes than that
    // keeps none of them. xmlns is left out below because Namespace already holds it.
    if (count > 0 && count <= 64) {
        std::array<const char*, 128> pairs{};
        const int got = xmpp_stanza_get_attributes(stanza, pairs.data(), static_cast<int>(pairs.size()));
        for (int i = 0; i + 1 < got; i += 2)
            if (pairs[i] && pairs[i + 1] && std::string_view(pairs[i]) != "xmlns")
                node.Attributes.emplace_back(pairs[i], pairs[i + 1]);
    }
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(stanza); child; child = xmpp_stanza_get_next(child)) {
        if (xmpp_stanza_is_text(child)) {
            const char* text = xmpp_stanza_get_text_ptr(child);
            // Separate text children are joined into one Text. With 4000 bytes held and 200
            // arriving, 96 are kept.
            if (text && node.Text.size() < MaxXmlTextBytes)
                node.Text.append(text, std::min(std::strlen(text), MaxXmlTextBytes - node.Text.size()));
            continue;
        }
        if (!xmpp_stanza_is_tag(child) || depth + 1 >= MaxXmlDepth || node.Children.size() >= MaxXmlChildren)
            continue;
        Fill(node.Children.emplace_back(), child, depth + 1);
    }
}
}  // namespace

XmlNode NodeFromStanza(xmpp_stanza_t* stanza)
{
    XmlNode node;
    if (stanza)
        Fill(node, stanza, 0);
    return node;
}

xmpp_stanza_t* StanzaFromNode(xmpp_ctx_t* ctx, const XmlNode& node)
{
    xmpp_stanza_t* stanza = xmpp_stanza_new(ctx);
    xmpp_stanza_set_name(stanza, node.Name.c_str());
    if (!node.Namespace.empty())
        xmpp_stanza_set_ns(stanza, node.Namespace.c_str());
    for (const auto& [key, value] : node.Attributes)
        xmpp_stanza_set_attribute(stanza, key.c_str(), value.c_str());
    if (!node.Text.empty()) {
        xmpp_stanza_t* text = xmpp_stanza_new(ctx);
        xmpp_stanza_set_text_with_size(text, node.Text.data(), node.Text.size());
        // The parent takes its own reference to a child, so ours is released right after; without
        // that the child would leak.
        xmpp_stanza_add_child(stanza, text);
        xmpp_stanza_release(text);
    }
    for (const XmlNode& child : node.Children) {
        xmpp_stanza_t* made = StanzaFromNode(ctx, child);
        xmpp_stanza_add_child(stanza, made);
        xmpp_stanza_release(made);
    }
    return stanza;
}

}  // namespace tessary
