/*
 * Keeps one list of handlers per action name and feeds action strings through it. doAction() cuts
 * a string into segments, and runFields() looks up each segment's name and runs its handlers in
 * registration order, or hands the segment to the DEFAULT handlers. Only an arity mismatch ends a
 * string early; an unknown name is logged and the next segment still runs.
 */
#include "ui/ActionManager.h"

#include <map>

#include "rt/log/Log.h"

namespace morvane::ui {
namespace {

struct Registry {
  std::map<std::string, std::vector<ActionHandlerRef>> handlers;
  bool hasDefault = false;
};

// Never destroyed: screens and services held in other statics unregister their actions as
// they go at exit, after a registry of the same lifetime would be gone.
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

const std::string kDefault = "DEFAULT";

// Runs every handler of the name; false (after its console line) on an arity mismatch.
bool runHandlers(const std::string& name, const std::vector<ActionHandlerRef>& handlers,
                 const std::vector<std::string>& args) {
  // Arity is checked handler by handler, so those ahead of a mismatch have already run.
  for (const auto& handler : handlers) {
    if (handler->arity != args.size()) {
      rt::log("Action " + name + " takes " + std::to_string(handler->arity) + " arguments, got " +
              std::to_string(args.size()) + ": the rest of the string is dropped");
      return false;
    }
    handler->run(args);
  }
  return true;
}

std::vector<ActionHandlerRef> handlersOf(const std::string& name) {
  auto it = registry().handlers.find(name);
  // A copy: a handler may register or unregister while the list runs.
  return it == registry().handlers.end() ? std::vector<ActionHandlerRef>{} : it->second;
}

std::string joinFields(const std::vector<std::string>& fields) {
  std::string out;
  // Rebuilds the text the segment was split from: {"buy", "3"} becomes "buy,3".
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
  return out;
}

}  // namespace

std::vector<std::string> splitFields(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // A separator at the very end yields a last empty field: "a," gives two fields, since substr()
  // accepts a start equal to the size.
  for (;;) {
    std::size_t at = text.find(separator, start);
    fields.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return fields;
    start = at + 1;
  }
}

ActionHandlerRef ActionManager::makeHandler(std::size_t arity, std::function<void(const std::vector<std::string>&)> run) {
  return std::make_shared<const ActionHandler>(ActionHandler{arity, std::move(run)});
}

void ActionManager::register_(const std::string& action, ActionHandlerRef handler) {
  if (action == kDefault) registry().hasDefault = true;
  registry().handlers[action].push_back(std::move(handler));
}

void ActionManager::unregister(const std::string& action, const ActionHandlerRef& handler) {
  auto it = registry().handlers.find(action);
  if (it == registry().handlers.end()) return;
  auto& list = it->second;
  for (auto h = list.begin(); h != list.end(); ++h) {
    // Handlers match by pointer, so a caller must keep the ref it registered. A list emptied here
    // stays in the map and counts as unhandled.
    if (*h == handler) {
      list.erase(h);
      return;
    }
  }
}

void ActionManager::clear() { registry() = Registry{}; }

void ActionManager::doAction(const std::string& call) {
  for (const auto& segment : splitFields(call, ';'))
    if (!runFields(splitFields(segment, ','))) return;
}

bool ActionManager::runFields(const std::vector<std::string>& fields) {
  const std::string& name = fields.empty() ? std::string() : fields.front();
  auto handlers = handlersOf(name);
  if (!handlers.empty()) return runHandlers(name, handlers, {fields.begin() + (fields.empty() ? 0 : 1), fields.end()});
  rt::log("Unhandled action:" + name);
  // True lets the rest of the string run.
  if (!registry().hasDefault) return true;
  rt::log("Passing to the default handler:");
  // The whole segment becomes a single argument, so a DEFAULT handler needs arity 1.
  return runHandlers(kDefault, handlersOf(kDefault), {joinFields(fields)});
}

}  // namespace morvane::ui
