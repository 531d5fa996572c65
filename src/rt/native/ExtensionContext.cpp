/*
 * Carries status reports from a native side to the listeners of its context, and calls in the
 * other direction. A report passes through the sink that create installs, waits in one
 * mutex-guarded queue and becomes an event when the frame pump drains it. The queue, the list of
 * made contexts and the unload handler hold weak references, so the callers of create decide how
 * long a context lives. A null side_ marks a disposed context, which gets no further events.
 */
#include "rt/native/ExtensionContext.h"

#include <mutex>
#include <vector>

#include "rt/core/CodeDomain.h"
#include "rt/native/StatusEvent.h"
#include "rt/time/FramePump.h"
#include "rt/value/Error.h"

namespace rt {

namespace {

// The weak reference lets a report outlive its context without keeping it alive.
struct PendingStatus {
  std::weak_ptr<ExtensionContext> context;
  std::string code;
  std::string level;
};

// Status reports posted from any thread, handed out in the Native phase.
struct StatusQueue {
  std::mutex mutex;
  std::vector<PendingStatus> pending;
};

StatusQueue& statusQueue() {
  static StatusQueue queue;
  return queue;
}

void queueStatus(std::weak_ptr<ExtensionContext> context, std::string code, std::string level) {
  std::lock_guard lock(statusQueue().mutex);
  statusQueue().pending.push_back({std::move(context), std::move(code), std::move(level)});
}

// The contexts made so far that may still be alive (program thread only).
std::vector<std::weak_ptr<ExtensionContext>>& madeContexts() {
  static std::vector<std::weak_ptr<ExtensionContext>> made;
  return made;
}

void deliverStatusEvents() {
  std::vector<PendingStatus> batch;
  {
    // The swap empties the queue under the lock, and dispatch then runs without it. A listener can
    // therefore post again without deadlocking, and its report waits for the next delivery.
    std::lock_guard lock(statusQueue().mutex);
    batch.swap(statusQueue().pending);
  }
  for (auto& status : batch) {
    auto context = status.context.lock();
    // Checked for each report, because a listener earlier in the same batch may have disposed the
    // context.
    if (!context || context->disposed()) continue;
    StatusEvent event(StatusEvent::STATUS, false, false, std::move(status.code), std::move(status.level));
    context->dispatchEvent(event);
  }
}

}  // namespace

std::shared_ptr<ExtensionContext> ExtensionContext::create(const std::string& extensionId, const std::string& contextType) {
  // A function-local static, so the pump is added once, by the first create.
  static const int pump = addFramePump(FramePhase::Native, deliverStatusEvents);
  (void)pump;
  auto side = makeNativeSide(extensionId, contextType);
  if (!side) return nullptr;
  auto context = std::make_shared<ExtensionContext>(extensionId, contextType, std::move(side));
  // The context owns the side and the side holds this sink, so a shared pointer here would form a
  // cycle that keeps both alive.
  context->side_->setStatusSink([weak = std::weak_ptr<ExtensionContext>(context)](std::string code, std::string level) {
    queueStatus(weak, std::move(code), std::move(level));
  });
  auto& made = madeContexts();
  // Dropping expired entries on each create keeps the list from growing with every context ever
  // made.
  std::erase_if(made, [](const std::weak_ptr<ExtensionContext>& c) { return c.expired(); });
  made.push_back(context);
  if (auto owner = CodeDomain::current())
    owner->onUnload([weak = std::weak_ptr<ExtensionContext>(context)] {
      if (auto c = weak.lock()) c->dispose();
    });
  return context;
}

// Counts reports queued, not delivered: with three contexts of the id, one of them disposed, it
// returns 2, even if another is disposed before the next Native phase.
int ExtensionContext::raiseStatus(const std::string& extensionId, const std::string& code, const std::string& level) {
  int reached = 0;
  for (const auto& weak : madeContexts()) {
    auto context = weak.lock();
    if (!context || context->disposed() || context->extensionId() != extensionId) continue;
    queueStatus(context, code, level);
    ++reached;
  }
  return reached;
}

ExtensionContext::ExtensionContext(std::string extensionId, std::string contextType, std::unique_ptr<NativeSide> side)
    : extensionId_(std::move(extensionId)), contextType_(std::move(contextType)), side_(std::move(side)) {}

ExtensionContext::~ExtensionContext() { dispose(); }

Value ExtensionContext::call(const std::string& name, const Args& args) {
  if (!side_) throw IllegalOperationError("The extension context of " + extensionId_ + " has been disposed.");
  return side_->call(name, args);
}

void ExtensionContext::dispose() {
  if (!side_) return;
  // Detached first: this waits for a postStatus already running in another thread, and later posts
  // find no sink.
  side_->setStatusSink(nullptr);
  side_.reset();
}

}  // namespace rt
