/*
 * Registers the single current device on construction and clears it on destruction. Update() uses
 * the window, web, notifications and settings without checking them, so they must be filled before
 * the first frame.
 */
#include "platform/Device.h"

namespace Platform {
namespace {

Device* current = nullptr;

}  // namespace

Device::Device(Config configuration) : config(std::move(configuration)) {
    if (current) throw std::logic_error("There is a device already");
    current = this;
}

Device::~Device() {
    current = nullptr;
}

Device& Device::Current() {
    if (!current) throw std::logic_error("There is no device");
    return *current;
}

bool Device::Exists() {
    return current != nullptr;
}

void Device::Update() {
    if (!window->Pump(input)) Quit();
    input.BeginFrame();
    web->Update();
    notifications->Update();
    settings->Commit();
    // Comes last so that anything the steps above post is delivered in the same frame.
    mailbox.Deliver();
}

}  // namespace Platform
