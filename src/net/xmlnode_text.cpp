/*
 * Finds and builds elements in a plain XML tree, and reads a refused stanza's error out of such a
 * tree into a condition and a cleaned text. Lookups take the first match and give null or an empty
 * string when there is none.
 */
#include "net/xmlnode_text.h"

namespace tessary {

// The pointer leads into Children, so an Add on this node may leave it dangling.
const XmlNode* XmlNode::Child(std::string_view name, std::string_view xmlns) const
{
    for (const XmlNode& child : Children)
        if (child.Name == name && (xmlns.empty() || child.Namespace == xmlns))
            return &child;
    return nullptr;
}

std::string XmlNode::Attribute(std::string_view name) const
{
    for (const auto& [key, value] : Attributes)
        if (key == name)
            return value;
    return {};
}

std::string XmlNode::ChildText(std::string_view name) const
{
    const XmlNode* child = Child(name);
    return child ? child->Text : std::string();
}

// Adding may move the earlier children: use the returned reference before the next Add on the same
// node.
XmlNode& XmlNode::Add(XmlNode child)
{
    Children.push_back(std::move(child));
    return Children.back();
}

XmlNode& XmlNode::Set(std::string name, std::string value)
{
    for (auto& [key, old] : Attributes)
        if (key == name) {
            old = std::move(value);
            return *this;
        }
    Attributes.emplace_back(std::move(name), std::move(value));
    return *this;
}

XmlNode MakeNode(std::string name, std::string xmlns)
{
    XmlNode node;
    node.Name = std::move(name);
    node.Namespace = std::move(xmlns);
    return node;
}

}  // namespace tessary

namespace tessary {

namespace {
// Keeps whole UTF-8 characters when cutting; drops control characters.
std::string CleanText(std::string_view text, std::size_t limit)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u < 0x20 && u != '\n')
            continue;
        if (u == 0x7F)
            continue;
        // The limit stops only at the start of a character: with 299 bytes kept of 300, a
        // three-byte character still goes in whole and makes 302.
        if (out.size() >= limit && (u & 0xC0) != 0x80)
            break;
        out.push_back(u == '\n' ? ' ' : text[i]);
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    while (!out.empty() && out.front() == ' ')
        out.erase(out.begin());
    return out;
}
}  // namespace

StanzaError ReadStanzaError(const XmlNode& stanza)
{
    StanzaError result;
    const XmlNode* error = stanza.Child("error");
    if (!error)
        return result;
    for (const XmlNode& child : error->Children) {
        // An empty namespace means inherited, which is accepted for the text; a child from a
        // foreign namespace is an application's own detail.
        if (child.Namespace != StanzaErrorNamespace && !child.Namespace.empty())
            continue;
        // The first defined condition is kept, whether the text comes before or after it.
        if (child.Name == "text")
            result.Text = CleanText(child.Text, MaxErrorTextBytes);
        else if (result.Condition.empty() && child.Namespace == StanzaErrorNamespace)
            result.Condition = child.Name;
    }
    return result;
}

}  // namespace tessary
