/*
 * Holds the frontend in use as one process-wide pointer, and falls back to a NullFrontend built on
 * first use while that pointer is null. The null dialogs and colour picker throw PlatformError,
 * which is what a caller gets from a cancel.
 */
#include "platform/frontend.h"

#include "platform/errors.h"

namespace {

Frontend*& currentFrontend() {
  static Frontend* current = nullptr;
  return current;
}

}  // namespace

std::filesystem::path NullFrontend::openFileDialog(const std::string&, const std::filesystem::path&,
                                                   const std::string&) {
  throw PlatformError("No window to ask for a file");
}

std::filesystem::path NullFrontend::saveFileDialog(const std::string&, const std::filesystem::path&,
                                                   const std::string&) {
  throw PlatformError("No window to ask for a file");
}

std::uint32_t NullFrontend::pickColour(std::uint32_t) { throw PlatformError("No window to pick a colour"); }

Frontend& frontend() {
  static NullFrontend nullFrontend;
  Frontend* current = currentFrontend();
  return current ? *current : nullFrontend;
}

// Stores the pointer only, so the object must outlive the time it is set.
void setFrontend(Frontend* frontend) { currentFrontend() = frontend; }
