// An XML element as the XMPP client hands it over (name, namespace,
// attributes, text, children), so that what a server answers is read by
// plain C++ and tested by tables. The client converts to and from its own
// library's stanzas; it cuts the tree at MaxXmlDepth and MaxXmlChildren so
// that a hostile answer cannot make us hold much.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessary {

inline constexpr int MaxXmlDepth = 8;
inline constexpr std::size_t MaxXmlChildren = 200;

struct XmlNode {
    std::string Name;
    std::string Namespace;  // the element's own xmlns, empty when inherited
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::string Text;  // the element's character data, its children's apart
    std::vector<XmlNode> Children;

    // The first child of that name (and namespace, when one is given).
    const XmlNode* Child(std::string_view name, std::string_view xmlns = {}) const;
    // An attribute's value, empty when absent.
    std::string Attribute(std::string_view name) const;
    // The text of the first child of that name, empty when absent.
    std::string ChildText(std::string_view name) const;

    XmlNode& Add(XmlNode child);
    XmlNode& Set(std::string name, std::string value);
};

XmlNode MakeNode(std::string name, std::string xmlns = {});

}  // namespace tessary

namespace tessary {

// The error a server put in a refused stanza: its defined condition
// ("conflict", "item-not-found", ...) and its human-readable text, cut to
// MaxErrorTextBytes with control characters dropped. Both empty when the
// stanza holds no error element.
inline constexpr std::size_t MaxErrorTextBytes = 300;
inline constexpr std::string_view StanzaErrorNamespace = "urn:ietf:params:xml:ns:xmpp-stanzas";
struct StanzaError {
    std::string Condition;
    std::string Text;
};
StanzaError ReadStanzaError(const XmlNode& stanza);

}  // namespace tessary
