#pragma once
// The system's link opener: hands an address to the opener program as one argument, started
// with fork/exec and never through a shell. Without a program (headless runs, tests) the link
// is only logged, as "open " + the address. Only http, https, mailto and the schemes the host
// allows (its store schemes) are opened; anything else is refused and logged.
#include <string>

namespace rt {

// Returns false when the link was refused or the opener could not be started (both logged).
bool navigateToURL(const std::string& url);

// The opener program (a window run: the desktop's, xdg-open); empty: links are logged only.
void setLinkOpener(std::string program);
// The link as logs may show it: a mailto: link's mailboxes hidden but their first character
// ("mailto:n***@example.com?subject=..."), since e-mail addresses are personal data.
std::string linkForLog(const std::string& url);

// Lets links of one more scheme through ("market", ...), matched without regard to case.
void allowLinkScheme(const std::string& scheme);

}  // namespace rt
