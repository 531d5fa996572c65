// The skyrend executable: the runtime shell with the application's document factory.
#include "mvgamewrapper/HostDocument.h"
#include "rt/app/RuntimeShell.h"

int main(int argc, char** argv) { return rt::runRuntimeShell(argc, argv, morvane::mvgamewrapper::makeHostDocument); }
