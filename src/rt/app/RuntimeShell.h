#pragma once
// The skyrend executable's body: reads the command line, checks what the run needs, opens the
// window (or runs headless), puts the document object the factory makes on the stage and runs
// the frames. Until a host supplies a factory the stage stays empty.
#include <functional>
#include <memory>
#include <stdexcept>

namespace rt {

class Application;
class DisplayObject;

// A run that cannot start: the shell prints the message (naming the cause and the path) and
// exits with status 1.
struct StartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs before any window opens, with the options set; throws StartError, or UsageError for a
// bad value.
using StartCheck = std::function<void()>;
// Makes the document object (the host) once the application is set up; nullptr: none.
using DocumentFactory = std::function<std::shared_ptr<DisplayObject>(Application& app)>;

// Returns the process exit status: the application's, 2 for a bad command line, 1 when the
// run could not start.
int runRuntimeShell(int argc, char** argv, const StartCheck& checkStart, const DocumentFactory& makeDocument);

}  // namespace rt
