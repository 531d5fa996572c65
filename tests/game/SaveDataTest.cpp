/*
 * Runs the game's save and load functions against the local stores "skyrend_save" and
 * "Skyrend_Data". Most tests fill the state g, save, call restart() and load, then compare; others
 * write the store by hand to see what a load accepts. The log is captured along the way, because
 * rejected values and some errors show up only there.
 */
#include "game/boot/SaveData.h"

#include <sys/wait.h>
#include <unistd.h>

#include "GameFixture.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/log/Log.h"
#include "rt/text/TextField.h"
#include "rt/store/SharedObject.h"

namespace skyrend {
namespace {

// Adds a log capture, a filled-in state and a way to write raw values into the store to
// GameFixture.
class SaveData : public GameFixture {
 protected:
  void SetUp() override { sink_ = rt::addLogSink([this](std::string_view line) { log_ += std::string(line) + "\n"; }); }
  // The sink's callback holds a pointer to this fixture, so it must be gone before the fixture is
  // destroyed.
  void TearDown() override { rt::removeLogSink(sink_); }

  // Changes memory only; nothing is stored until a test calls SAVE_GAME. ACCELEROMETER_SUPPORTED
  // is the tilt choice that gets saved, and ACCELEROMETER_SUPPORTED2 decides whether it is written
  // and read at all. Slot 3 has the shape of a mission table, a header row followed by a plane.
  void progressInMemory() {
    g->ACCELEROMETER_SUPPORTED2 = true;
    g->ACCELEROMETER_SUPPORTED = true;
    g->CINEMATICS_CNT = 30;
    g->CREDITS = 450;
    g->DETAIL = "HIGH";
    g->UNLOCKED_ITEMS = rt::makeList({"FK51", "DXXI", "SPITFIRE"});
    g->setEditorSlot(3, rt::makeList({rt::makeList({"GERMANY", "clouds2.png", "NIGHT"}),
                                      rt::makeList({"P51", "PLAYER", 10, 20})}));
  }

  // Merges the given keys into the store and leaves others as they are. The text must be a JSON
  // object, since its record is dereferenced.
  void writeStore(const char* json) {
    auto store = rt::SharedObject::getLocal("skyrend_save");
    rt::Value parsed = rt::Value::parseJson(json);
    for (const auto& [key, value] : *parsed.asRecord()) (*store->data())[key] = value;
    store->flush();
  }

  std::string log_;
  int sink_ = 0;
};

TEST_F(SaveData, ProgressUnlocksDetailTiltAndEditorSlotsSurviveARestart) {
  progressInMemory();
  SAVE_GAME(*g, true, true);
  restart();
  // Has to be set before loading, or the stored tilt choice would be passed over.
  g->ACCELEROMETER_SUPPORTED2 = true;
  LOAD_GAME(*g);
  EXPECT_EQ(g->CINEMATICS_CNT, 30);
  EXPECT_EQ(g->CREDITS, 450);
  EXPECT_EQ(g->DETAIL, "HIGH");
  EXPECT_TRUE(g->DETAIL_WHITE_SMOKE);
  EXPECT_TRUE(g->ACCELEROMETER_SUPPORTED);
  EXPECT_EQ(rt::Value(g->UNLOCKED_ITEMS).toString(), "FK51,DXXI,SPITFIRE");
  EXPECT_EQ(rt::Value(g->editorSlot(3)).toString(), "GERMANY,clouds2.png,NIGHT,P51,PLAYER,10,20");
  EXPECT_FALSE(g->editorSlot(4));
}

TEST_F(SaveData, ProgressSurvivesARestartOfTheProcess) {
  // The save is made by another process that then ends: only what reached the disk comes back.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    progressInMemory();
    // The child leaves through _exit, which runs no destructors or exit handlers, so SAVE_GAME
    // itself must have written the data. It also keeps the child from going on with the parent's
    // tests.
    SAVE_GAME(*g, true, true);
    ::_exit(0);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Separates a child that crashed from a save that did not reach the disk.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  restart();
  g->ACCELEROMETER_SUPPORTED2 = true;
  LOAD_GAME(*g);
  EXPECT_EQ(g->CINEMATICS_CNT, 30);
  EXPECT_EQ(g->CREDITS, 450);
  EXPECT_EQ(g->DETAIL, "HIGH");
  EXPECT_TRUE(g->ACCELEROMETER_SUPPORTED);
  EXPECT_EQ(rt::Value(g->UNLOCKED_ITEMS).toString(), "FK51,DXXI,SPITFIRE");
  EXPECT_EQ(rt::Value(g->editorSlot(3)).toString(), "GERMANY,clouds2.png,NIGHT,P51,PLAYER,10,20");
}

// The third argument decides whether progress is written. The second save leaves it out, so the 30
// and 450 of the first remain although memory holds 2 and 0; the unlocked items are written by
// both, so METEOR comes back.
TEST_F(SaveData, ASaveWithoutProgressKeepsTheStoredProgress) {
  progressInMemory();
  SAVE_GAME(*g, false, true);
  g->CINEMATICS_CNT = 2;
  g->CREDITS = 0;
  g->UNLOCKED_ITEMS->push_back("METEOR");
  SAVE_GAME(*g);
  restart();
  LOAD_GAME(*g);
  EXPECT_EQ(g->CINEMATICS_CNT, 30);
  EXPECT_EQ(g->CREDITS, 450);
  EXPECT_EQ(rt::Value(g->UNLOCKED_ITEMS).toString(), "FK51,DXXI,SPITFIRE,METEOR");
}

// Setting a slot to null and saving does not delete its stored copy. The next load, here without a
// restart, brings the slot back.
TEST_F(SaveData, AClearedSlotKeepsItsStoredCopyAndLoadingRestoresIt) {
  progressInMemory();
  SAVE_GAME(*g, true);
  g->setEditorSlot(3, nullptr);
  SAVE_GAME(*g, true);
  LOAD_GAME(*g);
  EXPECT_TRUE(g->editorSlot(3));
}

TEST_F(SaveData, WithoutAnAccelerometerTheTiltChoiceIsNeitherWrittenNorRead) {
  g->ACCELEROMETER_SUPPORTED2 = false;
  g->ACCELEROMETER_SUPPORTED = true;
  g->DETAIL = "LOW";
  g->UNLOCKED_ITEMS = rt::makeList();
  SAVE_GAME(*g);
  // The choice is true in memory, yet its key must not appear in the store. The second half puts
  // the key there by hand to check the reading side separately.
  EXPECT_EQ(rt::SharedObject::getLocal("skyrend_save")->data()->count("ACCELEROMETER_SUPPORTED"), 0u);
  writeStore(R"({"ACCELEROMETER_SUPPORTED": true})");
  g->ACCELEROMETER_SUPPORTED = false;
  LOAD_GAME(*g);
  EXPECT_FALSE(g->ACCELEROMETER_SUPPORTED);
}

TEST_F(SaveData, AnEmptyStoreChangesNothing) {
  g->CINEMATICS_CNT = 0;
  g->DETAIL = "LOW";
  LOAD_GAME(*g);
  EXPECT_EQ(g->CINEMATICS_CNT, 0);
  EXPECT_EQ(g->DETAIL, "LOW");
  // Without a stored list the member stays null; it does not become an empty list.
  EXPECT_FALSE(g->UNLOCKED_ITEMS);
}

// Each key is judged on its own, so one bad value does not stop the others from loading. A list is
// taken whole or not at all: the 7 makes the load reject the stored items, and memory keeps
// "FK51,BALLOON".
TEST_F(SaveData, AMalformedSaveLoadsWhatIsSoundAndLogsTheRest) {
  writeStore(R"({"CINEMATICS_CNT": 12, "CREDITS": "lots", "UNLOCKED_ITEMS": ["FK51", 7],
                 "DETAIL": "ULTRA", "ACCELEROMETER_SUPPORTED": "yes", "bEditorSaved": true,
                 "LEVEL_EDITOR1": [["GERMANY", "clouds1.png", "DAWN"], ["P51", "PLAYER", 0, 0]],
                 "LEVEL_EDITOR2": "not a table", "LEVEL_EDITOR3": [["GERMANY"], 5]})");
  // Without this the bad tilt value would not be read, and its "ignored" line would be missing
  // from the log.
  g->ACCELEROMETER_SUPPORTED2 = true;
  g->CREDITS = 5;
  g->DETAIL = "LOW";
  g->UNLOCKED_ITEMS = rt::makeList({"FK51", "BALLOON"});
  LOAD_GAME(*g);
  EXPECT_EQ(g->CINEMATICS_CNT, 12);
  EXPECT_EQ(g->CREDITS, 5);
  EXPECT_EQ(rt::Value(g->UNLOCKED_ITEMS).toString(), "FK51,BALLOON");
  EXPECT_EQ(g->DETAIL, "LOW");
  EXPECT_TRUE(g->editorSlot(1));
  EXPECT_FALSE(g->editorSlot(2));
  EXPECT_FALSE(g->editorSlot(3));
  for (const char* key : {"CREDITS", "UNLOCKED_ITEMS", "DETAIL", "ACCELEROMETER_SUPPORTED", "LEVEL_EDITOR2", "LEVEL_EDITOR3"})
    EXPECT_NE(log_.find(std::string("ignored ") + key + " "), std::string::npos) << key << "\n" << log_;
  EXPECT_EQ(log_.find("ignored CINEMATICS_CNT"), std::string::npos);
}

TEST_F(SaveData, AStoreThatCannotOpenShowsTheErrorOrLogsItWithoutLayers) {
  std::string usable = rt::runtimeOptions().storageDir;
  // Directories cannot be created under /proc, so opening the store fails even for root.
  rt::runtimeOptions().storageDir = "/proc/self/no-storage-here";
  g->CONTAINER2 = std::make_shared<rt::Sprite>();
  g->addChild(g->CONTAINER2);
  g->DETAIL = "LOW";
  SAVE_GAME(*g);
  ASSERT_TRUE(g->AREYOUSURE);
  EXPECT_EQ(g->AREYOUSURE->parent(), g->CONTAINER2.get());
  auto text = std::dynamic_pointer_cast<rt::TextField>(g->AREYOUSURE->getChildByName("TXT"))->text();
  EXPECT_TRUE(text.starts_with("There was an error saving the game:\n")) << text;
  // With box and layer gone, the failing load has nowhere to show its message and must log it
  // instead.
  g->AREYOUSURE.reset();
  g->CONTAINER2.reset();
  LOAD_GAME(*g);
  // The options are shared by the whole process, so the usable directory is put back for later
  // tests.
  rt::runtimeOptions().storageDir = usable;
  EXPECT_FALSE(g->AREYOUSURE);
  EXPECT_NE(log_.find("OK_BOX failed to display no containers: There was an error loading the game:\n"), std::string::npos)
      << log_;
}

// An empty store yields 1 and has it written in. A stored 2 is read as 1 but stays 2 in the store,
// so loading does not correct it; 1.25 is accepted and survives a restart.
TEST_F(SaveData, TheSettingsStoreKeepsAnOutOfRangeSensitivityButReadsOne) {
  loadData(*g);
  EXPECT_EQ(g->slider_sensitivity, 1);
  EXPECT_EQ(rt::Value(rt::SharedObject::getLocal("Skyrend_Data")->data()).get("slider_sensitivity"), rt::Value(1.0));
  (*rt::SharedObject::getLocal("Skyrend_Data")->data())["slider_sensitivity"] = 2;
  loadData(*g);
  EXPECT_EQ(g->slider_sensitivity, 1);
  EXPECT_EQ(rt::Value(rt::SharedObject::getLocal("Skyrend_Data")->data()).get("slider_sensitivity"), rt::Value(2));
  g->slider_sensitivity = 1.25;
  saveData(*g);
  restart();
  loadData(*g);
  EXPECT_EQ(g->slider_sensitivity, 1.25);
}

}  // namespace
}  // namespace skyrend
