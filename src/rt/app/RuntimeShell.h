#pragma once
// The skyrend executable's body: reads the command line, opens the window (or runs headless),
// puts the document object the factory makes on the stage and runs the frames. Until a host
// supplies a factory the stage stays empty.
#include <functional>
#include <memory>

namespace rt {

class Application;
class DisplayObject;

// Makes the document object (the host) once the application is set up; nullptr: none.
using DocumentFactory = std::function<std::shared_ptr<DisplayObject>(Application& app)>;

// Returns the process exit status: the application's, 2 for a bad command line, 1 when the
// run could not start.
int runRuntimeShell(int argc, char** argv, const DocumentFactory& makeDocument);

}  // namespace rt
