#pragma once
// A loader test: storage in a fresh folder, the log captured, and event turns run by hand.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rt/core/RuntimeOptions.h"
#include "rt/module/Loader.h"
#include "rt/time/NextTurn.h"
#include "rt/store/StorageFixture.h"

namespace rt::test {

inline const char* kCounterClass = "test.module.Counter";

class LoaderFixture : public StorageFixture {
 protected:
  // What the load reported after one event turn: "complete", "ioError #id: text" or "" (nothing yet).
  std::string loadAndReport(Loader& loader, const std::string& url, LoaderContext context = {}) {
    std::string report;
    Handler onComplete = [&](Event&) { report = "complete"; };
    Handler onError = [&](Event& e) {
      auto& error = static_cast<ErrorEvent&>(e);
      report = "ioError #" + std::to_string(error.errorID()) + ": " + error.text();
    };
    loader.contentLoaderInfo().addEventListener(Event::COMPLETE, onComplete);
    loader.contentLoaderInfo().addEventListener(ErrorEvent::IO_ERROR, onError);
    loader.load(url, std::move(context));
    runQueuedTurnWork();
    loader.contentLoaderInfo().removeEventListener(Event::COMPLETE, onComplete);
    loader.contentLoaderInfo().removeEventListener(ErrorEvent::IO_ERROR, onError);
    return report;
  }

  static std::filesystem::path packaged(const std::string& file) {
    return std::filesystem::path(runtimeOptions().appDir) / file;
  }
  void writeStorage(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories((dir_.path() / name).parent_path());
    std::ofstream(dir_.path() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  static std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void TearDown() override {
    runQueuedTurnWork();  // release what the test unloaded
    StorageFixture::TearDown();
  }
};

}  // namespace rt::test
