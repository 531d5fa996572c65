/*
 * Composes the sign-up mail as a mailto link and refuses any address outside a narrow plain form.
 * mailtoLink checks the address before it builds anything; the subject and body helpers supply
 * texts that it encodes.
 */
#include "mvgamewrapper/retention/SignUpMail.h"

#include "rt/net/URLVariables.h"

namespace morvane::playerservices {
namespace {

// Compares plain ASCII ranges, so the result does not depend on the locale and accented letters
// are refused.
bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isPlainMailbox(std::string_view mailbox) {
  if (mailbox.empty() || mailbox.size() > 64) return false;
  for (char c : mailbox)
    if (!isLetterOrDigit(c) && c != '.' && c != '_' && c != '+' && c != '-') return false;
  return true;
}

// Labels of letters, digits and inner "-", at least two of them.
bool isPlainDomain(std::string_view domain) {
  int labels = 0;
  std::size_t start = 0;
  // The bound is <= so that the empty label after a trailing dot is still examined: "x.com." has
  // size 6, start becomes 6, and the empty label makes it fail. An empty domain fails the same
  // way, and "localhost" fails with one label.
  while (start <= domain.size()) {
    std::size_t dot = domain.find('.', start);
    std::string_view label = domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!isLetterOrDigit(c) && c != '-') return false;
    ++labels;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return labels >= 2;
}

}  // namespace

std::string signUpSubject(std::string_view fromSource, std::string_view source) {
  // Any route other than "fromMenu" gets the form with the colon.
  std::string subject = fromSource == "fromMenu" ? "Newsletter Sign Up From - " : "Newsletter Sign Up From : ";
  return subject.append(source);
}

std::string signUpBody() {
  return std::string(
             "With this Android newsletter, you'll be first to learn about our new games and will be able to take "
             "advantage of special promotions available exclusively for subscribers!\r\n\r\n"
             "You can unsubscribe at any time through a link in every email.\r\n\r\n"
             "By sending this email, you agree to receive our Findlemere newsletter.\r\n\r\n"
             "We respect your privacy, and will never share your information.  Read our Privacy Policy:\r\n") +
         kPrivacyPolicyAddress;
}

bool isPlainEmailAddress(std::string_view address) {
  auto at = address.find('@');
  // Exactly one "@" is allowed: the second search starts just behind the first hit.
  if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos || address.size() > 254) return false;
  return isPlainMailbox(address.substr(0, at)) && isPlainDomain(address.substr(at + 1));
}

std::optional<std::string> mailtoLink(std::string_view address, std::string_view subject, std::string_view body) {
  if (!isPlainEmailAddress(address)) return std::nullopt;
  // The address goes in unencoded, which works because the check admits no "?", "&" or "%" that
  // would change the link's structure. Subject and body hold spaces, line breaks and a source name
  // from the settings, so they are encoded.
  return "mailto:" + std::string(address) + "?subject=" + rt::urlEncode(subject) + "&body=" + rt::urlEncode(body);
}

}  // namespace morvane::playerservices
