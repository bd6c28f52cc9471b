// Creating an account with the server's own registration form: the
// instructions and fields its answer to a register query gives (the old
// plain fields and/or a data form), what we send back filled in, and why a
// server refused, in its own words where it gave them. Everything read here
// came from a server: every function takes any tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/xmlnode_text.h"

namespace tessary {

inline constexpr std::string_view RegisterNamespace = "jabber:iq:register";
inline constexpr std::string_view DataFormNamespace = "jabber:x:data";
// A form longer than this is not shown (no real server asks for more).
inline constexpr std::size_t MaxRegisterFields = 40;
inline constexpr std::size_t MaxFieldTextBytes = 500;

enum class FieldKind { Text, Private, Multiline, Boolean, Choice, Fixed, Hidden };

struct RegisterField {
    std::string Var;    // the name the server knows it by; empty for fixed text
    std::string Label;  // what the player reads beside it
    std::string Description;
    FieldKind Kind = FieldKind::Text;
    bool Required = false;
    std::string Value;  // as given, or as filled in ("1"/"0" for a boolean)
    std::vector<std::pair<std::string, std::string>> Options;  // Choice: label, value
};

struct RegisterForm {
    std::string Title;
    std::string Instructions;
    std::vector<RegisterField> Fields;
    bool DataForm = false;         // the fields came from a data form
    bool AlreadyRegistered = false;
};

// The query element of a register request ("get": the form).
XmlNode RegisterQuery();
// The form in a server's answer (the iq of type "result"): its data form
// where it has one, else its plain fields. Nothing when the answer holds
// no register query, asks for nothing, or holds more than MaxRegisterFields.
std::optional<RegisterForm> ReadRegisterForm(const XmlNode& iq);
// The field the account's name goes in, the one its password goes in
// (nothing when the form has none).
RegisterField* UsernameField(RegisterForm& form);
RegisterField* PasswordField(RegisterForm& form);
// The first required field left empty, or nothing when all are filled.
const RegisterField* MissingField(const RegisterForm& form);
// The register query to send ("set") with the form as filled in.
XmlNode RegisterSubmission(const RegisterForm& form);

// Why a server refused a registration: its own text where the error has
// one, else a plain sentence for the condition.
std::string RegisterRefusalText(const StanzaError& error);

}  // namespace tessary
