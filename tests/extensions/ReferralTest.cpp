/*
 * Checks the install reports: which destinations get one, what the form holds, and when a report
 * counts as done. A run reads the referral from the device, posts to each destination whose tag
 * rule fits, and marks the destination in a local store once the reply is accepted. That mark is
 * what keeps the next start from sending again, so tests clear the store when they need a fresh
 * report.
 */
#include <gtest/gtest.h>

#include "extensions/ReferralExtension.h"
#include "extensions/ReferralTransmitter.h"
#include "extensions/ServiceFixture.h"
#include "rt/net/URLVariables.h"
#include "rt/store/SharedObject.h"

namespace ext = morvane::extensions;

namespace {

class ReferralTest : public morvane::test::ServiceFixture {
 protected:
  void install(const std::string& tag, std::map<std::string, std::string> values = {}) {
    sim::DeviceProfile profile;
    // The space makes the encoding of the identifier visible in the form.
    profile.deviceId = "DEV 1";
    profile.referralTag = tag;
    profile.referral = std::move(values);
    sim::installSimulatedDevice(profile);
    // Drops the contexts made for the device before, so that the next run asks the new one.
    morvane::test::forgetExtensions();
  }
  // One start: the reports sent and their replies heard.
  void start() {
    // Each start counts from zero, so a request count after two starts speaks of the second one
    // alone.
    server.clearRequests();
    ext::ReferralExtension::run("googleplay");
    settle(30);
  }
  // Reads the mark for one destination; one without an accepted report reads as none.
  rt::Value reported(const std::string& destination) {
    return rt::SharedObject::getLocal(ext::ReferralTransmitter::STORE)->data()->operator[](destination);
  }
  const std::string appebeePath = "/web_services/google_play_notification.php";
};

TEST_F(ReferralTest, AnAcceptedReportIsRememberedAndNotSentAgain) {
  install("organic");
  ext::ReferralExtension::setLoggingEnabled(true);
  start();
  EXPECT_EQ(requestsTo("POST", "/api/logInstall"), 1u);
  EXPECT_EQ(requestsTo("POST", appebeePath), 0u);
  EXPECT_EQ(reported("pellix"), rt::Value(true));
  start();
  EXPECT_EQ(requestsTo("POST", "/api/logInstall"), 0u);
  // The log runs on over both starts. The storage line comes after the second destination's lines
  // because the reply is heard in a later frame, when both transmitters have already run.
  EXPECT_EQ(ext::ReferralExtension::getLog(),
            "Running transmitter for pellix\nRunning transmitter for appebee\nReferral tag mismatch: organic vs appebee for "
            "appebee\nSuccesful storage for pellix\nRunning transmitter for pellix\nAlready transmitted succesfully\n"
            "Running transmitter for appebee\nReferral tag mismatch: organic vs appebee for appebee");
  EXPECT_EQ(ext::ReferralExtension::getLog(2), "Running transmitter for appebee\nReferral tag mismatch: organic vs appebee for appebee");
}

TEST_F(ReferralTest, AnyOtherReplyOrAFailedRequestIsSentAgainAtTheNextStart) {
  makerserver::MakerServer closed;
  closed.start();
  std::string closedUrl = closed.baseUrl();
  closed.stop();
  struct Case {
    const char* what;
    std::string replies;
    bool refused;
  };
  const Case cases[] = {
      {"ok", R"([{"path": "/api/logInstall", "body": "ok"}])", false},
      {"an error page", R"([{"path": "/api/logInstall", "status": 500, "body": "true"}])", false},
      {"no server", "[]", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    install("organic");
    // Removes what an earlier case may have left, as a mark would stop the report under test.
    rt::SharedObject::getLocal(ext::ReferralTransmitter::STORE)->clear();
    reply(c.replies);
    if (c.refused) rt::runtimeOptions().serverUrl = closedUrl;
    logged.clear();
    start();
    start();
    rt::runtimeOptions().serverUrl = server.baseUrl();
    if (!c.refused) {
      // This is the second start's request, which shows that the first one's reply left no mark.
      // With the refused address nothing reaches this server, so there is nothing to count.
      EXPECT_EQ(requestsTo("POST", "/api/logInstall"), 1u);
    }
    EXPECT_TRUE(reported("pellix").isNone());
    EXPECT_EQ(countLogged("logInstall"), 0u) << "a failed report writes no line";
  }
}

TEST_F(ReferralTest, AnAppebeeInstallReportsToBothAndTheFixedFieldsAreEncodedTwice) {
  install("appebee", {{"raw_referrer", "a b&c"}, {"utm", "x y"}});
  // This destination takes any text as success, while the other one turns down a plain "ok".
  reply(R"([{"path": "/web_services/google_play_notification.php", "body": "anything"}])");
  start();
  ASSERT_EQ(requestsTo("POST", appebeePath), 1u);
  EXPECT_EQ(reported("pellix"), rt::Value(true));
  EXPECT_EQ(reported("appebee"), rt::Value(true));
  for (const auto& r : server.requests()) {
    rt::URLVariables form(r.body);
    // The identifier is encoded once as a field and again with the form: "DEV 1" becomes DEV%201
    // and then DEV%25201. Parsing the form undoes one layer, so referral_data still reads
    // a%20b%26c below, while the ref_ fields, encoded once, come back plain.
    EXPECT_NE(r.body.find("device_id=DEV%25201"), std::string::npos) << r.body;
    EXPECT_EQ(form.get("referral_tag"), "appebee");
    EXPECT_EQ(form.get("referral_data"), "a%20b%26c");
    EXPECT_EQ(form.get("ref_raw_referrer"), "a b&c");
    EXPECT_EQ(form.get("ref_utm"), "x y");
    EXPECT_EQ(form.get("context"), "googleplay");
  }
}

TEST_F(ReferralTest, ANullTagIsEmptyAndWithoutTheExtensionNothingIsSent) {
  install("null");
  start();
  ASSERT_EQ(requestsTo("POST", "/api/logInstall"), 1u);
  EXPECT_EQ(rt::URLVariables(server.requests().front().body).get("referral_tag"), "");
  offerOnly({});
  // With the mark from the first start still there, the silence below would prove nothing about
  // the absent extension.
  rt::SharedObject::getLocal(ext::ReferralTransmitter::STORE)->clear();
  start();
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
