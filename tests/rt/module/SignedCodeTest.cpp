/*
 * Checks when code from the storage directory may run: only with a detached signature file beside
 * it that matches both the bytes and the trusted key given to the load. The tests vary one part at
 * a time, the signature, the key, the code or the claimed origin, and compare the report with a
 * fixed refusal text. The fixture makes new key pairs and a fresh unsigned copy of the counter
 * module for each test, so a test that needs a signature writes it first.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include "rt/module/LoaderFixture.h"

namespace rt::test {
namespace {

// A copy of the test module in the storage directory, signed or not.
class SignedCode : public LoaderFixture {
 protected:
  void SetUp() override {
    LoaderFixture::SetUp();
    // sodium_init returns 1 when the library was set up before, as happens from the second test
    // on, so only a negative result is a failure.
    ASSERT_GE(sodium_init(), 0);
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    // The second pair is just as valid but is not the trusted one; it stands for a stranger who
    // signs.
    crypto_sign_keypair(otherPublic.data(), otherSecret.data());
    code = readBytes(packaged("test_counter_module.so"));
    ASSERT_FALSE(code.empty());
    writeStorage("mods/counter.so", code);
  }
  std::vector<std::uint8_t> sign(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& key) {
    std::vector<std::uint8_t> signature(crypto_sign_BYTES);
    // The signature is kept apart from the message and has a fixed length, so no length needs to
    // be returned and the pointer for it is null.
    crypto_sign_detached(signature.data(), nullptr, bytes.data(), bytes.size(), key.data());
    return signature;
  }
  LoaderContext trusting(const std::vector<std::uint8_t>& key) { return {CodeDomainChoice::New, key}; }

  // The key generator writes through bare pointers, so these buffers need their full size from the
  // start.
  std::vector<std::uint8_t> publicKey = std::vector<std::uint8_t>(crypto_sign_PUBLICKEYBYTES);
  std::vector<std::uint8_t> secretKey = std::vector<std::uint8_t>(crypto_sign_SECRETKEYBYTES);
  std::vector<std::uint8_t> otherPublic = std::vector<std::uint8_t>(crypto_sign_PUBLICKEYBYTES);
  std::vector<std::uint8_t> otherSecret = std::vector<std::uint8_t>(crypto_sign_SECRETKEYBYTES);
  std::vector<std::uint8_t> code;
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
};

// The report is the same whatever the cause of the refusal; the tests find the cause in the log.
constexpr const char* kRefused = "ioError #2048: Error #2048: Security sandbox violation: code from app-storage:/mods/counter.so is not trusted.";

TEST_F(SignedCode, WithoutASignatureItIsRefusedAndLogged) {
  // The second round puts a folder where the signature should be, to show that something of that
  // name existing is not enough.
  for (bool folderInItsPlace : {false, true}) {
    SCOPED_TRACE(folderInItsPlace ? "a folder named like the signature" : "no signature file");
    if (folderInItsPlace) std::filesystem::create_directories(dir_.path() / "mods" / "counter.so.sig");
    logged.clear();
    EXPECT_EQ(loadAndReport(*loader, "app-storage:/mods/counter.so", trusting(publicKey)), kRefused);
    EXPECT_TRUE(loggedContaining("no signature counter.so.sig"));
  }
}

TEST_F(SignedCode, ABadSignatureIsRefused) {
  auto tampered = sign(code, secretKey);
  tampered[0] ^= 1;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> signature;
    std::vector<std::uint8_t> key;
  };
  // Each case breaks one link: a sound signature by the wrong key, one flipped bit, 10 bytes where
  // 64 are needed, and a sound signature with no key to check it against.
  for (const auto& c : {Case{"signed by another key", sign(code, otherSecret), publicKey},
                        Case{"tampered signature", tampered, publicKey},
                        Case{"truncated signature", std::vector<std::uint8_t>(10, 0), publicKey},
                        Case{"no trusted key", sign(code, secretKey), {}}}) {
    SCOPED_TRACE(c.what);
    writeStorage("mods/counter.so.sig", c.signature);
    EXPECT_EQ(loadAndReport(*loader, "app-storage:/mods/counter.so", trusting(c.key)), kRefused);
    EXPECT_TRUE(loggedContaining("does not verify"));
  }
}

TEST_F(SignedCode, AChangedModuleNoLongerMatchesItsSignature) {
  writeStorage("mods/counter.so.sig", sign(code, secretKey));
  auto changed = code;
  // XOR with a nonzero value always changes the byte, so the module keeps its size but differs
  // from what was signed.
  changed[changed.size() / 2] ^= 0x5a;
  writeStorage("mods/counter.so", changed);
  EXPECT_EQ(loadAndReport(*loader, "app-storage:/mods/counter.so", trusting(publicKey)), kRefused);
}

TEST_F(SignedCode, AGoodSignatureLoads) {
  writeStorage("mods/counter.so.sig", sign(code, secretKey));
  EXPECT_EQ(loadAndReport(*loader, "app-storage:/mods/counter.so", trusting(publicKey)), "complete");
  // A call without an argument adds 1 to a count of 0, which shows that code from storage really
  // runs.
  EXPECT_EQ(loader->contentLoaderInfo().classes().get(kCounterClass).call("increment"), Value(1));
}

TEST_F(SignedCode, ATruncatedSignedModuleFailsItsLoad) {
  for (std::size_t size : {std::size_t(4096), code.size() * 6 / 10}) {
    SCOPED_TRACE(size);
    std::vector<std::uint8_t> cut(code.begin(), code.begin() + std::ptrdiff_t(size));
    writeStorage("mods/counter.so", cut);
    // The cut bytes are signed as they are, so the signature matches and the failure has to come
    // from opening the module: error 2124, not the refusal 2048.
    writeStorage("mods/counter.so.sig", sign(cut, secretKey));
    auto report = loadAndReport(*loader, "app-storage:/mods/counter.so", trusting(publicKey));
    EXPECT_EQ(report.rfind("ioError #2124: Error #2124: cannot load the module: ", 0), 0u) << report;
  }
}

TEST_F(SignedCode, BytesTakeTheTrustOfTheirOrigin) {
  std::string report;
  loader->contentLoaderInfo().addEventListener(Event::COMPLETE, [&](Event&) { report = "complete"; });
  loader->contentLoaderInfo().addEventListener(ErrorEvent::IO_ERROR, [&](Event&) { report = "refused"; });
  // The bytes and the key stay the same and only the claimed origin changes. The storage path is
  // refused as well, because this test writes no signature beside the module.
  for (const char* origin : {"http://example.com/counter.so", "/tmp/elsewhere/counter.so", "app-storage:/mods/counter.so"}) {
    SCOPED_TRACE(origin);
    report.clear();
    loader->loadBytes(code, origin, trusting(publicKey));
    runQueuedTurnWork();
    EXPECT_EQ(report, "refused");
  }
  // Named as the packaged module, the same bytes load without any key.
  loader->loadBytes(code, "test_counter_module");
  runQueuedTurnWork();
  EXPECT_EQ(report, "complete");
}

// 64 digits give 32 bytes. One digit too few, or a letter beyond f, gives an empty key and never a
// partial one, and no code loads from storage with an empty key.
TEST(PublicKeyText, ReadsSixtyFourHexDigitsOnly) {
  EXPECT_EQ(publicKeyFromHex(std::string(64, 'a')).size(), 32u);
  EXPECT_TRUE(publicKeyFromHex(std::string(63, 'a')).empty());
  EXPECT_TRUE(publicKeyFromHex(std::string(64, 'g')).empty());
}

}  // namespace
}  // namespace rt::test
