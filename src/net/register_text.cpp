/*
 * Translates between the server's account registration stanzas and a RegisterForm that can be
 * shown and filled in. ReadRegisterForm prefers a data form and falls back to the old plain
 * fields, recording in DataForm which one it read. Values are then edited in place, MissingField
 * names the first gap, and RegisterSubmission writes the answer in the same style the server used.
 * RegisterRefusalText words the error if the server says no. Server text is shortened by Cut on
 * its way into the form.
 */
#include "net/register_text.h"

namespace tessary {

namespace {
// The old plain fields of a register query, with the words we show for them.
struct PlainField {
    std::string_view Var;
    std::string_view Label;
};
// Doubles as the filter for plain queries: a child element whose name is not listed here, such as
// "registered", never becomes a field.
constexpr PlainField PlainFields[] = {
    {"username", "Name"},      {"password", "Password"},      {"nick", "Nickname"},    {"name", "Full name"},
    {"first", "Given name"},   {"last", "Family name"},       {"email", "E-mail"},     {"address", "Street"},
    {"city", "City"},          {"state", "State"},            {"zip", "Postal code"},  {"phone", "Telephone"},
    {"url", "Web page"},       {"date", "Date"},              {"misc", "Other"},       {"text", "Text"},
};

std::string Cut(std::string_view text)
{
    if (text.size() <= MaxFieldTextBytes)
        return std::string(text);
    std::size_t end = MaxFieldTextBytes;
    // text[end] is the first byte to be dropped. While it is a UTF-8 continuation byte (10xxxxxx),
    // the cut would split a character, so it moves back to that character's first byte. With C3 A9
    // across the limit, A9 is stepped over and the cut falls before C3.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

// Folds the protocol's types into the fewer kinds we can show; a missing type counts as a single
// line of text. An unknown type gives nothing, which makes ReadDataForm give up the whole form.
std::optional<FieldKind> KindOf(std::string_view type)
{
    if (type.empty() || type == "text-single" || type == "jid-single")
        return FieldKind::Text;
    if (type == "text-private")
        return FieldKind::Private;
    if (type == "text-multi" || type == "jid-multi" || type == "list-multi")
        return FieldKind::Multiline;
    if (type == "boolean")
        return FieldKind::Boolean;
    if (type == "list-single")
        return FieldKind::Choice;
    if (type == "fixed")
        return FieldKind::Fixed;
    if (type == "hidden")
        return FieldKind::Hidden;
    return std::nullopt;
}

// Gives one type name for each kind, not necessarily the one that was read: a "jid-single" field
// became Text and goes back as "text-single".
std::string_view TypeOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Private:
        return "text-private";
    case FieldKind::Multiline:
        return "text-multi";
    case FieldKind::Boolean:
        return "boolean";
    case FieldKind::Choice:
        return "list-single";
    case FieldKind::Fixed:
        return "fixed";
    case FieldKind::Hidden:
        return "hidden";
    case FieldKind::Text:
        break;
    }
    return "text-single";
}

std::optional<RegisterForm> ReadDataForm(const XmlNode& x)
{
    RegisterForm form;
    form.DataForm = true;
    form.Title = Cut(x.ChildText("title"));
    form.Instructions = Cut(x.ChildText("instructions"));
    for (const XmlNode& child : x.Children) {
        if (child.Name != "field")
            continue;
        const std::optional<FieldKind> kind = KindOf(child.Attribute("type"));
        RegisterField field;
        field.Var = Cut(child.Attribute("var"));
        // A kind we cannot show: the form cannot be filled in truly.
        if (!kind || (field.Var.empty() && *kind != FieldKind::Fixed))
            return std::nullopt;
        field.Kind = *kind;
        field.Label = Cut(child.Attribute("label"));
        field.Description = Cut(child.ChildText("desc"));
        field.Required = child.Child("required") != nullptr;
        for (const XmlNode& part : child.Children) {
            if (part.Name == "value") {
                // Several values become the lines of one text, "a" and "b" giving "a\nb";
                // RegisterSubmission splits a Multiline field at the same character.
                if (!field.Value.empty())
                    field.Value += '\n';
                field.Value += Cut(part.Text);
            } else if (part.Name == "option" && field.Options.size() < MaxRegisterFields) {
                const std::string value = Cut(part.ChildText("value"));
                const std::string label = Cut(part.Attribute("label"));
                // The pair is the text to show, then the value to send. An option without a label
                // shows its value.
                field.Options.emplace_back(label.empty() ? value : label, value);
            }
        }
        // Normalised so that a Boolean is never empty: "true" becomes "1", and a missing or other
        // value "0". MissingField relies on this when it skips Booleans.
        if (field.Kind == FieldKind::Boolean)
            field.Value = (field.Value == "1" || field.Value == "true") ? "1" : "0";
        if (field.Label.empty())
            field.Label = field.Var;
        form.Fields.push_back(std::move(field));
        // Tested after each field, so exactly MaxRegisterFields are accepted and one more ends the
        // reading at once.
        if (form.Fields.size() > MaxRegisterFields)
            return std::nullopt;
    }
    return form;
}
}  // namespace

XmlNode RegisterQuery()
{
    return MakeNode("query", std::string(RegisterNamespace));
}

std::optional<RegisterForm> ReadRegisterForm(const XmlNode& iq)
{
    const XmlNode* query = iq.Child("query", RegisterNamespace);
    if (!query || iq.Attribute("type") != "result")
        return std::nullopt;
    std::optional<RegisterForm> form;
    // Should ReadDataForm give nothing, form stays empty and the plain fields beside the data form
    // are tried next.
    if (const XmlNode* x = query->Child("x", DataFormNamespace); x && x->Attribute("type") == "form")
        form = ReadDataForm(*x);
    if (!form) {
        form.emplace();
        form->Instructions = Cut(query->ChildText("instructions"));
        for (const XmlNode& child : query->Children) {
            // The key is the server's own token: kept hidden from the user, and sent back by
            // RegisterSubmission with the other fields.
            if (child.Name == "key") {
                form->Fields.push_back({"key", {}, {}, FieldKind::Hidden, false, Cut(child.Text), {}});
                continue;
            }
            for (const PlainField& plain : PlainFields)
                if (plain.Var == child.Name)
                    form->Fields.push_back({std::string(plain.Var), std::string(plain.Label), {},
                                            plain.Var == "password" ? FieldKind::Private : FieldKind::Text,
                                            // The plain fields a server lists are the ones it needs.
                                            true, Cut(child.Text), {}});
        }
        if (form->Fields.size() > MaxRegisterFields)
            return std::nullopt;
    }
    // A data form may come without instructions of its own while the query around it has some;
    // those are used then.
    if (query->Child("instructions") && form->Instructions.empty())
        form->Instructions = Cut(query->ChildText("instructions"));
    form->AlreadyRegistered = query->Child("registered") != nullptr;
    // A form of only fixed and hidden fields leaves the user nothing to fill in, so it counts as
    // no form. A plain query holding just instructions and a key ends here.
    bool asks = false;
    for (const RegisterField& field : form->Fields)
        asks = asks || (field.Kind != FieldKind::Fixed && field.Kind != FieldKind::Hidden);
    if (!asks)
        return std::nullopt;
    return form;
}

namespace {
// Fixed fields are passed over because their value is text to read and is not submitted. The
// result points into form, so writing through it fills the form in; it is null when the server
// does not ask for such a field.
RegisterField* FieldByVar(RegisterForm& form, std::string_view var)
{
    for (RegisterField& field : form.Fields)
        if (field.Var == var && field.Kind != FieldKind::Fixed)
            return &field;
    return nullptr;
}
}  // namespace

RegisterField* UsernameField(RegisterForm& form)
{
    return FieldByVar(form, "username");
}

RegisterField* PasswordField(RegisterForm& form)
{
    return FieldByVar(form, "password");
}

// Returns the first gap in form order, or null when the form can be sent. Fixed and hidden fields
// are skipped since the user cannot fill them.
const RegisterField* MissingField(const RegisterForm& form)
{
    for (const RegisterField& field : form.Fields)
        if (field.Required && field.Kind != FieldKind::Fixed && field.Kind != FieldKind::Hidden
            && field.Kind != FieldKind::Boolean && field.Value.empty())
            return &field;
    return nullptr;
}

XmlNode RegisterSubmission(const RegisterForm& form)
{
    XmlNode query = RegisterQuery();
    // The old style has one child element per field, named after it. Empty fields are sent too, as
    // empty elements.
    if (!form.DataForm) {
        for (const RegisterField& field : form.Fields) {
            XmlNode child = MakeNode(field.Var);
            child.Text = field.Value;
            query.Add(std::move(child));
        }
        return query;
    }
    // x refers to the node now inside query, so what is added to it below becomes part of the
    // result.
    XmlNode& x = query.Add(MakeNode("x", std::string(DataFormNamespace)));
    x.Set("type", "submit");
    for (const RegisterField& field : form.Fields) {
        if (field.Kind == FieldKind::Fixed || field.Var.empty())
            continue;
        XmlNode& out = x.Add(MakeNode("field"));
        out.Set("var", field.Var);
        out.Set("type", std::string(TypeOf(field.Kind)));
        // A text of several lines travels as one value a line.
        std::string_view rest = field.Value;
        // Other kinds send exactly one value, even an empty one, whereas an empty Multiline field
        // goes out with no value at all.
        if (field.Kind != FieldKind::Multiline) {
            XmlNode value = MakeNode("value");
            value.Text = field.Value;
            out.Add(std::move(value));
            continue;
        }
        while (!rest.empty()) {
            const std::size_t cut = rest.find('\n');
            XmlNode value = MakeNode("value");
            value.Text = std::string(rest.substr(0, cut));
            out.Add(std::move(value));
            // For "a\nb" the first pass sends "a" and leaves "b"; the second finds no newline,
            // sends "b" and empties rest, which ends the loop. A blank line in the middle is sent
            // as an empty value, but a newline at the very end adds none.
            rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        }
    }
    return query;
}

std::string RegisterRefusalText(const StanzaError& error)
{
    // The server's own words come first, as they can be more exact than the condition; the table
    // serves only when there are none.
    if (!error.Text.empty())
        return "the server says: \"" + error.Text + "\"";
    struct Reason {
        std::string_view Condition;
        std::string_view Words;
    };
    static constexpr Reason Reasons[] = {
        {"conflict", "that name is taken"},
        {"not-acceptable", "the server did not accept what was filled in"},
        {"bad-request", "the server did not accept what was filled in"},
        {"resource-constraint", "the server asks to wait before another account is made"},
        {"policy-violation", "the server asks to wait before another account is made"},
        {"not-allowed", "the server does not allow new accounts here"},
        {"service-unavailable", "the server does not allow new accounts here"},
        {"feature-not-implemented", "the server does not allow new accounts here"},
        {"forbidden", "the server does not allow new accounts from here"},
        {"internal-server-error", "the server failed to make the account; try again later"},
    };
    for (const Reason& r : Reasons)
        if (r.Condition == error.Condition)
            return std::string(r.Words);
    // Reached for a condition the table does not list, an empty one included.
    return "the server refused to make the account";
}

}  // namespace tessary
