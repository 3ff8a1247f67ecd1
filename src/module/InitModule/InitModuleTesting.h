#pragma once
// Test hooks of the core start-up.

#include <functional>
#include <string>

namespace Kestrel {
namespace InitModuleTesting {
// Called on the start-up thread after each step of InitModule and UninitModule with the step's
// name ("NET_KX_Init", "InitNVRMgr", ..., "UninitNVRMgr", "NET_KX_Cleanup"); what it throws
// leaves InitModule as a failure of that step would. Null removes it.
void SetStepObserver(const std::function<void(const std::string& step)>& observer);
// Forgets a completed start-up, so that one process can start the core again.
void ResetStartFlag();
}  // namespace InitModuleTesting
}  // namespace Kestrel
