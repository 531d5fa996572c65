#pragma once
// The newsletter sign-up mail as a mailto: link for the device's mail client.
#include <optional>
#include <string>
#include <string_view>

namespace morvane::playerservices {

// The maker's privacy-policy page, named at the end of the mail.
inline constexpr const char* kPrivacyPolicyAddress = "https://www.morvane.com/privacy-policy";

// "fromMenu" gives the subject "Newsletter Sign Up From - SOURCE"; any other origin
// "Newsletter Sign Up From : SOURCE".
std::string signUpSubject(std::string_view fromSource, std::string_view source);
// Four paragraphs with CRLF line breaks, the privacy-policy address last.
std::string signUpBody();

// A plain address: letters, digits and "._+-" before the one "@", a domain of dotted labels
// after it. Anything a link could read as more than an address fails.
bool isPlainEmailAddress(std::string_view address);
// "mailto:" + address + "?subject=...&body=...", each value percent-encoded (a blank "%20", a
// line break "%0D%0A"); none when the address is not plain.
std::optional<std::string> mailtoLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace morvane::playerservices
