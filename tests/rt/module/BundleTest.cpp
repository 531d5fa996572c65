/*
 * Writes asset bundles, scenes and font bytes and checks what a Loader makes of them. Good bundles
 * list their assets in file order and build new objects on request, while malformed ones end in an
 * error event with a fixed number. Loads restricted to data refuse code modules. The last test
 * registers a font from memory under a family name the system does not know.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/image/ImageCodec.h"
#include "rt/module/AssetBundle.h"
#include "rt/module/LoaderFixture.h"
#include "rt/text/TextContext.h"

namespace rt::test {
namespace {

using Assets = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

LoaderContext dataOnly() {
  LoaderContext context;
  context.dataOnly = true;
  return context;
}

class Bundles : public LoaderFixture {
 protected:
  // A real PNG of one colour, so the asset goes through the decoder.
  std::vector<std::uint8_t> picture(std::uint32_t argb) { return encodePng(BitmapData(3, 2, true, argb)); }
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
};

TEST_F(Bundles, ABundleListsItsAssetsInOrderAndMakesFreshInstances) {
  writeStorage("b.dat", writeBundle({{"smallHappy.png", picture(0xFF00FF00)},
                                     {"", bytesOf("skipped by readers, kept in the lists")},
                                     {"doc.xml", bytesOf("<promotion/>")}}));
  ASSERT_EQ(loadAndReport(*loader, "app-storage:/b.dat", dataOnly()), "complete");
  EXPECT_EQ(loader->contentLoaderInfo().kind(), ContentKind::Bundle);
  auto bundle = std::dynamic_pointer_cast<AssetBundle>(loader->content());
  ASSERT_NE(bundle, nullptr);
  // The nameless asset keeps its place in both lists, so names and data share an index and doc.xml
  // stays at 2.
  EXPECT_EQ(bundle->assetNameArray(), (std::vector<std::string>{"smallHappy.png", "", "doc.xml"}));
  ASSERT_EQ(bundle->assetDataArray().size(), 3u);

  const auto& happy = *bundle->assetDataArray()[0];
  EXPECT_EQ(happy.kind(), AssetFactory::Kind::Picture);
  auto first = happy.newInstance().as<Bitmap>();
  auto second = happy.newInstance().as<Bitmap>();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Two instances must not share pixels: painting one red leaves the other at its original green.
  EXPECT_NE(first->bitmapData(), second->bitmapData());
  first->bitmapData()->setPixel32(0, 0, 0xFFFF0000);
  EXPECT_EQ(second->bitmapData()->getPixel32(0, 0), 0xFF00FF00u);

  EXPECT_EQ(bundle->assetDataArray()[2]->kind(), AssetFactory::Kind::Data);
  EXPECT_EQ(bundle->assetDataArray()[2]->newInstance().toString(), "<promotion/>");
}

TEST_F(Bundles, MalformedBundlesFailTheLoad) {
  auto good = writeBundle({{"doc.xml", bytesOf("<promotion/>")}});
  auto cut = good;
  // Three bytes short, so the last asset ends before its announced length.
  cut.resize(cut.size() - 3);
  auto trailing = good;
  trailing.push_back(0);
  auto hugeName = writeBundle({{std::string(5000, 'n'), bytesOf("x")}});
  // The signature is right but what follows is no image, so the failure has to come from decoding
  // and not from the file type.
  auto badPicture = writeBundle({{"broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3}}});
  std::vector<std::uint8_t> overlong = writeBundle({});
  overlong[8] = 1;  // one asset announced, none there
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"cut short", cut}, {"trailing bytes", trailing}, {"name too long", hugeName},
      {"picture that does not decode", badPicture}, {"asset announced but missing", overlong}};
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    writeStorage("bad.dat", bytes);
    // Compares only the start, up to the number, and leaves the rest of the message free. The
    // cases share one loader, which must take the next load after a failure.
    EXPECT_EQ(loadAndReport(*loader, "app-storage:/bad.dat").rfind("ioError #2124: ", 0), 0u);
  }
}

TEST_F(Bundles, DataOnlyLoadsRefuseCodeButTakeScenes) {
  // The module's name is refused because of dataOnly and leaves no content behind; the same loader
  // then accepts a scene under the same restriction.
  EXPECT_EQ(loadAndReport(*loader, "test_counter_module", dataOnly()).rfind("ioError #2124: ", 0), 0u);
  EXPECT_EQ(loader->content(), nullptr);

  writeStorage("scene.dat", bytesOf(R"({"scene": 1, "root": {"type": "sprite"}})"));
  EXPECT_EQ(loadAndReport(*loader, "app-storage:/scene.dat", dataOnly()), "complete");
}

// A system face with its family renamed in place (same length, both encodings), so it is
// known to fontconfig only once it is registered.
std::vector<std::uint8_t> renamedSystemFont(const std::string& from, const std::string& to) {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Overwrites each match where it stands and goes on searching behind it. Both names must have
  // the same length, 16 characters here, or the offsets inside the font would no longer fit.
  auto replaceAll = [&](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    for (auto it = std::search(bytes.begin(), bytes.end(), a.begin(), a.end()); it != bytes.end();
         it = std::search(it, bytes.end(), a.begin(), a.end()))
      it = std::copy(b.begin(), b.end(), it);
  };
  // Big-endian UTF-16 made by putting a zero byte before each character, which holds for ASCII
  // names only.
  auto utf16 = [](const std::string& s) {
    std::vector<std::uint8_t> out;
    for (char c : s) out.insert(out.end(), {0, std::uint8_t(c)});
    return out;
  };
  replaceAll(bytesOf(from), bytesOf(to));
  replaceAll(utf16(from), utf16(to));
  return bytes;
}

TEST_F(Bundles, FontBytesRegisterTheirFamily) {
  auto font = renamedSystemFont("DejaVu Sans Mono", "Skyrend TestMono");
  // A font file that cannot be opened yields no bytes, and the test stops here with a clear cause.
  ASSERT_FALSE(font.empty());
  EXPECT_FALSE(fontFamilyInstalled("Skyrend TestMono"));
  EXPECT_EQ(registerFontBytes(font), (std::vector<std::string>{"Skyrend TestMono"}));
  // Asked in lower case on purpose: the lookup ignores case.
  EXPECT_TRUE(fontFamilyInstalled("skyrend testmono"));
  // Bytes that are no font give an empty list instead of an error.
  EXPECT_TRUE(registerFontBytes(bytesOf("no font at all")).empty());
}

}  // namespace
}  // namespace rt::test
