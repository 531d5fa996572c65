/*
 * Checks how the native wrappers behave when their extension is absent, when a call throws and
 * when the answer has the wrong type, and how the notify service checks channels and starts. The
 * simulated device plays the native side: tests script its answers and read the calls it recorded.
 * The wrappers hold on to their contexts, so a change of device takes full effect once they have
 * been reset, which offerOnly does as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "android/AndroidOS.h"
#include "extensions/PARVI.h"
#include "extensions/ReferralExtension.h"
#include "extensions/ServiceFixture.h"
#include "extensions/WrapperTools.h"
#include "mvnotifyservice/MVNotifyExtension.h"
#include "rt/value/Error.h"

namespace ext = morvane::extensions;
using morvane::mvnotifyservice::MVNotifyExtension;

namespace {

using IdentityTest = morvane::test::ServiceFixture;

// Gives an absent text a mark of its own, so that the table can tell it from an empty one.
std::string text(const std::optional<std::string>& t) { return t ? *t : "<none>"; }
std::string text(const std::optional<std::vector<std::string>>& list) {
  if (!list) return "<none>";
  std::string joined;
  for (const auto& item : *list) joined += "[" + item + "]";
  return joined;
}

// Each wrapper call on a device without its extension, with the call throwing, and with an
// answer that is not text: the fixed answers the callers rely on.
TEST_F(IdentityTest, EachWrapperCallFallsBackWithoutItsExtensionOnAFailureAndOnAnOddAnswer) {
  struct Case {
    const char* extension;
    const char* call;
    std::function<std::string()> ask;
    // The expected texts for the three situations, in the order in which the loop brings them
    // about.
    std::string missing, failing, odd;
  };
  // The table keeps bare pointers into these strings, so they have to live as long as it does.
  const std::string parvi = ext::PARVI::EXTENSION_ID, referral = ext::ReferralExtension::EXTENSION_ID,
                    tools = ext::WrapperTools::EXTENSION_ID;
  // The fallbacks follow no common rule, and callers see the difference. getLocaleCountry, for
  // one, gives an empty text without its extension, lets a native failure through and gives no
  // text for a number.
  const Case cases[] = {
      {parvi.c_str(), "getPARVI", [] { return ext::PARVI::getPARVI(); }, "unknown", "", ""},
      {parvi.c_str(), "getPackageName", [] { return ext::PARVI::getPackageName(); }, "unknown", "", ""},
      {referral.c_str(), "getDeviceID", [] { return ext::ReferralExtension::getDeviceID(); }, "x0000000-00000000",
       "x100000-00000000", ""},
      {referral.c_str(), "getPackageName", [] { return ext::ReferralExtension::getPackageName(); }, "unknown(1)",
       "unknown(2)", ""},
      {referral.c_str(), "getReferralTag", [] { return text(ext::ReferralExtension::getReferralTag()); }, "",
       "unknown(2)", "<none>"},
      {referral.c_str(), "getReferral", [] { return ext::ReferralExtension::getReferral().stringifyJson(); }, "false",
       R"({"transmitted":"false"})", R"({"transmitted":"false"})"},
      {tools.c_str(), "getMouseX", [] { return ext::WrapperTools::passThrough("getMouseX").toString(); }, "-1", "-1", "0"},
      {tools.c_str(), "getLocaleCountry", [] { return text(ext::WrapperTools::getLocaleCountry()); }, "", "<throws>",
       "<none>"},
      {tools.c_str(), "getInstalledPackages", [] { return text(ext::WrapperTools::getInstalledPackageIDs()); }, "<none>",
       "<throws>", ""},
  };
  // Turns an exception into a text, so that a call which lets the failure out fits in the same
  // table as one that answers.
  auto answer = [](const Case& c) {
    try {
      return c.ask();
    } catch (const std::exception&) {
      return std::string("<throws>");
    }
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.extension) + " " + c.call);
    offerOnly({});
    EXPECT_EQ(answer(c), c.missing);
    // Offers the extension under test and nothing else, and resets the wrappers so that the
    // absence met above is not carried over.
    offerOnly({c.extension});
    sim::scriptCall(c.extension, c.call, sim::ScriptedAnswer::failure("native failure"));
    EXPECT_EQ(answer(c), c.failing);
    // The odd answer has to be of the wrong type for the call: a text for getMouseX, which expects
    // a number, and a number for the rest. One side is made a std::string because two bare
    // pointers would compare addresses.
    sim::scriptCall(c.extension, c.call, sim::ScriptedAnswer::answer(c.call == std::string("getMouseX") ? rt::Value("x") : rt::Value(5)));
    EXPECT_EQ(answer(c), c.odd);
  }
}

TEST_F(IdentityTest, TheSimulatedDeviceAnswersThroughTheWrappers) {
  EXPECT_EQ(ext::PARVI::getPARVI(), "SIM-0000-0000");
  EXPECT_EQ(ext::PARVI::getPackageName(), "com.morvane.skyrend");
  // Every call asks again.
  sim::scriptCall(ext::PARVI::EXTENSION_ID, "getPARVI", sim::ScriptedAnswer::answer(rt::Value("SIM-2")));
  EXPECT_EQ(ext::PARVI::getPARVI(), "SIM-2");
  // Calls that let nothing through.
  for (const char* call : {"logDebug", "launchNabiStore", "getAndroidID"})
    sim::scriptCall(ext::WrapperTools::EXTENSION_ID, call, sim::ScriptedAnswer::failure("native failure"));
  EXPECT_NO_THROW(ext::WrapperTools::logDebug("MVGameWrapper", "line"));
  EXPECT_NO_THROW(ext::WrapperTools::launchNabiStore("app"));
  sim::scriptCall(morvane::android::AndroidOS::EXTENSION_ID, "launchViewIntent", sim::ScriptedAnswer::failure("no"));
  EXPECT_NO_THROW(morvane::android::AndroidOS::launchViewIntent("appplace://details?id=x"));
  // Although getAndroidID fails here, the id keeps its form: eight hex digits, a dash and eight
  // more make 17 characters.
  EXPECT_EQ(ext::WrapperTools::getDeviceID().size(), 17u);
}

TEST_F(IdentityTest, PollChannelsOfLettersDigitsAndUnderscoresReachTheService) {
  struct Case {
    const char* channel;
    bool passes;
  };
  // An empty channel passes as well. The accepted channels have to come first: making the first
  // extension object starts the service, and that native call would otherwise be in the journal
  // where a refused channel expects none.
  const Case cases[] = {{"chan_1", true}, {"", true}, {"a-b", false}, {"a b", false}, {"a.b", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channel);
    // Cleared before the object is made, so the journal covers the constructor as well as the
    // check.
    sim::clearJournal();
    MVNotifyExtension notify;
    if (c.passes) {
      EXPECT_NO_THROW(notify.checkPollService(c.channel, "googleplay"));
      ASSERT_FALSE(sim::nativeCalls().empty());
      EXPECT_EQ(sim::nativeCalls().back().name, "checkPollService");
      EXPECT_EQ(sim::nativeCalls().back().args, (rt::Args{c.channel, "googleplay"}));
    } else {
      try {
        notify.checkPollService(c.channel, "googleplay");
        FAIL();
      } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Channel must be alphanumeric, no spaces, periods, symbols, etc.");
      }
      // The channel is checked before anything goes to the native side, so a refused one leaves no
      // call behind.
      EXPECT_TRUE(sim::nativeCalls().empty());
    }
  }
}

TEST_F(IdentityTest, TheNotifyServiceStartsOncePerRunAndAgainAfterAFailedContext) {
  offerOnly({});
  {
    // Without a context the constructor only logs; the error comes with the first call that needs
    // the service.
    MVNotifyExtension without;
    EXPECT_EQ(countLogged("Failed to create extension context."), 1u);
    EXPECT_THROW(without.checkPollService("news", "googleplay"), rt::Error);
  }
  // The wrappers are not reset here, which shows that a failed context is not remembered: the next
  // object tries again.
  sim::installSimulatedDevice(sim::DeviceProfile{});
  MVNotifyExtension first;
  MVNotifyExtension second;
  std::size_t inits = 0;
  for (const auto& call : sim::nativeCalls()) inits += call.name == "initExtension";
  // Two objects were made, yet the service started once, so the start belongs to the run and not
  // to the object.
  EXPECT_EQ(inits, 1u);
  // A failing start reaches the constructor's caller.
  MVNotifyExtension::reset();
  sim::scriptCall(MVNotifyExtension::EXTENSION_ID, "initExtension", sim::ScriptedAnswer::failure("no service"));
  EXPECT_THROW(MVNotifyExtension(), rt::Error);
}

}  // namespace
