#pragma once
// The process-wide table from action names to handlers, and the runner of action strings:
// "name,arg,arg;name,arg". Nothing is trimmed or unescaped. A handler takes a fixed number of
// arguments; a segment that gives another number stops the whole string there.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvane::ui {

struct ActionHandler {
  std::size_t arity = 0;
  std::function<void(const std::vector<std::string>& args)> run;
};
using ActionHandlerRef = std::shared_ptr<const ActionHandler>;

class ActionManager {
 public:
  static ActionHandlerRef makeHandler(std::size_t arity, std::function<void(const std::vector<std::string>&)> run);

  // ("register" is a C++ keyword.) "DEFAULT" handlers get every segment that has no handler of its own, as one argument.
  static void register_(const std::string& action, ActionHandlerRef handler);
  // Removes the first registration of this handler under the name; nothing when there is none.
  static void unregister(const std::string& action, const ActionHandlerRef& handler);
  static void clear();

  static void doAction(const std::string& call);
  // Runs one segment already split into its fields (name first). False when the segment did
  // not match its handler's arity, so the caller drops the rest of its string.
  static bool runFields(const std::vector<std::string>& fields);
};

// Splits at every separator; an empty text gives one empty field.
std::vector<std::string> splitFields(const std::string& text, char separator);

}  // namespace morvane::ui
